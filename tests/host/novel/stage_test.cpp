/*
 * Tests what the story takes from its host: configurations and assets loaded through Lua, the
 * table that maps story paths to asset paths, and the bars around a fixed picture area. Tests that
 * alter the table or `loaded` do so before the start, which reads them. Those about resources then
 * fetch the provider registered under the assigned type key and run a small coroutine that writes
 * its results into the test's own variables.
 */
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/ui_input.h"
#include "host/novel/hit_ray_test.h"
#include "host/novel/lock_resolution_ui.h"
#include "novel_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using Corvane::Storlit::LockResolutionUI;

class StageTest : public NovelTest {};

struct Bar {
    Vector2 position, size;
    Vector3 across;  ///< Where the bar's x axis points.
};

// The result goes through a pointer, so the caller's variable must outlive the task.
Task LoadTexture(Story::ResourceProvider* provider, Story::Resource* out) {
    *out = co_await provider->LoadResource("Backgrounds/Main/t", TypeOf<Texture>());
}

Task Locate(Story::ResourceProvider* provider, std::vector<std::string>* paths,
            std::vector<Story::Folder>* folders) {
    *paths = co_await provider->LocateResources("Backgrounds/Main");
    *folders = co_await provider->LocateFolders("Backgrounds");
}

TEST_F(StageTest, BarsCoverWhatTheScreenHasBeyondTheFixedArea) {
    Init();
    const Ref<SceneObject> root = SceneObject::Create("Bars");
    root->SetActive(false);
    root->AddComponent<Canvas>();
    const Ref<RectLayout> container = root->AddComponent<RectLayout>();
    const auto child = [&](const char* name, Vector2 size) {
        const Ref<RectLayout> layout =
            SceneObject::Create(name, root.Get())->AddComponent<RectLayout>();
        layout->SetSizeDelta(size);
        return layout;
    };
    const Ref<LockResolutionUI> ui = root->AddComponent<LockResolutionUI>();
    ui->container = container;
    ui->center = child("Center", {1920, 1080});
    ui->parent = child("Holder", {0, 0});
    ui->barTemplate = child("Bar", {10, 10});
    // The template stays switched off and lies outside Holder, so it is never counted among the
    // bars found there.
    ui->barTemplate->Owner().SetActive(false);
    root->SetActive(true);
    const auto bars = [&] {
        std::vector<Bar> found;
        for (SceneObject* bar : ui->parent->Owner().Children()) {
            // A bar marked for destruction can still be listed as a child after a rebuild;
            // counting it would mix the old set with the new.
            if (bar->IsDying()) continue;
            const auto& layout = static_cast<RectLayout&>(bar->GetTransform());
            // Rotating the x axis shows which way a bar faces: (1, 0, 0) is unturned, (-1, 0, 0) a
            // half turn, and a y of 1 or -1 a quarter turn.
            found.push_back({layout.AnchoredPosition(), layout.SizeDelta(),
                             layout.LocalRotation() * Vector3{1, 0, 0}});
        }
        return found;
    };
    // The fixed area is 1920 x 1080. Extra width needs two bars, extra height two, and both
    // together four.
    for (auto [screen, count] : {std::pair{Vector2{1920, 1080}, 0u},
                                 {Vector2{2120, 1080}, 2u},
                                 {Vector2{2120, 1280}, 4u},
                                 {Vector2{1920, 1480}, 2u}}) {
        UiInput::Manual().screenSize = screen;
        Step(2);
        const std::vector<Bar> built = bars();
        ASSERT_EQ(built.size(), count) << screen.x << " x " << screen.y;
        // The 200 extra units leave a strip of 100 on each side. The left one spans 960 to 1060
        // from the centre, so its bar sits at -1010; the bar is 124 wide, 24 more than the strip.
        if (screen == Vector2{2120, 1080}) {
            EXPECT_EQ(built[0].position, (Vector2{-1010, 0}));
            EXPECT_EQ(built[0].size, (Vector2{124, 1080}));
            EXPECT_EQ(built[1].position, (Vector2{1010, 0}));
            EXPECT_NEAR(built[0].across.x, 1, 1e-5f);
            EXPECT_NEAR(built[1].across.x, -1, 1e-5f) << "the right bar is turned round";
        }
        // Here 200 units are left above and below, so the bars sit at 540 + 100 = 640 and its
        // negative. As they are turned a quarter, their x size is the thickness, 200 + 24, and
        // their y size runs along the screen's 1920.
        if (screen == Vector2{1920, 1480}) {
            EXPECT_EQ(built[0].position, (Vector2{0, 640}));
            EXPECT_EQ(built[0].size, (Vector2{224, 1920}));
            EXPECT_EQ(built[1].position, (Vector2{0, -640}));
            EXPECT_NEAR(built[0].across.y, -1, 1e-5f) << "the top bar runs down from its edge";
            EXPECT_NEAR(built[1].across.y, 1, 1e-5f);
        }
    }
}

