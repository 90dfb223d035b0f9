/*
 * Exercises the cipher that Lua scripts are stored under and the way `require` turns a packaged
 * file into running code. The cipher is first tried alone, on round trips and damaged input, and
 * then against text that the openssl command sealed. The fixture's tests lay out a package before
 * StartHost, call `require`, and read back globals that the scripts set, so a global's value tells
 * which file ran, if one did.
 */
#include <cstdio>

#include "engine/base/files.h"
#include "engine/device/platform.h"
#include "host/core/crypt_class.h"
#include "host/core/lua_manager.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
namespace Crypt = CryptClass;

using ScriptReaderTest = Testing::HostTest;

TEST(CryptTest, TheKeyMustBeEightCharactersToDecrypt) {
    const std::string text = "print('你好')";
    const std::string sealed = Crypt::EncryptDES(text, "devkey01");
    EXPECT_NE(sealed, text);
    EXPECT_EQ(Crypt::DecryptDES(sealed, "devkey01"), text);
    EXPECT_EQ(Crypt::EncryptDES(text, "devkey01+"), sealed) << "only 8 characters encrypt";
    EXPECT_EQ(Crypt::DecryptDES(sealed, "devkey01+"), "") << "but the whole key decrypts";
    // Seven characters are too few to encrypt with: the text comes back as it went in, not as an
    // empty string.
    EXPECT_EQ(Crypt::EncryptDES(text, "devkey0"), text);
    // "AAAA" is valid Base64 but holds only 3 bytes, less than one 8-byte DES block.
    for (const char* bad : {"", "not base64!", "AAAA", "\xEF\xBB\xBF"}) {
        EXPECT_EQ(Crypt::DecryptDES(bad, "devkey01"), "") << bad;
    }
    // Padding fills DES blocks of 8 bytes, so sizes 1 to 7 give 8 bytes, 8 to 15 give 16 and 16 to
    // 23 give 24. In Base64 these end in one, two and no equals signs.
    for (std::size_t size = 1; size < 24; ++size) {  // each kind of Base64 padding
        const std::string plain(size, 'p');
        EXPECT_EQ(Crypt::DecryptDES(Crypt::EncryptDES(plain, "devkey01"), "devkey01"), plain);
    }
    const std::string wrapped =
        "\xEF\xBB\xBF" + sealed.substr(0, 4) + "\r\n " + sealed.substr(4) + "\n";
    EXPECT_EQ(Crypt::DecryptDES(wrapped, "devkey01"), text) << "white space and a mark are allowed";
    EXPECT_EQ(Crypt::DecryptDES(Crypt::EncryptDES("a\xFFz", "devkey01"), "devkey01"),
              "a\xEF\xBF\xBDz")
        << "what is not UTF-8 decodes to U+FFFD";
}

/// What the openssl command makes of a script, with the build's key and vector.
std::string SealedByOpenssl(const Testing::TempFolder& temp, const std::string& source) {
    const std::string plain = temp.Write("plain.lua", source);
    std::string key;
    // openssl takes the key as two hex digits per byte, so 'a' becomes 61. The zero fill keeps a
    // byte below 16 from shrinking to one digit.
    for (const char c : Crypt::EncryptKey()) key += fmt::format("{:02x}", int(c));
    const std::string command =
        "openssl enc -des-cbc -provider legacy -provider default -base64 -K " + key +
        " -iv 0102030405060708 -in " + plain;
    FILE* pipe = popen(command.c_str(), "r");
    std::string sealed;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) sealed += buffer;
    // The exit status is checked so that an openssl without the legacy provider, which holds
    // single DES, fails here and not later as a script that will not decrypt.
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << command;
    return sealed;
}

TEST_F(ScriptReaderTest, RunsWhatTheOpensslCommandEncrypted) {
    // With 200 letters the sealed text is longer than the 64 characters openssl puts on a line, so
    // it reaches the reader with line breaks inside.
    const std::string source = "answer = '" + std::string(200, 'x') + "' .. '中文'";
    OpenPackage({{"lua/Sealed.lua", SealedByOpenssl(temp, source)}}, false);
    StartHost();
    EXPECT_EQ(Lua<std::string>("require 'Sealed' return answer"), std::string(200, 'x') + "中文");
}

TEST_F(ScriptReaderTest, AScriptThatDoesNotDecryptRunsAsNothingButIsReported) {
    OpenPackage({{"lua/Plain.lua", "broken = true"},
                 {"lua/Empty.lua", ""},
                 {"lua/Fine.lua", "fine = true"}},
                false);
    // Replaces the plain Fine.lua before the host starts, so that one of the three scripts does
    // decrypt.
    temp.Write("package/assets/abfiles/lua/Fine.lua",
               Crypt::EncryptDES("fine = true", Crypt::EncryptKey()));
    StartHost();
    EXPECT_TRUE(
        Lua<bool>("require 'Plain' require 'Empty' require 'Fine'"
                  " return broken == nil and fine"));
    EXPECT_EQ(TakeErrors("lua/Plain.lua does not decrypt"), 1);
    // An empty file is no decryption error, and unlike a missing one it does not make `require`
    // fail.
    EXPECT_EQ(TakeErrors("Empty"), 0);
    EXPECT_THAT(LuaFailure("require 'Missing'"), testing::HasSubstr("Missing"));
}

TEST_F(ScriptReaderTest, TheWebPlayerReadsThePackagedResourcesOnly) {
    OpenPackage({{"lua/Logic/Game.lua", "from = 'abfiles'"}});
    temp.Write("package/assets/resources/Lua/Logic/Game.lua",
               Crypt::EncryptDES("from = 'resources'", Crypt::EncryptKey()));
    StartHost();
    Engine::Launch& launch = Engine::Launch::Current();
    // The platform is shared state, so it is put back as soon as both Lua results are in hand.
    const Engine::Platform before = launch.platform;
    launch.platform = Engine::Platform::Web;
    const std::string from = Lua<std::string>("require 'Logic.Game' return from");
    const std::string missing = LuaFailure("require 'Missing'");
    launch.platform = before;
    EXPECT_EQ(from, "resources");
    EXPECT_EQ(Logged("textFile is not null Logic/Game.lua"), 1);
    EXPECT_EQ(Logged("textFile is null Missing.lua"), 1);
    EXPECT_THAT(missing, testing::HasSubstr("Missing"));
}

}  // namespace
