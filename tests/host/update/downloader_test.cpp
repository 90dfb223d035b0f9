/*
 * Downloads lists of files from a local HTTP server that runs as a child process, and checks what
 * lands on the disk, what is logged and which callback runs. The fixture writes the served files,
 * starts the server and reads the port from its first line of output, so the base address is known
 * before a test body begins. Entries take their MD5 from the served bytes, and a test that wants a
 * failure spoils one field. The last test needs no download and checks how progress and size are
 * put into words and positions.
 */
#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "host/update/asyn_download_mono.h"
#include "host/update/confirm_download.h"
#include "host/update/hot_update_ui.h"
#include "support/child_process.h"
#include "support/host/host_test.h"

namespace {

using namespace Corvane;

class DownloaderTest : public Testing::HostTest {
protected:
    DownloaderTest()
        : files(temp.Path() + "/served"),
          server(Start()),
          base("http://127.0.0.1:" + server.ReadLine() + "/") {
        // The target folder has to exist beforehand: a target in a missing folder ends its list
        // with an error.
        Engine::Files::CreateFolder(temp / "local");
    }

    // Runs inside the constructor's initializer list, so it may use only what is built before
    // `server`: `temp`, `served` and `files`.
    Testing::ChildProcess Start() {
        for (const auto& [name, bytes] : served) temp.Write("served/" + name, bytes);
        return Testing::ChildProcess(
            {"/usr/bin/python3", TEST_FOLDER "/patch_server.py", files, "60"});
    }

    // The MD5 belongs to the bytes called `name`, while `url` may carry a prefix such as
    // "once-missing/" that makes the server misbehave first.
    DownloadEntry Entry(const std::string& url, const std::string& name) {
        return {base + url, temp / ("local/" + name), Engine::Md5::Of(served.at(name))};
    }

    AsynDownloadMono& NewDownloader() {
        return *Engine::SceneObject::Create("GameManager")->AddComponent<AsynDownloadMono>();
    }

    // The order of these members matters, since they are initialized in it: `served` and `files`
    // are needed by `Start`, and `base` reads the port from `server`.
    const std::map<std::string, std::string> served{
        {"a.bundle", std::string(300000, 'a')}, {"b.bundle", "bee"}, {"c.lua", "print('c')"}};
    const std::string files;
    Testing::ChildProcess server;
    const std::string base;
};

TEST_F(DownloaderTest, FetchesInOrderAndNamesAFileOnlyOnceItIsRight) {
    std::vector<std::string> done;
    std::vector<DownloadEntry> list{Entry("a.bundle", "a.bundle"),
                                    Entry("once-missing/b.bundle", "b.bundle"),
                                    Entry("once-wrong/c.lua", "c.lua")};
    // Capital hex digits must match as well as small ones.
    for (char& digit : list[0].md5) digit = char(std::toupper(digit));
    std::vector<std::string> locals;
    for (const auto& entry : list) locals.push_back(entry.local);
    // The action gets no argument, so the number of earlier calls tells which file is meant: 0 is
    // a.bundle, 1 is b.bundle. Reading the file inside the action shows that it has its final name
    // and content by then.
    NewDownloader().DownLoadList(list, [&] {
        const std::string& local = locals[done.size()];
        done.push_back(Engine::Files::IsFile(local) ? Engine::Files::Read(local) : "absent");
    });
    ASSERT_TRUE(StepUntil([&] { return done.size() == 3; }));
    EXPECT_EQ(done, (std::vector<std::string>{served.at("a.bundle"), "bee", "print('c')"}));
    EXPECT_EQ(Logged("error:" + base + "once-missing/b.bundle"), 1);
    EXPECT_EQ(Logged("error:" + base + "once-wrong/c.lua arrived with the MD5"), 1);
    // The draft with the wrong content must not stay behind under its temporary name.
    EXPECT_FALSE(Engine::Files::IsFile(temp / "local/c.lua.download"));
}

TEST_F(DownloaderTest, AFileThatCannotBeWrittenOrVerifiedEndsTheList) {
    std::vector<std::string> failures;
    int actions = 0;
    const auto failed = [&](std::string problem) { failures.push_back(std::move(problem)); };
    DownloadEntry unwritable = Entry("a.bundle", "a.bundle");
    unwritable.local = temp / "no/such/folder/a.bundle";
    NewDownloader().DownLoadList(
        {unwritable, Entry("b.bundle", "b.bundle")}, [&] { ++actions; }, failed);
    // "abc" cannot be the MD5 of any content, so this entry fails although its file is served.
    DownloadEntry unverifiable = Entry("b.bundle", "b.bundle");
    unverifiable.md5 = "abc";
    NewDownloader().DownLoadList(
        {unverifiable}, [&] { ++actions; }, failed);
    NewDownloader().DownLoadList(
        {}, [&] { ++actions; }, failed);
    // The third list is empty and calls neither function, which leaves two failures. The ten extra
    // steps give a late action time to show, such as one for b.bundle after the unwritable file.
    ASSERT_TRUE(StepUntil([&] { return failures.size() == 2; }));
    Step(10);
    EXPECT_EQ(actions, 0);
    // The downloaders run side by side, so their failures may come in either order.
    EXPECT_THAT(failures, testing::UnorderedElementsAre(testing::HasSubstr("cannot be written"),
                                                        testing::HasSubstr("cannot be verified")));
}

TEST_F(DownloaderTest, TheScreenShowsProgressAndTheDialogTheSize) {
    const auto object = Engine::SceneObject::Create("screen");
    HotUpdateUI& screen = *object->AddComponent<HotUpdateUI>();
    screen.process_bar =
        Engine::SceneObject::Create("bar", object.Get())->AddComponent<Engine::Image>();
    screen.process_point = Engine::SceneObject::Create("point", object.Get());
    screen.per_text =
        Engine::SceneObject::Create("per", object.Get())->AddComponent<Engine::Text>();
    screen.hot_text =
        Engine::SceneObject::Create("hot", object.Get())->AddComponent<Engine::Text>();
    Step();
    EXPECT_EQ(screen.process_bar->fillAmount, 0);
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows as "66%". The point follows
    // the exact fraction instead: it moves 502 for each third, from -266.5 through 235.5 to 737.5.
    for (const auto& [current, all, percent, x] :
         {std::tuple{2, 3, "66%", 235.5f}, {1, 3, "33%", -266.5f}, {100, 100, "100%", 737.5f}}) {
        HotUpdateUI::UpdateProcess(current, all);
        EXPECT_EQ(screen.per_text->GetText(), percent);
        EXPECT_FLOAT_EQ(screen.process_bar->fillAmount, float(current) / float(all));
        EXPECT_NEAR(screen.process_point->GetTransform().LocalPosition().x, x, 1e-3);
    }
    HotUpdateUI::UpdateText("检查资源中...");
    EXPECT_EQ(screen.hot_text->GetText(), "检查资源中...");
    // Changing the message leaves the percentage of the last progress call in place.
    EXPECT_EQ(screen.per_text->GetText(), "100%");
    // A megabyte counts as a million bytes here: 1234567 gives 1.23, where 1048576 bytes to the
    // megabyte would give 1.18. Two decimals are kept even when they are zeros.
    EXPECT_EQ(ConfirmDownload::Prompt(1234567), "您需要下载补丁 1.23 MB！建议WIFI 环境下下载");
    EXPECT_EQ(ConfirmDownload::Prompt(5000000), "您需要下载补丁 5.00 MB！建议WIFI 环境下下载");
}

}  // namespace
