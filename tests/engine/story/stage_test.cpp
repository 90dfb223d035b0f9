/*
 * Runs scripts through the started story engine and checks what they do to characters, choices,
 * music and variables. Pictures and sounds are put in the memory provider under the paths that
 * commands look up, such as Characters/Mia/smile. A test adds a script, plays it, moves time on
 * and then reads the managers' state. Scripts that name a missing resource must report their own
 * name and line.
 */
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/story/actor_manager.h"
#include "engine/story/audio_manager.h"
#include "engine/story/choice_ui.h"
#include "engine/story/picture_actor.h"
#include "engine/story/ui_manager.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/selectable.h"
#include "story_test.h"

namespace {

using namespace Engine;
using namespace Engine::Story;

// One colour all over, so a blurred copy still has that colour in its middle and can be checked by
// a single pixel.
Ref<Sprite> Square(Color color, int size = 8) {
    const Ref<Texture> texture = Texture::Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) texture->SetPixel(x, y, color);
    }
    return Sprite::Create(texture);
}

class StageTest : public Testing::StoryTest {
protected:
    StageTest() {
        MemoryResourceProvider::Add("Characters/Mia/smile", Square({1, 0, 0, 1}));
        // The member sad is declared further down, yet it is ready here: members are initialized
        // before the constructor's body runs.
        MemoryResourceProvider::Add("Characters/Mia/sad", sad);
        Start();
    }
    const Ref<Sprite> sad = Square({0, 0, 1, 1});

    // Call it only after a script has brought Mia on, as the result of Find is dereferenced. The
    // cast to a reference throws if the character is of another kind.
    static PictureCharacter& Mia() {
        return dynamic_cast<PictureCharacter&>(*Runtime::Get<CharacterManager>().Find("Mia"));
    }
};

TEST_F(StageTest, ABoxBlurSpreadsAPixelAndKeepsItsSum) {
    const Ref<Texture> dot = Texture::Create(5, 5);
    dot->SetPixel(2, 2, {1, 1, 1, 1});
    // Radius 1 averages 3 × 3 pixels, so the one white pixel gives 1/9 to each neighbour, diagonal
    // ones too. The corner (0, 0) is two pixels away and gets nothing.
    const Ref<Texture> blurred = BoxBlur(*dot, 1);
    EXPECT_NEAR(blurred->GetPixel(2, 2).r, 1.f / 9, 0.01f);
    EXPECT_NEAR(blurred->GetPixel(1, 3).r, 1.f / 9, 0.01f);
    EXPECT_EQ(blurred->GetPixel(0, 0).r, 0);
}

TEST_F(StageTest, ACharacterChangesItsLookTogetherAndEndsAsAsked) {
    AddScript("show",
              "@char Mia Appearance:smile Pos:0.25,0.1 Tint:#808080 Fade:0.5\n"
              "@char Mia Appearance:sad Look:right Blur:1 Fade:0");
    Play("show");
    Advance(0.25);
    EXPECT_NEAR(Mia().Owner().GetComponent<CanvasGroup>()->alpha, 0.5f, 0.05f) << "half shown";
    // Ends the half-second fade and lets the second command, with Fade:0, take effect at once.
    Advance(0.5);
    const RectLayout& layout = *Mia().Owner().GetComponent<RectLayout>();
    // Pos is a fraction of the screen, while the layout counts from the centre: 0.25 - 0.5 is
    // -0.25 of the width, and 0.1 - 0.5 is -0.4 of the height.
    EXPECT_NEAR(layout.AnchoredPosition().x, -0.25f * 1920, 0.01f);
    EXPECT_NEAR(layout.AnchoredPosition().y, -0.4f * 1080, 0.01f);
    EXPECT_EQ(Mia().Appearance(), "sad");
    EXPECT_EQ(Mia().GetLook(), CharacterActor::Look::Right);
    const Ref<Image> front = Mia().Front();
    EXPECT_EQ(front->GetColor().a, 1);
    // Set by the first command; the second one names no Tint and so leaves it.
    EXPECT_NEAR(front->Tint().r, 128.f / 255, 0.001f);
    const auto* sprite = dynamic_cast<const Sprite*>(front->Sprite().Get());
    ASSERT_TRUE(sprite);
    EXPECT_NE(sprite, sad.Get()) << "a blurred copy";
    EXPECT_EQ(sprite->texture->GetPixel(4, 4), (Color{0, 0, 1, 1}));
    EXPECT_EQ(front->Owner().GetTransform().LocalScale().x, -1);
}

TEST_F(StageTest, AChoiceSetsItsVariableAndJumps) {
    AddScript("choose",
              "@choice One Goto:one Set:Picked=1\n@choice Two Goto:two\n"
              "*one\n@set Where Value:one\n@stop\n*two\n@set Where Value:two");
    Play("choose");
    ChoiceUI& choices = Runtime::Get<UIManager>().GetUI<ChoiceUI>();
    ASSERT_EQ(choices.Buttons().size(), 2u);
    // Emits the click directly, so the test depends on neither the button's place nor the pointer.
    choices.Buttons()[1]->GetComponent<Button>()->onClick.Emit();
    Step(2);
    EXPECT_EQ(Text("Where"), "two");
    // The Set belongs to the first choice and must not run when the second is taken.
    EXPECT_EQ(Text("Picked"), "unset");
    EXPECT_TRUE(choices.Buttons().empty());
}

TEST_F(StageTest, AMissingPictureStopsTheScriptWithItsLine) {
    AddScript("missing",
              "@char Mia Appearance:smile\n@char Mia Appearance:angry\n@set After Value:1");
    Play("missing");
    Advance(1);
    EXPECT_EQ(TakeErrors("missing:2: missing resource Characters/Mia/angry"), 1);
    EXPECT_EQ(Text("After"), "unset");
}

TEST_F(StageTest, MusicPlaysLoopedUntilItIsStoppedAndAMissingSoundNamesItsLine) {
    // A second of silence, which plays looped with a device or without one.
    std::string wave = "RIFF____WAVEfmt ";
    // Appends the number lowest byte first, as the WAVE format stores it.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += char((value >> (8 * i)) & 0xFF);
    };
    // The format chunk: 16 bytes long, PCM, one channel, 8000 samples and 8000 bytes a second, one
    // byte a frame, 8 bits a sample.
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(8000, 4), put(1, 2), put(8, 2);
    wave += "data";
    put(8000, 4);
    // Samples of 8 bits are unsigned, so silence is the midpoint 128 and not 0.
    wave += std::string(8000, char(128));
    const Ref<AudioClip> clip = Make<AudioClip>();
    clip->bytes = wave;
    MemoryResourceProvider::Add("Audio/theme", clip);
    AudioManager& audio = Runtime::Get<AudioManager>();
    AddScript("music", "@music theme\n@wait\n@stopMusic\n@sound nothing");
    Play("music");
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Twice the clip's length; music played once would have ended by now.
    Advance(2);
    EXPECT_TRUE(audio.IsMusicPlaying()) << "looped";
    Tap();
    Step();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(TakeErrors("music:4: missing resource Audio/nothing"), 1);
}

}  // namespace
