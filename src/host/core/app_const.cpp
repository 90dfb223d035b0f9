#include "host/core/app_const.h"

#include "engine/device/platform.h"
#include "host/build_settings.h"

namespace Corvane::AppConst {

std::string ExtName() {
    return BuildSettings::bundleSuffix;
}

std::string AssetDir() {
    return BuildSettings::contentFolder;
}

std::string WebUrl() {
    return BuildSettings::webUrl;
}

std::string FrameworkRoot() {
    return Engine::Launch::Current().ApplicationDataPath() + "/Corvane";
}

}  // namespace Corvane::AppConst
