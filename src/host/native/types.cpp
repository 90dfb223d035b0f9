/*
 * Registers `NativeCenter` and two functions of `Util` for scripts, which see them under the names
 * written here. Each entry ties a C++ member or a lambda to its script name, with the parameter
 * names in the order of the C++ signature.
 */
#include "host/native/types.h"

#include "engine/script/declare.h"
#include "host/native/native_center.h"
#include "host/native/web_service.h"

namespace Corvane {

void DeclareNativeTypes(Engine::Declarations& types) {
    using N = NativeCenter;
    // Reading `_Instance` yields the stored reference, which may be empty, whereas `Instance` runs
    // the accessor and may create the component. `CallIosNative` and `TrackGameUpdateAssetEvent`
    // accept their arguments and do nothing. The language getters are static in C++; their lambdas
    // take an unused instance so that they can be declared as methods.
    types.Class<N, Engine::Behaviour>("Corvane.NativeCenter")
        .StaticField<&N::_Instance>("_Instance")
        .StaticProperty<&N::Instance>("Instance")
        .Field<&N::_onpmssuccess>("_onpmssuccess")
        .Method<&N::Login>("Login")
        .Method<&N::IsLogin>("IsLogin")
        .Method<&N::OpenWebviewUrl>("OpenWebviewUrl(_url)")
        .Method<&N::LoadZomivoCustomerPage>("LoadZomivoCustomerPage")
        .Method<&N::BindUser>("BindUser")
        .Method<&N::CreateRole>("CreateRole(role, role_id)")
        .Method<&N::SwitchAccount>("SwitchAccount")
        .Method<&N::ReadMeta>("ReadMeta(_metaname)")
        .Method<&N::CheckStoragePermission>("CheckStoragePermission")
        .Method<&N::RequestStoragePermission>("RequestStoragePermission")
        .Method<&N::TrackEvent>("TrackEvent(_str)")
        .Method<&N::LogOut>("LogOut")
        .Method<&N::NativeShare>("NativeShare(_str)")
        .Method<&N::NotyfyZone>("NotyfyZone(server_name, server_id, role_id, role_name)")
        .Method<&N::DoCash>("DoCash(_jsonstr)")
        .Method<&N::IsNotifiAllow>("IsNotifiAllow")
        .Method<&N::CallStrAndroidNative>("CallStrAndroidNative(json_str)")
        .Method<&N::ShareScreenshoot>("ShareScreenshoot(_platform, title, text, url)")
        .Method<&N::OnMsg>("OnMsg(str)")
        .Method<&N::OnPermissionAgreed>("OnPermissionAgreed(str)", Engine::ByName)
        .Method("CallIosNative(str)", [](N&, const std::string&) {})
        .Method("TrackGameUpdateAssetEvent(state, url, errorMsg)",
                [](N&, const std::string&, const std::string&, const std::string&) {})
        .Method("GetSystemLan", [](N&) { return N::GetSystemLan(); })
        .Method("GetCurrentLan", [](N&) { return N::GetCurrentLan(); });

    // Both functions read metadata through `NativeCenter::Instance`, so a script's first call to
    // either may create that component.
    types.Module("Corvane.Util")
        .Static<&Util::GetBGURL>("GetBGURL")
        .Static<&Util::GetChannel>("GetChannel");
}

}  // namespace Corvane
