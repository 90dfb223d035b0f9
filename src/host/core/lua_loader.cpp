/*
 * Turns a script name into decrypted Lua source. ReadFile first tries FindFile over the search
 * patterns, then ReadPackaged, and decrypts whichever text it got. Patterns are tried in the order
 * they were added, so one must be added before the first read that should use it. Bundles are
 * opened into a map of their own, apart from this path.
 */
#include "host/core/lua_loader.h"

#include <algorithm>

#include "engine/assets/naming.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/package.h"
#include "engine/device/platform.h"
#include "host/content/provider_service.h"
#include "host/content/resource_manager.h"
#include "host/core/app_const.h"
#include "host/core/crypt_class.h"
#include "host/core/facade.h"
#include "host/luautil/util.h"

namespace Corvane {
namespace {

constexpr std::string_view extension = ".lua";

std::string WithExtension(const std::string& name) {
    return Engine::WithSuffix(name, extension);
}

/// A packed script's text. Base64 is ASCII, so only a UTF-16 file needs decoding as text: UTF-8
/// that is not valid could not decrypt either way.
std::string ReadSealed(const std::string& path) {
    std::string bytes = Engine::Files::Read(path);
    // These are the UTF-16 byte order marks, little-endian and big-endian.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return Engine::Files::ReadText(path);
    }
    return bytes;
}

}  // namespace

LuaLoader::LuaLoader() : beZip(AppConst::LuaBundleMode) {}

void LuaLoader::AddSearchPattern(const std::string& pattern) {
    // A repeated pattern keeps its first place, so adding it again does not change which file
    // wins.
    if (std::ranges::find(patterns, pattern) == patterns.end()) patterns.push_back(pattern);
}

void LuaLoader::AddBundle(const std::string& bundleName) {
    const std::string path = Util::DataPath() + Engine::ToLower(bundleName);
    if (!Engine::Files::IsFile(path)) return;
    Engine::Ref<Engine::Bundle> bundle =
        Engine::Bundle::FromBytes(Engine::Files::Read(path), Engine::ToLower(bundleName));
    if (!bundle) return;
    // The key is built in steps: "Lua/Lua_Math" plus the suffix becomes lower case, then loses
    // "lua/" and the suffix, leaving "lua_math". The prefix test relies on the lower case.
    std::string name = Engine::ToLower(bundleName);
    if (name.starts_with("lua/")) name.erase(0, 4);
    if (const std::string_view suffix = Engine::BundleNaming::Suffix(); name.ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
    }
    // A bundle added again under the same key replaces the one before.
    bundles[name] = std::move(bundle);
}

ResourceManager* LuaLoader::resMgr() {
    // Looks the manager up again whenever the weak reference is empty; the result may still be
    // null.
    if (!m_resMgr)
        m_resMgr = AppFacade::GetManager<ResourceManager>(std::string(ManagerName::Resource));
    return m_resMgr.Get();
}

std::optional<std::string> LuaLoader::FindFile(const std::string& fileName) const {
    if (fileName.empty()) return std::nullopt;
    // A leading slash marks a full path, which is tested as it stands, without the patterns.
    if (fileName.starts_with('/')) {
        const std::string path = WithExtension(fileName);
        return Engine::Files::IsFile(path) ? std::optional(path) : std::nullopt;
    }
    std::string name = fileName;
    // The pattern supplies its own extension: with "/data/lua/?.lua", both "Logic/Game" and
    // "Logic/Game.lua" lead to "/data/lua/Logic/Game.lua".
    if (name.ends_with(extension)) name.resize(name.size() - extension.size());
    for (const std::string& pattern : patterns) {
        const std::string path = Engine::ReplaceAll(pattern, "?", name);
        if (Engine::Files::IsFile(path)) return path;
    }
    return std::nullopt;
}

std::string LuaLoader::ReadPackaged(const std::string& fileName) const {
    // On the web, scripts are read directly from the package's resources, and the provider service
    // is not asked.
    if (Engine::Launch::Current().platform == Engine::Platform::Web) {
        const std::string name = WithExtension(fileName);
        const std::string path = "assets/resources/Lua/" + name;
        const bool found = Engine::Package::Content().Has(path);
        Engine::Log::Info("textFile is {}null {}", found ? "not " : "", name);
        if (!found) throw Engine::Error("there is no script Lua/{}", name);
        return Engine::Package::Content().Read(path);
    }
    const std::string path = "lua/" + WithExtension(fileName);
    // An empty result means that the provider has no such file, and control falls through to the
    // throw.
    if (const std::optional<std::string> bytes = ProviderService::Instance().ReadBytes(path)) {
        return Engine::DecodeUtf8(*bytes);
    }
    throw Engine::Error("there is no script {} in the data folder or the package", fileName);
}

std::string LuaLoader::ReadFile(const std::string& fileName) const {
    const bool web = Engine::Launch::Current().platform == Engine::Platform::Web;
    // The web skips the file search, so even a name with a leading slash goes to ReadPackaged
    // there.
    const std::optional<std::string> path = web ? std::nullopt : FindFile(fileName);
    const std::string text = path ? ReadSealed(*path) : ReadPackaged(fileName);
    // Used only in the error below, to tell a damaged loose file from a damaged packaged one.
    const std::string where = path.value_or("the package's lua/" + WithExtension(fileName));
    if (std::optional<std::string> source =
            CryptClass::TryDecryptDES(text, CryptClass::EncryptKey())) {
        return std::move(*source);
    }
    // It still runs, as nothing: the game may ship a damaged file that it never needs.
    Engine::Log::Error("the script {} does not decrypt and counts as empty", where);
    return "";
}

}  // namespace Corvane
