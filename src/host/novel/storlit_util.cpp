/*
 * Runs the calls from Lua as coroutines, which the void entry points start without waiting for
 * them. A play run clears the backlog, writes Lua's table into the story variables, executes
 * `SwitchToNovelMode` and polls `PLAYING` until `SwitchToGameMainMode` has filled `RESULTS` and
 * cleared the flag. Startup has to come first, since playing fetches services from the runtime.
 */
#include "host/novel/storlit_util.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/story/runtime.h"
#include "engine/story/script_player.h"
#include "engine/story/variables.h"
#include "host/novel/configuration_provider.h"
#include "host/novel/novel_commands.h"

namespace Corvane::Storlit {

namespace Story = Engine::Story;

void StorlitUtil::Init(Engine::LuaFunction callback) {
    Engine::StartTask(InitAsync(std::move(callback)));
}

Engine::Task StorlitUtil::InitAsync(Engine::LuaFunction callback) {
    // Starting again would end a chapter in play, with its UIs and variables, for the same
    // configuration: a second call only waits for the first.
    if (starting || Story::Runtime::IsInitialized()) {
        Engine::Log::Warning("StorlitUtil.Init: the story engine is started already");
        co_await Engine::Until([] { return !starting; });
        // `starting` also falls when the first start throws, so the end of the wait alone does not
        // prove success.
        if (!Story::Runtime::IsInitialized()) throw Engine::Error("the story engine did not start");
        callback.Call();
        co_return;
    }
    starting = true;
    // The destructor clears the flag on success and on an exception alike; otherwise a failed
    // start would leave later calls waiting for good. The flag is still set while `callback` runs,
    // so an `Init` made from there waits for this task to end.
    const struct Started {
        ~Started() { starting = false; }
    } started;
    auto provider = std::make_shared<AssignedResources::PeltoConfigurationProvider>();
    co_await Story::Runtime::Initialize(std::move(provider));
    callback.Call();
}

// The arguments are moved into the coroutine's own parameters, which outlive this call.
void StorlitUtil::Play(std::string scriptName, std::optional<std::string> labelName, bool overlay,
                       Engine::Table data, Engine::LuaFunction callback) {
    Engine::StartTask(PlayTask(std::move(scriptName), std::move(labelName), overlay,
                               std::move(data), std::move(callback)));
}

Engine::Task StorlitUtil::PlayTask(std::string scriptName, std::optional<std::string> labelName,
                                   bool overlay, Engine::Table data, Engine::LuaFunction callback) {
    const Engine::Ref<Story::Command> clear = Story::CommandRegistry::Create("clearBacklog");
    const Story::CancellationToken never;
    co_await clear->Execute(never);
    OVERLAY = overlay;
    if (!data) throw Engine::Error("StorlitUtil.Play needs a table of variables");
    Story::CustomVariables& variables = Story::Runtime::Get<Story::CustomVariables>();
    // Entries are applied one at a time, so a rejected value ends the task with the earlier ones
    // already set.
    for (const auto& [key, value] : data.Entries()) {
        const std::string name = key.ToString();
        if (!variables.TrySet(name, value)) {
            const std::string type = value.IsNil() ? "" : value.KindName();
            throw Engine::Error("设置变量{}失败，值类型{}，值{}", name, type, value.ToString());
        }
    }
    const Engine::Ref<SwitchToNovelMode> novel = Engine::Make<SwitchToNovelMode>();
    novel->Assign("ScriptName", scriptName);
    if (labelName) novel->Assign("Label", *labelName);
    const Story::CancellationToken none;
    co_await novel->Execute(none);
    // `Execute` ends once the script has started, not when the chapter is over, hence this second
    // wait.
    co_await Engine::Until([] { return !PLAYING; });
    if (!callback) throw Engine::Error("StorlitUtil.Play needs a callback");
    callback.Call(RESULTS);
}

void StorlitUtil::ExecuteCommand(std::string text) {
    Engine::StartTask(ExecuteTask(std::move(text)));
}

// Plays the text through the same script player as a chapter, but does not itself set `PLAYING` or
// wait for the end.
Engine::Task StorlitUtil::ExecuteTask(std::string text) {
    const Engine::Ref<Story::Script> script =
        Story::Script::FromText(std::string(generatedScriptName), text);
    co_await Story::Runtime::Get<Story::ScriptPlayer>().PreloadAndPlay(script, 0, 0);
}

}  // namespace Corvane::Storlit
