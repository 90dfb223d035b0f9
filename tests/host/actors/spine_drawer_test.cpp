/*
 * Checks how a skeleton is drawn into a texture, and which changes to the scene may alter that
 * picture. The fixture builds the model, its canvas and a separate mesh renderer by hand, without
 * the story engine's actors. A test makes a drawer on the controller, steps the engine, draws at 2
 * pixels a unit and compares the pixels read back, so the order of step and draw decides which
 * pose is seen.
 */
#include "host/actors/spine_drawer.h"
#include "actors_test.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/story/render_canvas.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::Storlit::SpineController;
using Corvane::Storlit::SpineDrawer;

/// The hero under an actor's object, on a canvas of 16 × 20 units that covers it, and a mesh
/// renderer that stands for the actor's.
class SpineDrawerTest : public ActorsTest {
protected:
    SpineDrawerTest() {
        actor = SceneObject::Create("Actor");
        const Ref<SceneObject> object = SceneObject::Create("hero", actor.Get());
        hero = object->AddComponent<SkeletonAnimation>();
        hero->SetData(LoadHero());
        hero->State()->SetAnimation(0, "idle", true);
        const Ref<Story::RenderCanvas> canvas = object->AddComponent<Story::RenderCanvas>();
        // The offset is the canvas's centre: x 4 ± 8 gives -4 to 12, and y 9 ± 10 gives -1 to 19.
        canvas->size = {16, 20};
        canvas->offset = {4, 9};
        controller = object->AddComponent<SpineController>();
        renderer = SceneObject::Create("Renderer")->AddComponent<MeshRenderer>();
        renderer->SetMaterial(Material::Create(Shader::Find("Engine/Sprite")));
    }

    // Steps before it draws, so that an animation set just before the call reaches the picture.
    // The texture is read without a check, so the canvas must hold at least one whole pixel.
    Bitmap Draw(SpineDrawer& drawer) {
        Step();
        drawer.DrawTo(*renderer, 2);
        return drawer.Texture()->GetBitmap();
    }
    static int Drawn(const Bitmap& image) {
        int count = 0;
        // Byte 3 is the alpha of the first pixel and each pixel takes 4 bytes, so this counts the
        // pixels that are not fully transparent.
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) count += image.pixels[i] != 0;
        return count;
    }

    Ref<SceneObject> actor;
    Ref<SkeletonAnimation> hero;
    Ref<SpineController> controller;
    Ref<MeshRenderer> renderer;
};

TEST_F(SpineDrawerTest, ItDrawsEachMaterialsSubMeshOnItsOwnAndRaisesTheModel) {
    SpineDrawer drawer(*controller);
    EXPECT_EQ(drawer.Name(), "Storlit-DrawSpine-hero");
    // Checked before any draw: the model already stands 10 units higher, half of the canvas's 20.
    EXPECT_EQ(hero->GetTransform().LocalPosition(), (Vector3{0, 10, 0}));
    EXPECT_FALSE(controller->GetMeshRenderer()->drawsItself);
    const Bitmap drawn = Draw(drawer);
    EXPECT_EQ(drawn.width, 32);
    EXPECT_EQ(drawn.height, 40);
    EXPECT_EQ(drawer.DrawnSubMeshes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(PixelOf(drawn, 28, 14), lips) << "the arm";
    EXPECT_EQ(PixelOf(drawn, 8, 24), (Pixel{0, 255, 0, 255})) << "the body";

    controller->GetRenderCanvas()->size = {0, 20};
    // DrawTo is called directly here because Draw would read the missing texture: 0 units × 2 is 0
    // pixels wide.
    SpineDrawer empty(*controller);
    Step();
    empty.DrawTo(*renderer, 2);
    EXPECT_FALSE(empty.Texture()) << "a canvas without a whole pixel draws nothing";
}

TEST_F(SpineDrawerTest, ADisabledMeshRendererFreezesThePictureAndScalingEnlargesTheModel) {
    SpineDrawer drawer(*controller);
    const Bitmap idle = Draw(drawer);
    controller->GetMeshRenderer()->SetEnabled(false);
    hero->State()->SetAnimation(0, "wave", true);
    // The new animation is set and the engine steps, yet the pixels must stay those of "idle"
    // until the renderer is enabled again.
    EXPECT_EQ(Draw(drawer).pixels, idle.pixels);
    controller->GetMeshRenderer()->SetEnabled(true);
    EXPECT_FALSE(Draw(drawer).pixels == idle.pixels) << "it draws again";

    hero->State()->SetAnimation(0, "idle", true);
    const int small = Drawn(Draw(drawer));
    actor->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    const Bitmap large = Draw(drawer);
    EXPECT_EQ(large.width, 32) << "the same canvas";
    // At 1.5 times the side a model covers about 1.5 × 1.5 = 2.25 times the pixels; the bound is
    // only 1.5 times, as the unchanged canvas can crop it.
    EXPECT_GT(Drawn(large), small * 3 / 2);
}

TEST_F(SpineDrawerTest, AStageScaledToTheScreenLeavesThePictureAsItIs) {
    SpineDrawer drawer(*controller);
    const Bitmap plain = Draw(drawer);
    // As an actor takes its model: the stage is scaled first, and the model joins the actor's
    // object keeping its scale in the world.
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    stage->GetTransform().SetLocalScale({0.75f, 0.75f, 1});
    // Detached first, so that the actor's new world scale of 0.75 does not reach the model. On
    // rejoining, its local scale becomes 1 / 0.75, about 1.33, and the picture must not grow by
    // that.
    hero->Owner().SetParent(nullptr, Keep::World);
    actor->SetParent(stage.Get(), Keep::Local);
    hero->Owner().SetParent(actor.Get(), Keep::World);
    EXPECT_EQ(Draw(drawer).pixels, plain.pixels);
}

}  // namespace
}  // namespace Testing
