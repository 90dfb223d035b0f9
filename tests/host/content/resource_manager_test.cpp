/*
 * Tests how the resource manager finds, orders and records bundles. Most tests call Start, which
 * packs, starts the host and initializes the manager; those that need an unusual package open it
 * themselves first. A load takes the bundle's dependencies before the bundle itself, and
 * GetBundlesKeys lists the results in that order. Sync and async loading differ in what they keep
 * of a failure: sync records it and does not try again, async does not record it.
 */
#include "host/content/resource_manager.h"
#include "engine/assets/content_builder.h"
#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/device/package.h"
#include "resource_fixture.h"

namespace {

using Corvane::ResourceManager;
using testing::ElementsAre;
using Testing::FailureOf;
using testing::HasSubstr;

using ResourceManagerTest = Testing::ResourceTest;

/// A bundle whose one text asset is `resmap`, as the name map bundle has it.
std::string NameMap(const std::string& json) {
    return Engine::BuildZip({{"resmap.json", json}});
}

TEST_F(ResourceManagerTest, IsAddedInItsPlaceAndReachedFromLua) {
    Start();
    std::vector<std::string> order;
    for (const auto& manager :
         Engine::Scene::Find("GameManager")->GetComponents<Corvane::Manager>()) {
        order.push_back(manager->GetType().name);
    }
    const auto at = [&](std::string_view name) { return std::ranges::find(order, name); };
    ASSERT_NE(at("Corvane.ResourceManager"), order.end());
    EXPECT_EQ(order.front(), "Corvane.LuaManager");
    // If the NetworkManager were missing, its position would be the end of the list and this check
    // would fail too.
    EXPECT_LT(at("Corvane.NetworkManager"), at("Corvane.ResourceManager"))
        << "the order of the start-up";
    EXPECT_TRUE(
        Lua<bool>("return rm ~= nil and Corvane.ResourceManager.mode == "
                  "Corvane.ResourceManagerMode.Sync and Corvane.ResourceManagerMode.Async "
                  "== 1"));
    Lua("Corvane.ResourceManager.files_version_dic['new.bundle'] = 'v2'");
    // Lua and C++ work on the same table, so an entry written by a script is seen by the host.
    EXPECT_EQ(ResourceManager::files_version_dic["new.bundle"], "v2");
}

TEST_F(ResourceManagerTest, ChoosesTheDownloadedCopyWhenItIsThere) {
    Pack({{"unlisted.bundle", "bytes"}});
    // Pack lists every file it ships, so the entry is removed to get a bundle that is in the
    // package but not in the version table.
    ResourceManager::files_version_dic.erase("unlisted.bundle");
    Put("Common/words.txt", "patched");
    // Built after Pack, so the package keeps the old words and only these bytes hold the patched
    // ones.
    const std::string patched = Engine::BuildContent(temp / "project").at("common.bundle");
    Start();
    ResourceManager& rm = Resources();

    EXPECT_EQ(rm.AssetBundlePath("common.bundle"),
              Engine::Package::AssetsLocation() + "/abfiles/common.bundle");
    EXPECT_EQ(rm.AssetBundlePath("unlisted.bundle"), std::nullopt) << "the package has it";
    EXPECT_EQ(rm.loadByteWithName("unlisted.bundle"), std::nullopt);
    EXPECT_EQ(rm.AssetBundlePath("Common.bundle"), std::nullopt) << "names are used as given";

    // The package was the answer until now; a file at this path, whose name carries the listed
    // version, takes precedence over it.
    Engine::Files::CreateFolder(Engine::Files::FolderOf(DownloadedCopy("common.bundle")));
    Engine::Files::Write(DownloadedCopy("common.bundle"), patched);
    EXPECT_EQ(rm.AssetBundlePath("common.bundle"), DownloadedCopy("common.bundle"));
    EXPECT_EQ(rm.loadByteWithName("common.bundle"), patched);
    // The first load of this bundle in the test, as one loaded earlier would be returned again
    // with the old text.
    EXPECT_EQ(Lua<std::string>("return rm:LoadAssetBundle('common'):LoadAsset('words').text"),
              "patched");
}

TEST_F(ResourceManagerTest, LoadsDependenciesFirstAndEachBundleOnce) {
    Start();
    // "hud" depends on "common" and "icons", so both stand before it in the list. The second call
    // returns the same bundle, with or without the suffix.
    EXPECT_EQ(Lua<std::string>(R"(
        local hud = rm:LoadAssetBundle('hud')
        assert(rm:LoadAssetBundle('hud.bundle') == hud, 'the suffix is added')
        assert(hud:LoadAsset('hud').name == 'hud')
        return table.concat(rm:GetBundlesKeys(), ' ')
    )"),
              "common.bundle icons.bundle hud.bundle");
    Lua("rm:LoadAssetBundle('menu')");
    // "menu" also needs "common", which is already loaded, so only one name is added at the end.
    EXPECT_THAT(Resources().GetBundlesKeys(),
                ElementsAre("common.bundle", "icons.bundle", "hud.bundle", "menu.bundle"));
    EXPECT_EQ(Lua<std::string>("return tostring(rm:GetBundles()['menu.bundle'].name)"),
              "menu.bundle");
}

TEST_F(ResourceManagerTest, SyncRecordsAFailureOnceAndAsyncTriesAgain) {
    Start();
    // Upper case is another name, and no bundle has it.
    EXPECT_TRUE(Lua("return rm:LoadAssetBundle('HUD')").IsNil());
    EXPECT_TRUE(Lua("return rm:LoadAssetBundle('HUD')").IsNil());
    // Two calls but one error: the first failure is recorded under HUD.bundle, and the second call
    // returns nil from that record.
    EXPECT_EQ(TakeErrors("ResourceManager stream null"), 1);
    EXPECT_EQ(TakeErrors("ResourceManager depbundle null abname: HUD.bundle"), 1);
    // True for a failed bundle as well, since the record alone counts here.
    EXPECT_TRUE(Lua<bool>("return rm:IsBundleLoadedOrLoading('HUD.bundle')"));

    Lua("Corvane.ResourceManager.mode = Corvane.ResourceManagerMode.Async");
    EXPECT_TRUE(Lua("return rm:LoadAssetBundleAsync('Menu')").IsNil());
    EXPECT_TRUE(Lua("return rm:LoadAssetBundleAsync('Menu')").IsNil());
    // Async leaves no record, so both calls try and both log an error.
    EXPECT_EQ(TakeErrors("ResourceManager LoadAssetBundleAsync null abname: Menu.bundle"), 2);
    // HUD.bundle is still listed from the sync failure, while Menu.bundle is not. The lower-case
    // 'menu' then loads after its dependency "common".
    EXPECT_EQ(Lua<std::string>(R"(
        local menu = rm:LoadAssetBundleAsync('menu')
        return menu.name .. ' ' .. table.concat(rm:GetBundlesKeys(), ' ')
    )"),
              "menu.bundle HUD.bundle common.bundle menu.bundle");
}

TEST_F(ResourceManagerTest, AsyncLoadsADamagedBundleAsNone) {
    Pack();
    std::map<std::string, std::string> files = built;
    // Cut to 40 bytes, the bundle is present and listed but cannot be opened.
    files["icons.bundle"] = files["icons.bundle"].substr(0, 40);
    OpenPackage(files);
    // Does not pack again, because `built` is filled, so the damaged package stays in use.
    Start();
    Lua("Corvane.ResourceManager.mode = 1");
    EXPECT_EQ(Lua<std::string>("return rm:LoadAssetBundleAsync('hud').name"), "hud.bundle")
        << "a missing dependency does not stop the others";
    EXPECT_EQ(TakeErrors("LoadAssetBundleAsync null abname: icons.bundle"), 1);
    // Loaded in async mode, the failed "icons" has no entry, although "hud" depends on it.
    EXPECT_THAT(Resources().GetBundlesKeys(), ElementsAre("common.bundle", "hud.bundle"));
}

TEST_F(ResourceManagerTest, MapsProjectPathsToBundleNames) {
    Start();
    EXPECT_EQ(Lua<std::string>("return rm:GetNameFromPath('content/Hud/hud.asset')"), "hud.bundle");
    EXPECT_TRUE(Lua("return rm:GetNameFromPath('content/Hud/none.asset')").IsNil());
    // One name for each matching path, without merging: hud.asset and panel.template both lie in
    // "hud.bundle", so it comes twice.
    EXPECT_THAT(Resources().GetNamesFromPathPrefix("content/Hud/"),
                ElementsAre("hud.bundle", "hud.bundle"));
    EXPECT_EQ(Lua<int>("return #rm:GetNamesFromPathPrefix('content/None')"), 0);
}

TEST_F(ResourceManagerTest, InitializeSkipsWhatIsMissingAndStopsAtABadName) {
    Pack();
    // The map is read in order: "a" is a string and is stored, "b" is a number and raises the
    // error, so "c" is never reached.
    std::map<std::string, std::string> files = {
        {"assets_packageres_resmap.json.bundle", NameMap(R"({"a": "a.bundle", "b": 2, "c": "c"})")},
        {"common.bundle", built.at("common.bundle")}};
    OpenPackage(files);
    // StartHost instead of Start, which would call Initialize itself and let its error escape from
    // the test.
    StartHost();
    ResourceManager& rm = Resources();
    EXPECT_THAT(FailureOf([&] { rm.LoadAssetBundle("common"); }), HasSubstr("not initialized"));
    EXPECT_THAT(FailureOf([&] { rm.Initialize(); }), HasSubstr("member b is no string"));
    EXPECT_EQ(rm.GetNameFromPath("a"), "a.bundle");
    EXPECT_EQ(rm.GetNameFromPath("c"), std::nullopt);
    // The message is no longer "not initialized", so the failed Initialize got far enough to
    // change the manager's state.
    EXPECT_THAT(FailureOf([&] { rm.LoadAssetBundle("common"); }), HasSubstr("manifest"))
        << "the package has no manifest bundle";

    // Without its version entry the name map counts as missing, although the package still has it,
    // and Initialize skips it instead of failing on "b".
    ResourceManager::files_version_dic.erase("assets_packageres_resmap.json.bundle");
    rm.Initialize();
    EXPECT_TRUE(rm.GetBundlesKeys().empty());
}

// As when the game is started a second time.
TEST_F(ResourceManagerTest, ASecondInitializeStartsAfresh) {
    Start();
    Lua("rm:LoadAssetBundle('hud')");
    Resources().Initialize();
    // "hud" and its dependencies were loaded before, so an empty list shows that the second call
    // dropped the records.
    EXPECT_TRUE(Resources().GetBundlesKeys().empty());
    EXPECT_EQ(Lua<std::string>("return rm:GetNameFromPath('content/Hud/hud.asset')"), "hud.bundle");
    // Still two names and not four, so the path map is replaced and not added to.
    EXPECT_EQ(Resources().GetNamesFromPathPrefix("content/Hud/").size(), 2u);
    EXPECT_EQ(Lua<std::string>("return rm:LoadAssetBundle('hud'):LoadAsset('hud').name"), "hud");
}

}  // namespace
