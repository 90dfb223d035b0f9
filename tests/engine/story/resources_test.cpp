/*
 * Checks how story resources are found, loaded, shared and held. SlowProvider creates its assets
 * in memory but takes a frame for each load, which gives a second request time to arrive while the
 * first is running. The small coroutines at file level await one call each and write the result
 * through a pointer, so that a test can start them with StartTask and look at the result
 * afterwards.
 */
#include "engine/story/resource_provider_manager.h"
#include "engine/story/script.h"
#include "story_test.h"

namespace {

using namespace Engine;
using namespace Engine::Story;

/// Counts its loads, which finish a frame after they start.
class SlowProvider final : public ResourceProvider {
public:
    int runs = 0;

    SlowProvider() {
        for (const char* path :
             {"UI/a", "UI/b", "UI/Panels/c", "UI/Panels/d", "UI/More/e", "Other/f"}) {
            AddLocation(path, &TypeOf<TextAsset>());
        }
    }
    bool SupportsType(const Type&) const override { return true; }

protected:
    class Slow final : public LoadRunner {
    public:
        Slow(SlowProvider& provider, std::string path) : LoadRunner(provider, std::move(path)) {}
        Task Run() override {
            // Counted before the first wait, so the number tells how many loads were started. The
            // cast holds because only SlowProvider creates this runner, and it passes itself.
            ++static_cast<SlowProvider&>(provider).runs;
            co_await NextFrame();
            const Ref<TextAsset> asset = Make<TextAsset>();
            asset->bytes = path;
            SetResult({path, asset});
        }
    };
    std::unique_ptr<LoadRunner> CreateLoadRunner(const std::string& path, const Type&) override {
        return std::make_unique<Slow>(*this, path);
    }
};

// The path is taken by value because the coroutine can outlive the argument it was called with.
// The provider and the target of `out` must live until the load has finished.
Task Load(ResourceProvider& provider, std::string path, const Type* type, Resource* out) {
    *out = co_await provider.LoadResource(path, *type);
}

Task LocateResources(ResourceProvider* provider, std::vector<std::string>* out) {
    *out = co_await provider->LocateResources("UI");
}

Task LocateFolders(ResourceProvider* provider, std::vector<Folder>* out) {
    *out = co_await provider->LocateFolders("UI");
}

Task LoadScript(Resource* out) {
    *out = co_await Runtime::Get<ResourceProviderManager>().Load<Script>("Scripts/x", nullptr);
}

using StoryResourceTest = Testing::StoryTest;

TEST_F(StoryResourceTest, ALoadThatRunsIsSharedAndALoadedOneIsKept) {
    SlowProvider provider;
    Resource first, second, third;
    StartTask(Load(provider, "UI/a", &TypeOf<TextAsset>(), &first));
    // The same path again before any frame has run: both requests wait for one runner, so `runs`
    // is 1 and both get the same object.
    StartTask(Load(provider, "UI/a", &TypeOf<TextAsset>(), &second));
    EXPECT_EQ(provider.LoadProgress(), 0);
    Step(2);
    EXPECT_EQ(provider.runs, 1);
    EXPECT_TRUE(first.IsValid());
    EXPECT_EQ(first.object, second.object);
    EXPECT_EQ(provider.LoadProgress(), 1);
    // No step follows, so the result must be there by the time StartTask returns.
    StartTask(Load(provider, "UI/a", &TypeOf<TextAsset>(), &third));
    EXPECT_EQ(third.object, first.object) << "at once, from the loaded ones";
    provider.UnloadResource("UI/a");
    EXPECT_FALSE(provider.IsLoaded("UI/a"));
}

TEST_F(StoryResourceTest, LocatesWhatLiesDirectlyInAFolder) {
    SlowProvider provider;
    std::vector<std::string> paths;
    std::vector<Folder> folders;
    StartTask(LocateResources(&provider, &paths));
    StartTask(LocateFolders(&provider, &folders));
    // The deeper paths under "UI" are not listed, and neither is "Other/f". Panels holds two
    // assets but appears once among the folders, which come in the order their paths were added,
    // More after Panels.
    EXPECT_EQ(paths, (std::vector<std::string>{"UI/a", "UI/b"}));
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].path, "UI/Panels");
    EXPECT_EQ(folders[1].path, "UI/More");
}

TEST_F(StoryResourceTest, TheHolderMapKeepsOnlyWhatIsHeld) {
    Start();
    ResourceProviderManager& manager = Runtime::Get<ResourceProviderManager>();
    const Ref<TextAsset> a = Make<TextAsset>(), b = Make<TextAsset>();
    // Holders are told apart by address, so the numbers themselves mean nothing.
    const int one = 1, two = 2;
    manager.Hold(*a, &one);
    manager.Hold(*a, &two);
    manager.Hold(*b, &one);
    manager.ReleaseAll(&one);
    // After the release, a is still held by `two` and b by nobody. Cleaning drops the entry of b,
    // which leaves one held object.
    manager.CleanHolderMap();
    EXPECT_EQ(manager.HeldObjects(), 1u);
    EXPECT_EQ(manager.HolderCount(*a), 1u);
    EXPECT_EQ(manager.HolderCount(*b), 0u);
}

TEST_F(StoryResourceTest, AnObjectOfAnotherTypeIsNoResource) {
    MemoryResourceProvider::Add("Scripts/x", Make<TextAsset>());
    Start();
    // It starts out with an object in it, so an invalid result below must have been written by the
    // load and cannot be left over from the start.
    Resource found{"", Make<TextAsset>()};
    StartTask(LoadScript(&found));
    EXPECT_FALSE(found.IsValid());
    EXPECT_EQ(found.path, "Scripts/x");
}

}  // namespace
