/*
 * Checks the utility functions offered to scripts, mostly by evaluating Lua expressions and in
 * places by calling the C++ statics directly. The fixture packs a stub Main script, starts the
 * host and Lua, and binds the global `Util` that later snippets use. Results come back through
 * `Lua<T>`; errors are caught by `LuaFailure` or `FailureOf`, and log lines are counted by
 * `Logged`. The tests share state only through the running host, its data folder and the launch
 * settings.
 */
#include <zlib.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/device/platform.h"
#include "host/core/lua_manager.h"
#include "host/luautil/util.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;
using testing::HasSubstr;
using testing::StartsWith;

// The alias is bound last, because indexing `Corvane` in Lua raises an error until the host has
// put it there.
class UtilTest : public Testing::HostTest {
protected:
    UtilTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
        Lua("Util = Corvane.Util");
    }
};

// Packs the text in a single `deflate` call. `deflateBound`, asked after the stream is set up,
// gives a buffer large enough for `Z_FINISH` to complete at once, and the unused tail is cut off
// afterwards.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    // 15 window bits give the largest window; adding 16 makes zlib write a gzip header and trailer
    // in place of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST_F(UtilTest, ConvertsNumbersAsTheStandardConversionDoes) {
    // Each entry must evaluate to true. Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives
    // 4. `Float` does the same at two decimals, so 0.125 gives 0.12 and 0.375 gives 0.38, and
    // values beyond the range of a float become infinite. `Uid` keeps what follows the last
    // underscore, so 'a_b_' leaves nothing. The upper bound of a whole-number `Random` is
    // excluded, which makes `Random(1, 2)` 1, unless both bounds are equal.
    for (const char* claim : {
             "Util.Int(-2.5) == -2 and Util.Int(2.5) == 2 and Util.Int(3.5) == 4",
             "Util.Int('42') == 42 and Util.Int(nil) == 0 and Util.Int(true) == 1",
             "Util.Long(2^40 + 0.5) == 2^40 and Util.Long('-9007199254740993') ~= nil",
             "Util.Float(2.5) == 2.5 and Util.Float('1.005') == Util.Float(1.00)",
             "math.abs(Util.Float(0.125) - 0.12) < 1e-6 and math.abs(Util.Float(0.375) - 0.38) < "
             "1e-6",
             "Util.Uid('role_1001') == '1001' and Util.Uid('a_b_') == '' and Util.Uid('abc') == "
             "'abc'",
             "Util.Float(true) == 1 and Util.Float(false) == 0 and Util.Float(nil) == 0",
             "Util.Float(1e39) == math.huge and Util.Float(-1e39) == -math.huge and "
             "Util.Float('1e39') == math.huge",
             "Util.Random(3, 3) == 3 and Util.Random(1, 2) == 1",
             // Beyond 32 bits, a whole number takes the float form.
             "Util.Random(0, 2^40) >= 0 and Util.Random(2^40, 2^40) == 2^40",
             "math.abs(Util.GetTime() - tonumber(Util.GetCurrentTimestamp())) < 1000",
         }) {
        EXPECT_TRUE(Lua<bool>(std::string("return ") + claim)) << claim;
    }
    // Input that has no whole-number or numeric meaning must raise an error and not turn into some
    // number: 0/0 is NaN, and 2^31 is one more than the largest 32-bit integer, 2147483647, as
    // 2^63 is for 64 bits.
    for (const char* bad : {"Util.Int('x')", "Util.Int(0/0)", "Util.Int(2^31)", "Util.Int({})",
                            "Util.Long(2^63)", "Util.Float('one')"}) {
        EXPECT_THAT(LuaFailure(bad), HasSubstr("Util.")) << bad;
    }
}

