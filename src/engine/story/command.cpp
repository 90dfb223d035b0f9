/*
 * Holds the parameters of script commands, the table that makes commands by alias, and the
 * substitution of variables in text. Assign checks a name against the command's Parameters and
 * stores the raw value; Get and the typed getters substitute at each read, so a command sees the
 * variables as they are when it runs.
 */
#include "engine/story/command.h"

#include <map>

#include "engine/base/error.h"
#include "engine/story/runtime.h"
#include "engine/story/variables.h"

namespace Engine::Story {

namespace {

std::map<std::string, CommandRegistry::Factory, std::less<>>& Factories() {
    // Built on first use, so registering works even during static initialisation. The transparent
    // comparison lets Create search by string_view.
    static std::map<std::string, CommandRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Command::Assign(std::string_view name, std::string value) {
    const auto parameters = Parameters();
    const auto declared = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) {
        return name.empty() ? p.nameless : p.name == name;
    });
    if (declared == parameters.end()) {
        if (name.empty()) throw Error("takes no nameless parameter (\"{}\")", value);
        throw Error("has no parameter {}", name);
    }
    // Values are stored under the declared name, so a nameless value and the same parameter given
    // by name share one entry, and the later one wins.
    for (auto& [key, text] : values) {
        if (key == declared->name) {
            text = std::move(value);
            return;
        }
    }
    values.emplace_back(declared->name, std::move(value));
}

// The pointer is good only until the next Assign, which may overwrite the value or move the
// storage.
const std::string* Command::Raw(std::string_view name) const {
    for (const auto& [key, text] : values) {
        if (key == name) return &text;
    }
    return nullptr;
}

bool Command::HasValue(std::string_view name) const {
    return Raw(name) != nullptr;
}

std::optional<std::string> Command::Get(std::string_view name) const {
    const std::string* raw = Raw(name);
    if (!raw) return std::nullopt;
    return Substitute(*raw);
}

std::string Command::GetOr(std::string_view name, std::string fallback) const {
    return Get(name).value_or(std::move(fallback));
}

float Command::GetFloat(std::string_view name, float fallback) const {
    const std::optional<std::string> text = Get(name);
    if (!text) return fallback;
    // Substitution has already happened, so a value such as "{Speed}" works if the variable's text
    // reads as a number. A fallback serves only for a parameter that is not given, not for a
    // malformed one.
    const Variable value = ParseVariable(*text);
    if (const double* number = std::get_if<double>(&value)) return float(*number);
    throw Error("{} must be a number, not \"{}\"", name, *text);
}

bool Command::GetBool(std::string_view name, bool fallback) const {
    const std::optional<std::string> text = Get(name);
    if (!text) return fallback;
    if (*text == "true") return true;
    if (*text == "false") return false;
    throw Error("{} must be true or false, not \"{}\"", name, *text);
}

void CommandRegistry::Add(std::string alias, Factory factory) {
    // An alias registered again takes the new factory.
    Factories()[std::move(alias)] = factory;
}

Ref<Command> CommandRegistry::Create(std::string_view alias) {
    const auto found = Factories().find(alias);
    return found == Factories().end() ? nullptr : found->second();
}

std::string Substitute(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        // A brace that is never closed is ordinary text, kept by the append after the loop.
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        const std::string name(text.substr(open + 1, close - open - 1));
        const Variable* value = Runtime::Get<CustomVariables>().Get(name);
        if (!value) throw Error("unknown variable {}", name);
        out += TextOf(*value);
        // Moves on in the source text, not in the output, so braces inside a value are left alone.
        // For "Hi {Name}!" the braces are at 3 and 8, and reading goes on at 9 with the "!".
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace Engine::Story
