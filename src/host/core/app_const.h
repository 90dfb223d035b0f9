#pragma once

#include <string>

/// The framework's constants, and the few settings that Lua may change.
namespace Corvane::AppConst {

inline constexpr bool DebugMode = true;
inline constexpr bool ExampleMode = true;
inline constexpr bool UpdateMode = true;
inline constexpr bool LuaByteMode = false;
inline constexpr int TimerInterval = 1;  ///< Seconds between timer ticks.
inline constexpr int GameFrameRate = 60;
inline constexpr std::string_view AppName = "Corvane";
inline constexpr std::string_view LuaTempDir = "Lua/";
/// The prefix of the framework's persistent settings keys.
inline constexpr std::string_view AppPrefix = "Corvane_";

/// The suffix of content bundle files, a build setting.
std::string ExtName();
/// The packaged-content folder, a build setting.
std::string AssetDir();
/// The development web service, a build setting.
std::string WebUrl();
/// The application data path + "/Corvane".
std::string FrameworkRoot();

// Lua may write these. Main thread only.
inline bool LuaBundleMode = false;
inline std::string UserId;
inline int SocketPort = 0;
inline std::string SocketAddress;

}  // namespace Corvane::AppConst
