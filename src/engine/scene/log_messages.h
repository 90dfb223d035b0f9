#pragma once

#include <string>

#include "engine/base/event.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Every line of the log, told on the main thread at the beginning of the next frame with its text,
/// a stack trace ("" when it has none) and its type, whichever thread wrote it. Lines from before
/// the first call are not told.
///
/// Lines that a listener writes while it hears are left out, so a listener that logs cannot hear
/// itself for ever.
Event<std::string, std::string, LogType>& LogMessageReceived();

}  // namespace Engine
