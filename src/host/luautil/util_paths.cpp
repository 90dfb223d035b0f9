#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/package.h"
#include "engine/device/platform.h"
#include "host/core/app_const.h"
#include "host/luautil/util.h"

namespace Corvane::Util {
namespace {

using Engine::Launch;
using Engine::Platform;

std::string ContentFolder() {
    return Launch::Current().ApplicationDataPath() + "/" + AppConst::AssetDir() + "/";
}

}  // namespace

std::string DataPath() {
    const Launch& launch = Launch::Current();
    return launch.IsPhone() ? DataPath2() : ContentFolder();
}

std::string DataPath2() {
    return Launch::Current().persistentDataPath + "/" + Engine::ToLower(AppConst::AppName) + "/";
}

std::string AppContentPath() {
    const Launch& launch = Launch::Current();
    switch (launch.platform) {
        case Platform::Android: return "jar:file://" + Engine::Package::Path() + "!/assets/";
        case Platform::Ios: return launch.ApplicationDataPath() + "/Raw/";
        default: return ContentFolder();
    }
}

std::string GetRelativePath() {
    const Launch& launch = Launch::Current();
    if (launch.platform == Platform::Web) return AppConst::AssetDir() + "/";
    if (launch.platform == Platform::Editor) {
        return "file://" + std::filesystem::current_path().generic_string() + "/Assets/" +
               AppConst::AssetDir() + "/";
    }
    if (launch.IsPhone()) return "file:///" + DataPath();
    return "file://" + Engine::Package::AssetsLocation() + "/";
}

std::string GetRunningPlatform() {
    switch (Launch::Current().platform) {
        case Platform::Android: return "Android";
        case Platform::Ios: return "IOS";
        default: return "Windows";
    }
}

bool NetAvailable() {
    return Engine::NetworkReachability() != Engine::Reachability::None;
}

bool IsWifi() {
    return Engine::NetworkReachability() == Engine::Reachability::LocalNetwork;
}

bool CheckEnvironment() {
    return true;
}

int CheckRuntimeFile() {
    if (Launch::Current().platform != Platform::Editor) return 0;
    const std::string content = ContentFolder();
    if (!Engine::Files::IsFolder(content) || Engine::Files::List(content).empty() ||
        !Engine::Files::IsFile(content + "files.txt")) {
        return -1;
    }
    // Where the editor keeps the generated API reference of the bound classes.
    const std::string wrappers = AppConst::FrameworkRoot() + "/Bindings/";
    if (!Engine::Files::IsFolder(wrappers) || Engine::Files::List(wrappers).empty()) return -2;
    return 0;
}

void Log(std::string_view text) {
    Engine::Log::Info(text);
}

void LogWarning(std::string_view text) {
    Engine::Log::Warning(text);
}

void LogError(std::string_view text) {
    Engine::Log::Error(text);
}

}  // namespace Corvane::Util
