/*
 * Tests the asset cache of the resource manager, from C++ and from Lua, on the content that the
 * fixture builds. An entry is found by bundle name, asset name and requested type, and it counts
 * only while its asset is alive. The tests unload bundles or release assets behind the manager's
 * back, then see from the results, the recorded loading names and the logged errors whether it
 * used the cache or went to the bundle.
 */
#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"
#include "resource_fixture.h"

namespace {

using Corvane::ResourceManager;
using testing::HasSubstr;

class ResourceAssetsTest : public Testing::ResourceTest {
protected:
    ResourceAssetsTest() { Start(); }
};

TEST_F(ResourceAssetsTest, ALiveAssetComesFromTheCacheWithoutItsBundle) {
    ResourceManager& rm = Resources();
    const auto words = rm.LoadAsset<Engine::TextAsset>("Common", "words");
    ASSERT_TRUE(words);
    EXPECT_EQ(ResourceManager::currentLoadingAbName, "common");
    EXPECT_EQ(ResourceManager::currentLoadingAsset, "words");

    // Unloaded without its assets, the bundle is no longer needed for a cached one.
    rm.Loaded().find("common.bundle")->second->Unload(false);
    // A marker: a load that goes to the bundle would overwrite it, so finding it unchanged below
    // proves that the cache answered.
    ResourceManager::currentLoadingAbName = "untouched";
    EXPECT_EQ(rm.LoadAsset<Engine::TextAsset>("COMMON", "words"), words)
        << "one entry for any case";
    EXPECT_EQ(ResourceManager::currentLoadingAbName, "untouched");

    EXPECT_TRUE(rm.IsAssetExist("common", "words", "Engine.TextAsset"));
    // LoadAsset lowers the case of the bundle name before it looks, but this query takes the name
    // as given, so only "common" matches.
    EXPECT_FALSE(rm.IsAssetExist("Common", "words", "Engine.TextAsset"));
    EXPECT_FALSE(rm.IsAssetExist("common", "words", "Engine.Object")) << "not loaded as that";
    EXPECT_FALSE(rm.IsAssetExist("common.bundle", "words", "Engine.TextAsset"));

    EXPECT_THAT(Testing::FailureOf([&] { rm.LoadAsset<Engine::Object>("common", "words"); }),
                HasSubstr("unloaded"))
        << "another type is another key, which needs the bundle";
    EXPECT_THAT(
        Testing::FailureOf([&] { rm.LoadAsset<Engine::TextAsset>("common.bundle", "words"); }),
        HasSubstr("unloaded"))
        << "and so is the name with the suffix";
}

TEST_F(ResourceAssetsTest, ADeadEntryIsLoadedAgain) {
    ResourceManager& rm = Resources();
    // A weak reference lets the test watch the asset without being one of its holders.
    Engine::WeakRef<Engine::TextAsset> first = rm.LoadAsset<Engine::TextAsset>("common", "words");
    Engine::Bundle::ReleaseAsset(*first);
    // The entry's asset is gone, so it no longer counts as existing, and the next load goes back
    // to the bundle, which is still loaded.
    EXPECT_FALSE(rm.IsAssetExist("common", "words", "Engine.TextAsset"));
    const auto second = rm.LoadAsset<Engine::TextAsset>("common", "words");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Text(), "hello");
    EXPECT_TRUE(rm.IsAssetExist("common", "words", "Engine.TextAsset"));
}

TEST_F(ResourceAssetsTest, EachLoadFromTheCacheIsAHolderThatOneReleaseLeavesItTo) {
    ResourceManager& rm = Resources();
    Engine::WeakRef<Engine::TextAsset> words = rm.LoadAsset<Engine::TextAsset>("common", "words");
    ASSERT_EQ(rm.LoadAsset<Engine::TextAsset>("common", "words"), words);
    Engine::Bundle::ReleaseAsset(*words);
    EXPECT_TRUE(words) << "the second load still holds it";
    // Two loads made two holders, so only the second release lets the asset go.
    Engine::Bundle::ReleaseAsset(*words);
    EXPECT_FALSE(words);
}

