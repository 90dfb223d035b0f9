#include "engine/render/command_buffer.h"
#include "engine/render/draw.h"
#include "engine/render/render_target.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

/// Pass 0 draws _Color, pass 1 draws _Other; the keyword BLUE turns pass 0 blue.
constexpr std::string_view passes = R"(
#pragma name Test/Passes
#pragma keywords BLUE
uniform vec4 _Color;
uniform vec4 _Other;
#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); }
#endif
#pass First
#ifdef FRAGMENT
out vec4 colour;
void main() {
#ifdef BLUE
    colour = vec4(0.0, 0.0, 1.0, 1.0);
#else
    colour = _Color;
#endif
}
#endif
#pass Second
#pragma blend additive
#ifdef FRAGMENT
out vec4 colour;
void main() { colour = _Other; }
#endif
)";

class MaterialTest : public RenderTest {
protected:
    /// The centre of `target` after a blit through `pass` of `material`.
    static Pixel Through(Material& material, int pass) {
        // A new target for each call keeps the additive pass from adding to an earlier result.
        const Ref<RenderTexture> target = RenderTexture::Create(4, 4);
        Graphics::Blit(nullptr, target.Get(), &material, pass);
        return PixelOf(target->GetBitmap(), 2, 2);
    }
};

TEST_F(MaterialTest, DrawsEachNumberedPassWithItsOwnState) {
    const Ref<Material> material = Material::Create(Shader::Parse(passes, "passes.glsl"));
    ASSERT_EQ(material->PassCount(), 2);
    EXPECT_EQ(material->shader->GetPass(1).name, "Second");
    EXPECT_EQ(material->shader->GetPass(1).blend, BlendMode::Additive);
    // The form without a name sets _Color, the value that pass 0 draws.
    material->SetColor({1, 0, 0, 1});
    material->SetColor("_Other", {0, 1, 0, 1});
    EXPECT_EQ(Through(*material, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Through(*material, 1), (Pixel{0, 255, 0, 255}));

    // Every pass in order: the second adds to the first.
    const Ref<RenderTexture> target = RenderTexture::Create(4, 4);
    // A pass of -1 draws both passes: (255, 0, 0) and (0, 255, 0) add up to yellow.
    Graphics::Blit(nullptr, target.Get(), material.Get(), -1);
    EXPECT_EQ(PixelOf(target->GetBitmap(), 1, 1), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(Shader::Find("Test/Passes"), material->shader);
}

TEST_F(MaterialTest, TakesValuesFromTheDrawThenTheMaterialThenTheGlobals) {
    const Ref<Material> material = Material::Create(Shader::Parse(passes, "passes.glsl"));
    // The material has no _Other of its own yet, so the draw falls back to this blue until the
    // material sets red.
    GlobalProperties::Sheet().SetColor("_Other", {0, 0, 1, 1});
    EXPECT_EQ(Through(*material, 1), (Pixel{0, 0, 255, 255}));
    material->SetColor("_Other", {1, 0, 0, 1});
    EXPECT_EQ(Through(*material, 1), (Pixel{255, 0, 0, 255}));

    MakeCamera(Color::Black());
    const Ref<SpriteRenderer> sprite = MakeSprite(Solid(Color::White()), 0.125f);
    // A copy, because tinting the default material itself would change it for whatever else draws
    // with it.
    const Ref<Material> tinted = Material::Copy(SpriteRenderer::DefaultMaterial());
    tinted->SetColor({0, 1, 0, 1});
    sprite->SetMaterial(tinted);
    const Ref<PropertyBlock> block = Make<PropertyBlock>();
    // Magenta from the block has to win over the material's green. The white texture lets either
    // colour through unchanged.
    block->sheet.SetColor("_Color", {1, 0, 1, 1});
    sprite->SetPropertyBlock(block.Get());
    block->Clear();  // the renderer keeps its own copy
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), (Pixel{255, 0, 255, 255}));
    // Without a block, the material's own green counts again.
    sprite->SetPropertyBlock(nullptr);
    Step();
    EXPECT_EQ(ScreenPixel(32, 32), (Pixel{0, 255, 0, 255}));
}

