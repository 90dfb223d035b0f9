#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/scene/task.h"

namespace Engine::Story {

/// Asks work to end early; the work decides where it can. Copies share the request.
class CancellationToken {
public:
    CancellationToken() : cancelled(std::make_shared<bool>(false)) {}
    /// A token that is never cancelled.
    static CancellationToken None() { return {}; }

    bool IsCancelled() const { return *cancelled; }
    void Cancel() const { *cancelled = true; }

private:
    std::shared_ptr<bool> cancelled;
};

/// Where a line is: the script's name and the line's index from 0.
struct PlaybackSpot {
    std::string scriptName;
    int lineIndex = 0;
    int lineNumber = 0;  ///< In the file, from 1; 0 for a command made in code.
};

/// One instruction of a script, found by its alias, with string parameters. A parameter is given
/// as `Name:value`; the nameless one, when a command has it, as the first word. Values may hold
/// `{Variable}`, replaced by the variable's text when the command reads them.
class Command : public Object {
public:
    struct Parameter {
        std::string_view name;
        bool nameless = false;
        bool label = false;  ///< Names a label of the same script, checked when it is read.
    };

    /// The parameters that it takes; any other is a mistake in the script.
    virtual std::span<const Parameter> Parameters() const { return {}; }
    /// Runs it. An error reaches whoever runs it.
    virtual Task Execute(CancellationToken token) = 0;
    /// Whether it is a choice, which the player gathers with those that follow it.
    virtual bool IsChoice() const { return false; }

    /// Sets a parameter by name, "" for the nameless one; throws for one it does not take.
    void Assign(std::string_view name, std::string value);
    bool HasValue(std::string_view name) const;
    /// The value with its variables put in; none when not given.
    std::optional<std::string> Get(std::string_view name) const;
    std::string GetOr(std::string_view name, std::string fallback) const;
    float GetFloat(std::string_view name, float fallback) const;
    bool GetBool(std::string_view name, bool fallback) const;
    /// The raw value, as written.
    const std::string* Raw(std::string_view name) const;

    PlaybackSpot spot;

private:
    std::vector<std::pair<std::string, std::string>> values;
};

/// Makes commands by their script aliases, which are case-sensitive.
class CommandRegistry {
public:
    using Factory = Ref<Command> (*)();

    template <class T>
    static void Register(std::string alias) {
        Add(std::move(alias), [] { return Ref<Command>(Make<T>()); });
    }
    static void Add(std::string alias, Factory factory);
    /// None when no command has that alias.
    static Ref<Command> Create(std::string_view alias);
};

/// Puts the text of each `{Name}` of `text` in its place; throws for a variable that is not set.
/// What the variable holds is put in as it stands and not read again.
std::string Substitute(std::string_view text);

}  // namespace Engine::Story
