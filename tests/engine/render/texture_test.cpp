/*
 * Takes textures through encoding and decoding, screen capture, the pool of temporaries and
 * loading from a bundle, and checks that bad input is refused with a telling message. The pool
 * frees what has been idle for some frames, so its counts depend on how often Step has run. Bundle
 * assets are asked for by bare file name and type, so one name can stand for a texture and a
 * sprite, or for a shader and a material.
 */
#include "engine/assets/bundle.h"
#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/render/draw.h"
#include "engine/render/render_target.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

class TextureTest : public RenderTest {};

TEST_F(TextureTest, PngKeepsEveryPixelAndJpegComesClose) {
    const Ref<Texture> original = Quadrants(8);
    // These values are whole steps of 8-bit channels (0.2 × 255 = 51), and the alpha below 1 shows
    // that PNG keeps it.
    original->SetPixel(1, 6, {0.2f, 0.4f, 0.6f, 0.8f});
    const std::string png = original->EncodeToPng();
    // A PNG starts with one byte that is not text, followed by these three letters.
    ASSERT_EQ(png.substr(1, 3), "PNG");
    const Ref<Texture> back = Texture::Decode(png);
    EXPECT_EQ(back->GetBitmap().pixels, original->GetBitmap().pixels);

    // JPEG smears a lone pixel; the quadrants themselves come back close.
    const Ref<Texture> quadrants = Quadrants(8);
    // Made from new quadrants without the lone pixel, whose error would spread to its neighbours.
    const Ref<Texture> jpeg = Texture::Decode(quadrants->EncodeToJpg(95));
    for (const auto& [x, y] :
         {std::pair(1, 1), std::pair(6, 1), std::pair(1, 6), std::pair(6, 6)}) {
        // Each of the four points lies inside another quadrant, away from the edges at 4 where
        // colours bleed.
        const Color want = quadrants->GetPixel(x, y), got = jpeg->GetPixel(x, y);
        EXPECT_NEAR(got.r, want.r, 0.1) << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 0.1) << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 0.1) << x << "," << y;
        EXPECT_EQ(got.a, 1) << "JPEG has no alpha";
    }
}

TEST_F(TextureTest, RefusesBadImagesBeforeTakingMemory) {
    std::string png = Quadrants(8)->EncodeToPng();
    std::string huge = png;
    // The width follows the 8-byte signature and the length and type of the first chunk, 4 bytes
    // each, hence offset 16; it is stored with the highest byte first.
    huge[16] = '\x00', huge[17] = '\x01', huge[18] = '\x86', huge[19] = '\xa0';  // 100000 wide
    // The explicit length is needed because the literal holds a zero byte, at which a plain
    // conversion to a string would stop.
    const std::string hugeJpeg("\xff\xd8\xff\xc0\x00\x11\x08\xea\x60\xea\x60\x03", 12);
    const struct {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"", "neither a PNG nor a JPEG"},
        {"GIF89a....", "neither a PNG nor a JPEG"},
        {png.substr(0, png.size() / 2), "cannot be decoded"},
        {huge, "100000 × 8 pixels"},
        {hugeJpeg, "60000 × 60000 pixels"},
        {std::string("\xff\xd8\xff\xe0\x00\x02", 6), "without a frame header"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(FailureOf([&] { Texture::Decode(each.bytes); }), testing::HasSubstr(each.error))
            << each.error;
    }
    const Ref<Texture> texture = Quadrants(8);
    // Unlike Decode, LoadImage works on an existing texture, so a failure must not touch the size
    // or pixels it already has.
    EXPECT_THAT(FailureOf([&] { texture->LoadImage("nothing"); }), testing::HasSubstr("neither"));
    EXPECT_EQ(texture->Width(), 8) << "a failed load changes nothing";
    EXPECT_THAT(FailureOf([] { Texture::Create(0, 4); }), testing::HasSubstr("0 × 4"));
    EXPECT_THAT(FailureOf([] { RenderTexture::Create(4, 9000); }), testing::HasSubstr("9000"));
    // A render texture is filled by drawing, so setting single pixels is refused.
    const Ref<RenderTexture> drawn = RenderTexture::Create(4, 4);
    EXPECT_THAT(FailureOf([&] { drawn->SetPixel(1, 1, Color::White()); }),
                testing::HasSubstr("cannot be written"));
}

