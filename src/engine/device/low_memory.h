#pragma once

#include "engine/base/event.h"

namespace Engine {

/// Told on the main thread, at the beginning of the next frame, when the system says that memory
/// runs low. The first call starts to watch the system's events.
Event<>& LowMemory();

}  // namespace Engine
