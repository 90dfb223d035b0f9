/*
 * Extends the engine test to the host: it declares the further types, writes a package to disk and
 * starts the application from it. A test may replace the empty package from the constructor
 * through `OpenPackage`, then calls `StartHost`, after which Lua runs in the host's own state.
 */
#include "support/host/host_test.h"

#include "engine/audio/types.h"
#include "engine/base/files.h"
#include "engine/device/activity.h"
#include "engine/device/package.h"
#include "engine/motion/types.h"
#include "engine/puppet/types.h"
#include "engine/render/types.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/types.h"
#include "engine/story/types.h"
#include "engine/toolkit/types.h"
#include "host/core/crypt_class.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/main.h"
#include "host/types.h"

namespace Testing {

using namespace Corvane;

HostTest::HostTest()
    : EngineTest({Engine::DeclareMotionTypes, Engine::DeclareAudioTypes, Engine::DeclareRenderTypes,
                  Engine::DeclareToolkitTypes, Engine::DeclarePuppetTypes,
                  Engine::DeclareSkeletonTypes, Engine::DeclareStoryTypes, DeclareHostTypes}) {
    // As in the player on a desktop, which plays Android with a stand-in activity.
    Engine::Activity::SetCurrent(Engine::MakeStandInActivity());
    OpenPackage({});
}

// Removes the former package first, so that none of its files show up in the new one. A file
// "lua/a.lua" lands in "package/assets/abfiles/lua/a.lua".
void HostTest::OpenPackage(const std::map<std::string, std::string>& files, bool encrypt) {
    const std::string root = temp / "package";
    Engine::Files::RemoveFolder(root);
    temp.Write("package/app.json", R"({"version": "1.2.0", "metadata": {"WEB_CHANNEL": "test"}})");
    for (const auto& [path, text] : files) {
        const bool script = encrypt && path.ends_with(".lua");
        temp.Write("package/assets/abfiles/" + path,
                   script ? CryptClass::EncryptDES(text, CryptClass::EncryptKey()) : text);
    }
    Engine::Package::Open(root);
}

void HostTest::StartHost() {
    Engine::SceneObject::Create("GameManager");
    Engine::SceneObject::Create("Main")->AddComponent<Main>();
    Step();
}

LuaManager& HostTest::Manager() const {
    LuaManager* lua = AppFacade::GetManager<LuaManager>("LuaManager");
    if (!lua) throw Engine::Error("the host has not started");
    return *lua;
}

// The base class runs its Lua through this virtual method, so `Lua`, `LuaFailure` and `SetGlobal`
// all reach the host's state, and throw before the host has started.
Engine::LuaState& HostTest::State() {
    return Manager().State();
}

}  // namespace Testing
