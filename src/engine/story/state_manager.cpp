/*
 * Resets the story's services one after another in a fixed order, with a pair of events around the
 * whole. Both public entries share ResetServices and differ in their events and in what they let
 * the caller exclude. An exception on the way skips the finishing event.
 */
#include "engine/story/state_manager.h"

#include "engine/story/actor_manager.h"
#include "engine/story/audio_manager.h"
#include "engine/story/backlog.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/ui_manager.h"
#include "engine/story/variables.h"

namespace Engine::Story {

Task StateManager::ResetServices(std::vector<ResetTask> tasks, std::set<std::string> exclude) {
    const auto kept = [&](const char* name) { return exclude.contains(name); };
    // First, so that the script is stopped before its actors, sounds and variables are reset.
    // Names in `exclude` must match exactly; an unknown one changes nothing.
    if (!kept("ScriptPlayer")) Runtime::Get<ScriptPlayer>().Stop();
    if (!kept("Actors")) {
        Runtime::Get<CharacterManager>().RemoveAll();
        Runtime::Get<BackgroundManager>().RemoveAll();
    }
    if (!kept("Audio")) {
        co_await Runtime::Get<AudioManager>().StopAllMusic(0);
        co_await Runtime::Get<AudioManager>().StopAllSfx(0);
    }
    if (!kept("UI")) Runtime::Get<UIManager>().ResetEngineUIs();
    if (!kept("Backlog")) Runtime::Get<Backlog>().Clear();
    if (!kept("Variables")) {
        Runtime::Get<CustomVariables>().Reset(
            Runtime::GetConfiguration<StateConfiguration>().initialVariables);
    }
    // Last, so that the tasks find the services already reset.
    for (const ResetTask& task : tasks) co_await task();
}

Task StateManager::ResetState(std::vector<ResetTask> tasks, std::set<std::string> exclude) {
    onResetStarted.Emit();
    co_await ResetServices(std::move(tasks), std::move(exclude));
    onResetFinished.Emit();
}

Task StateManager::LoadNewGame() {
    onGameLoadStarted.Emit();
    co_await ResetServices({}, {});
    onGameLoadFinished.Emit();
}

}  // namespace Engine::Story
