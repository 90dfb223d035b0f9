/*
 * Draws the face puppet through Live2DDrawer and reads single pixels to see what the mouth, the
 * look and the sorting did. Tests change state on the controller, let time pass with Step or
 * Advance, and then draw; a change shows in the picture after the frames that carry it into the
 * model's parameters. Yellow pixels are the face, red ones the mouth, and transparent ones lie
 * outside both. The drawn texture is also handed to the renderer that stands for the actor.
 */
#include "actors_test.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "host/actors/live2d_drawer.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::Storlit::ActorDrawTarget;
using Corvane::Storlit::Live2DController;
using Corvane::Storlit::Live2DDrawable;
using Corvane::Storlit::Live2DDrawer;

/// The face with its controller and mouth, and a mesh renderer that stands for the actor's.
class Live2DTest : public ActorsTest {
protected:
    Live2DTest() {
        const Ref<SceneObject> object = SceneObject::Create("alice");
        model = object->AddComponent<PuppetModel>();
        model->SetData(LoadFace());
        object->AddComponent<PuppetMouthController>();
        controller = object->AddComponent<Live2DController>();
        const Ref<SceneObject> actor = SceneObject::Create("Actor");
        // The actor stands 100 units away from the model, yet the pixel checks expect the face
        // centred: the picture must not depend on where the actor is.
        actor->GetTransform().SetPosition({100, 0, 0});
        renderer = actor->AddComponent<MeshRenderer>();
        renderer->SetMaterial(Material::Create(Shader::Find("Engine/Sprite")));
    }

    /// Runs a frame and draws the model at 2 pixels a unit: the texture is 32 × 32, with the
    /// face's centre at (16, 16) and the closed mouth on rows 10 and 11.
    Bitmap Draw(Live2DDrawer& drawer) {
        Step();
        drawer.DrawTo(*renderer, 2);
        return drawer.Texture()->GetBitmap();
    }

    Ref<PuppetModel> model;
    Ref<Live2DController> controller;
    Ref<MeshRenderer> renderer;
};

TEST_F(Live2DTest, TheMouthMovesOnlyWhileTheCharacterSpeaks) {
    Live2DDrawer drawer(*controller);
    EXPECT_EQ(drawer.Canvas().size, (Vector2{16, 16})) << "the bounds of the drawables";
    // Half of the canvas height of 16, which puts the lower edge of the face at the parent's
    // origin.
    EXPECT_EQ(model->GetTransform().LocalPosition(), (Vector3{0, 8, 0})) << "raised by half";
    // Draws the given number of frames and counts those in which the mouth is open.
    const auto framesOpen = [&](int frames) {
        int open = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Bitmap drawn = Draw(drawer);
            // Row 10 belongs to the closed mouth too, so it must be red in every frame.
            EXPECT_EQ(PixelOf(drawn, 16, 10), lips);
            // With the centre at row 16 and 2 pixels a unit, row 8 covers y from -4 to -3.5. That
            // is below the closed mouth's edge at -3, so red here means that it has opened.
            open += PixelOf(drawn, 16, 8) == lips;
        }
        return open;
    };
    EXPECT_EQ(framesOpen(30), 0);
    controller->SetIsSpeaking(true);
    const int open = framesOpen(30);
    // Two bounds are needed: a mouth stuck shut would count 0 and one stuck open 30.
    EXPECT_GT(open, 5) << "it opens";
    EXPECT_LT(open, 25) << "and closes again";
    EXPECT_LE(model->GetParameter("ParamMouthOpenY"), 0.65f);
    controller->SetIsSpeaking(false);
    // None of the ten frames may show it open, so the mouth must shut in the first frame after
    // speech ends.
    EXPECT_EQ(framesOpen(10), 0);
    EXPECT_EQ(model->GetParameter("ParamMouthOpenY"), 0);
}

TEST_F(Live2DTest, TheLookTurnsToEachSide) {
    Live2DDrawer drawer(*controller);
    EXPECT_EQ(PixelOf(Draw(drawer), 2, 20), skin);
    controller->SetLookDirection(2);
    // Direction 2 puts the target 10 units to the right of the model; 1 is the left and 0 straight
    // ahead.
    EXPECT_EQ(controller->LookTarget()->Position(),
              (model->GetTransform().Position() + Vector3{10, 0, 0}));
    // The turn takes time, so the look is given a second to settle before the picture is judged.
    Advance(1);
    const Bitmap right = Draw(drawer);
    // Column 2 has its middle at (2.5 - 16) / 2 = -6.75, and the face begins at -8. It is empty
    // once the face has moved right by more than 1.25 units.
    EXPECT_EQ(PixelOf(right, 2, 20), none) << "the face has turned right";
    EXPECT_EQ(PixelOf(right, 30, 20), skin);
    controller->SetLookDirection(1);
    Advance(1);
    const Bitmap left = Draw(drawer);
    EXPECT_EQ(PixelOf(left, 2, 20), skin);
    EXPECT_EQ(PixelOf(left, 30, 20), none);
    controller->SetLookDirection(0);
    Advance(1);
    EXPECT_NEAR(model->GetParameter("ParamAngleX"), 0, 0.1f);

    // With the look no longer controlled, a new direction must leave the target where it was,
    // straight ahead.
    controller->controlLook = false;
    controller->SetLookDirection(2);
    Advance(1);
    EXPECT_NEAR(model->GetParameter("ParamAngleX"), 0, 0.1f) << "the target stays";
}

