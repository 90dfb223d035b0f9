#include "engine/device/low_memory.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

// SDL may call this on any thread, and on the one that pushed the event.
int Watch(void*, SDL_Event* event) {
    if (event->type == SDL_APP_LOWMEMORY) Frame::Post([] { LowMemory().EmitGuarded(); });
    return 1;
}

}  // namespace

Event<>& LowMemory() {
    static Event<> event;
    [[maybe_unused]] static const bool watching = [] {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            Log::Warning("no low-memory warnings: {}", SDL_GetError());
            return false;
        }
        SDL_AddEventWatch(Watch, nullptr);
        return true;
    }();
    return event;
}

}  // namespace Engine
