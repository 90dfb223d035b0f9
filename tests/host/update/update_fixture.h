/*
 * Sets up a package of encrypted scripts, a folder of patch files with their list, and a local
 * server that answers for the channel and hands out the patch. `Serve` prepares all of it and has
 * to run before the host starts, because it sets the address that the host asks. `Publish` can be
 * called again later to change what is offered while the server keeps running.
 */
#pragma once

#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "engine/base/text.h"
#include "engine/device/platform.h"
#include "host/core/crypt_class.h"
#include "host/core/lua_manager.h"
#include "support/child_process.h"
#include "support/host/host_test.h"

namespace Testing {

// `Serve` replaces HOST, while PORT goes to the server script as it is.
inline constexpr std::string_view accepted =
    R"({"code": 200, "data": {"patchUrl": "http://HOST:PORT/patch", "resUrl": "9.9",
        "reviewStatus": false, "reviewPatchUrl": ""}})";

/// A package, and a patch server whose files differ from it as each test says.
class UpdateTest : public Testing::HostTest {
protected:
    using Files = std::map<std::string, std::string>;

    static std::string Sealed(const std::string& source) {
        return Corvane::CryptClass::EncryptDES(source, Corvane::CryptClass::EncryptKey());
    }

    /// The scripts as the package has them; `remote` adds to or replaces them.
    Files Serve(const Files& remote, std::string reply = std::string(accepted),
                std::string host = "127.0.0.1") {
        // `package` itself stays without a list, since `WithList` works on copies. The package and
        // the patch each get a list of their own files.
        Files packaged = package;
        OpenPackage(WithList(packaged), false);
        const Files served = Publish(remote);
        reply = Engine::ReplaceAll(reply, "HOST", host);
        server.emplace(std::vector<std::string>{"/usr/bin/python3",
                                                TEST_FOLDER "/../../../scripts/patch_service.py",
                                                temp / "patch", "60", reply});
        // The port is known only once the server has printed it, so the address is set last.
        Engine::Launch::Current().metadata["WEB_URL"] = "http://127.0.0.1:" + server->ReadLine();
        return served;
    }

    /// What the patch server offers from now on: the package with `remote` added or replaced.
    Files Publish(const Files& remote) {
        // Files from an earlier call would otherwise stay on offer although the new list does not
        // name them.
        Engine::Files::RemoveFolder(temp / "patch");
        Files served = package;
        for (const auto& [path, bytes] : remote) served[path] = bytes;
        served = WithList(served);
        for (const auto& [path, bytes] : served) temp.Write("patch/" + path, bytes);
        return served;
    }

    static Files WithList(Files files) {
        std::string list;
        for (const auto& [path, bytes] : files) {
            // Gives lines such as "extra.bundle|<MD5>|2000". The list is added after the loop, so
            // it does not name itself.
            list += path + "|" + Engine::Md5::Of(bytes) + "|" + std::to_string(bytes.size()) + "\n";
        }
        files["files.txt"] = list;
        return files;
    }

    bool Started() {
        // Lua can be asked only once it is open, so that is tested first. `Game and` covers the
        // time before the script has defined the table.
        return StepUntil(
            [&] { return Manager().IsOpen() && !Lua("return Game and Game.started").IsNil(); }, 30);
    }

    Files package{
        {"lua/Main.lua", Sealed("function Main() end")},
        {"lua/Logic/Game.lua",
         Sealed("Game = {OnInitOK = function() Game.started = Game.version end,"
                " version = 'packaged'}")},
    };
    // Empty until `Serve` knows the reply that the server is started with.
    std::optional<Testing::ChildProcess> server;
};

}  // namespace Testing
