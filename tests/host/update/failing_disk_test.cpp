// An update on a disk that refuses one write, each in turn.
#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "engine/scene/scene.h"
#include "host/luautil/util.h"
#include "host/update/game_manager.h"
#include "update_fixture.h"

namespace {

using namespace Corvane;
using Engine::Files::Read;

// Compares the data folder with a whole published content, and can put the folder back between
// rounds so that many refused writes are tried within one running host.
class FailingDiskTest : public Testing::UpdateTest {
protected:
    // The script stores its own version in `Game.started`, so that value tells which content the
    // game really runs on.
    static std::string Script(const std::string& version) {
        return Sealed("Game = {OnInitOK = function() Game.started = '" + version + "' end}");
    }

    /// Where the data folder differs from what `served` lists, or "" when it holds it whole.
    std::string Difference(const Files& served) {
        const std::string data = Util::DataPath();
        if (!Engine::Files::IsFile(data + "files.txt")) return "files.txt is missing";
        if (Read(data + "files.txt") != served.at("files.txt")) return "files.txt is another";
        for (const auto& [path, bytes] : served) {
            // A file whose bytes equal the package's copy need not be in the data folder, because
            // the package serves it.
            if (path == "files.txt" || (package.contains(path) && package.at(path) == bytes)) {
                continue;
            }
            // The size stays empty, as only the path and the MD5 are used here. A bundle's local
            // name contains its MD5, so an old maps.bundle beside the new one is no difference.
            const FileEntry entry{path, Engine::Md5::Of(bytes), {}};
            const std::string local = entry.LocalPath(data);
            if (!Engine::Files::IsFile(local) || Read(local) != bytes) return path + " differs";
        }
        // Scripts keep their plain names, so a script left over from another version has to be
        // looked for separately. The listed paths are relative to the `lua` folder, hence the
        // prefix for the lookup.
        for (const std::string& path : Engine::Files::List(data + "lua")) {
            if (path.ends_with(".lua") && !served.contains("lua/" + path)) {
                return "lua/" + path + " is not listed";
            }
        }
        return "";
    }

    static std::vector<std::string> Drafts() {
        std::vector<std::string> drafts = Engine::Files::List(Util::DataPath());
        // These two endings mark files that are still being written.
        std::erase_if(drafts, [](const std::string& path) {
            return !path.ends_with(".part") && !path.ends_with(".download");
        });
        return drafts;
    }

    /// The data folder as it is, to be put back by `Restore`.
    void Keep() {
        kept.clear();
        for (const std::string& path : Engine::Files::List(Util::DataPath())) {
            kept[path] = Read(Util::DataPath() + path);
        }
    }
    void Restore() {
        // The folder is removed first, so that files which a round added and the copy does not
        // know disappear too.
        Engine::Files::RemoveFolder(Util::DataPath());
        for (const auto& [path, bytes] : kept) temp.Write("data/corvane/" + path, bytes);
    }

    /// Starts the update again, as the next start would, and waits until the game runs on a
    /// version or the update has stopped.
    std::string Update() {
        // Without this the version from the round before would still be set, and the wait would
        // end at once with the wrong answer.
        Lua("Game.started = nil");
        Engine::Scene::Find("GameManager")->GetComponent<GameManager>()->CheckExtractResource();
        std::string outcome;
        // The wait ends on the error or on a started version. Should both show up in the same
        // step, the version wins; if neither comes, the outcome stays empty and the expectation
        // fails.
        EXPECT_TRUE(StepUntil([&] {
            if (TakeErrors("the update stops") > 0) outcome = "stopped";
            const Engine::Value started = Lua("return Game.started");
            if (!started.IsNil()) outcome = started.ToString();
            return !outcome.empty();
        }));
        return outcome;
    }

    Files kept;
};

TEST_F(FailingDiskTest, EachRefusedWriteLeavesOneContentWholeAndTheNextStartEndsTheUpdate) {
    const Files before = Serve({{"lua/Logic/Game.lua", Script("old")},
                                {"lua/Logic/Rules.lua", Sealed("return 1")},
                                {"maps.bundle", "old maps"}});
    StartHost();
    ASSERT_TRUE(Started());
    ASSERT_EQ(Difference(before), "");
    Keep();
    const Files after = Publish({{"lua/Logic/Game.lua", Script("new")},
                                 {"lua/Logic/Rules.lua", Sealed("return 2")},
                                 {"lua/Logic/Extra.lua", Sealed("return 3")},
                                 {"maps.bundle", "new maps"},
                                 {"voices.bundle", std::string(100000, 'v')}});
    // Round n refuses the nth write. Once n is larger than the number of writes an update makes,
    // nothing is refused, the update reaches "new" and the loop ends. The bound of 40 stops a run
    // that never gets there.
    int n = 1;
    for (; n < 40; ++n) {
        Restore();
        Engine::Files::FailWrite(n);
        const std::string outcome = Update();
        // Refusing ends before anything else is written, as the second update below and the next
        // Restore need all their writes.
        Engine::Files::FailWrite(0);
        if (outcome == "new") break;
        ASSERT_EQ(outcome, "stopped") << "with write " << n << " refused";
        // Either content will do, but it has to be whole. The new Game.lua beside the old
        // files.txt, for example, differs from both and fails.
        const std::string old = Difference(before);
        const std::string updated = Difference(after);
        EXPECT_TRUE(old.empty() || updated.empty())
            << "with write " << n << " refused: " << old << "; " << updated;
        // The same folder, left as the refused write left it, must be enough for the next start to
        // finish the update.
        EXPECT_EQ(Update(), "new") << "the start after write " << n << " was refused";
        EXPECT_EQ(Difference(after), "") << "after write " << n << " was refused";
        // The downloaders that the refusal stopped end their current files first.
        EXPECT_TRUE(StepUntil([&] { return Drafts().empty(); }, 10))
            << "after write " << n << " was refused, drafts are left: " << Drafts().front();
    }
    // Five files and the list make six, and two steps for each make 12 writes that can be refused.
    // The first round without a refusal is therefore at least the 13th.
    EXPECT_GT(n, 12) << "each of the five files and the list is opened and committed";
    EXPECT_LT(n, 40) << "an update ends once no write is refused";
    EXPECT_EQ(Difference(after), "");
}

}  // namespace