TEST_F(StageTest, EveryConfigurationIsLoadedOnceThroughLuaAndCopied) {
    int logged = 0;
    {
        // The tap lives in this block alone, so it counts lines logged during Init that begin with
        // the configuration path.
        const Log::Tap tap([&](Log::Level, std::string_view line) {
            logged += line.starts_with(AR::PeltoConfigurationProvider::pathPrefix);
        });
        Init();
    }
    const std::size_t types = Story::ConfigurationTypes().size();
    EXPECT_EQ(std::size_t(logged), types);
    EXPECT_EQ(Lua<int>("local n = 0; for _, p in ipairs(loads) do "
                       "if p:find('StorlitAbConfigs/', 1, true) then n = n + 1 end end; return n"),
              int(types));
    auto& printer = Story::Runtime::GetConfiguration<Story::TextPrinterConfiguration>();
    // The change is made to the runtime's object; the asset in `loaded` must keep its 40, or
    // settings would leak into later starts.
    printer.revealSpeed = 1;
    EXPECT_EQ(Lua<double>("return loaded['Assets/Corvane/AB_Datas/StorlitAbConfigs/"
                          "TextPrinterConfiguration.asset'].revealSpeed"),
              40)
        << "the loaded asset is not changed";
}

TEST_F(StageTest, AMissingConfigurationFailsTheStart) {
    Lua("loaded['Assets/Corvane/AB_Datas/StorlitAbConfigs/UIConfiguration.asset'] = nil");
    // The task is kept and watched so that its failure reaches the error log, where the test looks
    // for it. The callback is not called when the start fails, so `ready` stays false.
    Lua("ready = false; task = Corvane.Storlit.StorlitUtil.InitAsync(function() ready = true end)");
    Lua("task:Watch()");
    Step(2);
    EXPECT_EQ(TakeErrors("no configuration at Assets/Corvane/AB_Datas/StorlitAbConfigs/"
                         "UIConfiguration.asset"),
              1);
    EXPECT_FALSE(Lua<bool>("return ready"));
    EXPECT_FALSE(Story::Runtime::IsInitialized());
}

TEST_F(StageTest, ATableFromLuaIsUsedWithoutLoadingTheTable) {
    // The table must be assigned before Init, which then has no reason to ask Lua for the asset.
    Lua("Storlit.AssignedResources.Runtime.AssignedResources.Instance = ...", table);
    Init();
    EXPECT_FALSE(
        Lua<bool>("for _, p in ipairs(loads) do if p:find('AssignedResources.asset', 1, "
                  "true) then return true end end; return false"));
    auto& manager = Story::Runtime::Get<Story::ResourceProviderManager>();
    // Neither name has a provider of its own here. Both resolve to the assigned one, which is
    // listed once, not twice.
    const auto providers = manager.GetProviders({"Memory", "Anything"});
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(providers[0],
              manager.GetProvider(std::string(AR::AssignedResourceProvider::typeKey)));
}

