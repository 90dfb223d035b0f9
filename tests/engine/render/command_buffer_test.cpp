/*
 * Records drawing into command buffers and checks what a later Execute leaves in textures and on
 * the screen. Recording only stores the commands: an unknown temporary name or a bad size is
 * reported when the buffer runs, whereas a property block is copied while recording. A
 * RenderTargetId without a name stands for the target that is active when the run starts, whether
 * a test set it or a camera is drawing to it. After a run, failed or not, that target is active
 * again.
 */
#include "engine/render/command_buffer.h"
#include "engine/render/draw.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_target.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

constexpr Pixel red{255, 0, 0, 255}, clear{0, 0, 0, 0};

class CommandBufferTest : public RenderTest {
protected:
    /// A square from (0, 0) to (1, 1).
    static Ref<Mesh> Square() {
        // The corners run round the square, and the two triangles share the diagonal from 0 to 2.
        const Ref<Mesh> mesh = Mesh::Create();
        mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
};

TEST_F(CommandBufferTest, DrawsARendererThatDoesNotDrawItselfIntoATexture) {
    MakeCamera({0, 0, 1, 1});
    // One texel at 0.125 pixels per unit is 8 units wide, so the sprite spans -4 to 4 on both
    // axes.
    const Ref<SpriteRenderer> sprite = MakeSprite(Solid({1, 0, 0, 1}), 0.125f);
    sprite->drawsItself = false;
    const Ref<RenderTexture> texture = RenderTexture::Create(20, 10, 24);
    const Ref<CommandBuffer> buffer = CommandBuffer::Create("Draw-Model");
    buffer->SetRenderTarget(texture);
    buffer->ClearRenderTarget(true, true, Color::Clear());
    // World units as pixels, with the greatest floats as near and far.
    buffer->SetProjectionMatrix(
        Graphics::Orthographic(-10, 10, -5, 5, -3.4028235e38f, 3.4028235e38f));
    buffer->DrawRenderer(sprite, &SpriteRenderer::DefaultMaterial());
    Step();
    buffer->Execute();
    const Bitmap drawn = texture->GetBitmap();
    // The view is 20 units wide on 20 pixels, so the world's origin falls on pixel (10, 5) and the
    // sprite covers x from 6 to 13; (1, 1) lies outside it.
    EXPECT_EQ(PixelOf(drawn, 10, 5), red);
    EXPECT_EQ(PixelOf(drawn, 1, 1), clear);
    EXPECT_EQ(ScreenPixel(32, 32), (Pixel{0, 0, 255, 255})) << "the camera leaves it out";

    // Cleared and recorded again, the buffer draws a mesh with a block copied when recorded.
    buffer->Clear();
    buffer->SetRenderTarget(texture);
    buffer->ClearRenderTarget(true, true, Color::Clear());
    // Unlike the first projection, this one has (0, 0) at the lower left corner, still with one
    // unit to a pixel.
    buffer->SetProjectionMatrix(Graphics::Orthographic(0, 20, 0, 10, -1, 1));
    const Ref<Material> unlit = Material::Create(Shader::Find("Engine/Unlit"));
    PropertySheet block;
    block.SetColor("_Color", {0, 1, 0, 1});
    // Scaled by 4 and moved by 2, the unit square covers 2 to 6 on both axes: (3, 3) is inside,
    // (7, 3) is beside it, and (10, 5), red after the first run, has to be clear again.
    buffer->DrawMesh(Square(), Matrix4::Compose({2, 2, 0}, {}, {4, 4, 1}), unlit, 0, -1, &block);
    block.SetColor("_Color", {1, 1, 1, 1});
    // The first recording held four commands too, so a Clear that kept them would give 8 here.
    EXPECT_EQ(buffer->CommandCount(), 4);
    buffer->Execute();
    const Bitmap again = texture->GetBitmap();
    EXPECT_EQ(PixelOf(again, 3, 3), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(PixelOf(again, 7, 3), clear);
    EXPECT_EQ(PixelOf(again, 10, 5), clear);
}

TEST_F(CommandBufferTest, CopiesThroughNamedTemporariesAndRestoresTheTarget) {
    const Ref<RenderTexture> source = RenderTexture::Create(8, 8);
    Graphics::Blit(Solid({1, 0, 0, 1}).Get(), source.Get());
    const Ref<RenderTexture> outside = RenderTexture::Create(4, 4);
    // Made active before the run, so that the unnamed RenderTargetId below means this texture and
    // the run has a target to restore.
    RenderTarget::Set(outside.Get());

    const Ref<CommandBuffer> buffer = CommandBuffer::Create("Blur");
    buffer->GetTemporary("Temp1", 4, 4);
    buffer->Blit(source, "Temp1");
    buffer->SetGlobalTexture("_Shot", "Temp1");
    buffer->Blit("Temp1", source);
    buffer->Blit(source, source);  // round a temporary
    buffer->Blit(source, RenderTargetId());
    buffer->Execute();
    EXPECT_EQ(RenderTarget::Active(), outside.Get());
    EXPECT_EQ(PixelOf(outside->GetBitmap(), 1, 1), red) << "the active target was the camera's";
    EXPECT_EQ(PixelOf(source->GetBitmap(), 7, 7), red);
    const Ref<Texture> shot = GlobalProperties::Sheet().GetTexture("_Shot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 4);
    // The pool hands out the very texture that _Shot still refers to, so a global property does
    // not keep a temporary taken.
    EXPECT_FALSE(RenderTexture::GetTemporary(4, 4) != shot) << "released when the run ended";

    const Ref<CommandBuffer> wrong = CommandBuffer::Create("Wrong");
    // Recording an unknown name succeeds; the failure comes from Execute.
    wrong->Blit("Missing", source);
    EXPECT_THAT(FailureOf([&] { wrong->Execute(); }),
                testing::HasSubstr("no temporary \"Missing\""));
    wrong->Clear();
    wrong->GetTemporary("Empty", 0, 540);
    EXPECT_THAT(FailureOf([&] { wrong->Execute(); }), testing::HasSubstr("0 × 540"));
    EXPECT_EQ(RenderTarget::Active(), outside.Get()) << "a failed run restores it too";
}

TEST_F(CommandBufferTest, EffectsRunAtTheCamerasEventsOnItsTarget) {
    const Ref<Camera> camera = MakeCamera({0, 0, 1, 1});
    camera->targetTexture = RenderTexture::Create(16, 16);
    // The shader swaps red and blue, so the camera's background (0, 0, 1, 1) comes out as red, (1,
    // 0, 0, 1).
    const Ref<Material> tint = Material::Create(Shader::Parse(
        "uniform sampler2D _MainTex;\n#ifdef VERTEX\nin vec3 a_position;\nin vec2 a_uv;\n"
        "out vec2 uv;\nvoid main() { uv = a_uv; gl_Position = vec4(a_position, 1.0); }\n#endif\n"
        "#ifdef FRAGMENT\nin vec2 uv;\nout vec4 c;\n"
        "void main() { c = texture(_MainTex, uv).bgra; }\n#endif\n",
        "swap.glsl"));
    const Ref<CommandBuffer> buffer = CommandBuffer::Create("Swap");
    buffer->GetTemporary("_Temp", 16, 16);
    // The copy is needed because the second blit writes to the target that it would otherwise have
    // to read.
    buffer->Blit(RenderTargetId(), "_Temp");
    buffer->Blit("_Temp", RenderTargetId(), tint);
    int seen = 0;
    // The handler holds locals by reference, so the frame has to run before the test returns.
    Pipeline::On(CameraEvent::AfterRendering).Add(*camera, [&](Camera& each) {
        ++seen;
        EXPECT_EQ(&each, camera.Get());
        // A camera that is being drawn refuses a nested Render instead of starting over.
        EXPECT_THAT(FailureOf([&] { each.Render(); }), testing::HasSubstr("drawing already"));
        buffer->Execute();
    });
    Step();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(PixelOf(camera->targetTexture->GetBitmap(), 8, 8), red);
}

}  // namespace
}  // namespace Testing
