/*
 * Checks how lists of bundles are preloaded, asynchronously or by sync workers, as Lua sees it.
 * The Lua function Preload starts a preload and collects its callbacks in two globals, which it
 * clears at each call. Heard joins them into text such as "0/3 1/3 end", each pair being the
 * bundles done and the total. The tests step until Ended answers true, then compare that text and
 * the names that the manager has recorded.
 */
#include "engine/base/files.h"
#include "resource_fixture.h"

namespace {

using Corvane::ResourceManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class ResourcePreloadTest : public Testing::ResourceTest {
protected:
    ResourcePreloadTest() {
        Start();
        // `heard` is what the two functions of `Preload` heard, `ended` whether it ended.
        Lua(R"(
            function Preload(mode, threads, names)
                heard, ended = {}, false
                local preload = ({async = rm.PreloadABListAsync, sync = rm.PreloadABListSync})[mode]
                    or rm.PreloadABList
                preload(rm, threads, names, function(done, total)
                    heard[#heard + 1] = done .. '/' .. total
                end, function() ended = true end)
            end
            function Heard() return table.concat(heard, ' ') .. (ended and ' end' or '') end
        )");
    }

    bool Ended() { return Lua<bool>("return ended"); }
    std::string Heard() { return Lua<std::string>("return Heard()"); }
};

TEST_F(ResourcePreloadTest, AsyncOpensTheDependenciesFirstOnOneWorker) {
    Lua("Corvane.ResourceManager.mode = Corvane.ResourceManagerMode.Async");
    // The key 'by mode' is not in the table, so Preload falls back to PreloadABList, which goes by
    // the mode set above.
    Lua("Preload('by mode', 1, {'HUD'})");
    // The first report comes within the call, before any step. The total is 3 because hud needs
    // common and icons.
    EXPECT_EQ(Heard(), "0/3");
    EXPECT_TRUE(Lua<bool>("return rm:IsBundleLoadedOrLoading('common.bundle')"))
        << "an asynchronous preload opens it";
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(Heard(), "0/3 1/3 2/3 3/3 end");
    EXPECT_THAT(Resources().GetBundlesKeys(),
                ElementsAre("common.bundle", "icons.bundle", "hud.bundle"));
    EXPECT_TRUE(Resources().preloadingRequests.empty());
}

// hud brings common and icons, menu needs common again, and 'hud.bundle' is hud under its full
// name, so the three names make four bundles.
TEST_F(ResourcePreloadTest, ASharedDependencyCountsOnce) {
    for (const char* mode : {"async", "sync"}) {
        // The second mode has to begin with nothing loaded, or the bundles of the first would
        // count at once.
        Lua("for _, name in ipairs(rm:GetBundlesKeys()) do rm:UnloadSelectedTar(name, true) end");
        Lua("Preload(..., 3, {'hud', 'menu', 'hud.bundle'})", mode);
        ASSERT_TRUE(StepUntil([&] { return Ended(); })) << mode;
        EXPECT_EQ(Heard(), "0/4 1/4 2/4 3/4 4/4 end") << mode;
        EXPECT_EQ(Resources().GetBundlesKeys().size(), 4u) << mode;
    }
}

TEST_F(ResourcePreloadTest, SyncDealsTheNamesToItsWorkersInTurn) {
    Lua("Preload('sync', 2, {'common', 'icons', 'lone', 'tips'})");
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    // The names are dealt in turn, and each worker asks for its next bundle only once it has its
    // last: one worker has common and then lone, the other icons and then tips. How the two
    // workers interleave depends on the reader thread.
    const std::vector<std::string> keys = Resources().GetBundlesKeys();
    ASSERT_EQ(keys.size(), 4u);
    const auto at = [&](const char* name) { return std::ranges::find(keys, name) - keys.begin(); };
    EXPECT_LT(at("common.bundle"), at("lone.bundle"));
    EXPECT_LT(at("icons.bundle"), at("tips.bundle"));
    EXPECT_EQ(Heard(), "0/4 1/4 2/4 3/4 4/4 end");
}

// No step is taken here: hud and its two dependencies are open already, so the reports and the end
// all come before the call returns.
TEST_F(ResourcePreloadTest, LoadedBundlesEndASyncPreloadWithinTheCall) {
    Lua("rm:LoadAssetBundle('hud')");
    Lua("Preload('sync', 2, {'hud'})");
    EXPECT_EQ(Heard(), "0/3 1/3 2/3 3/3 end");
}

// The number of workers matters only when there is something to load: an empty list reports 0/0
// and ends, while one name reports 0/1 and then raises the error.
TEST_F(ResourcePreloadTest, AnEmptyListEndsAndNoWorkersIsAnError) {
    for (const char* mode : {"async", "sync"}) {
        Lua("Preload(..., 0, {})", mode);
        EXPECT_EQ(Heard(), "0/0 end") << mode;
        EXPECT_THAT(LuaFailure(std::string("Preload('") + mode + "', 0, {'lone'})"),
                    HasSubstr("at least one worker"));
        EXPECT_EQ(Heard(), "0/1") << mode;
        Step(3);
        EXPECT_EQ(Heard(), "0/1") << mode;
    }
}

TEST_F(ResourcePreloadTest, StoppingAPreloadEndsItsProgress) {
    Lua("Preload('sync', 1, {'common', 'icons', 'lone'})");
    Lua("rm:StopPreload()");
    // The stop came before any step, so the worker has recorded nothing, and neither more progress
    // nor the end is heard.
    Step(10);
    EXPECT_EQ(Heard(), "0/3");
    EXPECT_TRUE(Resources().GetBundlesKeys().empty());

    // An asynchronous one still records the bundle that it was opening.
    Lua("Preload('async', 1, {'common', 'icons', 'lone'})");
    Lua("rm:StopPreload()");
    ASSERT_TRUE(StepUntil([&] { return Resources().preloadingRequests.empty(); }));
    Step(10);
    // common was being opened and still counts, but icons and lone are not taken up and no end
    // follows.
    EXPECT_EQ(Heard(), "0/3 1/3");
    EXPECT_THAT(Resources().GetBundlesKeys(), ElementsAre("common.bundle"));
}

TEST_F(ResourcePreloadTest, SyncSkipsUnlistedNamesAndRecordsBadOnes) {
    ResourceManager::files_version_dic.erase("tips.bundle");
    Engine::Files::CreateFolder(Engine::Files::FolderOf(DownloadedCopy("icons.bundle")));
    Engine::Files::Write(DownloadedCopy("icons.bundle"), "damaged");
    Engine::Files::Write(DownloadedCopy("lone.bundle"), built.at("lone.bundle"));
    Lua("Preload('sync', 2, {'tips', 'icons', 'lone', 'nowhere'})");
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    // The total keeps the four names asked for, while only icons and lone count as done, so the
    // end comes at 2/4.
    EXPECT_EQ(Heard(), "0/4 1/4 2/4 end") << "unlisted names are not counted";
    EXPECT_THAT(Resources().GetBundlesKeys(), UnorderedElementsAre("icons.bundle", "lone.bundle"));
    EXPECT_TRUE(Lua<bool>("return rm:GetBundles()['lone.bundle'].isOpen"));
    // A bundle that could not be opened is still recorded by name, which is enough for this query.
    EXPECT_TRUE(Lua<bool>("return rm:IsBundleLoadedOrLoading('icons.bundle')"));
    EXPECT_EQ(TakeErrors("ResourceManager preload file null abname: icons.bundle"), 1);
}

TEST_F(ResourcePreloadTest, SyncLogsAPackagedBundleThatCannotBeRead) {
    // Listed without a file behind it, so it passes the check for unlisted names and fails only
    // when it is read.
    ResourceManager::files_version_dic["ghost.bundle"] = "v1";
    Lua("Preload('sync', 1, {'ghost'})");
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(TakeErrors("ResourceManager preload file abname: ghost.bundle error:"), 1);
    EXPECT_EQ(TakeErrors("ResourceManager preload download null abname: ghost.bundle"), 1);
    EXPECT_EQ(Heard(), "0/1 1/1 end");
}

TEST_F(ResourcePreloadTest, ALoadSharesTheRequestOfAnAsyncPreload) {
    Lua("Preload('async', 1, {'lone'})");
    ASSERT_EQ(Resources().preloadingRequests.size(), 1u);
    const auto shared = Resources().preloadingRequests.begin()->second;
    EXPECT_EQ(Lua<std::string>("return rm:LoadAssetBundleAsync('lone').name"), "lone.bundle");
    // The load hands out the very bundle of the pending request, not a second one.
    EXPECT_EQ(Resources().Loaded().find("lone.bundle")->second, shared->Result());

    // Unloaded before the preload takes the request up again: it must not record the closed one.
    Lua("rm:UnloadSelectedTar('lone', false)");
    EXPECT_TRUE(Lua<bool>("return rm:LoadAssetBundleAsync('lone').isOpen")) << "opened anew";
    Lua("rm:UnloadSelectedTar('lone', false)");
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(Heard(), "0/1 1/1 end");
    EXPECT_TRUE(Resources().GetBundlesKeys().empty()) << "the closed bundle is not recorded";
    EXPECT_TRUE(Resources().preloadingRequests.empty());
}

}  // namespace
