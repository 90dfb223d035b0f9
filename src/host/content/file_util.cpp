#include "host/content/file_util.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/package.h"
#include "engine/device/platform.h"
#include "engine/scene/singleton.h"
#include "host/content/provider_service.h"
#include "host/luautil/util.h"

namespace Corvane {
namespace {

/// The doubled separator after `FilePathURL` is harmless, and what scripts expect to see logged.
std::string PathOf(const std::string& name) {
    return FileUtil::FilePathURL() + "/" + name;
}

void Save(const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(name);
    Engine::Log::Info(path);
    Engine::Files::Save(path, bytes);
}

}  // namespace

FileUtil& FileUtil::Instance() {
    return Engine::EnsureSingleton(_Instance, "");
}

void FileUtil::Awake() {
    Engine::Scene::KeepAcrossScenes(Owner());
}

const std::string& FileUtil::PathURL() {
    static const std::string url = "jar:file://" + Engine::Package::Path() + "!/assets/";
    return url;
}

const std::string& FileUtil::FilePathURL() {
    static const std::string url = Engine::Launch::Current().persistentDataPath + "/";
    return url;
}

void FileUtil::SaveFile(const std::string& data, const std::string& name) {
    Save(name, data + "\n");
}

void FileUtil::SaveFile(const Engine::Bytes& data, const std::string& name) {
    Save(name, data.data);
}

std::string FileUtil::LoadFileInPackage(const std::string& filename) {
    const std::optional<std::string> bytes = ProviderService::Instance().ReadBytes(filename);
    if (!bytes) throw Engine::Error("the package holds no file {}", filename);
    return Engine::DecodeUtf8(*bytes);
}

void FileUtil::LoadFile(const std::string& name, Engine::LuaFunction func) {
    if (Util::GetRunningPlatform() == "Windows") {
        Engine::Log::Info("FileUtileLoadFile:" + FilePathURL() + name);
    }
    const std::string path = PathOf(name);
    const std::string text = Engine::Files::IsFile(path) ? Engine::Files::ReadText(path) : "";
    if (func) func.Call(text);
}

}  // namespace Corvane
