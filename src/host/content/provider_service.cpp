#include "host/content/provider_service.h"

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/device/package.h"
#include "engine/device/platform.h"
#include "engine/scene/singleton.h"
#include "engine/toolkit/immediate.h"
#include "host/native/native_center.h"

namespace Corvane {

ProviderService& ProviderService::Instance() {
    return Engine::EnsureSingleton(Engine::Global<Engine::Ref<ProviderService>>(), "");
}

void ProviderService::Awake() {
    Engine::Scene::KeepAcrossScenes(Owner());
}

void ProviderService::Update() {
    if (Engine::Launch::Current().platform != Engine::Platform::Editor) return;
    // 100 x 50 pixels, 10 from the left edge, its top 60 above the bottom edge.
    if (Engine::Immediate::Button({10, 10, 100, 50}, "UICloseAll")) {
        NativeCenter::Instance().OnMsg(R"({"cmd":"UICloseAll"})");
    }
}

std::optional<std::string> ProviderService::ReadBytes(const std::string& fileName) const {
    // The package is read in place, wherever it lies: on a phone inside the application archive.
    const std::string location = Engine::Package::AssetsLocation() + "/abfiles/" + fileName;
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            return Engine::Package::ReadLocation(location);
        } catch (const std::exception&) {
            // A failed attempt is retried, and the last one gives nothing.
        }
    }
    return std::nullopt;
}

void ProviderService::setOrgFileDic(const std::map<std::string, std::string>& files) {
    org_file_dic = files;
}

bool ProviderService::isFileInPkg(const std::string& file) const {
    if (!org_file_dic) throw Engine::Error("the package's file list is not known yet");
    return org_file_dic->contains(file);
}

}  // namespace Corvane
