#pragma once

#include "engine/base/function.h"
#include "engine/base/ordered_map.h"
#include "engine/base/table.h"
#include "engine/scene/task.h"

namespace Corvane::Storlit {

/// How Lua drives the story engine: `Init` once, then `Play` per chapter, which hands the chapter
/// its variables, switches to novel mode and, once the chapter has switched back, hands its
/// variables to Lua. The four fields are the novel mode that the commands and panels share.
/// Main thread only; each operation returns at once and goes on in later frames.
class StorlitUtil {
public:
    static inline bool OVERLAY = false;
    static inline bool PLAYING = false;
    static inline bool AUTOPLAY = false;
    static inline std::optional<Engine::OrderedMap<std::string, std::string>> RESULTS;

    /// The name of the scripts that `ExecuteCommand` plays.
    static constexpr std::string_view generatedScriptName = "generated script";

    static void Init(Engine::LuaFunction callback);
    /// A failure ends the task without calling `callback`, and reaches whoever awaits it. Once
    /// the story engine has started, or while it starts, a further call starts nothing: it warns,
    /// waits for the start and then calls its `callback`.
    static Engine::Task InitAsync(Engine::LuaFunction callback);
    /// Plays from `labelName`, or from the start of the script when that is nil or empty. A
    /// failure is logged and ends the steps there, and `callback` is not called: without a table,
    /// or with a script or label that cannot be found, the chapter does not start and novel mode
    /// stays as it was; without a callback it plays, and its end is logged as the failure.
    static void Play(std::string scriptName, std::optional<std::string> labelName, bool overlay,
                     Engine::Table data, Engine::LuaFunction callback);
    static void ExecuteCommand(std::string text);

private:
    static Engine::Task PlayTask(std::string scriptName, std::optional<std::string> labelName,
                                 bool overlay, Engine::Table data, Engine::LuaFunction callback);

    /// While the first `Init` runs.
    static inline bool starting = false;
    static Engine::Task ExecuteTask(std::string text);
};

}  // namespace Corvane::Storlit
