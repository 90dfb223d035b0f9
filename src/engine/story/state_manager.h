#pragma once

#include <functional>
#include <set>

#include "engine/base/event.h"
#include "engine/scene/task.h"

namespace Engine::Story {

/// Brings the story back to its starting state, telling its listeners before and after. There
/// are no saved games: a game load is the start of a new game from that state. Main thread only.
class StateManager {
public:
    using ResetTask = std::function<Task()>;

    Event<> onGameLoadStarted, onGameLoadFinished, onResetStarted, onResetFinished;

    /// Stops the script, removes the actors, stops the sound, hides the engine's UIs, clears the
    /// backlog and sets the variables to their first values, except the services named in
    /// `exclude` ("ScriptPlayer", "Actors", "Audio", "UI", "Backlog", "Variables"); then runs
    /// `tasks` in turn.
    Task ResetState(std::vector<ResetTask> tasks = {}, std::set<std::string> exclude = {});
    /// A new game: a reset between the game-load events.
    Task LoadNewGame();

private:
    Task ResetServices(std::vector<ResetTask> tasks, std::set<std::string> exclude);
};

}  // namespace Engine::Story
