#include "engine/device/screen.h"
#include "engine/render/capture.h"
#include "engine/story/camera_manager.h"
#include "engine/story/script.h"
#include "engine/story/script_player.h"
#include "story_actors_test.h"

namespace Testing {
namespace {

using namespace Engine;

Task Play(std::string text) {
    co_await Story::Runtime::Get<Story::ScriptPlayer>().PreloadAndPlay(
        Story::Script::FromText("chapter", text), 0);
}

/// How many pixels of `colour` the screen has in the box around (x, y), in fractions of it.
int Count(const Bitmap& screen, float x, float y, float half, Pixel colour) {
    int found = 0;
    const int cx = int(x * screen.width), cy = int(y * screen.height);
    const int r = int(half * screen.width);
    for (int row = std::max(0, cy - r); row < std::min(screen.height, cy + r); ++row) {
        for (int column = std::max(0, cx - r); column < std::min(screen.width, cx + r); ++column) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(screen.pixels.data()) +
                            (std::size_t(row) * screen.width + column) * 4;
            found += std::abs(p[0] - colour[0]) < 8 && std::abs(p[1] - colour[1]) < 8 &&
                     std::abs(p[2] - colour[2]) < 8;
        }
    }
    return found;
}

TEST_F(StoryActorsTest, AChapterShowsBothKindsOfCharacterOverAnAnimatedBackground) {
    characters->pixelsPerUnit = 20;
    backgrounds->pixelsPerUnit = 20;
    Story::Runtime::Get<Story::CameraManager>().SetEnabled(true);
    Screen::SetSize(1920, 1080);
    StartTask(
        Play("@back swing Id:sky\n@char alice Pos:0.3,0.35\n@char hero Pos:0.7,0.35\n"
             "alice: We stand over a moving sky.\n"));
    Advance(1.2);
    EXPECT_EQ(TakeErrors("未找到动画，  spine 名称：hero  Default"), 1)
        << "the story's appearance of a character that names none";
    const Bitmap first = ScreenCapture::Read();
    const std::string path = testing::TempDir() + "chapter.png";
    ScreenCapture::Save(path);
    std::printf("The chapter's picture: %s (%d x %d)\n", path.c_str(), first.width, first.height);

    const auto* sky = static_cast<Corvane::Storlit::SpineBackground*>(
        Story::Runtime::Get<Story::BackgroundManager>().Find("sky"));
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->Renderer()->Layout().SizeDelta(), (Vector2{1920, 2400}))
        << "its 320 x 400 pixels cover the stage, cropped above and below";

    // The face, yellow, stands on its place and the skeleton, green and red, on its own.
    EXPECT_GT(Count(first, 0.3f, 0.35f + 0.15f, 0.02f, skin), 100);
    EXPECT_GT(Count(first, 0.7f, 0.35f + 0.2f, 0.03f, {0, 255, 0, 255}), 100);
    EXPECT_GT(Count(first, 0.72f + 0.06f, 0.35f + 0.13f, 0.02f, lips), 10);

    Advance(0.25);
    const Bitmap second = ScreenCapture::Read();
    EXPECT_TRUE(second.pixels != first.pixels) << "the sky and the mouth move";
    // Above the characters and the text box only the sky shows, and its raised arm swings there;
    // the screen's rows go up from its bottom.
    const auto top = [](const Bitmap& screen) {
        const std::size_t row = std::size_t(screen.width) * 4;
        return screen.pixels.substr(row * (screen.height - screen.height / 8));
    };
    EXPECT_TRUE(top(second) != top(first)) << "the sky moves on its own";

    // The mouth's left end, at x 496 of the stage, softens into the face when it is blurred.
    const auto edge = [] { return PixelOf(ScreenCapture::Read(), 498, 488); };
    EXPECT_EQ(edge(), lips);
    const auto alice = Story::Runtime::Get<Story::CharacterManager>().Find("alice");
    StartTask(static_cast<Corvane::Storlit::Live2DCharacter*>(alice)->Blur(
        1, 0, Story::CancellationToken::None()));
    Step();
    const Pixel blurred = edge();
    EXPECT_GT(blurred[1], 60) << "part skin";
    EXPECT_LT(blurred[1], 230) << "part mouth";
}

TEST_F(StoryActorsTest, ASkeletonBackgroundIsFittedAsTheBackgroundsConfigurationAsks) {
    backgrounds->pixelsPerUnit = 20;
    using Match = Story::BackgroundsConfiguration::Match;
    // The sky's canvas is 320 x 400 pixels at 20 pixels a unit.
    for (auto [mode, size] : {std::pair{Match::Cover, Vector2{1920, 2400}},
                              {Match::Width, Vector2{1920, 2400}},
                              {Match::Height, Vector2{864, 1080}},
                              {Match::None, Vector2{320, 400}}}) {
        backgrounds->matchMode = mode;
        const auto sky = Get<Corvane::Storlit::SpineBackground>(
            Story::Runtime::Get<Story::BackgroundManager>(), "sky");
        ASSERT_TRUE(sky);
        Step();
        EXPECT_EQ(sky->Renderer()->Layout().SizeDelta(), size) << int(mode);
        Story::Runtime::Get<Story::BackgroundManager>().RemoveActor("sky");
        Step();
    }
}

}  // namespace
}  // namespace Testing