TEST_F(StageTest, LuaMakesAndReadsTheEntriesOfATable) {
    // The arguments are the name, story path, prefix, type and asset path. The kept entry is found
    // by its story path, and must read the same as the one passed in.
    Lua(R"(
        local table = ...
        local entry = Storlit.AssignedResources.Runtime.AssignedResource.New(
            't', 'Backgrounds/Main/t', 'Backgrounds', 'Engine.Texture', 'Assets/t.png')
        table:AddResources(entry)
        local kept = table:GetAssignedResourceInfos()['Backgrounds/Main/t']
        for _, read in ipairs({entry, kept}) do
            assert(read.Name == 't' and read.FixPath == 'Backgrounds/Main/t')
            assert(read.PathPrefix == 'Backgrounds' and read.Type == 'Engine.Texture')
            assert(read.Path == 'Assets/t.png')
        end
    )",
        table);
    EXPECT_EQ(table->resources.back().fixPath, "Backgrounds/Main/t");
}

TEST_F(StageTest, UnloadingATextureReleasesItAndTellsLua) {
    const Ref<Texture> texture = Texture::Create(2, 2);
    table->resources.push_back({"t", "Backgrounds/Main/t", "", "Engine.Texture", "Assets/t.png"});
    Put("Assets/t.png", texture);
    Init();
    auto* provider = Story::Runtime::Get<Story::ResourceProviderManager>().GetProvider(
        std::string(AR::AssignedResourceProvider::typeKey));
    Story::Resource loaded;
    // The Lua loader answers at once, so the task is finished when StartTask returns and no frame
    // has to pass.
    StartTask(LoadTexture(provider, &loaded));
    ASSERT_TRUE(loaded.IsValid());
    EXPECT_EQ(loaded.path, "Backgrounds/Main/t");
    provider->UnloadResource("Backgrounds/Main/t");
    // The test still holds this reference, yet it tests false: unloading destroys the object
    // itself instead of waiting for the last reference to go.
    EXPECT_FALSE(texture) << "released from memory";
    // Lua is told the asset path, the one it was asked to load, and not the story path.
    EXPECT_EQ(Lua<std::string>("return table.concat(released, ',')"), "Assets/t.png");
}

TEST_F(StageTest, TheProviderLocatesWhatTheTableHolds) {
    // Just the paths matter, so all entries share one asset. Deep/c lies a level too low to be
    // listed under Main, and Deep is no direct folder of Backgrounds; Main appears once despite
    // its three entries.
    for (const char* path : {"Backgrounds/Main/a", "Backgrounds/Main/b", "Backgrounds/Main/Deep/c",
                             "Backgrounds/Night/d"}) {
        table->resources.push_back({"x", path, "", "Engine.Texture", "Assets/x.png"});
    }
    Init();
    auto* provider = Story::Runtime::Get<Story::ResourceProviderManager>().GetProvider(
        std::string(AR::AssignedResourceProvider::typeKey));
    std::vector<std::string> paths;
    std::vector<Story::Folder> folders;
    StartTask(Locate(provider, &paths, &folders));
    EXPECT_THAT(paths, testing::UnorderedElementsAre("Backgrounds/Main/a", "Backgrounds/Main/b"));
    std::vector<std::string> names;
    for (const Story::Folder& folder : folders) names.push_back(folder.path);
    EXPECT_THAT(names, testing::UnorderedElementsAre("Backgrounds/Main", "Backgrounds/Night"));
}

TEST_F(StageTest, TheSmokeTestPlaysItsChapterFromItsLabel) {
    // The text before the second label must be skipped, so the label played is 10101. The name put
    // in for PlayerName is "Hello", which makes the line read "Hello from Hello."
    AddScript("10100", "*10100\nNot this.\n*10101\nHello from {PlayerName}.");
    // Init is not called, because this component starts the story itself.
    SceneObject::Create("Smoke")->AddComponent<Corvane::HitRayTest>();
    ASSERT_TRUE(StepUntil([] { return StorlitUtil::PLAYING; }, 5));
    Advance(2);
    EXPECT_EQ(Story::Runtime::Get<Story::UIManager>()
                  .GetUI<Story::TextPrinterUI>()
                  .messageLabel->GetText(),
              "Hello from Hello.");
    // The chapter is still showing its line, so there are no results yet.
    EXPECT_FALSE(StorlitUtil::RESULTS.has_value());
}

}  // namespace
