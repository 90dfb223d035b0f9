/*
 * Holds the quit status and display settings as plain values for others to poll, and takes the
 * program down in order. `Shutdown` clears the scene first, then stops the fibers, then runs the
 * registered callbacks from newest to oldest, freeing destroyed objects after each stage.
 */
#include "engine/scene/application.h"

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/scene/fiber.h"
#include "engine/scene/scene.h"

namespace Engine::Application {
namespace {

using Services = std::vector<std::function<void()>>;

std::optional<int> exitStatus;
int targetFrameRate = 0;
bool screenSleeps = true;

}  // namespace

void Quit(int status) {
    if (!exitStatus) exitStatus = status;
}

std::optional<int> ExitStatus() {
    return exitStatus;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    targetFrameRate = rate;
}

bool ScreenSleeps() {
    return screenSleeps;
}

void SetScreenSleeps(bool sleeps) {
    screenSleeps = sleeps;
}

void AtShutdown(std::function<void()> stop) {
    Global<Services>().push_back(std::move(stop));
}

void Shutdown() {
    Scene::Clear();
    Detail::Fiber::StopAll();
    Object::FreeDestroyed();
    for (Services& services = Global<Services>(); !services.empty();) {
        // Moved out and popped before it runs, so that a callback may itself call `AtShutdown`;
        // what it adds runs next.
        const std::function<void()> stop = std::move(services.back());
        services.pop_back();
        Guard(stop);
        Object::FreeDestroyed();
    }
}

}  // namespace Engine::Application
