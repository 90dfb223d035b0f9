/*
 * Turns a caught exception into log text, adding a Lua traceback only when its dynamic type is
 * `LuaError`.
 */
#include "engine/base/error.h"

#include "engine/base/log.h"

namespace Engine {

std::string TracebackOf(const std::exception& error) {
    const auto* luaError = dynamic_cast<const LuaError*>(&error);
    return luaError ? luaError->Traceback() : std::string();
}

std::string Describe(const std::exception& error) {
    const std::string traceback = TracebackOf(error);
    // An empty traceback adds no trailing newline.
    return traceback.empty() ? error.what() : error.what() + ("\n" + traceback);
}

void Report(const std::exception& error) {
    Log::Error(Describe(error));
}

}  // namespace Engine
