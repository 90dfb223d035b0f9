#include "host/core/types.h"

#include "engine/base/declare.h"
#include "host/core/app_const.h"
#include "host/core/lua_manager.h"
#include "host/core/main.h"

namespace Corvane {

void DeclareCoreTypes(Engine::Declarations& types) {
    using Engine::Behaviour;
    using Engine::Value;
    using Values = std::vector<Value>;

    types.Module("Corvane.AppConst")
        .StaticField<&AppConst::LuaBundleMode>("LuaBundleMode")
        .StaticField<&AppConst::UserId>("UserId")
        .StaticField<&AppConst::SocketPort>("SocketPort")
        .StaticField<&AppConst::SocketAddress>("SocketAddress")
        .Constant("AppName", AppConst::AppName)
        .Constant("LuaTempDir", AppConst::LuaTempDir)
        .Constant("AppPrefix", AppConst::AppPrefix)
        .StaticProperty<&AppConst::ExtName>("ExtName")
        .StaticProperty<&AppConst::AssetDir>("AssetDir")
        .StaticProperty<&AppConst::WebUrl>("WebUrl")
        .StaticProperty<&AppConst::FrameworkRoot>("FrameworkRoot");

    types.Class<Base, Behaviour>("Base");
    types.Class<Manager, Base>("Manager");
    types.Class<View, Base>("View").Method("OnMessage(message)", [](View&, const Value&) {});
    types.Class<Main, Behaviour>("Corvane.Main");
    types.Class<DontDestroyObj, Behaviour>("DontDestroyObj");

    types.Class<LuaManager, Manager>("Corvane.LuaManager")
        .Method<&LuaManager::InitStart>("InitStart")
        .Method<&LuaManager::DoFile>("DoFile(filename)")
        .Method("CallFunction(funcName, args)",
                [](LuaManager& self, const std::string& name,
                   std::optional<Values> args) -> std::optional<Values> {
                    const Values given = args.value_or(Values());
                    if (auto results = self.CallFunction(name, given)) return std::move(*results);
                    return std::nullopt;
                })
        .Method<&LuaManager::LuaGC>("LuaGC")
        .Method<&LuaManager::cleanEmptyRefrence>("cleanEmptyRefrence")
        .Method<&LuaManager::Close>("Close");
}

}  // namespace Corvane
