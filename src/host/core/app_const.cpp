/*
 * Gathers settings from the engine's bundle naming, the build settings and the launch data, each
 * call returning a string of the caller's own.
 */
#include "host/core/app_const.h"

#include "engine/assets/naming.h"
#include "engine/device/platform.h"
#include "host/build_settings.h"

namespace Corvane::AppConst {

std::string ExtName() {
    return std::string(Engine::BundleNaming::Suffix());
}

std::string AssetDir() {
    return std::string(Engine::BundleNaming::ContentFolder());
}

std::string WebUrl() {
    return BuildSettings::webUrl;
}

std::string FrameworkRoot() {
    return Engine::Launch::Current().ApplicationDataPath() + "/Corvane";
}

}  // namespace Corvane::AppConst
