/*
 * Poses and draws a generated skeleton frame after frame and counts the allocations and the
 * textures that this costs. The constructor writes the skeleton as JSON, parses it, assembles the
 * model outside the scene, and then runs two frames to get first-time work out of the way. Both
 * counts build a fresh SkeletonScene and expect 0, so a moving skeleton must be drawn from memory
 * and textures that already exist.
 */
#include <GLES3/gl3.h>

#include "engine/motion/types.h"
#include "engine/puppet/types.h"
#include "engine/render/shader.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "engine/skeleton/types.h"
#include "engine/story/types.h"
#include "engine/toolkit/types.h"
#include "host/actors/spine_drawer.h"
#include "support/goals.h"

namespace {

using namespace Engine;
using Corvane::Storlit::CustomSpineController;
using Corvane::Storlit::SpineDrawer;

/// A skeleton of 16 bones and slots that waves all of them, drawn by its drawer into a texture
/// every frame.
struct SkeletonScene {
    Ref<SceneObject> root;
    Ref<MeshRenderer> renderer;
    std::unique_ptr<SpineDrawer> drawer;

    SkeletonScene() {
        Bench::Declare({DeclareRenderTypes, DeclareMotionTypes, DeclarePuppetTypes,
                        DeclareToolkitTypes, DeclareSkeletonTypes, DeclareStoryTypes});
        // The bone list starts with the root, so the entries added below can all begin with a
        // comma. The slot and key lists start empty and need the test on `i` to leave out the
        // first one.
        std::string bones = R"({"name": "root"})", slots, keys;
        for (int i = 0; i < 16; ++i) {
            const std::string name = "b" + std::to_string(i);
            // Bones are siblings under the root, spaced by their index: b3 sits at x = 3.
            bones += R"(, {"name": ")" + name + R"(", "parent": "root", "x": )" +
                     std::to_string(i) + "}";
            slots += std::string(i ? ", " : "") + R"({"name": ")" + name + R"(", "bone": ")" +
                     name + R"(", "attachment": "a", "attachments": [{"name": "a", "texture": 0,
                     "region": {"x": 0, "y": 0, "width": 1, "height": 4}}]})";
            // Pairs of time and angle: 0 at the start, 30 at half a second, 0 again at the end.
            // That is 30 degrees over 30 frames, one per frame on average, so the pose keeps
            // changing while frames are counted.
            keys += std::string(i ? ", " : "") + R"({"bone": ")" + name +
                    R"(", "rotate": [[0, 0], [0.5, 30], [1, 0]]})";
        }
        const Ref<Texture> texture = Texture::Create(2, 2);
        const Ref<SkeletonData> data = SkeletonData::Parse(
            R"({"name": "bench", "textures": ["t"], "bones": [)" + bones + R"(], "slots": [)" +
                slots + R"(], "animations": [{"name": "idle", "duration": 1, "bones": [)" + keys +
                "]}]}",
            [&](const std::string&) { return texture; });
        root = SceneObject::Create("Bench");
        // The model is filled in before it joins the scene: EnterScene comes after the data, the
        // canvas size and the animation name are set, so its components have their settings by
        // then.
        const Ref<SceneObject> model = SceneObject::CreateDormant("hero");
        model->AddComponent<SkeletonAnimation>()->SetData(data);
        model->AddComponent<Story::RenderCanvas>()->size = {20, 20};
        model->AddComponent<CustomSpineController>()->defaultAnimationName = "idle";
        model->EnterScene(root.Get());
        const Ref<SceneObject> actor = SceneObject::Create("Actor", root.Get());
        renderer = actor->AddComponent<MeshRenderer>();
        renderer->SetMaterial(Material::Create(Shader::Find("Engine/Sprite")));
        drawer = std::make_unique<SpineDrawer>(*model->GetComponent<CustomSpineController>());
        Frame();
        Frame();
        // A skeleton that draws nothing would meet both goals of 0 without measuring anything, so
        // setup fails instead.
        if (drawer->DrawnSubMeshes().empty()) throw Error("the bench's skeleton draws nothing");
    }
    ~SkeletonScene() {
        // The drawer was made from the model's controller, so it is let go before the tree that
        // holds the model.
        drawer.reset();
        root->DestroyImmediate();
        Object::FreeDestroyed();
    }

    void Frame() {
        Frame::Step(1.0 / 60);
        drawer->DrawTo(*renderer, 16);
        // Blocks until the GL commands issued so far are complete, which keeps one frame's drawing
        // from running into the next.
        glFinish();
    }
};

const Bench::Count allocations(
    "allocations of a frame that draws a moving skeleton of 16 slots into its texture",
    [] {
        SkeletonScene scene;
        return Bench::Allocations([&] { scene.Frame(); });
    },
    0);

const Bench::Count textures(
    "textures made by 10 frames that draw a moving skeleton into its texture",
    [] {
        SkeletonScene scene;
        // Read after the constructor's two frames, so the textures of the setup are already in
        // this number and drop out of the result.
        const std::size_t before = Texture::LiveCount();
        for (int frame = 0; frame < 10; ++frame) scene.Frame();
        return double(Texture::LiveCount() - before);
    },
    0);

}  // namespace
