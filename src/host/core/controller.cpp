/*
 * Routes a message to the command registered under its name or, failing that, to the views whose
 * lists hold it. Commands are stored as factories, so each message gets a fresh object. Views are
 * stored as plain pointers, which is why ForgetView has to run before a view dies. Every access to
 * the two tables holds syncRoot, and the lock is released before a command or view is called.
 */
#include "host/core/controller.h"

#include <algorithm>

namespace Corvane {

Controller& Controller::Instance() {
    // A function-local static is made once, under the runtime's own lock.
    static Controller* const instance = new Controller();
    return *instance;
}

void Controller::ExecuteCommand(const Message& note) {
    CommandType command;
    std::vector<IView*> views;
    {
        // Only copies leave this block. The mutex is not recursive, so a command or view that
        // called back into the controller under the lock would lock it twice.
        const std::lock_guard lock(syncRoot);
        if (const auto found = commandMap.find(note.Name()); found != commandMap.end()) {
            command = found->second;
        } else {
            for (const auto& [view, names] : viewCmdMap) {
                if (std::ranges::find(names, note.Name()) != names.end()) views.push_back(view);
            }
        }
    }
    // A registered but empty function fails this test; `views` is empty then as well, so nothing
    // runs.
    if (command) {
        command()->Execute(note);
        return;
    }
    // Walks a snapshot: a view that subscribes during the loop misses this message, and one that
    // merely drops the name still gets it, as only its entry is checked.
    for (IView* view : views) {
        // A view that went away meanwhile is no longer called.
        bool registered;
        {
            const std::lock_guard lock(syncRoot);
            registered =
                std::ranges::any_of(viewCmdMap, [&](auto& each) { return each.first == view; });
        }
        if (registered) view->OnMessage(note);
    }
}

std::unique_ptr<ICommand> Controller::MakeCommand(const std::string& commandName) {
    CommandType command;
    {
        const std::lock_guard lock(syncRoot);
        const auto found = commandMap.find(commandName);
        if (found == commandMap.end()) return nullptr;
        command = found->second;
    }
    // Called after the lock is released, so the command's constructor may use the controller.
    return command();
}

void Controller::RegisterCommand(const std::string& commandName, CommandType commandType) {
    const std::lock_guard lock(syncRoot);
    commandMap[commandName] = std::move(commandType);
}

void Controller::RemoveCommand(const std::string& commandName) {
    const std::lock_guard lock(syncRoot);
    commandMap.erase(commandName);
}

bool Controller::HasCommand(const std::string& commandName) {
    const std::lock_guard lock(syncRoot);
    return commandMap.contains(commandName);
}

void Controller::RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) {
    const std::lock_guard lock(syncRoot);
    const auto found =
        std::ranges::find(viewCmdMap, &view, &decltype(viewCmdMap)::value_type::first);
    if (found == viewCmdMap.end()) {
        // The first list is stored as given. A name listed twice still brings one call, since
        // ExecuteCommand only tests whether it is there.
        viewCmdMap.emplace_back(&view, commandNames);
        return;
    }
    for (const std::string& name : commandNames) {
        if (std::ranges::find(found->second, name) == found->second.end()) {
            found->second.push_back(name);
        }
    }
}

void Controller::RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) {
    const std::lock_guard lock(syncRoot);
    const auto found =
        std::ranges::find(viewCmdMap, &view, &decltype(viewCmdMap)::value_type::first);
    if (found == viewCmdMap.end()) return;
    for (const std::string& name : commandNames) {
        // Searched afresh for each name, because the erase invalidates earlier positions. Names
        // the view lacks are skipped.
        if (const auto at = std::ranges::find(found->second, name); at != found->second.end()) {
            found->second.erase(at);
        }
    }
}

void Controller::ForgetView(IView& view) {
    const std::lock_guard lock(syncRoot);
    std::erase_if(viewCmdMap, [&](const auto& each) { return each.first == &view; });
}

}  // namespace Corvane
