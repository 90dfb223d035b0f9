/*
 * Turns script text into a list of commands and spoken or narrated lines, with a map from labels
 * to positions in that list. `FromText` goes through the text line by line and sorts by first
 * character: `#` is skipped, `*` is a label, `@` goes to `ParseCommand`, and the remainder is text
 * that `Spoken` may split. Helpers throw plain errors, to which `FromText` adds the script's name
 * and the line number. Label parameters are checked in a second pass, when every label is known.
 */
#include "engine/story/script.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine::Story {

namespace {

// Also strips the carriage return that lines ending in "\r\n" keep after the split at '\n'. A line
// of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

/// Splits a command line into words: spaces part them, except within double quotes, which are
/// taken out; `\"` and `\\` stand for themselves inside them.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // `any` records that the current word had quotes, so that `""` counts as an empty word and is
    // not dropped like a run of spaces.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash before any other character, or outside quotes, is kept as it is.
        if (quoted && c == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '"' || line[i + 1] == '\\')) {
            word += line[++i];
        } else if (c == '"') {
            // Quotes may open in the middle of a word: `Text:"a b"` is the single word `Text:a b`.
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any || !word.empty()) words.push_back(std::move(word));
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    if (quoted) throw Error("a quote is not closed");
    // The last word has no space after it to end it.
    if (any || !word.empty()) words.push_back(std::move(word));
    return words;
}

Ref<Command> ParseCommand(std::string_view body) {
    std::vector<std::string> words = Words(body);
    // The second test catches `@""`, whose first word is there but empty.
    if (words.empty() || words[0].empty()) throw Error("a command without a name");
    Ref<Command> command = CommandRegistry::Create(words[0]);
    if (!command) throw Error("unknown command {}", words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The first colon parts name and value, so `At:10:30` assigns "10:30" to `At`.
        const std::size_t colon = word.find(':');
        // A nameless value comes first; later words are all `Name:value`.
        const bool named = colon != std::string::npos && colon > 0 &&
                           std::all_of(word.begin(), word.begin() + long(colon), [](char c) {
                               // The cast is needed because `isalnum` is undefined for negative
                               // values, which bytes beyond ASCII can be as plain `char`.
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                           });
        if (named) {
            command->Assign(std::string_view(word).substr(0, colon), word.substr(colon + 1));
        } else if (i == 1) {
            // The empty name stands for the command's nameless parameter.
            command->Assign("", word);
        } else {
            throw Error("\"{}\" is no Name:value parameter", word);
        }
    }
    return command;
}

/// "Name: text" when the part before ": " is one word that names a speaker.
std::optional<std::pair<std::string, std::string>> Spoken(std::string_view line) {
    // "Alice: Hi" gives "Alice" and "Hi". "He said: no" stays narration, as the part before the
    // colon holds a space, and so does "10:30", where no space follows the colon.
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view author = line.substr(0, colon);
    if (author.find_first_of(" \t{}") != std::string_view::npos) return std::nullopt;
    return std::pair{std::string(author), std::string(Trim(line.substr(colon + 2)))};
}

}  // namespace

Ref<Script> Script::FromText(std::string name, std::string_view text, std::string filePath) {
    Ref<Script> script = Make<Script>();
    script->name = std::move(name);
    script->filePath = std::move(filePath);
    int number = 0;
    const auto fail = [&](int line, const std::exception& error) {
        return Error("{}:{}: {}", script->name, line, error.what());
    };
    for (std::string_view rest = text; !rest.empty() || number == 0;) {
        const std::size_t end = rest.find('\n');
        // Without a further '\n', `end` is `npos` and the line is all that is left.
        const std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Counts blank lines, comments and labels too, so errors name the line in the file, which
        // is usually higher than the index in `lines`.
        ++number;
        if (line.empty() || line[0] == '#') {
            if (rest.empty()) break;
            continue;
        }
        try {
            if (line[0] == '*') {
                const std::string label(Trim(line.substr(1)));
                if (label.empty() || label.find(' ') != std::string::npos) {
                    throw Error("a label is one word");
                }
                // The index is that of the line yet to be added: after two lines a label gets 2.
                // Labels in a row share an index, and one at the end of the script points just
                // past the last line.
                if (!script->labels.emplace(label, int(script->lines.size())).second) {
                    throw Error("label {} is there twice", label);
                }
            } else if (line[0] == '@') {
                Ref<Command> command = ParseCommand(line.substr(1));
                // Set before the command is added, while `size()` is still its own index.
                command->spot = {script->name, int(script->lines.size()), number};
                script->lines.push_back({number, std::move(command)});
            } else if (auto spoken = Spoken(line)) {
                script->lines.push_back({number, nullptr, spoken->first, spoken->second});
            } else {
                script->lines.push_back({number, nullptr, "", std::string(line)});
            }
        } catch (const std::exception& error) {
            throw fail(number, error);
        }
        if (rest.empty()) break;
    }
    // A command may jump to a label further down, so this has to wait until all lines are read. It
    // lies outside the `try` above, so the position is put before the message once.
    for (const ScriptLine& line : script->lines) {
        if (!line.command) continue;
        for (const Command::Parameter& parameter : line.command->Parameters()) {
            const std::string* label =
                parameter.label ? line.command->Raw(parameter.name) : nullptr;
            // A value with a `{` is put together from variables when played and cannot be checked
            // here; `IndexOf` throws then if it names no label.
            if (label && label->find('{') == std::string::npos &&
                !script->labels.contains(*label)) {
                throw fail(line.number, Error("unknown label {}", *label));
            }
        }
    }
    return script;
}

// The result may equal `lines.size()`, for a label with nothing after it, so callers must check it
// before they index.
int Script::IndexOf(std::string_view label) const {
    const auto found = labels.find(label);
    if (found == labels.end()) throw Error("{}: unknown label {}", name, label);
    return found->second;
}

}  // namespace Engine::Story
