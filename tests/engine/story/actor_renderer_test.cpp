/*
 * Draws an actor's texture through the UI and compares pixels with a blend computed separately on
 * the CPU. The fixture lays a plain background over a small screen, Add puts a stretched actor and
 * its renderer above it, and Over computes the colour that a texel should leave. The test runs a
 * table of tints, a mirrored picture and a premultiplied texture through the same steps, and
 * removes each actor before the next case.
 */
#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/capture.h"
#include "engine/render/texture.h"
#include "engine/story/actor.h"
#include "engine/story/actor_renderer.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "story_test.h"

namespace {

using namespace Engine;
using namespace Engine::Story;
using Pixel = std::array<int, 4>;

constexpr int width = 64, height = 32;

/// An actor that only stands on the stage, for a renderer to hang from.
class Stand final : public Actor {
public:
    // With nothing to show, the three changes end without waiting.
    Task ChangeAppearance(std::string, float, CancellationToken) override { co_return; }
    Task ChangeVisibility(bool, float, CancellationToken) override { co_return; }
    Task ChangeTint(Color, float, CancellationToken) override { co_return; }
};

// With the anchors on the parent's corners, a size delta of zero makes the rectangle exactly as
// large as the parent.
void Stretch(RectLayout& layout) {
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({1, 1});
    layout.SetSizeDelta({0, 0});
}

/// The UI alone on a 64 × 32 screen, over a full-screen image of `background`.
class ActorRendererTest : public Testing::StoryTest {
protected:
    // In bytes this is 0, 102, 204: three different values, so a swap of channels would show.
    static constexpr Color background{0, 0.4f, 0.8f, 1};

    ActorRendererTest() {
        // The screen and the UI input get the same size before the canvas is made. The background
        // is the canvas's first child, so that actors added later lie over it.
        Screen::SetSize(width, height);
        UiInput::Manual().screenSize = {width, height};
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const Ref<Image> back = SceneObject::Create("Back", canvas.Get())->AddComponent<Image>();
        Stretch(back->Layout());
        back->SetColor(background);
    }

    /// An actor filling the screen, whose renderer stands on the middle of its bottom edge.
    Ref<ActorRenderer> Add(bool premultipliedAlpha) const {
        const Ref<SceneObject> object = SceneObject::Create("Stand", canvas.Get());
        Stretch(*object->AddComponent<RectLayout>());
        return ActorRenderer::Create(*object->AddComponent<Stand>(), premultipliedAlpha);
    }

    /// `texel`, of straight alpha, tinted and blended over the background as premultiplied colour.
    static Pixel Over(Color texel, Color tint) {
        // Opaque orange (1, 0.5, 0) at a tint alpha of 0.5 gives red 0.5 * 255, rounded to 128,
        // green (0.25 + 0.2) * 255, rounded to 115, and blue 0.4 * 255 = 102. The result's own
        // alpha is 255 because the background is opaque.
        const float alpha = texel.a * tint.a;
        const auto channel = [&](float shown, float tinted, float behind) {
            return int(std::lround((shown * tinted * alpha + behind * (1 - alpha)) * 255));
        };
        return {channel(texel.r, tint.r, background.r), channel(texel.g, tint.g, background.g),
                channel(texel.b, tint.b, background.b), 255};
    }

    Ref<SceneObject> canvas;
};

TEST_F(ActorRendererTest, TheTintedTextureBlendsOverTheStageAsPremultipliedColour) {
    // 16 × 16 pixels of orange, opaque on the left half and half transparent on the right.
    const Color opaque{1, 0.5f, 0, 1}, seeThrough = opaque.WithAlpha(0.5f);
    const auto texture = [](Color left, Color right) {
        const Ref<Texture> made = Texture::Create(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) made->SetPixel(x, y, x < 8 ? left : right);
        }
        made->Apply();
        return made;
    };
    const Ref<Texture> straight = texture(opaque, seeThrough);
    // The same picture with colour already multiplied by alpha: (1, 0.5, 0) at 0.5 becomes (0.5,
    // 0.25, 0). The opaque half is the same in both forms, so one set of expected colours serves
    // both textures.
    const Ref<Texture> premultiplied = texture(opaque, {0.5f, 0.25f, 0, 0.5f});

    const struct {
        const char* name;
        Color tint;
        bool mirrored = false, premultiplied = false;
    } cases[] = {
        {"plain", Color::White()},
        {"tinted", {0.5f, 1, 0.5f, 1}},
        {"half alpha", {1, 1, 1, 0.5f}},
        {"tinted at half alpha", {0.5f, 1, 0.5f, 0.5f}},
        {"mirrored", Color::White(), true},
        {"a premultiplied texture", Color::White(), false, true},
    };
    for (const auto& c : cases) {
        const Ref<ActorRenderer> renderer = Add(c.premultiplied);
        renderer->SetMainTexture(c.premultiplied ? premultiplied : straight);
        renderer->SetColor(c.tint);
        if (c.mirrored) {
            // Two opposite looks turn the picture round, so the expected colours of the left and
            // right halves change places below.
            renderer->SetLookDirection(CharacterActor::Look::Left, CharacterActor::Look::Right);
        }
        Step();
        // The quad covers x 24 to 40 and y 0 to 16 of the screen.
        const Bitmap screen = ScreenCapture::Read();
        const auto at = [&](int x, int y) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(screen.pixels.data()) +
                            (std::size_t(y) * screen.width + x) * 4;
            return Pixel{p[0], p[1], p[2], p[3]};
        };
        // The third colour comes from a texel of alpha 0, which leaves the background as it was
        // whatever the tint.
        const Pixel expected[] = {c.mirrored ? Over(seeThrough, c.tint) : Over(opaque, c.tint),
                                  c.mirrored ? Over(opaque, c.tint) : Over(seeThrough, c.tint),
                                  Over(Color::Clear(), c.tint)};
        // The first two points lie in the middle of each 8-pixel half, away from the seam at x =
        // 32, where filtering could mix the colours. The third is 8 pixels above the quad.
        const Pixel drawn[] = {at(28, 8), at(36, 8), at(32, 24)};
        const char* const where[] = {"left", "right", "stage above"};
        for (int i = 0; i < 3; ++i) {
            for (int channel = 0; channel < 4; ++channel) {
                // Two steps of 255 leave room for rounding in the 8-bit texture and screen.
                EXPECT_NEAR(drawn[i][channel], expected[i][channel], 2)
                    << c.name << ": the " << where[i] << ", channel " << channel;
            }
        }
        // The parent is the actor's object, so the renderer goes with it and the next case finds
        // only the background.
        renderer->Owner().Parent()->Destroy();
        Step();
    }
}

}  // namespace
