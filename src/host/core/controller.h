#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/core/message.h"

namespace Corvane {

/// Maps message names to commands, or else to the views that subscribed to them. Any thread may
/// use it; commands and views run on the sender's thread, outside its lock, so they may send
/// messages and change registrations themselves.
class Controller {
public:
    using CommandType = std::function<std::unique_ptr<ICommand>()>;

    template <class Command>
    static CommandType TypeOf() {
        return [] { return std::make_unique<Command>(); };
    }

    /// Made on first use, and never destroyed.
    static Controller& Instance();

    /// Runs a new command of the type registered for the message's name; without one, tells every
    /// view that subscribed to the name, once each. An error reaches the sender.
    void ExecuteCommand(const Message& note);
    /// A new command of the type registered for the name; null when there is none.
    std::unique_ptr<ICommand> MakeCommand(const std::string& commandName);

    /// Replaces any earlier registration of the name.
    void RegisterCommand(const std::string& commandName, CommandType commandType);
    void RemoveCommand(const std::string& commandName);
    bool HasCommand(const std::string& commandName);

    /// Adds the names that the view does not have yet, in order.
    void RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames);
    /// Removes the first occurrence of each name; the view stays registered.
    void RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames);
    /// Forgets a view that is going away, so that no message reaches it any more.
    void ForgetView(IView& view);

private:
    Controller() = default;

    std::mutex syncRoot;
    std::unordered_map<std::string, CommandType> commandMap;
    std::vector<std::pair<IView*, std::vector<std::string>>> viewCmdMap;
};

}  // namespace Corvane
