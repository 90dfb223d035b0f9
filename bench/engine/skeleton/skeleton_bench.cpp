/*
 * Plays a looping animation on a chain of 16 bones with a mesh on each, and checks that the cost
 * grows with the vertex count, that a frame allocates nothing and that no textures are added. Slot
 * writes the mesh of one bone as JSON; Scene adds the bones and their timelines, parses the whole
 * and starts the animation before a camera. It then runs two frames, so that the measured ones
 * come after the first-time work. The pose moves on with the time of each step, so frames need no
 * number.
 */
#include <GLES3/gl3.h>

#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/types.h"
#include "support/goals.h"

namespace {

using namespace Engine;

constexpr int bones = 16;

/// A grid attachment of `side` × `side` vertices on its bone, of one of two textures.
std::string Slot(int index, int side) {
    std::string positions, uvs, indices;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Both divide by `side` - 1, so `side` must be at least 2.
            const float u = float(x) / float(side - 1), v = float(y) / float(side - 1);
            // A mesh is 16 long, as far as the next bone lies, and 4 high around the bone's axis,
            // so the unbent chain forms one unbroken strip.
            positions += fmt::format("{}{}, {}", positions.empty() ? "" : ", ", u * 16, v * 4 - 2);
            uvs += fmt::format("{}{}, {}", uvs.empty() ? "" : ", ", u, v);
            // The last column and row start no cell. With a side of 32, the last cell has a = 990,
            // b = 991, c = 1023 and d = 1022, which ends exactly at the last of the 1,024
            // vertices.
            if (x + 1 < side && y + 1 < side) {
                const int a = y * side + x, b = a + 1, c = a + side + 1, d = a + side;
                indices += fmt::format("{}{}, {}, {}, {}, {}, {}", indices.empty() ? "" : ", ", a,
                                       b, c, a, c, d);
            }
        }
    }
    // The numbered fields let the index serve both as the slot's name and as its bone. index % 2
    // makes neighbouring slots alternate between textures 0 and 1.
    return fmt::format(
        R"({{"name": "s{0}", "bone": "b{0}", "attachment": "m", "attachments": [{{"name": "m",
            "texture": {1}, "positions": [{2}], "uvs": [{3}], "indices": [{4}]}}]}})",
        index, index % 2, positions, uvs, indices);
}

/// A chain of 16 bones, each with an attachment of `side` × `side` vertices, that waves in a loop
/// before a camera.
struct Scene {
    Ref<SceneObject> root;

    explicit Scene(int side) {
        Bench::Declare({DeclareRenderTypes, DeclareSkeletonTypes});
        Screen::SetSize(640, 360);
        root = SceneObject::Create("Bench");
        const Ref<SceneObject> eye = SceneObject::Create("Camera", root.Get());
        eye->GetTransform().SetLocalPosition({0, 0, -10});
        const Ref<Camera> camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 180;
        // The first bone stands at -128 and each of the others 16 beyond its parent, so bone 15
        // rests at 112 and its mesh ends at 128, which centres the chain before the camera.
        std::string boneList = R"({"name": "b0", "x": -128})", slots = Slot(0, side);
        // The last key repeats the angle of the first, so the one-second loop closes without a
        // jump. The first bone turns by up to 20 degrees, the others by up to 10 the opposite way.
        std::string timelines = R"({"bone": "b0", "rotate": [[0, 0], [0.5, 20], [1, 0]]})";
        for (int i = 1; i < bones; ++i) {
            boneList += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 16}})", i, i - 1);
            slots += ", " + Slot(i, side);
            timelines +=
                fmt::format(R"(, {{"bone": "b{}", "rotate": [[0, 0], [0.5, -10], [1, 0]]}})", i);
        }
        // Stands in for both texture names of the data: the slots differ in texture index but get
        // the same object.
        const Ref<Texture> texture = Texture::Create(2, 2);
        const Ref<SkeletonData> data = SkeletonData::Parse(
            fmt::format(R"({{"textures": ["a", "b"], "bones": [{}], "slots": [{}],
                           "animations": [{{"name": "wave", "bones": [{}]}}]}})",
                        boneList, slots, timelines),
            [&](const std::string&) { return texture; });
        const Ref<SkeletonAnimation> hero =
            SceneObject::Create("Hero", root.Get())->AddComponent<SkeletonAnimation>();
        // The data has to be set before the animation is started, because "wave" is defined in it.
        hero->SetData(data);
        hero->State()->SetAnimation(0, "wave", true);
        Frame();
        Frame();
    }
    ~Scene() {
        root->DestroyImmediate();
        Object::FreeDestroyed();
    }

    // Static, since the bones move with the time that passes and not with a frame number; that
    // also lets it be handed to Bench::Allocations as a plain function.
    static void Frame() {
        Frame::Step(1.0 / 60);
        glFinish();
    }
};

template <int side, int frames>
void Frames(benchmark::State& state) {
    Scene scene(side);
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) scene.Frame();
    }
}

// In all, 16 × 4,096 = 65,536 vertices stand against 8 × 16 × 529 = 67,712, so linear work gives a
// ratio close to 1 and the 1.3 leaves room for fixed costs.
const Bench::Ratio linear("a frame of a waving skeleton of 16 × 4,096 vertices", Frames<64, 1>,
                          "8 frames of one of 16 × 529", Frames<23, 8>, 1.3);

const Bench::Count allocations(
    "allocations of a frame that plays a skeleton of 16 × 1,024 vertices",
    [] {
        Scene scene(32);
        return Bench::Allocations(Scene::Frame);
    },
    0);

const Bench::Count textures(
    "textures made by 10 frames that play a skeleton",
    [] {
        // A side of 32 gives 1,024 vertices a bone. The animation is playing, so these frames pose
        // the meshes anew.
        Scene scene(32);
        const std::size_t before = Texture::LiveCount();
        for (int frame = 0; frame < 10; ++frame) scene.Frame();
        return double(Texture::LiveCount() - before);
    },
    0);

}  // namespace
