// Loading a packed script: the host's reader and Lua's compiler, beside OpenSSL and Lua alone.
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <lua.hpp>

#include "engine/base/files.h"
#include "host/core/crypt_class.h"
#include "host/core/lua_loader.h"
#include "support/goals.h"

namespace {

namespace fs = std::filesystem;

/// A script of some 64 KiB, packed as the pack tool packs it, in a folder of its own.
const fs::path& PackedScript() {
    // The static runs this once: the first call writes the file, and later calls from either
    // benchmark get the same path. The process id in the folder's name keeps two runs at the same
    // time from writing over each other.
    static const fs::path path = [] {
        std::string source = "local M = {}\n";
        // Adds whole functions with distinct names until the source reaches 65,536 bytes, so it
        // ends up slightly longer than that.
        for (int i = 0; source.size() < 64 * 1024; ++i) {
            source += "function M.step" + std::to_string(i) +
                      "(a, b)\n    local t = {x = a, y = b, name = \"step\"}\n"
                      "    for i = 1, 10 do t.x = t.x + i * b end\n    return t\nend\n";
        }
        source += "return M\n";
        const fs::path folder =
            fs::temp_directory_path() / ("corvane-scripts-" + std::to_string(getpid()));
        fs::create_directories(folder);
        Engine::Files::Write(folder / "Big.lua", Corvane::CryptClass::EncryptDES(
                                                     source, Corvane::CryptClass::EncryptKey()));
        return folder / "Big.lua";
    }();
    return path;
}

void Compile(lua_State* lua, const std::string& source) {
    // The `=` makes Lua take the rest as the chunk's name as it stands. Source that does not
    // compile, as after a failed decryption, ends the program instead of being timed.
    if (luaL_loadbuffer(lua, source.data(), source.size(), "=Big") != 0) std::abort();
    // The compiled chunk is dropped without being run: only compiling is timed, and the stack
    // stays level over many iterations.
    lua_pop(lua, 1);
}

void Reader(benchmark::State& state) {
    const fs::path script = PackedScript();
    Corvane::LuaLoader loader;
    // The `?` is where the module name goes, so "Big" leads to Big.lua in the script's folder.
    loader.AddSearchPattern((script.parent_path() / "?.lua").string());
    lua_State* lua = luaL_newstate();
    for (auto _ : state) Compile(lua, loader.ReadFile("Big"));
    lua_close(lua);
}

/// The same steps, written straight on OpenSSL: read, decode the Base64 in one block, decrypt.
void Floor(benchmark::State& state) {
    const fs::path script = PackedScript();
    // DES-CBC belongs to OpenSSL's legacy provider. Loading a provider by hand stops the default
    // one from loading by itself, so both are named here, in a context of their own that leaves
    // the program's global one as it was.
    OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
    OSSL_PROVIDER_load(context, "legacy");
    OSSL_PROVIDER_load(context, "default");
    // Fetched once, outside the loop, so that the lookup is not part of the timed floor.
    EVP_CIPHER* des = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    const std::string_view key = Corvane::CryptClass::EncryptKey();
    // The initialisation vector for CBC. It has to equal the one used to encrypt, or the first
    // eight bytes of the script come out wrong.
    const unsigned char vector[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    lua_State* lua = luaL_newstate();
    for (auto _ : state) {
        const std::string text = Engine::Files::Read(script);
        // Four Base64 characters hold three bytes.
        std::string bytes(text.size() / 4 * 3, '\0');
        int size =
            EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
        // EVP_DecodeBlock counts padding as decoded zero bytes, so the `=` signs are taken off
        // again: "QQ==" gives 3, less 2 leaves the 1 real byte.
        size -= int(std::count(text.end() - 2, text.end(), '='));
        // Decryption may need up to one block, eight bytes, beyond the input's size.
        std::string source(std::size_t(size) + 8, '\0');
        EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
        EVP_DecryptInit_ex2(cipher, des, reinterpret_cast<const unsigned char*>(key.data()), vector,
                            nullptr);
        int written = 0, last = 0;
        auto* out = reinterpret_cast<unsigned char*>(source.data());
        EVP_DecryptUpdate(cipher, out, &written,
                          reinterpret_cast<const unsigned char*>(bytes.data()), size);
        // Writes out the last block without its padding. The source's true length is therefore
        // `written + last`, which is shorter than the buffer.
        EVP_DecryptFinal_ex(cipher, out + written, &last);
        EVP_CIPHER_CTX_free(cipher);
        source.resize(std::size_t(written + last));
        Compile(lua, source);
    }
    lua_close(lua);
    EVP_CIPHER_free(des);
    OSSL_LIB_CTX_free(context);
}

const Bench::Ratio loading("Loading a packed script of 64 KiB", Reader,
                           "OpenSSL's DES and luaL_loadbuffer", Floor, 1.2);

}  // namespace
