#pragma once

#include "engine/base/callback.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

/// The one way to the game's native layer: every call goes to a method, by name, of the
/// platform's activity, and the layer's messages come back as calls of `OnMsg` and
/// `OnPermissionAgreed` on the scene object "NativeCenter". Main thread only.
///
/// Without an activity (on every platform but Android) a call throws, but for `ReadMeta`.
class NativeCenter final : public Engine::Behaviour {
public:
    /// Lua may replace it.
    static inline Engine::Ref<NativeCenter> _Instance;
    /// Called when a permission has been granted.
    Engine::Callback<void()> _onpmssuccess;

    /// Made on first use, on the object "NativeCenter", which is kept across scenes.
    static NativeCenter& Instance();

    void Login();
    void IsLogin();
    void OpenWebviewUrl(const std::string& _url);
    void LoadZomivoCustomerPage();
    void BindUser();
    void CreateRole(const std::string& role, const std::string& role_id);
    void SwitchAccount();
    /// The metadata value of the package; "" on any failure.
    std::string ReadMeta(const std::string& _metaname);
    bool CheckStoragePermission();
    void RequestStoragePermission();
    void TrackEvent(const std::string& _str);
    void LogOut();
    void NativeShare(const std::string& _str);
    void NotyfyZone(const std::string& server_name, const std::string& server_id,
                    const std::string& role_id, const std::string& role_name);
    void DoCash(const std::string& _jsonstr);
    bool IsNotifiAllow();
    std::string CallStrAndroidNative(const std::string& json_str);

    /// Captures the screen when the frame is drawn, writes it as a JPEG to the persistent data
    /// path, and hands the share request with its path to the native layer.
    void ShareScreenshoot(const std::string& _platform, const std::string& title,
                          const std::string& text, const std::string& url);

    /// A message from the native layer: handed to `Game.OnNativeMsg`, whose errors reach the
    /// caller.
    void OnMsg(const std::string& str);
    void OnPermissionAgreed(const std::string& str);

    /// The system's language by name: "Chinese" for simplified Chinese, "ChineseTraditional",
    /// "English", ... or "Unknown".
    static std::string GetSystemLan();
    /// The setting "SELECT_LAN", or else the system's language.
    static std::string GetCurrentLan();

private:
    void Awake() override;

    Engine::Task ShareScreeshot(std::string _platform, std::string title, std::string text,
                                std::string url);
    void Send(const std::string& method, std::initializer_list<std::string> arguments = {});
    Engine::Value Ask(const std::string& method, std::initializer_list<std::string> arguments,
                      bool text);
};

}  // namespace Corvane
