/*
 * Tests the puppet model together with the components that sort, steer and ray-test its drawables,
 * mostly by the colour of single pixels. SpawnFace puts the model in the scene, a test changes a
 * parameter, a controller or the data, and At draws a frame before it reads a world position, so
 * each check sees the change just made. Parameters are also driven by an animator, a look target,
 * a mouth controller and Lua. The last test feeds broken files to the loader and checks the
 * message.
 */
#include <cstring>

#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/motion/animator.h"
#include "engine/scene/instantiate.h"
#include "puppet_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

using ModelTest = PuppetTest;

TEST_F(ModelTest, ParametersDeformTheDrawnMeshes) {
    const Ref<PuppetModel> model = SpawnFace();
    EXPECT_EQ(At(0, -2.5f), lips);
    EXPECT_EQ(At(0, -4.5f), skin) << "the mouth is closed";
    EXPECT_EQ(At(-7.5f, 0), skin);

    model->SetParameter("ParamMouthOpenY", 1);
    EXPECT_EQ(At(0, -4.5f), lips) << "its lower edge has come down";
    // Half way between the keyforms the mouth reaches below -3.5 but not as far as -5.5.
    model->SetParameter("ParamMouthOpenY", 0.5f);
    EXPECT_EQ(At(0, -3.5f), lips);
    EXPECT_EQ(At(0, -5.5f), skin) << "half way between the keyforms";

    // 90 is cut to 30, which shifts the face by 6: its edges go from -8 and 8 to -2 and 14, so
    // 13.5 is now skin and -7.5 is sky. The mouth is still half open, which the check at -3.5
    // relies on.
    model->SetParameter("ParamAngleX", 90);
    EXPECT_EQ(model->GetParameter("ParamAngleX"), 30) << "kept within its range";
    EXPECT_EQ(At(13.5f, 0), skin) << "the face has moved 6 units to the right";
    EXPECT_EQ(At(-7.5f, 0), sky);
    EXPECT_EQ(At(6, -3.5f), lips) << "and its mouth with it";

    EXPECT_THAT(FailureOf([&] { model->SetParameter("ParamNose", 1); }), HasSubstr("ParamNose"));
}

TEST_F(ModelTest, ACopyOfAModelDrawsItsOwnDrawablesOnce) {
    const Ref<PuppetModel> model = SpawnFace();
    // At -20 and 20 the two faces, 16 wide, stay apart and both fit on a screen that reaches from
    // -32 to 32.
    model->GetTransform().SetPosition({-20, 0, 0});
    const Ref<PuppetModel> copy = Instantiate(*model);
    copy->GetTransform().SetPosition({20, 0, 0});
    copy->SetParameter("ParamMouthOpenY", 1);
    EXPECT_EQ(At(20, -4.5f), lips) << "the copy is its own model";
    EXPECT_EQ(At(-20, -4.5f), skin);
    // The copy takes over the source's children too, so building its own drawables beside them
    // would give two of these.
    int drawables = 0;
    for (const SceneObject* child : copy->Owner().Children())
        drawables += child->name == "Drawables";
    EXPECT_EQ(drawables, 1);
    // The copied renderers must point to their new model, not to the one they were copied from.
    EXPECT_EQ(copy->Renderers()[0]->Model(), copy);
}

TEST_F(ModelTest, TheAnimatorDrivesParametersByTheirIds) {
    const Ref<PuppetModel> model = SpawnFace();
    const Ref<AnimationClip> talk = Make<AnimationClip>();
    talk->curves.push_back({"", "Engine.PuppetModel", "ParamMouthOpenY", -1, {{0, 0}, {1, 1}}});
    // No such parameter exists. The curve must not stop the one above from working.
    talk->curves.push_back({"", "Engine.PuppetModel", "ParamUnknown", -1, {{0, 0}, {1, 1}}});
    const Ref<AnimatorController> controller = Make<AnimatorController>();
    controller->states = {{"talk", talk}};
    model->Owner().AddComponent<Animator>()->controller = controller;
    // The tolerance of 0.02 is a little more than one frame, which adds 1/60.
    Advance(0.5);
    EXPECT_NEAR(model->GetParameter("ParamMouthOpenY"), 0.5f, 0.02f);
    Advance(1);
    EXPECT_EQ(At(0, -4.5f), lips);
}

