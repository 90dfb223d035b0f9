/*
 * Checks how the text of a file list is turned into entries, and how an entry gives its local path
 * and its URL. A line holds a path, an MD5 and an optional size, separated by bars. Parse is tried
 * in two modes: the default skips lines with an unusable path and keeps doubtful ones, while
 * Partial::Refuse throws when a line looks cut short.
 */
#include "host/update/file_list.h"
#include "support/engine_test.h"

namespace {

using namespace Corvane;
using testing::HasSubstr;
using namespace std::literals;

TEST(FileListTest, SkipsLinesThatWouldLeadOutOfTheDataFolder) {
    // The byte order mark, the carriage returns, the blank line and the spaces around a path are
    // tolerated. The literal is split after \x00 because the following b would count as another
    // hex digit, and the sv suffix keeps the text from ending at that zero byte.
    const FileList list = FileList::Parse(
        "\xEF\xBB\xBFlua/Main.lua|0123456789abcdef0123456789abcdef|12\r\n"
        "\r\n"
        "ui.bundle|ffffffffffffffffffffffffffffffff\n"
        "../escape.bundle|aa|1\n"
        "/etc/passwd|aa\n"
        "sub\\back.bundle|aa\n"
        "ok.bundle|../../x\n"
        "nul.bundle|a\x00"
        "b|3\n"
        " ui.bundle |eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee|7\n"sv);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].path, "lua/Main.lua");
    EXPECT_EQ(list.entries[0].size, 12);
    EXPECT_EQ(list.entries[1].md5, "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee") << "a later line replaces";
    EXPECT_EQ(list.SizeOf("ui.bundle"), 7);
    // Spaces around the folder are dropped. A script keeps its plain name, while a bundle gets its
    // MD5 appended, so new content also has a new name.
    EXPECT_EQ(list.entries[0].LocalPath(" /data/"), "/data/lua/Main.lua");
    EXPECT_EQ(list.entries[1].LocalPath("/data/"),
              "/data/ui.bundle_eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee");
}

TEST(FileListTest, RefusesAListItCannotRead) {
    // The three lines lack an MD5, have a size that is no number, and have a size of 2^32, one
    // more than 32 bits can hold.
    for (const char* bad : {"lua/Main.lua\n", "a.bundle|aa|big\n", "a.bundle|aa|4294967296\n"}) {
        EXPECT_THAT(Testing::FailureOf([&] { FileList::Parse(bad); }), HasSubstr("line 1")) << bad;
    }
}

// The server's list may arrive cut short; the package's list reads as it always has.
TEST(FileListTest, TheServersListRefusesALineThatIsNotWhole) {
    const std::string md5 = "0123456789abcdef0123456789ABCDEF";
    const std::string whole = "lua/Main.lua|" + md5 + "|12\n";
    const struct {
        std::string last;
        const char* refused;  ///< What the server's list says of it; none when it reads.
        std::size_t entries;  ///< What the package's list keeps.
    } cases[] = {
        {"lua/Logic/Game.lua|", "line 2 is not whole: its MD5", 1},
        {"lua/Logic/Game.lua|" + md5.substr(0, 20), "line 2 is not whole: its MD5", 2},
        {"lua/Logic/Game.lua|" + md5 + "0", "line 2 is not whole: its MD5", 2},
        {"lua/Logic/Game.lua|" + md5.substr(1) + "g|3", "line 2 is not whole: its MD5", 2},
        {"lua/Logic/Game.lua|../../x", "line 2 is not whole: its MD5", 1},
        {" |" + md5, "line 2 is not whole: its path", 1},
        {"lua/Logic/Game.lua|" + md5 + "|", "line 2 has no size", 0},
        {"lua/Logic/Ga", "line 2 has only one field", 0},
        {"lua/Logic/Game.lua| " + md5 + " \r", nullptr, 2},
        {"lua/Logic/Game.lua|" + md5 + "|7|extra|", nullptr, 2},
        {"../up.lua|", nullptr, 1},
        {"/etc/passwd|x", nullptr, 1},
    };
    for (const auto& each : cases) {
        const std::string text = whole + each.last;
        std::string refused;
        try {
            FileList::Parse(text, FileList::Partial::Refuse);
        } catch (const std::exception& error) {
            refused = error.what();
        }
        if (each.refused) {
            EXPECT_THAT(refused, HasSubstr(each.refused)) << each.last;
        } else {
            EXPECT_EQ(refused, "") << each.last;
        }
        // Zero means that no count is checked. A line with a single field, for one, makes the
        // default mode throw as well.
        if (each.entries == 0) continue;
        EXPECT_EQ(FileList::Parse(text).entries.size(), each.entries) << each.last;
    }
    EXPECT_EQ(FileList::Parse("a|b|1").entries.size(), 1u) << "the stand-in for a missing list";
}

TEST(FileListTest, EachSegmentOfAPathIsEncodedInItsUrl) {
    // Slashes stay because they separate the segments; other reserved characters become the hex of
    // their UTF-8 bytes, so 新 turns into three groups. A percent sign is encoded too, or "c%d"
    // would be read as an escape.
    const std::pair<const char*, const char*> cases[] = {
        {"lua/Main.lua", "lua/Main.lua"},
        {"lua/Logic/新 页.lua", "lua/Logic/%E6%96%B0%20%E9%A1%B5.lua"},
        {"a#b?c%d.bundle", "a%23b%3Fc%25d.bundle"},
        {"A-Z_a~z.0-9/x+y=z;&@:!$'()*,.bundle",
         "A-Z_a~z.0-9/x%2By%3Dz%3B%26%40%3A%21%24%27%28%29%2A%2C.bundle"},
        {"one two/three\tfour", "one%20two/three%09four"},
    };
    for (const auto& [path, url] : cases) {
        // The URL is built from the plain path, without the MD5 that a bundle's local name
        // carries.
        const FileEntry entry{path, "0123456789abcdef0123456789abcdef", std::nullopt};
        EXPECT_EQ(entry.UrlAt("http://h:1/patch/Android/"),
                  std::string("http://h:1/patch/Android/") + url)
            << path;
    }
}

}  // namespace
