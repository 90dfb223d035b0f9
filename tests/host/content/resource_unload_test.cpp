/*
 * Covers how bundles are unloaded, singly, by a list or as everything but a list, and what becomes
 * of the assets loaded from them. The tests drive the manager through Lua and compare Keys, the
 * recorded names in load order, after each step. The last argument of the unload calls says
 * whether loaded assets go at once; with false they live on until a clean-up.
 */
#include "engine/assets/asset.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "resource_fixture.h"

namespace {

using testing::HasSubstr;

class ResourceUnloadTest : public Testing::ResourceTest {
protected:
    ResourceUnloadTest() {
        Start();
        Lua("function Keys() return table.concat(rm:GetBundlesKeys(), ' ') end");
    }

    std::string Keys() { return Lua<std::string>("return Keys()"); }
    // Leaves five names in the order common, icons, hud, menu, lone. Dependencies open before the
    // bundle that needs them, so hud brings common and icons, and menu finds common already there.
    void LoadAll() {
        Lua("for _, n in ipairs({'hud', 'menu', 'lone'}) do rm:LoadAssetBundle(n) end");
    }
};

TEST_F(ResourceUnloadTest, UnloadsOneBundleByItsNormalisedName) {
    LoadAll();
    const auto words = Resources().LoadAsset<Engine::TextAsset>("common", "words");
    // Case and suffix are put right first, so 'CoMmOn' finds common.bundle.
    Lua("rm:UnloadSelectedTar('CoMmOn', true)");
    EXPECT_EQ(Keys(), "icons.bundle hud.bundle menu.bundle lone.bundle");
    EXPECT_FALSE(words) << "with its loaded assets";
    Lua("rm:UnloadSelectedTar('hud.bundle', false)");
    EXPECT_EQ(Keys(), "icons.bundle menu.bundle lone.bundle") << "its dependencies stay";

    Lua("rm:UnloadSelectedTar('hud', false)");
    EXPECT_EQ(TakeErrors("UnloadSelectedTar ab not in bundles hud.bundle"), 1);
    // A failed load leaves its name recorded without a bundle; unloading that name logs an error
    // and still removes it.
    Lua("rm:LoadAssetBundle('nowhere'); rm:UnloadSelectedTar('nowhere', false)");
    EXPECT_EQ(TakeErrors("UnloadSelectedTar ab null nowhere.bundle"), 1);
    EXPECT_EQ(TakeErrors("null"), 2) << "the failed load";
    EXPECT_FALSE(Lua<bool>("return rm:IsBundleLoadedOrLoading('nowhere.bundle')"));
}

TEST_F(ResourceUnloadTest, AListSparesWhatTheKeptBundlesNeed) {
    const struct {
        // A Lua table whose keys are the names. Dependencies are marked along with a selected
        // bundle, so hud alone also takes icons.
        const char* selected;
        // Spares the dependencies of these bundles, not the bundles themselves: with hud and menu
        // selected and menu kept, hud, icons and menu go, and only common, which menu needs, is
        // spared.
        const char* keep;
        const char* left;
    } cases[] = {
        // One marked name is unloaded whatever the kept bundles need.
        {"{common = 1}", "{hud = 1}", "icons.bundle hud.bundle menu.bundle lone.bundle"},
        {"{HUD = 1}", "{menu = 1}", "common.bundle menu.bundle lone.bundle"},
        {"{hud = 1, menu = 1}", "{menu = 1}", "common.bundle lone.bundle"},
        {"{hud = 1, lone = 1}", "{hud = 1}", "common.bundle icons.bundle menu.bundle"},
        {"{lone = 1, absent = 1}", "{}", "common.bundle icons.bundle hud.bundle menu.bundle"},
    };
    for (const auto& [selected, keep, left] : cases) {
        LoadAll();
        Lua(std::string("rm:UnloadSelectedList(") + selected + ", " + keep + ", false)");
        EXPECT_EQ(Keys(), left) << selected << " keeping " << keep;
        // An empty list keeps nothing, so the next case loads into an empty manager and the order
        // in left holds.
        Lua("rm:UnloadUnSelectedList({}, false)");
        EXPECT_EQ(Keys(), "");
    }
}

TEST_F(ResourceUnloadTest, TheCleanUpReleasesTheCachedAssetsOfUnloadedBundles) {
    LoadAll();
    const auto words = Resources().LoadAsset<Engine::TextAsset>("common.bundle", "words");
    const auto panel = Resources().LoadAsset<Engine::SceneObject>("hud.bundle", "panel");
    const Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(*panel);
    // icons is not named but goes as a dependency of hud. The false leaves the loaded assets alive
    // and in the cache.
    Lua("rm:UnloadSelectedList({['common.bundle'] = 1, hud = 1}, {}, false)");
    EXPECT_EQ(Keys(), "menu.bundle lone.bundle");
    EXPECT_TRUE(Lua<bool>("return rm:IsAssetExist('common.bundle', 'words', 'Engine.TextAsset')"))
        << "still in use, until the clean-up";

    Lua("rm:CleanUnloadedAssets()");
    EXPECT_FALSE(words);
    EXPECT_FALSE(Lua<bool>("return rm:IsAssetExist('common.bundle', 'words', 'Engine.TextAsset')"));
    EXPECT_TRUE(panel) << "templates are left alone";
    EXPECT_TRUE(copy);
    EXPECT_EQ(Resources().LoadAsset<Engine::TextAsset>("common.bundle", "words")->Text(), "hello")
        << "the next load opens the bundle again";
}

TEST_F(ResourceUnloadTest, EverythingButAListIsUnloaded) {
    LoadAll();
    Resources().LoadAsset<Engine::TextAsset>("lone.bundle", "lone");
    Lua("rm:UnloadSelectedList({lone = 1}, {}, false)");
    // Keeping hud keeps common and icons too, so only menu is left to unload.
    Lua("rm:UnloadUnSelectedList({Hud = true}, false)");
    EXPECT_EQ(Keys(), "common.bundle icons.bundle hud.bundle");
    EXPECT_FALSE(Resources().IsAssetExist("lone.bundle", "lone", "Engine.TextAsset"))
        << "what the earlier list unloaded is cleaned up";
}

TEST_F(ResourceUnloadTest, AnswersQueries) {
    Lua("rm:LoadAssetBundle('menu')");
    EXPECT_EQ(Lua<std::string>("return rm:GetBundleRefCountList()"), "");
    EXPECT_EQ(Lua<int>("return rm:GetBundleRefCount()"), 0);
    EXPECT_TRUE(Lua<bool>("return rm:IsBundleLoadedOrLoading('menu.bundle')"));
    EXPECT_FALSE(Lua<bool>("return rm:IsBundleLoadedOrLoading('menu')")) << "used unchanged";
    Lua("rm:OnLowMemory(3)");
    // A string where a boolean belongs is refused before anything is unloaded, as the keys below
    // show.
    EXPECT_THAT(LuaFailure("rm:UnloadSelectedList({menu = 1}, {}, 'no')"),
                HasSubstr("UnloadSelectedList"));
    EXPECT_EQ(Keys(), "common.bundle menu.bundle");
}

// What Lua holds reads the map at each use: an unload takes the bundle out of a view taken
// before it, and a name recorded without a bundle is among the names.
TEST_F(ResourceUnloadTest, TheBundlesMapIsTheManagersOwn) {
    Lua("rm:LoadAssetBundle('menu') rm:LoadAssetBundle('nowhere') bundles = rm:GetBundles()");
    EXPECT_EQ(TakeErrors("null"), 2) << "the failed load";
    // Run twice against the same view, taken once above. A name recorded without a bundle prints
    // as 'nil' and still counts in #bundles.
    const char* const names =
        "local names = {} for name, bundle in pairs(bundles) do"
        " names[#names + 1] = name .. '=' .. (bundle and bundle.name or 'nil') end"
        " return #bundles .. ' ' .. table.concat(names, ' ')";
    EXPECT_EQ(Lua<std::string>(names),
              "3 common.bundle=common.bundle menu.bundle=menu.bundle nowhere.bundle=nil");
    EXPECT_EQ(Lua<std::string>("return bundles['menu.bundle'].name"), "menu.bundle");

    Lua("rm:UnloadSelectedTar('menu', true)");
    EXPECT_TRUE(Lua<bool>("return bundles['menu.bundle'] == nil"));
    EXPECT_EQ(Lua<std::string>(names), "2 common.bundle=common.bundle nowhere.bundle=nil");
    Lua("rm:UnloadUnSelectedList({}, false)");
    EXPECT_TRUE(Lua<bool>("return #rm:GetBundles() == 0 and #bundles == 0"));
    EXPECT_EQ(TakeErrors("UnloadSelectedTar ab null nowhere.bundle"), 1);
}

}  // namespace