TEST_F(ModelTest, SortingModesOrderTheDrawablesStably) {
    const Ref<PuppetModel> model = SpawnFace();
    const Ref<PuppetRenderController> controller =
        model->Owner().GetComponent<PuppetRenderController>();
    using M = PuppetSortingMode;
    // Lips mean that the mouth is drawn after the face, skin that the face covers it. Each
    // FrontToBack mode reverses its BackToFront partner.
    for (auto [mode, mouth] : {std::pair{M::BackToFrontZ, lips},
                               {M::FrontToBackZ, skin},
                               {M::BackToFrontOrder, lips},
                               {M::FrontToBackOrder, skin}}) {
        controller->sortingMode = mode;
        EXPECT_EQ(At(0, -2.5f), mouth) << "mode " << int(mode);
    }

    // Equal orders keep the order of the file in every frame.
    controller->sortingMode = M::BackToFrontOrder;
    controller->sortingOrder = 5;
    std::string file = Files::Read(std::string(TEST_FOLDER) + "/face.puppet");
    for (const char* order : {"\"order\": 0", "\"order\": 1"}) {
        // If the file no longer held this exact text, find would give npos and replace would throw
        // std::out_of_range, so the test cannot go on with an unchanged file.
        file.replace(file.find(order), std::strlen(order), "\"order\": 3");
    }
    // Holds the old data while SetData replaces it, as the parser's callback takes both textures
    // from here.
    const Ref<PuppetData> face = model->Data();
    model->SetData(PuppetData::Parse(
        file, [&](const std::string& name) { return face->textures[name == "@skin" ? 0 : 1]; }));
    // Both drawables now have order 3, so only a stable sort keeps the mouth on top in frame after
    // frame. The second renderer gets the controller's 5 plus its place, 1.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(At(0, -2.5f), lips);
        EXPECT_EQ(controller->Renderers()[1]->GetMeshRenderer()->sortingOrder, 6);
    }
}

TEST_F(ModelTest, TheLookControllerTurnsTheModelTowardsItsTarget) {
    const Ref<PuppetModel> model = SpawnFace();
    const Ref<PuppetLookController> look = model->Owner().AddComponent<PuppetLookController>();
    const Ref<SceneObject> target = SceneObject::Create("LookTarget", &model->Owner());
    target->AddComponent<PuppetLookTarget>();
    look->center = &model->GetTransform();
    look->target = &target->GetTransform();
    // Without damping the parameter reaches its goal within one frame.
    look->damping = 0;

    target->GetTransform().SetPosition({10, 0, 0});
    // At comes before GetParameter because it runs the frame in which the controller turns the
    // model.
    EXPECT_EQ(At(13.5f, 0), skin) << "turned right";
    EXPECT_EQ(model->GetParameter("ParamAngleX"), 30);
    // Half the distance to the left gives half the shift, 3 units, so the left edge moves from -8
    // to -11, between the two points checked.
    target->GetTransform().SetPosition({-5, 0, 0});
    EXPECT_EQ(At(-10.5f, 0), skin) << "half way to the left";
    EXPECT_EQ(At(-11.5f, 0), sky);

    look->damping = 8;
    target->GetTransform().SetPosition({0, 0, 0});
    Step();
    EXPECT_LT(model->GetParameter("ParamAngleX"), 0) << "it follows over several frames";
    Advance(2);
    EXPECT_NEAR(model->GetParameter("ParamAngleX"), 0, 0.01f);
}

TEST_F(ModelTest, TheMouthControllerSpreadsTheOpeningOverTheMouthParameters) {
    const Ref<PuppetModel> model = SpawnFace();
    const Ref<PuppetMouthController> mouth = model->Owner().AddComponent<PuppetMouthController>();
    // An opening outside 0 to 1 is cut to the nearer end. The parameter is read without a frame in
    // between, so the setter must write it at once.
    for (auto [opening, kept] : {std::pair{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}}) {
        mouth->SetMouthOpening(opening);
        EXPECT_EQ(mouth->MouthOpening(), kept);
        EXPECT_EQ(model->GetParameter("ParamMouthOpenY"), kept);
    }
}