TEST_F(TextureTest, CapturesTheScreenAndReadsOnlyWhatIsThere) {
    MakeCamera({0, 1, 0, 1});
    Step();
    EXPECT_EQ(PixelOf(ScreenCapture::AsTexture()->GetBitmap(), 5, 60), (Pixel{0, 255, 0, 255}));
    // The file is read only after another Step, since the capture is requested between frames.
    Lua("Engine.ScreenCapture.CaptureScreenshot(...)", temp / "shot.png");
    Step();
    const Ref<Texture> shot = Texture::Decode(Files::Read(temp / "shot.png"));
    EXPECT_EQ(shot->Width(), size);
    EXPECT_EQ(shot->GetPixel(3, 3), (Color{0, 1, 0, 1}));

    // After the screen shrinks, a read of the old size takes only what is left of it.
    Screen::SetSize(16, 8);
    Step();
    const Ref<Texture> into = Texture::Create(32, 32);
    // A null target means the screen, which ReadPixels then reads from.
    RenderTarget::Set(nullptr);
    // The area starts 4 pixels left of the screen, so screen pixel x lands at x + 4. The 16 × 8
    // screen therefore fills columns 4 to 19 and rows 0 to 7 of the texture.
    into->ReadPixels({-4, 0, 64, 64}, 0, 0);
    // (4, 0) and (19, 7) are opposite corners of the filled part. The three points after them lie
    // just outside it on the right, left and top, and keep the clear colour of a new texture.
    EXPECT_EQ(into->GetPixel(4, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(into->GetPixel(19, 7), (Color{0, 1, 0, 1}));
    EXPECT_EQ(into->GetPixel(20, 7), Color::Clear());
    EXPECT_EQ(into->GetPixel(3, 0), Color::Clear());
    EXPECT_EQ(into->GetPixel(4, 8), Color::Clear());
}

TEST_F(TextureTest, TemporariesAreReusedAndFreedWhenIdle) {
    Step();
    // Counted after a frame, so that textures the engine itself made by then are part of the
    // baseline.
    const std::size_t live = Texture::LiveCount();
    Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(*first);
    RenderTexture::ReleaseTemporary(*first);  // twice does nothing
    Ref<RenderTexture> again = RenderTexture::GetTemporary(8, 8);
    EXPECT_EQ(again, first);
    // This also shows that the second release did not enter the texture twice, or the pool would
    // hand out `first` again. The new one is never given back and stays taken to the end of the
    // test.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first) << "one that is taken is not shared";
    EXPECT_THAT(FailureOf([] { RenderTexture::ReleaseTemporary(*RenderTexture::Create(2, 2)); }),
                testing::HasSubstr("no temporary"));

    for (int frame = 0; frame < 100; ++frame) {
        // Released before the frame ends, so the next round can take the same texture again.
        RenderTexture::ReleaseTemporary(*RenderTexture::GetTemporary(16, 16));
        Step();
    }
    // The three are `first`, the unnamed 8 × 8 one, and the 16 × 16 one that served the 100
    // rounds.
    EXPECT_EQ(RenderTexture::TemporaryCount(), 3u) << "the loop reused one";
    RenderTexture::ReleaseTemporary(*again);
    // The variables are emptied because a reference held here would keep the texture alive and in
    // LiveCount after the pool lets it go.
    first = again = nullptr;
    // Five frames without use are enough for the pool to free the 16 × 16 texture and the released
    // 8 × 8 one.
    Step(5);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 1u) << "the one still taken stays";
    EXPECT_EQ(Texture::LiveCount(), live + 1);
}

TEST_F(TextureTest, BundlesCarryTexturesSpritesShadersAndMaterials) {
    const std::string flash = "#pragma name Effects/Flash\n#pass\n#pass\n";
    // The bundle opens although two of its files are broken; their errors come only when those
    // assets are loaded. In the material, "@" marks a reference to another asset of the bundle by
    // name.
    const Ref<Bundle> bundle = Bundle::FromBytes(
        BuildZip({{"ui/icon.png", Quadrants(4)->EncodeToPng()},
                  {"ui/icon.png.meta", R"({"Engine.Sprite": {"border": [1, 1, 1, 1]}})"},
                  {"bg.jpg", Quadrants(8)->EncodeToJpg()},
                  {"fx/flash.glsl", flash},
                  {"fx/flash.mat", R"({"shader": "@flash", "textures": {"_MainTex": "@icon"},
                                      "floats": {"_Radius": 2}, "keywords": ["GAMMA_CORRECTION"],
                                      "colors": {"_Color": [1, 0, 0, 1]}})"},
                  {"bad.png", "\x89PNG\r\n\x1a\n broken"},
                  {"bad.shader", "#pass a b\n"}}),
        "look.bundle");
    const Ref<Texture> icon = bundle->LoadAsset<Texture>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name, "icon");
    // (3, 3) is in the upper right quadrant, so white here shows that the image was not flipped on
    // the way.
    EXPECT_EQ(icon->GetPixel(3, 3), Color::White());
    const Ref<Sprite> sprite = bundle->LoadAsset<Sprite>("icon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, icon) << "the file's own texture";
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 4, 4}));
    // The border comes from the .meta entry beside the image, while the rect defaults to the whole
    // 4 × 4 texture.
    EXPECT_EQ(sprite->border, (Vector4{1, 1, 1, 1}));
    EXPECT_EQ(bundle->LoadAsset<Texture>("bg")->Width(), 8);

    const Ref<Material> material = bundle->LoadAsset<Material>("flash");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader, bundle->LoadAsset<Shader>("flash"));
    // One for each #pass line in the shader's text; neither pass has a name.
    EXPECT_EQ(material->PassCount(), 2);
    EXPECT_EQ(material->MainTexture(), icon);
    EXPECT_EQ(material->properties.GetFloat("_Radius"), 2);
    EXPECT_EQ(material->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(material->IsKeywordEnabled("GAMMA_CORRECTION"));
    EXPECT_EQ(Shader::Find("Effects/Flash"), material->shader);

    // Both broken files are called "bad", so the requested type decides which one is read and
    // which error comes out.
    EXPECT_THAT(FailureOf([&] { bundle->LoadAsset<Texture>("bad"); }),
                testing::HasSubstr("look.bundle/bad.png: a PNG without IHDR"));
    EXPECT_THAT(FailureOf([&] { bundle->LoadAsset<Shader>("bad"); }),
                testing::HasSubstr("bad.shader:1: a pass has at most one name"));
}

}  // namespace
}  // namespace Testing