TEST_F(MaterialTest, AClipKeepsDrawsInsideItButNotClears) {
    const Ref<Material> material = Material::Create(Shader::Parse(passes, "passes.glsl"));
    material->SetColor({1, 0, 0, 1});
    const Ref<RenderTexture> target = RenderTexture::Create(8, 8);
    // Clear takes no target argument, so the texture has to be made active first.
    RenderTarget::Set(target.Get());
    // The clip belongs to Graphics and not to the target, so it stays in force until it is reset
    // below; left set, it would cut later draws as well.
    Graphics::SetClip(Rect{2, 2, 4, 4});
    Graphics::Clear(false, true, {0, 0, 1, 1});
    Graphics::Blit(nullptr, target.Get(), material.Get(), 0);
    Graphics::SetClip(std::nullopt);
    const Bitmap drawn = target->GetBitmap();
    // (3, 3) lies inside the clip and takes the red of the blit. (6, 6) and (1, 1) lie outside it
    // and show the blue of the clear, which was issued under the same clip.
    EXPECT_EQ(PixelOf(drawn, 3, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(drawn, 6, 6), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(drawn, 1, 1), (Pixel{0, 0, 255, 255}));
}

TEST_F(MaterialTest, KeywordsOfTheMaterialOrTheGlobalsPickAVariant) {
    const Ref<Material> material = Material::Create(Shader::Parse(passes, "passes.glsl"));
    material->SetColor({1, 0, 0, 1});
    material->EnableKeyword("BLUE");
    EXPECT_EQ(Through(*material, 0), (Pixel{0, 0, 255, 255}));
    material->DisableKeyword("BLUE");
    EXPECT_EQ(Through(*material, 0), (Pixel{255, 0, 0, 255}));
    // The material's own BLUE is off by now, so the global keyword alone picks the blue variant.
    GlobalProperties::EnableKeyword("BLUE");
    EXPECT_EQ(Through(*material, 0), (Pixel{0, 0, 255, 255}));
    material->EnableKeyword("UNDECLARED");
    // BLUE is the only declared keyword and has the lowest bit, which gives 1. The bit is there
    // because of the global keyword, and UNDECLARED adds none.
    EXPECT_EQ(material->KeywordMask(), 1u);
}

TEST_F(MaterialTest, ABadShaderNamesItsFileAndDrawsNothing) {
    EXPECT_THAT(FailureOf([] { Shader::Parse("#pass\n#pragma blend sideways\n", "bad.glsl"); }),
                testing::HasSubstr("bad.glsl:2: unknown setting \"sideways\""));
    EXPECT_THAT(FailureOf([] { Shader::Parse("#pragma colour red\n", "bad.glsl"); }),
                testing::HasSubstr("bad.glsl:1: unknown pragma \"colour\""));

    // This text parses although a name in it is undefined, because parsing does not check the
    // GLSL; Compile reports it.
    const Ref<Material> broken = Material::Create(
        Shader::Parse("#ifdef VERTEX\nvoid main() { gl_Position = vec4(0.0); }\n#endif\n"
                      "#ifdef FRAGMENT\nout vec4 c;\nvoid main() { c = undefinedThing; }\n#endif\n",
                      "broken.glsl"));
    EXPECT_THAT(FailureOf([&] { broken->shader->Compile(); }),
                testing::HasSubstr("shader broken.glsl pass 0"));
    const Ref<RenderTexture> target = RenderTexture::Create(2, 2);
    // Drawing with a shader that does not compile throws nothing here. The first blit logs the
    // error and the second stays silent.
    Graphics::Blit(nullptr, target.Get(), broken.Get(), 0);
    Graphics::Blit(nullptr, target.Get(), broken.Get(), 0);
    EXPECT_EQ(TakeErrors("broken.glsl"), 1) << "logged once, however often it is drawn";
}

TEST_F(MaterialTest, MeshRenderersDrawASubMeshForEachMaterial) {
    MakeCamera(Color::Black());
    const Ref<SceneObject> object = SceneObject::Create("Mesh");
    const Ref<Mesh> mesh = Mesh::Create();
    // Vertices 0 to 3 form the lower left quarter of the 64 × 64 view and 4 to 7 the upper right
    // one. The centre appears twice, once for each quad.
    mesh->SetVertices(std::vector<Vector3>{{-32, -32, 0},
                                           {0, -32, 0},
                                           {0, 0, 0},
                                           {-32, 0, 0},
                                           {0, 0, 0},
                                           {32, 0, 0},
                                           {32, 32, 0},
                                           {0, 32, 0}});
    // The quads go into sub-meshes 1 and 2; sub-mesh 0 gets no triangles.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 1);
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 2);
    // Eight vertices allow the indices 0 to 7. The refused calls must leave the mesh as it is,
    // since it is drawn below.
    EXPECT_THAT(FailureOf([&] { mesh->SetTriangles({0, 1, 8}); }), testing::HasSubstr("index 8"));
    EXPECT_THAT(FailureOf([&] { mesh->SetUvs(std::vector<Vector2>(9)); }),
                testing::HasSubstr("no 9 uvs for its 8 vertices"));
    EXPECT_THAT(FailureOf([&] { mesh->SetColors(std::vector<Color>(9)); }),
                testing::HasSubstr("no 9 colours"));
    // Materials are paired with sub-meshes from this one on: the first material draws sub-mesh 1,
    // the second sub-mesh 2. Adding the renderer also provides the MeshFilter that the next line
    // fetches, so it has to come first.
    object->AddComponent<MeshRenderer>()->firstSubMesh = 1;
    object->GetComponent<MeshFilter>()->mesh = mesh;
    const Ref<Shader> unlit = Shader::Find("Engine/Unlit");
    Ref<Material> first = Material::Create(unlit), second = Material::Create(unlit);
    first->SetColor({1, 0, 0, 1});
    second->SetColor({0, 0, 1, 1});
    object->GetComponent<MeshRenderer>()->sharedMaterials = {first, second};
    Step();
    // World positions shift by 32 on the screen, so the quad from -32 to 0 covers the pixels 0 to
    // 31. (48, 16) lies in neither quad and shows the background.
    EXPECT_EQ(ScreenPixel(16, 16), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(ScreenPixel(48, 48), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(ScreenPixel(48, 16), (Pixel{0, 0, 0, 255}));

    object->GetTransform().SetLocalScale({0.5f, 2, 1});
    const Bounds bounds = object->GetComponent<MeshRenderer>()->WorldBounds();
    // The mesh reaches from -32 to 32, and the scale gives 32 × 0.5 = 16 and 32 × 2 = 64.
    EXPECT_EQ(bounds.min, (Vector3{-16, -64, 0}));
    EXPECT_EQ(bounds.max, (Vector3{16, 64, 0}));
}

}  // namespace
}  // namespace Testing
