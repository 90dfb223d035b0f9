#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/story/command.h"

namespace Engine::Story {

/// One line of a script that does something: a command, or a line of text to show.
struct ScriptLine {
    int number = 0;        ///< In the file, from 1.
    Ref<Command> command;  ///< None for text.
    std::string author;    ///< Empty for narration.
    std::string text;      ///< With its `{Variable}`s, put in when shown.
};

/// A parsed story script (see docs/story-scripts.md): its lines and where its labels point.
/// Scripts are immutable once parsed and may be played any number of times.
class Script final : public Asset {
public:
    std::string filePath;  ///< Empty for a script made from text.
    std::vector<ScriptLine> lines;
    std::map<std::string, int, std::less<>> labels;  ///< Label to the index of the line after it.

    /// Parses `text`; a mistake throws an error that begins "name:line:". Commands are made by
    /// their aliases, so every command that scripts use must be registered first.
    static Ref<Script> FromText(std::string name, std::string_view text, std::string filePath = "");

    /// The index of the first line at or after `label`; throws for an unknown label.
    int IndexOf(std::string_view label) const;
};

}  // namespace Engine::Story
