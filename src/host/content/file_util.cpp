/*
 * Saves and loads files in the persistent data folder and reads text that ships in the package.
 * Saving and text loading finish within the call, while an image load runs as a task that waits
 * for its read request. Loads from the data folder answer through a Lua callback, where a missing
 * file gives an empty string or, for an image, a call without arguments; `LoadFileInPackage`
 * returns its text and throws instead.
 */
#include "host/content/file_util.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/package.h"
#include "engine/device/platform.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"
#include "host/content/provider_service.h"
#include "host/content/read_request.h"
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
    // The tasks started on this object need it to outlive a change of scene.
    Engine::Scene::KeepAcrossScenes(Owner());
}

const std::string& FileUtil::PathURL() {
    static const std::string url = "jar:file://" + Engine::Package::Path() + "!/assets/";
    // The Android form of address for an entry inside the installed package.
    return url;
}

const std::string& FileUtil::FilePathURL() {
    // Built on the first call and then kept, so the launch data must hold the path by that time.
    static const std::string url = Engine::Launch::Current().persistentDataPath + "/";
    return url;
}

void FileUtil::SaveFile(const std::string& data, const std::string& name) {
    // Text gains a line feed, which the overload for bytes does not add: `abc` is written as four
    // bytes.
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
    // The callback cannot tell a missing file from an empty one.
    const std::string text = Engine::Files::IsFile(path) ? Engine::Files::ReadText(path) : "";
    if (func) func.Call(text);
}

void FileUtil::LoadLocalImageFromUrl(const std::string& name, Engine::LuaFunction func) {
    StartTask(LoadLocalImage(name, std::move(func)));
}

// Both parameters are taken by value, because the coroutine goes on after its caller's string may
// be gone.
Engine::Task FileUtil::LoadLocalImage(std::string name, Engine::LuaFunction func) {
    const std::string path = FilePathURL() + name;
    if (!Engine::Files::IsFile(path)) {
        if (func) func.Call();
        co_return;
    }
    const Engine::Ref<ReadRequest> request = ReadRequest::Start(path);
    co_await request;
    Engine::Ref<Engine::Sprite> sprite;
    // A failed read or an undecodable picture leaves the sprite null, and catching the error lets
    // the callback below still run, so the script gets an answer either way.
    if (request->Error().empty()) {
        try {
            const Engine::Ref<Engine::Texture> texture = Engine::Texture::Decode(request->Bytes());
            sprite = Engine::Sprite::Create(
                texture, Engine::Rect{0, 0, float(texture->Width()), float(texture->Height())},
                Engine::Vector2{0, 0});
        } catch (const std::exception& error) {
            Engine::Log::Warning("{} is no image: {}", path, error.what());
        }
    }
    if (!func) co_return;
    if (sprite) {
        func.Call(sprite);
    } else {
        func.Call();
    }
}

}  // namespace Corvane
