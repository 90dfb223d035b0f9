/*
 * Creates the Lua state on waking, runs the main script in InitStart and takes everything down in
 * Close. The state reads scripts through a callback that shares the loader, so patterns added in
 * InitStart reach the reader made earlier. InitStart has to fall between Awake and Close, because
 * the state and the loader exist only then.
 */
#include "host/core/lua_manager.h"

#include "engine/assets/naming.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "host/luautil/util.h"

namespace Corvane {
namespace {

/// The script bundles of the bundle mode, in the order they are added.
constexpr std::string_view scriptBundles[] = {
    "lua/lua",
    "lua/lua_math",
    "lua/lua_system",
    "lua/lua_system_reflection",
    "lua/lua_bindings",
    "lua/lua_common",
    "lua/lua_logic",
    "lua/lua_view",
    "lua/lua_controller",
    "lua/lua_misc",
    "lua/lua_protobuf",
    "lua/lua_3rd_cjson",
    "lua/lua_3rd_luabitop",
    "lua/lua_3rd_pbc",
    "lua/lua_3rd_pblua",
    "lua/lua_3rd_sproto",
};

}  // namespace

void LuaManager::Awake() {
    loader = std::make_shared<LuaLoader>();
    // The callback captures its own share of the loader rather than this component, so it stays
    // valid after Close resets the member.
    lua = std::make_unique<Engine::LuaState>(
        [reader = loader](const std::string& name) { return reader->ReadFile(name); });
    Engine::Log::Info("加载CJSON");
    lua->OpenJson();
    lua->Bind();
    Engine::OpenCoroutines(*lua, *this);
}

Engine::LuaState& LuaManager::State() const {
    if (!lua) throw Engine::Error("the Lua state is closed");
    return *lua;
}

void LuaManager::InitStart() {
    // Throws when the state is closed, before the loader is used below.
    Engine::LuaState& state = State();
    if (Engine::Launch::Current().platform != Engine::Platform::Web) {
        const std::string folder = Util::DataPath() + "lua";
        Engine::Files::CreateFolder(folder);
        // With a data path of "/data/", the script "Main" is sought as "/data/lua/Main.lua".
        loader->AddSearchPattern(folder + "/?.lua");
        if (loader->beZip) {
            const std::string suffix(Engine::BundleNaming::Suffix());
            for (const std::string_view name : scriptBundles) {
                loader->AddBundle(std::string(name) + suffix);
            }
        }
    }
    // Opened before the script runs but handed to the driver only after Main returns. If anything
    // throws in between, the local beats are dropped and no driver is added.
    Engine::Beats beats = Engine::Beats::Open(state);
    state.DoFile("Main.lua");
    const Engine::LuaFunction main = state.FindFunction("Main");
    if (!main) {
        Engine::Log::Warning("Lua function Main not exists");
        throw Engine::Error("Main.lua has no function Main");
    }
    main.Call();
    main.Release();
    // A second InitStart reuses the driver and replaces its beats.
    if (!loop) loop = Owner().AddComponent<Engine::LuaDriver>();
    loop->beats = std::move(beats);
}

void LuaManager::DoFile(const std::string& filename) {
    State().DoFile(filename);
}

std::optional<Engine::Results> LuaManager::CallFunction(const std::string& funcName,
                                                        Engine::Arguments args) {
    // An empty optional means no such function; a function that returns nothing still gives a
    // result list, with no entries.
    std::optional<Engine::Results> results = State().CallFunction(funcName, args);
    if (!results) Engine::Log::Warning("Lua function {} not exists", funcName);
    return results;
}

void LuaManager::LuaGC() {
    State().CollectGarbage();
}

void LuaManager::cleanEmptyRefrence() {
    State().DropUnusedHandles();
}

void LuaManager::Close() {
    // The driver goes first, since its beats were opened on the state closed below. Clearing the
    // reference lets a repeated Close skip this step.
    if (loop) {
        loop->Destroy();
        loop = nullptr;
    }
    lua.reset();
    loader.reset();
}

void LuaManager::OpenLuaSocket() {
    State().OpenSockets();
}

}  // namespace Corvane
