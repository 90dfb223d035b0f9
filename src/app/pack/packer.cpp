/*
 * Turns a project folder into a package in memory, then writes that package out in two forms.
 * PackProject checks the script key and app.json first, then gathers encrypted scripts and built
 * bundles in one map from path to bytes, and describes them in a file list. WritePackage puts the
 * same map into the zip and into the patch folder, so both carry identical bytes.
 */
#include "app/pack/packer.h"

#include "engine/assets/content_builder.h"
#include "engine/base/archive.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/md5.h"
#include "engine/base/text.h"
#include "host/core/crypt_class.h"

namespace App {
namespace {

using Engine::Error;
namespace Files = Engine::Files;
namespace Crypt = Corvane::CryptClass;

void CheckAppJson(const std::string& path, const std::string& text) {
    Engine::Value app;
    try {
        app = Engine::ParseJson(text);
    } catch (const std::exception& error) {
        throw Error("{}: {}", path, error.what());
    }
    if (!app.Is(Engine::Value::Kind::Table)) throw Error("{}: wants an object", path);
    if (!app["version"].Is(Engine::Value::Kind::Text)) {
        throw Error("{}: \"version\" wants a text such as \"1.0.0\"", path);
    }
    const Engine::Value metadata = app["metadata"];
    // The metadata may be left out; when it is there, each of its values must be a text, so a bare
    // number such as 5 is refused.
    if (metadata.IsNil()) return;
    if (!metadata.Is(Engine::Value::Kind::Table))
        throw Error("{}: \"metadata\" wants an object", path);
    for (const auto& [key, value] : metadata.As<Engine::Table>().Entries()) {
        if (!value.Is(Engine::Value::Kind::Text)) {
            throw Error("{}: \"metadata\".\"{}\" wants a text", path, key.ToString());
        }
    }
}

/// A key that does not encrypt would ship the scripts as they are.
void CheckKey() {
    const std::string_view key = Crypt::EncryptKey();
    const std::string probe = "return 1";
    const std::string sealed = Crypt::EncryptDES(probe, key);
    // The length alone proves little, so a short probe makes the round trip: it must change when
    // sealed and come back unchanged.
    if (key.size() != 8 || sealed == probe || Crypt::DecryptDES(sealed, key) != probe) {
        throw Error("the script key must be 8 ASCII characters that encrypt; it is \"{}\"", key);
    }
}

std::string EncryptScript(const std::string& path) {
    const std::string bytes = Files::Read(path);
    // Decoding has to give back the same bytes; text that it alters is refused here, before
    // encryption would hide the damage.
    if (Engine::DecodeUtf8(bytes) != bytes) throw Error("{}: is not UTF-8 text", path);
    const std::string source(Engine::WithoutByteOrderMark(bytes));
    // Tested after the byte order mark is gone, so a file that holds nothing else also stays empty
    // and is not encrypted.
    if (source.empty()) return "";
    return Crypt::EncryptDES(source, Crypt::EncryptKey());
}

std::string FileList(const std::map<std::string, std::string>& content) {
    std::string list;
    for (const auto& [path, bytes] : content) {
        // One line per file, path|MD5|size, taken from the bytes as packed: for a script, those
        // after encryption. The map is sorted by path, so the same content gives the same list.
        list += path + "|" + Engine::Md5::Of(bytes) + "|" + std::to_string(bytes.size()) + "\n";
    }
    return list;
}

}  // namespace

Packed PackProject(const std::string& project) {
    CheckKey();
    Packed packed;
    const std::string appPath = project + "/app.json";
    if (!Files::IsFile(appPath)) throw Error("{}: there is no such file", appPath);
    packed.appJson = Files::Read(appPath);
    CheckAppJson(appPath, packed.appJson);

    const std::string scripts = project + "/lua";
    if (Files::IsFolder(scripts)) {
        for (const std::string& script : Files::List(scripts)) {
            if (Files::ExtensionOf(script) != ".lua") continue;
            packed.content["lua/" + script] = EncryptScript(scripts + "/" + script);
        }
    }
    for (auto& [name, bytes] : Engine::BuildContent(project))
        packed.content[name] = std::move(bytes);
    // The right side is evaluated first, so the list is complete before its own entry exists and
    // does not name itself.
    packed.content["files.txt"] = FileList(packed.content);
    return packed;
}

void WritePackage(const Packed& packed, const std::string& out) {
    std::map<std::string, std::string> zip{{"app.json", packed.appJson}};
    // In the zip "lua/main.lua" becomes "assets/abfiles/lua/main.lua"; below the patch folder it
    // keeps its short path.
    for (const auto& [path, bytes] : packed.content) zip["assets/abfiles/" + path] = bytes;
    Files::CreateFolder(out);
    Files::Write(out + "/game.zip", Engine::BuildZip(zip));

    const std::string patch = out + "/patch/Android";
    // Cleared first, or files that the project has since dropped would linger in the patch.
    Files::RemoveFolder(patch);
    for (const auto& [path, bytes] : packed.content) {
        Files::CreateFolder(Files::FolderOf(patch + "/" + path));
        Files::Write(patch + "/" + path, bytes);
    }
}

}  // namespace App