TEST_F(Live2DTest, AnAppearanceIsAnAnimatorTrigger) {
    const Ref<AnimationClip> smile = Make<AnimationClip>();
    // A single key at time 0 with the value 1 holds the mouth fully open while the clip plays.
    smile->curves.push_back({"", "Engine.PuppetModel", "ParamMouthOpenY", -1, {{0, 1}}});
    const Ref<AnimatorController> states = Make<AnimatorController>();
    states->states = {{"idle", Make<AnimationClip>()}, {"smile", smile}};
    states->transitions = {{"", "smile", "smile"}};
    model->Owner().GetComponent<Animator>()->controller = states;
    // A controller in charge of the mouth holds it at 0 while the character is silent, which would
    // hide the clip's value.
    controller->controlMouth = false;
    controller->SetAppearance("smile");
    Step(2);
    EXPECT_EQ(model->GetParameter("ParamMouthOpenY"), 1);
}

TEST_F(Live2DTest, TheTextureFollowsTheCanvasAndKeepsItsSizeWhenTheRendererScales) {
    // Halves round to the even neighbour: 512.5 gives 512 and 300.5 gives 300, but 513.5 gives
    // 514. 1.4 simply rounds down to 1.
    for (auto [dimensions, size] : {std::pair{Vector2{512.5f, 300.5f}, std::pair{512, 300}},
                                    {Vector2{513.5f, 1.4f}, std::pair{514, 1}}}) {
        EXPECT_EQ(ActorDrawTarget::TextureSize(dimensions), size) << dimensions.x;
    }
    Live2DDrawer drawer(*controller);
    EXPECT_EQ(drawer.Name(), "Storlit-DrawLive2D-alice");
    EXPECT_EQ(drawer.Drawables().size(), 2u);
    EXPECT_FALSE(drawer.Drawables()[0].MeshRenderer()->drawsItself) << "only the drawer draws it";
    EXPECT_EQ(drawer.Drawables()[0], Live2DDrawable(model->Renderers()[0]));
    EXPECT_FALSE(drawer.Drawables()[0] == drawer.Drawables()[1]);
    Draw(drawer);
    const Ref<RenderTexture> texture = drawer.Texture();
    EXPECT_EQ(texture->Width(), 32);
    PropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.sheet.GetTexture("_MainTex"), texture) << "the actor shows it";

    // Twice the width on the same 32 columns leaves 1 pixel a unit across. Column 2 is then at
    // -13.5, outside the face, which reaches from -8 to 8.
    renderer->GetTransform().SetLocalScale({2, 1, 1});
    // With the mouth's renderer off, its pixel must show the face behind it, so the drawer has to
    // heed the flag at each draw.
    model->Renderers()[1]->GetMeshRenderer()->SetEnabled(false);
    const Bitmap wider = Draw(drawer);
    EXPECT_EQ(drawer.Texture(), texture) << "the same texture";
    EXPECT_EQ(PixelOf(wider, 2, 20), none) << "a wider area, cleared";
    EXPECT_EQ(PixelOf(wider, 16, 10), skin) << "the mouth is not drawn";
    drawer.Dispose();
    EXPECT_FALSE(drawer.Texture());

    // No texture may be made for an empty area, whatever the scale.
    Live2DDrawer empty(*controller, Corvane::Storlit::CanvasArea{{0, 0}, {0, 0}});
    Step();
    empty.DrawTo(*renderer, 100);
    EXPECT_FALSE(empty.Texture()) << "a canvas of size 0 draws nothing";
}

TEST_F(Live2DTest, TheDrawerKeepsTheMouthOverTheFaceInEverySortingMode) {
    // The render controller turns the depths around for the front-to-back modes and leaves them
    // equal for the modes by order; the drawer's own sort by depth must agree with both.
    Live2DDrawer drawer(*controller);
    const Ref<PuppetRenderController> sorting = controller->RenderController();
    using M = PuppetSortingMode;
    for (const M mode :
         {M::BackToFrontZ, M::FrontToBackZ, M::BackToFrontOrder, M::FrontToBackOrder}) {
        sorting->sortingMode = mode;
        // Both parts cover this pixel, so its colour tells which was drawn last.
        EXPECT_EQ(PixelOf(Draw(drawer), 16, 10), lips) << "mode " << int(mode);
    }
}

}  // namespace
}  // namespace Testing
