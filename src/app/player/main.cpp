// corvane: plays a package. See the README for its options.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/common/declarations.h"
#include "app/player/options.h"
#include "app/player/replay.h"
#include "app/player/start_scene.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/activity.h"
#include "engine/device/package.h"
#include "engine/device/window.h"
#include "engine/render/capture.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/toolkit/device_input.h"

namespace {

/// The signal that asked the player to end, or 0.
std::atomic<int> interrupted = 0;

/// Without a display the game is still drawn, as with --headless.
void OpenWindow(const App::Options& options) {
    // If the first attempt throws, the second keeps the same size and changes only `headless`.
    Engine::Window::Options window{options.width, options.height, options.headless};
    try {
        Engine::Window::Open(window);
    } catch (const std::exception& error) {
        Engine::Log::Warning("{}; drawing without a window", error.what());
        window.headless = true;
        Engine::Window::Open(window);
    }
    Engine::UiInput::UseDevice();
}

/// Frames follow each other at the target rate, or at once with a fixed step.
int Play(const App::Options& options, std::vector<App::ReplayStep> replay) {
    using Clock = std::chrono::steady_clock;
    App::BuildStartScene();
    if (!replay.empty()) App::StartReplay(std::move(replay));
    Clock::time_point last = Clock::now();
    // Without --frames there is no upper limit, and only an exit status ends the loop.
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        double seconds = 1.0 / 60;
        if (!options.fixedStep) {
            const int rate = Engine::Application::TargetFrameRate();
            // A rate of 30 makes the next frame due 33.3 ms after `last`; a rate of 0 or less
            // counts as 60. When that moment has already passed, the sleep returns at once.
            const Clock::time_point due =
                last + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60)));
            std::this_thread::sleep_until(due);
            const Clock::time_point now = Clock::now();
            // The step gets the time that really went by, and `last` becomes now rather than
            // `due`: a late frame is one long step, not a burst of short ones to catch up.
            seconds = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        Engine::Frame::Step(seconds);
        // Moves `last` on by the time spent writing screenshots, so that the game does not see it
        // as frame time. After a write of 200 ms the next step is 200 ms shorter than the clock
        // says. With a fixed step `last` is not read again.
        last += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(App::TakeScreenshotSeconds()));
        // The handlers only store the signal's number; it is acted on here, between frames.
        // SIGINT, which is 2, ends the player with 130.
        if (interrupted) Engine::Application::Quit(128 + interrupted);
        if (Engine::Application::ExitStatus()) break;
    }
    // Comes before Shutdown, while the last frame can still be captured.
    if (!options.screenshot.empty()) {
        Engine::Guard([&] { Engine::ScreenCapture::Save(options.screenshot); });
    }
    Engine::Application::Shutdown();
    // Running out of --frames without a call to Quit counts as success.
    return Engine::Application::ExitStatus().value_or(0);
}

}  // namespace

// Options, replay and package are all read before the window opens, so a mistake in any of them
// ends with status 2 and no window.
int main(int argc, char** argv) {
    App::Options options;
    std::vector<App::ReplayStep> replay;
    try {
        std::optional<int> exit;
        options = App::ParseOptions(argc, argv, exit);
        if (exit) return *exit;
        if (!options.replay.empty()) {
            replay = App::ReadReplay(Engine::Files::ReadText(options.replay), options.replay);
        }
        Engine::Files::CreateFolder(options.data);
        Engine::Launch& launch = Engine::Launch::Current();
        launch.platform = options.platform;
        launch.persistentDataPath = options.data;
        Engine::Package::Open(options.package);
        // Set after the package is opened, so that a --meta entry replaces one already there under
        // the same key.
        for (const auto& [key, value] : options.metadata) launch.metadata[key] = value;
        // A desktop has no Android activity: a stand-in answers from the package metadata.
        if (launch.platform == Engine::Platform::Android) {
            Engine::Activity::SetCurrent(Engine::MakeStandInActivity());
        }
    } catch (const CLI::ParseError& error) {
        // CLI::ParseError is itself a std::exception, so this handler must stay ahead of the
        // general one to add its hint.
        Engine::Log::Error("{} (see corvane --help)", error.what());
        return 2;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 2;
    }
    // The shell's convention: 128 and the signal's number.
    std::signal(SIGINT, [](int signal) { interrupted = signal; });
    std::signal(SIGTERM, [](int signal) { interrupted = signal; });
    App::DeclareEverything();
    OpenWindow(options);
    return Play(options, std::move(replay));
}
