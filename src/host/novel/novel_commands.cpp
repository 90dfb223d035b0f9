/*
 * Moves the game into and out of novel mode through two story commands that share the static
 * fields of `StorlitUtil`. Entering sets `PLAYING`, enables the camera and starts the script;
 * leaving copies the variables out, stops playback and sound, resets the state and unloads
 * resources. `StorlitUtil::PlayTask` waits for `PLAYING` to fall and then reads `RESULTS`, so the
 * results have to be stored before the flag is cleared.
 */
#include "host/novel/novel_commands.h"

#include "engine/base/log.h"
#include "engine/story/audio_manager.h"
#include "engine/story/camera_manager.h"
#include "engine/story/continue_input_ui.h"
#include "engine/story/input_manager.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/state_manager.h"
#include "engine/story/story_host.h"
#include "engine/story/ui_manager.h"
#include "engine/story/variables.h"
#include "host/novel/assigned_resources.h"
#include "host/novel/storlit_util.h"

namespace Corvane::Storlit {

namespace Story = Engine::Story;
using Story::Runtime;

// The array is static because the returned span only points at it; a local array would be gone
// when the caller reads it.
std::span<const Story::Command::Parameter> SwitchToNovelMode::Parameters() const {
    static constexpr std::array list{Parameter{"Label"}, Parameter{"ScriptName"}};
    return list;
}

Engine::Task SwitchToNovelMode::Execute(Story::CancellationToken) {
    Story::CameraManager& camera = Runtime::Get<Story::CameraManager>();
    Story::ScriptPlayer& player = Runtime::Get<Story::ScriptPlayer>();
    // A script that cannot start leaves novel mode as it was: a `Play` that fails here must
    // not leave `PLAYING` set with no chapter to clear it.
    const bool wasPlaying = StorlitUtil::PLAYING, wasShown = camera.IsEnabled();
    const bool wasAutoPlay = player.AutoPlay();
    std::optional<Engine::OrderedMap<std::string, std::string>> results =
        std::move(StorlitUtil::RESULTS);
    // Moving out of an optional leaves it engaged with a moved-from map, so it is emptied
    // explicitly.
    StorlitUtil::RESULTS.reset();
    StorlitUtil::PLAYING = true;
    camera.SetEnabled(true);
    if (const std::optional<std::string> script = Get("ScriptName")) {
        player.SetAutoPlay(StorlitUtil::AUTOPLAY);
        std::optional<std::string> label = Get("Label");
        if (label && label->empty()) label.reset();
        std::exception_ptr failure;
        try {
            co_await player.PreloadAndPlay(*script, label);
        } catch (...) {
            failure = std::current_exception();
        }
        // All saved values go back before the rethrow, so `PlayTask` gets the exception and does
        // not go on to wait for `PLAYING`. Input and the continue UI are changed further down,
        // after this exit, and so need no restoring.
        if (failure) {
            StorlitUtil::PLAYING = wasPlaying;
            StorlitUtil::RESULTS = std::move(results);
            camera.SetEnabled(wasShown);
            player.SetAutoPlay(wasAutoPlay);
            std::rethrow_exception(failure);
        }
    }
    Runtime::Get<Story::InputManager>().SetProcessInput(true);
    Runtime::Get<Story::UIManager>().GetUI<Story::ContinueInputUI>().SetVisibility(false);
}

Engine::Task SwitchToGameMainMode::Execute(Story::CancellationToken) {
    // A task of the runtime's own: the script that runs this command is stopped by it.
    co_await Runtime::Detached(Steps());
}

Engine::Task SwitchToGameMainMode::Steps() {
    try {
        // Taken as text before the state is reset, so the results do not depend on what the reset
        // does to the variables.
        Engine::OrderedMap<std::string, std::string> results;
        for (const auto& [name, value] : Runtime::Get<Story::CustomVariables>().All()) {
            results[name] = Story::TextOf(value);
        }
        StorlitUtil::RESULTS = std::move(results);
        Runtime::Get<Story::UIManager>().GetUI<Story::ContinueInputUI>().SetVisibility(false);
        Runtime::Get<Story::InputManager>().SetProcessInput(false);
        Runtime::Get<Story::ScriptPlayer>().Stop();
        co_await Runtime::Get<Story::AudioManager>().StopAllMusic(0);
        co_await Runtime::Get<Story::AudioManager>().StopAllSfx(0);
        co_await Runtime::Get<Story::StateManager>().ResetState();
        Story::ResourceProviderManager& resources = Runtime::Get<Story::ResourceProviderManager>();
        if (Story::ResourceProvider* provider = resources.GetProvider(
                std::string(AssignedResources::AssignedResourceProvider::typeKey))) {
            for (const Story::Resource& resource : provider->LoadedResources()) {
                // The prefix must match from the first character: `UI/Log` stays loaded, while
                // `ui/Log` and `Novel/UI/Log` are unloaded.
                const bool stays = std::any_of(
                    kept.begin(), kept.end(),
                    [&](std::string_view prefix) { return resource.path.starts_with(prefix); });
                if (!stays) provider->UnloadResource(resource.path);
            }
        }
        resources.CleanHolderMap();
        Runtime::Get<Story::CameraManager>().SetEnabled(false);
    } catch (...) {
        // The steps after the failing one are skipped. If the results were stored by then, the
        // waiting `PlayTask` still hands them to Lua.
        StorlitUtil::PLAYING = false;
        throw;
    }
    StorlitUtil::PLAYING = false;
}

void RegisterNovelCommands() {
    Story::CommandRegistry::Register<SwitchToNovelMode>("novel");
    Story::CommandRegistry::Register<SwitchToGameMainMode>("gameMain");
}

}  // namespace Corvane::Storlit
