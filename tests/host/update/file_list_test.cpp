#include "host/update/file_list.h"
#include "support/engine_test.h"

namespace {

using namespace Corvane;
using testing::HasSubstr;
using namespace std::literals;

TEST(FileListTest, SkipsLinesThatWouldLeadOutOfTheDataFolder) {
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
    EXPECT_EQ(list.entries[0].LocalPath(" /data/"), "/data/lua/Main.lua");
    EXPECT_EQ(list.entries[1].LocalPath("/data/"),
              "/data/ui.bundle_eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee");
}

TEST(FileListTest, RefusesAListItCannotRead) {
    for (const char* bad : {"lua/Main.lua\n", "a.bundle|aa|big\n", "a.bundle|aa|4294967296\n"}) {
        EXPECT_THAT(Testing::FailureOf([&] { FileList::Parse(bad); }), HasSubstr("line 1")) << bad;
    }
}

}  // namespace
