/*
 * Builds a puppet with its drawer, runs engine frames that draw it into a texture, and counts what
 * those frames allocate and how many textures they leave alive. Both counts make a Scene of their
 * own, whose constructor has already run two frames, so one-time work is done before anything is
 * measured. Both goals are 0: a warmed-up frame must live on what it already has.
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
#include "host/actors/live2d_drawer.h"
#include "support/goals.h"

namespace {

using namespace Engine;
using Corvane::Storlit::Live2DController;
using Corvane::Storlit::Live2DDrawer;

/// A speaking puppet of 16 quads, drawn by its drawer into a texture every frame.
struct Scene {
    Ref<SceneObject> root;
    Ref<MeshRenderer> renderer;
    // Made from the controller on the puppet's object, so it has to go before the object tree
    // does.
    std::unique_ptr<Live2DDrawer> drawer;

    Scene() {
        // Declarations are made once for the program: these serve the skeleton's scene too.
        Bench::Declare({DeclareRenderTypes, DeclareMotionTypes, DeclarePuppetTypes,
                        DeclareToolkitTypes, DeclareSkeletonTypes, DeclareStoryTypes});
        root = SceneObject::Create("Bench");
        // The JSON list of quads. Its key at Mouth 1 shifts the first two corners by -1 in y, so
        // (0, 0) becomes (0, -1) and (4, 0) becomes (4, -1), while the other two corners stay.
        std::string drawables;
        for (int i = 0; i < 16; ++i) {
            drawables +=
                std::string(i ? ", " : "") + R"({"id": "D)" + std::to_string(i) +
                R"(", "positions": [0, 0, 4, 0, 4, 4, 0, 4], "uvs": [0, 0, 1, 0, 1, 1, 0, 1],
                            "indices": [0, 1, 2, 0, 2, 3], "deformers": [{"parameter": "Mouth",
                            "keys": [{"value": 0}, {"value": 1, "offsets": [0, -1, 0, -1, 0, 0, 0, 0]}]}]})";
        }
        const Ref<Texture> texture = Texture::Create(2, 2);
        const Ref<SceneObject> object = SceneObject::Create("alice", root.Get());
        object->AddComponent<PuppetRenderController>();
        object->AddComponent<PuppetModel>()->SetData(PuppetData::Parse(
            R"({"parameters": [{"id": "Mouth"}], "textures": ["t"], "mouth": ["Mouth"],
                "drawables": [)" +
                drawables + "]}",
            [&](const std::string&) { return texture; }));
        object->AddComponent<PuppetMouthController>();
        const Ref<Live2DController> controller = object->AddComponent<Live2DController>();
        controller->SetIsSpeaking(true);
        const Ref<SceneObject> actor = SceneObject::Create("Actor", root.Get());
        renderer = actor->AddComponent<MeshRenderer>();
        renderer->SetMaterial(Material::Create(Shader::Find("Engine/Sprite")));
        drawer = std::make_unique<Live2DDrawer>(*controller);
        Frame();
        Frame();
    }
    ~Scene() {
        // The drawer goes first, while the controller it was built from still exists; only then is
        // the tree destroyed and its memory freed.
        drawer.reset();
        root->DestroyImmediate();
        Object::FreeDestroyed();
    }

    void Frame() {
        // Before `::` the compiler looks for types and namespaces only, so this is the engine's
        // Frame and not this method.
        Frame::Step(1.0 / 60);
        drawer->DrawTo(*renderer, 32);
        // Waits until GL has carried out the commands of this frame, so that no frame leaves work
        // over for the next.
        glFinish();
    }
};

const Bench::Count allocations(
    "allocations of a frame that draws a speaking puppet of 16 drawables into its texture",
    [] {
        Scene scene;
        // The scene is built outside the lambda, which keeps its setup out of the count.
        return Bench::Allocations([&] { scene.Frame(); });
    },
    0);

const Bench::Count textures(
    "textures made by 10 frames that draw a speaking puppet into its texture",
    [] {
        Scene scene;
        const std::size_t before = Texture::LiveCount();
        for (int frame = 0; frame < 10; ++frame) scene.Frame();
        return double(Texture::LiveCount() - before);
    },
    0);

}  // namespace
