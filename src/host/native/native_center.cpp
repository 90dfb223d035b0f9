/*
 * Forwards requests to the platform's activity by method name, and passes messages from the native
 * layer on to Lua. Requests without an answer go through `Send`, and those with one through `Ask`,
 * which also says whether the answer is text or an integer. Both fetch the current activity anew
 * for each call, so no reference to it is kept between calls. `Instance` creates the component
 * when the static reference is empty, and `Awake` sets that reference as well.
 */
#include "host/native/native_center.h"

#include "engine/base/error.h"
#include "engine/device/activity.h"
#include "engine/device/settings.h"
#include "engine/scene/scene.h"
#include "host/luautil/util.h"

namespace Corvane {
namespace {

Engine::Activity& CurrentActivity() {
    Engine::Activity* activity = Engine::Activity::Current();
    if (!activity) throw Engine::Error("there is no activity on this platform");
    return *activity;
}

}  // namespace

NativeCenter& NativeCenter::Instance() {
    if (!_Instance) {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("NativeCenter");
        _Instance = object->AddComponent<NativeCenter>();
        Engine::Scene::KeepAcrossScenes(*object);
    }
    return *_Instance;
}

// A component that is added by other means than `Instance` becomes the current one too; the last
// to awake replaces the one before.
void NativeCenter::Awake() {
    _Instance = this;
}

void NativeCenter::Send(const std::string& method, std::initializer_list<std::string> arguments) {
    // The span only points at the caller's argument list, which lives until the calling statement
    // ends, so it must not be kept beyond this call.
    CurrentActivity().Call(method, std::span(arguments.begin(), arguments.size()),
                           Engine::Activity::Returns::Nothing);
}

Engine::Value NativeCenter::Ask(const std::string& method,
                                std::initializer_list<std::string> arguments, bool text) {
    return CurrentActivity().Call(
        method, std::span(arguments.begin(), arguments.size()),
        text ? Engine::Activity::Returns::Text : Engine::Activity::Returns::Integer);
}

void NativeCenter::Login() {
    Send("Login");
}
void NativeCenter::IsLogin() {
    Send("IsLogin");
}
void NativeCenter::OpenWebviewUrl(const std::string& _url) {
    Send("OpenWebviewUrl", {_url});
}
void NativeCenter::LoadZomivoCustomerPage() {
    Send("LoadCustomerPage");
}
void NativeCenter::BindUser() {
    Send("BindUser");
}
void NativeCenter::CreateRole(const std::string& role, const std::string& role_id) {
    Send("CreateRole", {role, role_id});
}
void NativeCenter::SwitchAccount() {
    Send("SwitchAccount");
}
void NativeCenter::RequestStoragePermission() {
    Send("requestStoragePermission");
}
void NativeCenter::TrackEvent(const std::string& _str) {
    Send("trackEvent", {_str});
}
// The string sent is "Logout", spelled differently from this method. The activity is called by
// that string, so renaming a C++ method must leave the string alone.
void NativeCenter::LogOut() {
    Send("Logout");
}
void NativeCenter::NativeShare(const std::string& _str) {
    Send("showShare", {_str});
}
void NativeCenter::NotyfyZone(const std::string& server_name, const std::string& server_id,
                              const std::string& role_id, const std::string& role_name) {
    Send("NotyfyZone", {server_name, server_id, role_id, role_name});
}
void NativeCenter::DoCash(const std::string& _jsonstr) {
    Send("doCash", {_jsonstr});
}

std::string NativeCenter::ReadMeta(const std::string& _metaname) {
    try {
        // The conversion to text stands inside the `try` as well, so a failure there also ends in
        // an empty string.
        return Ask("readMeta", {_metaname}, true).As<std::string>();
    } catch (const std::exception&) {
        // Only Android has metadata; elsewhere the callers fall back to their defaults.
        return "";
    }
}

bool NativeCenter::CheckStoragePermission() {
    // Only the integer 1 counts as granted; 0, -1 or any other number gives false.
    return Ask("checkStoragePermission", {}, false).As<int>() == 1;
}

bool NativeCenter::IsNotifiAllow() {
    return Ask("checkNotiAllowPermission", {}, false).As<int>() == 1;
}

std::string NativeCenter::CallStrAndroidNative(const std::string& json_str) {
    return Ask("CallStrAndroidNative", {json_str}, true).As<std::string>();
}

void NativeCenter::OnMsg(const std::string& str) {
    const Engine::Value text(str);
    // The braces form a span of one element over the local `text`, which stays alive until the
    // call returns.
    Util::CallMethod("Game", "OnNativeMsg", {&text, 1});
}

void NativeCenter::OnPermissionAgreed(const std::string&) {
    // The callback is not cleared after use, so it runs again for each later grant until it is
    // replaced.
    if (_onpmssuccess) _onpmssuccess();
}

std::string NativeCenter::GetCurrentLan() {
    const std::string chosen = Engine::Settings::GetString("SELECT_LAN", "");
    // The presence of the setting decides, not its text: a stored empty string is returned as it
    // is and does not fall back to the system's language.
    return Engine::Settings::Has("SELECT_LAN") ? chosen : GetSystemLan();
}

}  // namespace Corvane
