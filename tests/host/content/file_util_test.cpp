/*
 * Drives FileUtil through its Lua interface and checks the results on disk, in the log and in Lua
 * callbacks. The fixture ships one text in the package and starts the host, after which the
 * scripts' own files live in the data folder under temp. Saving and loading text finish within the
 * call, whereas a picture that exists is answered in a later frame.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "host/content/file_util.h"
#include "support/host/host_test.h"

namespace {

using testing::HasSubstr;

class FileUtilTest : public Testing::HostTest {
protected:
    FileUtilTest() {
        OpenPackage({{"texts/hello.txt", "你好"}});
        StartHost();
        Lua("files = Corvane.FileUtil.Instance");
    }

    std::string Saved(const std::string& name) const { return temp / "data/" + name; }
};

TEST_F(FileUtilTest, SavesAndLoadsTheScriptsOwnFiles) {
    EXPECT_EQ(Lua<std::string>("return Corvane.FileUtil.FilePathURL"), temp / "data/");
    // Text is saved with a line break added, while Bytes are written as they are. A missing file
    // still calls back, with an empty text, hence the "[]". The callbacks must have run before
    // table.concat, so LoadFile answers within the call.
    EXPECT_EQ(Lua<std::string>(R"(
        files:SaveFile('abc', 'a.txt')
        files:SaveFile(Engine.Bytes.New('\0\1'), 'b.bin')
        local heard = {}
        files:LoadFile('a.txt', function(text) heard[#heard + 1] = text end)
        files:LoadFile('missing.txt', function(text) heard[#heard + 1] = '[' .. text .. ']' end)
        return table.concat(heard)
    )"),
              "abc\n[]");
    EXPECT_EQ(Engine::Files::Read(Saved("a.txt")), "abc\n");
    // The length is given because the first byte is zero, which would end a plain literal at once.
    EXPECT_EQ(Engine::Files::Read(Saved("b.bin")), std::string("\0\1", 2));
    EXPECT_EQ(Logged(temp / "data//a.txt"), 1);
    EXPECT_EQ(Lua<std::string>("return files:LoadFileInPackage('texts/hello.txt')"), "你好");
    EXPECT_EQ(Lua<bool>("return Corvane.FileUtil.Instance == files"), true);
}

TEST_F(FileUtilTest, TurnsALocalPictureIntoASprite) {
    Engine::Files::Write(Saved("pic.png"), Engine::Texture::Create(3, 5)->EncodeToPng());
    Engine::Files::Write(Saved("bad.png"), "no picture");
    // A nil sprite is recorded as 'none'; otherwise the entry holds size and pivot, so the 3 by 5
    // picture gives "pic:3x5@0,0".
    Lua(R"(
        heard = {}
        local function hear(what)
            return function(sprite)
                local shape = sprite and sprite.rect.width .. 'x' .. sprite.rect.height .. '@' ..
                    sprite.pivot.x .. ',' .. sprite.pivot.y or 'none'
                heard[#heard + 1] = what .. ':' .. shape
            end
        end
        files:LoadLocalImageFromUrl('missing.png', hear('missing'))
        files:LoadLocalImageFromUrl('bad.png', hear('bad'))
        files:LoadLocalImageFromUrl('pic.png', hear('pic'))
    )");
    EXPECT_EQ(Lua<std::string>("return table.concat(heard, ' ')"), "missing:none")
        << "only a missing file is answered at once";
    ASSERT_TRUE(StepUntil([&] { return Lua<int>("return #heard") == 3; }));
    // Extra frames after the third answer, so that a callback made twice would show up in the
    // list.
    Step(3);
    EXPECT_EQ(Lua<std::string>("return table.concat(heard, ' ')"),
              "missing:none bad:none pic:3x5@0,0");
}

TEST_F(FileUtilTest, WhatCannotBeDoneIsAnErrorToLua) {
    EXPECT_THAT(LuaFailure("files:SaveFile('x', 'no/such/folder.txt')"), HasSubstr("folder.txt"));
    EXPECT_THAT(LuaFailure("files:LoadFileInPackage('texts/absent.txt')"),
                HasSubstr("texts/absent.txt"));
    EXPECT_THAT(LuaFailure("Corvane.FileUtil.FilePathURL = 'x'"), HasSubstr("FilePathURL"));
}

TEST_F(FileUtilTest, ASaveThatFailsLeavesTheOldFileWhole) {
    Lua("files:SaveFile('old', 'kept.txt')");
    // A limit on the size of files makes the write fail halfway, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // A write beyond the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write returns an error instead.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    // Only the soft limit is lowered, so the old value can be put back without privileges. The
    // 100000 bytes saved below are far beyond 4096.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string failure = LuaFailure("files:SaveFile(string.rep('x', 100000), 'kept.txt')");
    // Restored before any check, as the limit holds for every file the process writes, including
    // the test's own output.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_THAT(failure, HasSubstr("kept.txt"));
    EXPECT_EQ(Engine::Files::Read(Saved("kept.txt")), "old\n");
    EXPECT_THAT(Engine::Files::List(temp / "data"),
                testing::Each(testing::AnyOf("kept.txt", "settings.json")))
        << "no part of the new file is left behind";
}

}  // namespace
