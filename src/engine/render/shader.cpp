/*
 * Parses shader text into passes, finds shaders by name and links their programs. Parse goes line
 * by line, takes out the directives it knows and leaves the rest as GLSL, then enters the shader
 * in a weak list that Find searches before it turns to the built-in texts. Programs are kept by
 * pass and keyword mask. Compile links the variants without keywords and lets errors out, while
 * Use links a variant on demand and logs the error.
 */
#include "engine/render/shader.h"

#include <map>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/program.h"

namespace Engine {

// Keyed by pass index and keyword mask. Use does not try an entry again once it is null.
struct Shader::Variants {
    /// Null where compiling failed, which is logged once.
    std::map<std::pair<int, std::uint32_t>, std::unique_ptr<Program>> programs;
};

namespace {

struct Builtin {
    const char* name;
    const char* text;
};

// Each include has to expand to the initialiser of `text`, a string literal.
constexpr Builtin builtins[] = {
    {
        "Engine/Sprite",
#include "sprite.glsl.inc"
    },
    {
        "Engine/Unlit",
#include "unlit.glsl.inc"
    },
    {
        "Engine/Copy",
#include "copy.glsl.inc"
    },
};

// Weak, so that the list keeps no shader alive; Find sweeps out the dead ones.
std::vector<WeakRef<Shader>>& Loaded() {
    struct List {
        std::vector<WeakRef<Shader>> shaders;
    };
    return Global<List>().shaders;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t begin = line.find_first_not_of(" \t\r", at);
        if (begin == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", begin), line.size());
        words.push_back(line.substr(begin, end - begin));
        at = end;
    }
    return words;
}

template <class Enum>
Enum Choose(std::string_view word, std::initializer_list<std::pair<std::string_view, Enum>> known,
            const std::string& where) {
    for (const auto& [label, value] : known) {
        if (word == label) return value;
    }
    throw Error("{}: unknown setting \"{}\"", where, word);
}

// Changes the one setting that `key` names; the others stay as the pass got them from the
// defaults.
void ApplyPragma(Shader::Pass& pass, std::string_view key, std::string_view value,
                 const std::string& where) {
    if (key == "blend") {
        pass.blend = Choose<BlendMode>(value,
                                       {{"off", BlendMode::Off},
                                        {"alpha", BlendMode::Alpha},
                                        {"premultiplied", BlendMode::Premultiplied},
                                        {"additive", BlendMode::Additive}},
                                       where);
    } else if (key == "cull") {
        pass.cull = Choose<CullMode>(
            value, {{"off", CullMode::Off}, {"back", CullMode::Back}, {"front", CullMode::Front}},
            where);
    } else if (key == "ztest") {
        pass.depthTest = Choose<DepthTest>(value,
                                           {{"always", DepthTest::Always},
                                            {"less", DepthTest::Less},
                                            {"lequal", DepthTest::LessEqual}},
                                           where);
    } else if (key == "zwrite") {
        pass.depthWrite = Choose<bool>(value, {{"on", true}, {"off", false}}, where);
    } else {
        throw Error("{}: unknown pragma \"{}\"", where, key);
    }
}

}  // namespace

// Defined here because Variants is complete only in this file.
Shader::~Shader() = default;

Ref<Shader> Shader::Parse(std::string_view text, std::string origin) {
    Ref<Shader> shader = new Shader();
    shader->origin = std::move(origin);
    shader->variants = std::make_unique<Variants>();
    std::string shared;
    Pass defaults;
    Pass* current = nullptr;
    int number = 0;
    for (std::string_view rest = text; !rest.empty() || number == 0;) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        // The last line may lack its newline; then `end` is the size of `rest`, and the min keeps
        // the cut inside it.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        ++number;
        const std::string where = fmt::format("{}:{}", shader->origin, number);
        const std::vector<std::string_view> words = Words(line);
        std::string& body = current ? current->source : shared;
        if (!words.empty() && words[0] == "#version") {
            body += '\n';  // the version is always 300 es
        } else if (!words.empty() && words[0] == "#pass") {
            if (words.size() > 2) throw Error("{}: a pass has at most one name", where);
            // Growing the vector may move the passes, so `body` must not be used after this in the
            // branch; `current` is set anew.
            current = &shader->passes.emplace_back(defaults);
            current->name = words.size() == 2 ? std::string(words[1]) : "";
            current->source = fmt::format("{}\n#line {}\n", shared, number + 1);
        } else if (words.size() >= 2 && words[0] == "#pragma") {
            // Inside a pass, `name` and `keywords` are not accepted and end in an error further
            // down.
            if (words[1] == "name" && !current && words.size() == 3) {
                shader->lookupName = words[2];
            } else if (words[1] == "keywords" && !current) {
                for (std::size_t i = 2; i < words.size(); ++i)
                    shader->keywords.emplace_back(words[i]);
                // The keyword mask has 32 bits.
                if (shader->keywords.size() > 32) throw Error("{}: more than 32 keywords", where);
            } else if (words.size() == 3) {
                ApplyPragma(current ? *current : defaults, words[1], words[2], where);
            } else {
                throw Error("{}: a pragma takes one setting", where);
            }
            // An empty line takes the directive's place, to keep the line numbers in step.
            body += '\n';
        } else {
            body.append(line).push_back('\n');
        }
        if (rest.empty()) break;
    }
    if (shader->passes.empty()) {
        shader->passes.push_back(defaults);
        shader->passes.back().source = "#line 1\n" + shared;
    }
    // Comes last, so text that fails to parse is not listed.
    Loaded().push_back(shader);
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    auto& loaded = Loaded();
    std::erase_if(loaded, [](const WeakRef<Shader>& each) { return !each; });
    for (const WeakRef<Shader>& each : loaded) {
        if (each->lookupName == name || (each->lookupName.empty() && each->name == name)) {
            return each.Get();
        }
    }
    struct Builtins {
        std::vector<Ref<Shader>> shaders;
    };
    std::vector<Ref<Shader>>& kept = Global<Builtins>().shaders;
    for (const Builtin& builtin : builtins) {
        if (name != builtin.name) continue;
        Ref<Shader> shader = Parse(builtin.text, std::string(builtin.name));
        shader->name = builtin.name;
        // The list of loaded shaders is weak; this reference keeps the built-in alive, so a later
        // call can find it there.
        kept.push_back(shader);
        return shader;
    }
    return nullptr;
}

void Shader::Compile() {
    for (int pass = 0; pass < PassCount(); ++pass) {
        const auto key = std::pair(pass, 0u);
        const auto found = variants->programs.find(key);
        if (found != variants->programs.end() && found->second) continue;
        // The right side is evaluated first, so a Link that throws adds no entry and a later call
        // tries again.
        variants->programs[key] = std::make_unique<Program>(Program::Link(*this, pass, 0));
    }
}

Program* Shader::Use(int pass, std::uint32_t keywordMask) {
    const auto key = std::pair(pass, keywordMask);
    const auto found = variants->programs.find(key);
    if (found != variants->programs.end()) {
        Program* program = found->second.get();
        // A null is returned as it is, so a failed variant is logged once and callers must expect
        // null. A program that is no longer current is linked again below.
        if (!program || program->program.IsCurrent()) return program;
    }
    auto& slot = variants->programs[key];
    try {
        slot = std::make_unique<Program>(Program::Link(*this, pass, keywordMask));
    } catch (const Error& error) {
        Report(error);
        slot = nullptr;
    }
    return slot.get();
}

}  // namespace Engine