TEST_F(ResourceAssetsTest, ASpriteAndTheBaseTypeAreTwoLoadsOfOnePicture) {
    // The sprite and the Engine.Object load of 'badge' are different objects with separate cache
    // entries. The 4 is the width of the fixture's 4 by 2 picture.
    EXPECT_EQ(Lua<std::string>(R"(
        local sprite = rm:LoadSpriteAsset('Icons', 'badge')
        assert(rm:LoadSpriteAsset('icons', 'badge') == sprite)
        local loaded
        rm:LoadPrefab('icons', {'badge'}, function(assets) loaded = assets[1] end)
        return sprite.texture.width .. ' ' .. tostring(loaded ~= sprite)
    )"),
              "4 true");
    EXPECT_TRUE(Resources().IsAssetExist("icons", "badge", "Engine.Sprite"));
    EXPECT_TRUE(Resources().IsAssetExist("icons", "badge", "Engine.Object"));
    EXPECT_TRUE(Lua("return rm:LoadSpriteAsset('icons', 'star')").IsNil()) << "a text is no sprite";
    EXPECT_EQ(TakeErrors("LoadAsset null retry abname: icons assetname: star"), 1);
}

TEST_F(ResourceAssetsTest, PrefabsReachLuaOnceWithoutTheMissingOnes) {
    // The first call asks for three and gets "panel" and "hud" in the order asked, with no gap for
    // 'absent'. The second still calls back, with an empty list, which adds the 0. The third shows
    // that the function may be left out.
    EXPECT_EQ(Lua<std::string>(R"(
        local calls, names = 0, {}
        rm:LoadPrefab('HUD', {'panel', 'absent', 'hud'}, function(loaded)
            calls = calls + 1
            for _, asset in ipairs(loaded) do names[#names + 1] = asset.name end
        end)
        rm:LoadPrefab('hud', {'absent'}, function(loaded) names[#names + 1] = #loaded end)
        rm:LoadPrefab('hud', {'panel'})
        return calls .. ' ' .. table.concat(names, ' ')
    )"),
              "1 panel hud 0");
    // One error for each of the two calls that asked for 'absent'; a failed load is not kept as an
    // existing asset.
    EXPECT_EQ(TakeErrors("ResourceManager LoadAsset null retry abname: hud assetname: absent"), 2);
    EXPECT_TRUE(Lua<bool>("return rm:IsAssetExist('hud', 'panel', 'Engine.Object')"));
    EXPECT_FALSE(Lua<bool>("return rm:IsAssetExist('hud', 'absent', 'Engine.Object')"));
}

TEST_F(ResourceAssetsTest, ABundleThatDoesNotLoadIsAnErrorToLua) {
    EXPECT_THAT(LuaFailure("rm:LoadPrefab('nowhere', {'x'}, function() end)"),
                HasSubstr("LoadPrefab"));
    EXPECT_EQ(TakeErrors("depbundle null abname: nowhere.bundle"), 1);
    EXPECT_EQ(TakeErrors("stream null"), 1);
    EXPECT_THAT(LuaFailure("rm:LoadPrefab('nowhere', {'x'})"), HasSubstr("not loaded"));
    // TakeErrors removes what it counts, so zero means that the second call logged nothing new.
    EXPECT_EQ(TakeErrors("null"), 0) << "recorded with no bundle, it is not tried again";
    EXPECT_EQ(Lua<std::string>("return Corvane.ResourceManager.currentLoadingAbName"), "nowhere");

    // Async mode reports a bundle that does not load with another message, but Lua gets the same
    // "not loaded" error.
    Lua("Corvane.ResourceManager.mode = Corvane.ResourceManagerMode.Async");
    EXPECT_THAT(LuaFailure("rm:LoadPrefab('elsewhere', {'x'})"), HasSubstr("not loaded"));
    EXPECT_EQ(TakeErrors("LoadAssetBundleAsync null abname: elsewhere.bundle"), 1);
    EXPECT_EQ(TakeErrors("retry"), 0) << "no retry without a bundle";
}

}  // namespace
