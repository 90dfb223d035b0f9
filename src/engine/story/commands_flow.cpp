// The commands that steer a script: variables, jumps, choices and waits.
#include <array>
#include <string>

#include "engine/story/commands.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/variables.h"

namespace Engine::Story {

namespace {

using P = Command::Parameter;

/// @set Name Value:v | Add:n
class SetCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Name", true}, P{"Value"}, P{"Add"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        const std::string name = GetOr("Name", "");
        if (name.empty()) throw Error("set needs a variable name");
        CustomVariables& variables = Runtime::Get<CustomVariables>();
        // Add takes precedence when Value is given too. A variable that is not set counts as 0, so
        // Add:2 gives 2 at first and 4 the next time; a negative number subtracts. One that holds
        // anything but a number is an error and stays as it was.
        if (HasValue("Add")) {
            const Variable* had = variables.Get(name);
            const double* number = had ? std::get_if<double>(had) : nullptr;
            if (had && !number) throw Error("{} holds no number", name);
            variables.Set(name, (number ? *number : 0) + double(GetFloat("Add", 0)));
        } else {
            variables.Set(name, ParseVariable(GetOr("Value", "")));
        }
        co_return;
    }
};

/// @goto Label If:"condition"
class GotoCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Label", true, true}, P{"If"}};
        return list;
    }
    Task Execute(CancellationToken) override {
        // The condition is passed raw because Holds must split it before variables are put in.
        // Read through Get, a variable holding "a>b" would bring its own operator into the
        // condition.
        if (!HasValue("If") || Holds(*Raw("If"))) {
            Runtime::Get<ScriptPlayer>().JumpTo(GetOr("Label", ""));
        }
        co_return;
    }
};

/// @choice "Text" Goto:Label Set:"Name=value"
class ChoiceCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Text", true}, P{"Goto", false, true}, P{"Set"}};
        return list;
    }
    bool IsChoice() const override { return true; }
    Task Execute(CancellationToken) override {
        // Only queues the choice and returns at once. Its variables are put in here, so the text,
        // label and assignment keep the values of this moment even if a variable changes before
        // the player chooses.
        Runtime::Get<ScriptPlayer>().choices.push_back(
            {GetOr("Text", ""), GetOr("Goto", ""), GetOr("Set", "")});
        co_return;
    }
};

/// @wait seconds, or a tap when none is given
class WaitCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"Seconds", true}};
        return list;
    }
    Task Execute(CancellationToken token) override {
        if (!HasValue("Seconds")) {
            co_await WaitForContinue(token);
            co_return;
        }
        const double end = Time::Now() + GetFloat("Seconds", 0);
        // Gives up at least one frame, so even a wait of 0 or less lets the rest of the scene
        // advance. The end time is fixed before this, so the frame counts towards the wait.
        co_await NextFrame();
        // The small tolerance keeps rounding in the summed time from costing one more frame.
        co_await Until([&] { return Time::Now() >= end - 1e-6 || token.IsCancelled(); });
    }
};

/// @stop: ends the script here.
class StopCommand final : public Command {
public:
    Task Execute(CancellationToken) override {
        Runtime::Get<ScriptPlayer>().Stop();
        co_return;
    }
};

/// @auto On:true|false
class AutoPlayCommand final : public Command {
public:
    std::span<const Parameter> Parameters() const override {
        static constexpr std::array list{P{"On", true}};
        return list;
    }
    Task Execute(CancellationToken) override {
        // The command without a value switches auto play on.
        Runtime::Get<ScriptPlayer>().SetAutoPlay(GetBool("On", true));
        co_return;
    }
};

// Strips spaces only, not tabs. The result is a view into the argument, so the string behind it
// must outlive it.
std::string_view Trim(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

bool Holds(std::string_view condition) {
    // The two-character operators come first: were "<" tried before "<=", "{Score} <= 3" would
    // split into "{Score}" and "= 3". The list's order, not the position in the text, decides
    // which operator splits the condition.
    for (std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
        const std::size_t at = condition.find(op);
        if (at == std::string_view::npos) continue;
        // The copy into a string is needed, since Trim returns a view into the temporary that
        // Substitute made.
        const std::string left(Trim(Substitute(condition.substr(0, at))));
        const std::string right(Trim(Substitute(condition.substr(at + op.size()))));
        const Variable a = ParseVariable(left), b = ParseVariable(right);
        const double* x = std::get_if<double>(&a);
        const double* y = std::get_if<double>(&b);
        // Reduces both kinds of comparison to a sign. With Score at 10, "{Score} >= 9" compares
        // numbers and gives 1, so it holds; as text "10" would sort before "9". One side that is
        // no number makes the whole comparison textual.
        const int order = x && y ? (*x < *y ? -1 : *x > *y ? 1 : 0) : left.compare(right);
        if (op == "==") return order == 0;
        if (op == "!=") return order != 0;
        if (op == "<=") return order <= 0;
        if (op == ">=") return order >= 0;
        if (op == "<") return order < 0;
        return order > 0;
    }
    // Named so that the trimmed view below has a living string to point into.
    const std::string whole = Substitute(condition);
    const std::string_view word = Trim(whole);
    // Compared as text: "0" fails, but "0.0" holds.
    return !word.empty() && word != "false" && word != "0";
}

void RegisterFlowCommands() {
    CommandRegistry::Register<SetCommand>("set");
    CommandRegistry::Register<GotoCommand>("goto");
    CommandRegistry::Register<ChoiceCommand>("choice");
    CommandRegistry::Register<WaitCommand>("wait");
    CommandRegistry::Register<StopCommand>("stop");
    CommandRegistry::Register<AutoPlayCommand>("auto");
}

}  // namespace Engine::Story