TEST_F(ModelTest, TheRaycasterFindsTheDeformedDrawablesNearestFirst) {
    const Ref<PuppetModel> model = SpawnFace();
    const Ref<PuppetRaycaster> raycaster = model->Owner().GetComponent<PuppetRaycaster>();
    std::array<PuppetHit, 10> hits;
    // Runs a frame first, so that the ray meets the meshes as the current parameters deform them,
    // then joins the ids in the order of the hits.
    const auto ids = [&](Vector2 at) {
        Step();
        const int count = raycaster->Raycast({{at.x, at.y, -10}, {0, 0, 1}}, hits);
        std::string found;
        for (int i = 0; i < count; ++i) found += hits[i].drawable->Id() + " ";
        return found;
    };
    EXPECT_EQ(ids({0, -2.5f}), "Mouth Face ");
    // The mouth lies 0.001 in front of the face, which is what makes it the first hit.
    EXPECT_NEAR(hits[0].distance, 10 - 0.001f, 1e-4f);
    EXPECT_NEAR(hits[1].worldPosition.y, -2.5f, 1e-5f);
    EXPECT_EQ(ids({0, -4.5f}), "Face ");
    EXPECT_EQ(ids({9, 0}), "");

    model->SetParameter("ParamMouthOpenY", 1);
    EXPECT_EQ(ids({0, -4.5f}), "Mouth Face ") << "on the mesh as it is deformed";
    // The span has room for one hit, though the ray meets both drawables.
    EXPECT_EQ(raycaster->Raycast({{0, -2.5f, -10}, {0, 0, 1}}, std::span(hits).first(1)), 1);
    EXPECT_EQ(hits[0].drawable->Id(), "Mouth") << "the nearest is kept when room is short";
    // A drawable whose renderer is switched off is no longer hit, so the ray finds the face behind
    // it.
    model->Renderers()[1]->GetMeshRenderer()->SetEnabled(false);
    EXPECT_EQ(ids({0, -2.5f}), "Face ");
}

TEST_F(ModelTest, LuaDrivesTheModelAndCastsRays) {
    SetGlobal("model", SpawnFace());
    Lua(R"(
        model:SetParameter("ParamMouthOpenY", 1)
        model.sceneObject:GetComponent(Engine.PuppetRenderController).sortingMode =
            Engine.PuppetSortingMode.BackToFrontOrder
    )");
    EXPECT_EQ(At(0, -4.5f), lips);
    // In Lua the hits come back as a table, and the optional second argument limits their number:
    // the final 1 is the length of a limited result.
    EXPECT_EQ(Lua<std::string>(R"(
        local raycaster = model.sceneObject:GetComponent(Engine.PuppetRaycaster)
        local ray = Engine.Ray.New(Engine.Vector3.New(0, -4.5, -10), Engine.Vector3.New(0, 0, 1))
        local ids = ""
        for _, hit in ipairs(raycaster:Raycast(ray)) do ids = ids .. hit.drawable.id .. " " end
        return ids .. #raycaster:Raycast(ray, 1)
    )"),
              "Mouth Face 1");
    EXPECT_THAT(LuaFailure("model:GetParameter('ParamNose')"), HasSubstr("ParamNose"));
}

TEST_F(ModelTest, ABadModelFailsToLoadWithAnErrorThatNamesTheFile) {
    // Two numbers make a vertex, so this has three, and index 3 is the first one out of range.
    const std::string quad = R"("positions": [0, 0, 1, 0, 1, 1], "uvs": [0, 0, 1, 0, 1, 1])";
    // Each file breaks one rule and is otherwise complete, so the message can only come from that
    // rule. The last is cut off in the middle, and for it the name of the file is enough.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"textures": ["@skin"], "drawables": [{"id": "A", )" + quad +
             R"(, "indices": [0, 1, 3]}]})",
         "drawable \"A\": index 3 is out of range"},
        {R"({"textures": ["@skin"], "drawables": [{"id": "A", "texture": 1, )" + quad +
             R"(, "indices": []}]})",
         "texture 1 is out of range"},
        {R"({"textures": ["@nose"], "drawables": []})", "nose"},
        {R"({"textures": ["@skin"], "drawables": [{"id": "A", )" + quad +
             R"(, "indices": [], "deformers": [{"parameter": "P", "keys": [{"value": 0}]}]}]})",
         "no parameter \"P\""},
        {R"({"textures": ["@skin"], "drawables": [{"id": "A", "positions": [0, 0], "uvs": [],
             "indices": []}]})",
         "0 uvs for 1 vertices"},
        {R"({"textures": [)", "face.puppet"},
    };
    Step();
    for (const auto& [file, message] : cases) {
        // The bundle does hold "skin", so "@nose" is the one reference that leads nowhere.
        const Ref<Bundle> bundle = Bundle::FromBytes(
            BuildZip({{"face.puppet", file}, {"skin.png", Texture::Create(1, 1)->EncodeToPng()}}),
            "bad.bundle");
        EXPECT_THAT(FailureOf([&] { bundle->LoadAsset<PuppetData>("face"); }),
                    testing::AllOf(HasSubstr("face.puppet"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Testing
