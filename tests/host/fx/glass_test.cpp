/*
 * Checks a breaking-glass effect in which pieces of a pane carry a picture of the screen. The
 * fixture sets up a perspective camera and a pane, and tests add flat pieces under it. Once the
 * glass component has run, the pieces show the captured picture through their own copies of the
 * material, tinted by settings they may share.
 */
#include "effect_test.h"
#include "engine/device/screen.h"
#include "host/fx/glass_break.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Corvane;

/// A perspective camera 10 units in front of a pane that faces it.
class GlassTest : public EffectTest {
protected:
    GlassTest() {
        const Ref<SceneObject> eye = SceneObject::Create("Camera");
        eye->GetTransform().SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        pane = SceneObject::Create("Pane");
        // The pieces lie in the pane's x-z plane, its z up the screen.
        pane->GetTransform().SetLocalRotation(Quaternion::Euler({-90, 0, 0}));
    }

    /// A piece covering x from `left` to `right` of the pane's square from -1 to 1, with the uvs
    /// of its place on the pane.
    Ref<SubGlassPiece> Piece(float left, float right) {
        const Ref<SceneObject> object = SceneObject::Create("Piece", pane.Get());
        const Ref<Mesh> mesh = Mesh::Create();
        mesh->SetVertices(
            std::vector<Vector3>{{left, 0, -1}, {right, 0, -1}, {right, 0, 1}, {left, 0, 1}});
        // Maps x from -1..1 to u from 0..1, so a piece from 0 to 1 gets u from 0.5 to 1 and shows
        // just the right half of the picture.
        mesh->SetUvs(
            {{(left + 1) / 2, 0}, {(right + 1) / 2, 0}, {(right + 1) / 2, 1}, {(left + 1) / 2, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        object->AddComponent<MeshFilter>()->mesh = mesh;
        object->AddComponent<MeshRenderer>();
        return object->AddComponent<SubGlassPiece>();
    }

    Ref<Camera> camera;
    Ref<SceneObject> pane;
};

TEST_F(GlassTest, ThePiecesCarryTheScreenAsItWasTheRightWayUp) {
    ASSERT_NEAR((pane->GetTransform().Rotation() * Vector3{0, 0, 1}).y, 1, 1e-5f);
    const Ref<SpriteRenderer> top = Rectangle({1, 0, 0, 1}, {0, 5}, 40, 10);  // red above
    // One unit behind the pane as the camera sees it, so that the pieces cover the red once they
    // are shown.
    top->GetTransform().SetLocalPosition({0, 5, 1});
    const Ref<SceneObject> testBG = SceneObject::Create("TestBG");
    Piece(-1, 0);
    const Ref<SubGlassPiece> dim = Piece(0, 1);
    const Ref<GlassBreakGlobalPms> shared = pane->AddComponent<GlassBreakGlobalPms>();
    shared->color = {0, 1, 0, 1};
    shared->zeroLight = 0.4f;
    dim->innerLight = 0;
    dim->glassBreakGlobalPms = shared;
    const Ref<GlassBreak> glass = pane->AddComponent<GlassBreak>();
    glass->camera = camera;
    glass->material = SampleMaterial("glass");
    glass->testBG = testBG;
    glass->isArtEdit = false;

    Step();
    EXPECT_FALSE(testBG->ActiveSelf());
    EXPECT_TRUE(dim->Owner().ActiveSelf()) << "shown again once the screen was taken";
    EXPECT_NE(dim->GetComponent<MeshRenderer>()->GetMaterial(), glass->material) << "a copy";
    // With its source hidden, red on the screen in the next frame can only come from the picture
    // the pieces took earlier.
    top->Owner().SetActive(false);
    Step();
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Rows count from the bottom: height - 6 is near the top, where the red was, and row 5 is the
    // blue background below it.
    EXPECT_EQ(ScreenPixel(10, height - 6), red) << "the top of the screen on top";
    EXPECT_EQ(ScreenPixel(10, 5), blue);
    const Pixel tinted = ScreenPixel(width - 10, height - 6);
    // The inner light of 0 falls back to the shared 0.4, leaving 0.4 of the red, 255 × 0.4 = 102,
    // and adding 0.6 of the green, 255 × 0.6 = 153.
    EXPECT_NEAR(tinted[0], 102, 1) << "mixed 0.6 of the way to the shared colour";
    EXPECT_NEAR(tinted[1], 153, 1);
}

TEST_F(GlassTest, ThePaneFillsTheViewAndWaitsWhileArtIsEdited) {
    Screen::SetSize(1920, 1080);
    const Ref<SceneObject> testBG = SceneObject::Create("TestBG");
    const Ref<SubGlassPiece> piece = Piece(-1, 1);
    const Ref<GlassBreak> glass = pane->AddComponent<GlassBreak>();
    glass->camera = camera;
    glass->material = SampleMaterial("glass");
    // Unlike the test above, this one leaves isArtEdit as created: the pane is still scaled, but
    // the background stays active and the pieces get no material.
    glass->testBG = testBG;
    Step();
    const Vector3 scale = pane->GetTransform().LocalScale();
    // Half the view's height at distance 10 is 10 × tan 30° = 5.7735, and half its width is that
    // times 1920 / 1080, or 10.264. Halves suffice because the pane's square runs from -1 to 1.
    EXPECT_NEAR(scale.x, 10.264f, 0.001f);
    EXPECT_EQ(scale.y, 1);
    EXPECT_NEAR(scale.z, 5.7735f, 0.0001f);
    EXPECT_TRUE(testBG->ActiveSelf());
    EXPECT_FALSE(piece->GetComponent<MeshRenderer>()->GetMaterial()) << "no copy made";

    SceneObject::Create("Blind")->AddComponent<GlassBreak>();
    Step();
    EXPECT_EQ(TakeErrors("Camera is missing"), 1);
}

TEST_F(GlassTest, EachPieceGetsItsOwnLight) {
    const Ref<GlassBreakGlobalPms> shared = pane->AddComponent<GlassBreakGlobalPms>();
    shared->zeroLight = 0.4f;
    struct Case {
        float innerLight;
        bool sharing;
        float min;
    };
    // The minimum is 1 minus the piece's light. A light of 0.25 is used as it is, giving 0.75; a
    // light of 0 takes the shared 0.4, giving 0.6, or stays 0 without shared settings, giving 1.
    for (Case c : {Case{0.25f, true, 0.75f}, {0, true, 0.6f}, {0, false, 1}}) {
        const Ref<SubGlassPiece> piece = Piece(-1, 1);
        piece->innerLight = c.innerLight;
        if (c.sharing) piece->glassBreakGlobalPms = shared;
        Step();
        const PropertySheet* block = piece->GetComponent<MeshRenderer>()->Block();
        ASSERT_TRUE(block);
        EXPECT_FLOAT_EQ(block->GetFloat("_min"), c.min) << c.innerLight << " " << c.sharing;
    }
}

}  // namespace
}  // namespace Testing