TEST_F(UtilTest, HashesTextAndFiles) {
    EXPECT_EQ(Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    const std::string file = temp.Write("hashed", "abc");
    EXPECT_EQ(Util::md5file(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(Testing::FailureOf([&] { Util::md5file(temp / "missing"); }),
                StartsWith("md5file() fail, error:"));
}

TEST_F(UtilTest, KeepsFilesInTheDataFolder) {
    // Loading a file that does not exist raises no error, and the next check shows that it does
    // not create the file either.
    EXPECT_EQ(Lua<std::string>("return Util.LoadFile('notes.txt')"), "");
    EXPECT_FALSE(Engine::Files::IsFile(Util::DataPath() + "notes.txt"));
    // Non-ASCII text must come back unchanged by three ways: read by C++, by `LoadFile`, which
    // takes a name within the data folder, and by `GetFileText`, which takes the full path.
    Lua("Util.SaveFile('notes.txt', '第一')");
    EXPECT_EQ(Engine::Files::Read(Util::DataPath() + "notes.txt"), "第一");
    EXPECT_EQ(Lua<std::string>("return Util.LoadFile('notes.txt')"), "第一");
    EXPECT_EQ(Lua<std::string>("return Util.GetFileText(Util.DataPath .. 'notes.txt')"), "第一");
    // Missing folders are not created on saving; the error names the file.
    EXPECT_THAT(LuaFailure("Util.SaveFile('no/such/folder.txt', 'x')"), HasSubstr("folder.txt"));
    // Joining with `..` fails on nil, so both calls must return a value, even for 'x', which was
    // not saved here.
    EXPECT_EQ(Lua<std::string>("return Util.DeleteFile('notes.txt') .. Util.DeleteFile('x')"), "");
    EXPECT_FALSE(Engine::Files::IsFile(Util::DataPath() + "notes.txt"));
}

TEST_F(UtilTest, TurnsTablesIntoJsonAndMaps) {
    EXPECT_EQ(Lua<std::string>("return Util.luatableToJSON({name = '小明'})"),
              R"({"name":"小明"})");
    // An empty Lua table could stand for a list or a map; it is written as an object.
    EXPECT_EQ(Lua<std::string>("return Util.luatableToJSON({})"), "{}");
    // Following such a table would recurse without end, so the cycle has to be found and reported.
    EXPECT_THAT(LuaFailure("local t = {} t.self = t return Util.luatableToJSON(t)"),
                HasSubstr("holds itself"));
    EXPECT_EQ(Lua<std::string>("local m = Util.TableToDic({a = 1, b = 'x'}) return m.a .. m.b"),
              "1x");
}

TEST_F(UtilTest, InflatesWholeStreamsAndRefusesBadOnes) {
    const std::string text = std::string(5000, 'a') + "末尾";
    const std::string packed = Gzip(text);
    EXPECT_EQ(Util::DoDecompress({packed}), text);
    // `Decompress` hands back the bytes decoded as UTF-8 and still packed; `DoDecompress` is the
    // one that inflates.
    EXPECT_EQ(Util::Decompress({packed}), Engine::DecodeUtf8(packed));
    // A gzip stream ends in an 8-byte trailer. Cutting 6 bytes leaves the packed data whole but
    // the trailer incomplete, so getting all of the text is not enough to accept the stream.
    SetGlobal("truncated", Engine::Bytes{packed.substr(0, packed.size() - 6)});
    EXPECT_THAT(LuaFailure("Util.DoDecompress(truncated)"), HasSubstr("DoDecompress"));
    // This stream is complete, but it unpacks to 65 << 20 bytes, that is 65 MiB, from a very small
    // input, and has to be refused.
    SetGlobal("bomb", Engine::Bytes{Gzip(std::string(std::size_t{65} << 20, '\0'))});
    EXPECT_THAT(LuaFailure("Util.DoDecompress(bomb)"), HasSubstr("DoDecompress"));
}

TEST_F(UtilTest, FindsItsFoldersByPlatform) {
    using Engine::Platform;
    // The reference reaches the settings that `Util` reads, so assigning `platform` below changes
    // the answers of the next calls.
    Engine::Launch& launch = Engine::Launch::Current();
    const std::string data = launch.persistentDataPath;
    const struct {
        Platform platform;
        std::string dataPath;
        std::string name;
    } cases[] = {
        {Platform::Android, data + "/corvane/", "Android"},
        {Platform::Ios, data + "/corvane/", "IOS"},
        {Platform::Desktop, data + "/content/", "Windows"},
        {Platform::Editor, data + "/content/", "Windows"},
    };
    for (const auto& each : cases) {
        launch.platform = each.platform;
        EXPECT_EQ(Util::DataPath(), each.dataPath) << each.name;
        // Unlike `DataPath`, this one is the same on all four platforms.
        EXPECT_EQ(Util::DataPath2(), data + "/corvane/");
        EXPECT_EQ(Util::GetRunningPlatform(), each.name);
    }
    launch.platform = Platform::Android;
    EXPECT_THAT(Util::GetRelativePath(), StartsWith("file:////"));
    EXPECT_THAT(Util::AppContentPath(), StartsWith("jar:file:///"));
}

TEST_F(UtilTest, CallsLuaByNameAndLoadsThroughIt) {
    Lua("Game = {OnSceneStart = function(...) got = {...} return 'seen', #got end,"
        "HostraLoadResource = function(path) return loaded[path] end}"
        "loaded = {object = Engine.SceneObject.New('loaded'), number = 3}");
    // `r` is {'seen', 1} and `got` is {'Title'}, which join to "seen1Title".
    EXPECT_EQ(Lua<std::string>("local r = Util.CallMethod('Game', 'OnSceneStart', 'Title')"
                               " return r[1] .. r[2] .. got[1]"),
              "seen1Title");
    // With no further arguments the function must receive none, not a nil in their place.
    EXPECT_EQ(Lua<int>("Util.CallMethod('Game', 'OnSceneStart') return #got"), 0);
    EXPECT_TRUE(Lua("return Util.CallMethod('Game', 'Missing')").IsNil());
    EXPECT_EQ(Logged("Lua function Game.Missing not exists"), 1);
    // Whatever the path passes through, a name that is missing gives nothing and one line.
    for (const std::string path :
         {"Corvane.Util.Nope", "Corvane.Util.Float.Nope", "Engine.Vector3.Nope",
          "Engine.SceneObject.Nope", "Nope.At.All", "Corvane.Util.DataPath"}) {
        // The paths break at different points: at the first name, behind a function, inside a
        // class, and at `DataPath`, which exists but is text and cannot be called.
        EXPECT_TRUE(Lua("return Util.CallFunction(...)", path).IsNil()) << path;
        EXPECT_EQ(Logged("Lua function " + path + " not exists"), 1) << path;
    }
    // The asset comes from the script's `HostraLoadResource`. An object is handed on, nil becomes
    // a null reference, and a value of another type, here the number 3, raises an error.
    EXPECT_EQ(Util::LoadMainAssetAtPath("object")->ToString(),
              Lua("return loaded.object").ToString());
    EXPECT_EQ(Util::LoadMainAssetAtPath("nothing"), nullptr);
    EXPECT_THAT(Testing::FailureOf([] { Util::LoadMainAssetAtPath("number"); }),
                HasSubstr("number"));
    Lua("Game.OnSceneStart = function() error('in the game') end");
    EXPECT_THAT(Testing::FailureOf([] { Util::CallMethod("Game", "OnSceneStart"); }),
                HasSubstr("in the game"));
}

// Each member by which Lua calls a Lua function through the host hands back one list.
TEST_F(UtilTest, EveryCallIntoLuaGivesItsResultsAsOneList) {
    // `Network` is the same table as `Game`, so the network manager's `CallMethod`, which is given
    // only a function name, can reach `Pair` too.
    Lua("Game = {Pair = function(a) return a, 'two' end} Network = Game"
        " managers = Engine.SceneObject.Find('GameManager')");
    for (const std::string call :
         {"Util.CallMethod('Game', 'Pair', 'one')", "Util.CallFunction('Game.Pair', 'one')",
          "managers:GetComponent(Corvane.LuaManager):CallFunction('Game.Pair', {'one'})",
          "managers:GetComponent(Corvane.NetworkManager):CallMethod('Pair', {'one'})"}) {
        // `more` catches a second result. It must be nil, so both values of `Pair` sit in the one
        // table: "table", 2, "one", "two", "nil".
        EXPECT_EQ(Lua<std::string>("local r, more = " + call +
                                   " return type(r) .. #r .. r[1] .. r[2] .. tostring(more)"),
                  "table2onetwonil")
            << call;
    }
}

}  // namespace
