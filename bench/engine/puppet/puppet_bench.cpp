/*
 * Draws a puppet whose mesh is bent anew in each frame, and checks that the cost grows with the
 * vertex count, that a frame allocates nothing and that no textures are added. Grid writes one
 * drawable as JSON, and Scene joins 16 of them into a model, puts it before a camera and runs two
 * frames so that first-time work is over before anything is measured. After that the benchmarks
 * call the scene's Frame with rising numbers, which set the bend, step the engine and wait for GL.
 */
#include <GLES3/gl3.h>

#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/motion/types.h"
#include "engine/puppet/puppet.h"
#include "engine/puppet/types.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "support/goals.h"

namespace {

using namespace Engine;

constexpr int drawables = 16;

/// A square grid of `side` × `side` vertices, whose top row a parameter bends.
std::string Grid(int index, int side) {
    std::string positions, uvs, indices, offsets;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Both run from 0 to 1 inclusive, so `side` must be at least 2 or this divides by
            // zero.
            const float u = float(x) / float(side - 1), v = float(y) / float(side - 1);
            // A drawable is 16 units wide and starts 20 after the one before, so the 16 of them
            // span x from -160 to 156 with gaps of 4.
            positions += fmt::format("{}{}, {}", positions.empty() ? "" : ", ",
                                     index * 20 + u * 16 - 160, v * 16);
            uvs += fmt::format("{}{}, {}", uvs.empty() ? "" : ", ", u, v);
            // The shift along x grows with height: none in the row at v = 0, 2 units halfway up
            // and 4 in the top row.
            offsets += fmt::format("{}{}, 0", offsets.empty() ? "" : ", ", v * 4);
            // The last column and the last row start no cell. With a side of 23, the first cell
            // has a = 0, b = 1, c = 24 and d = 23, and gives the triangles 0, 1, 24 and 0, 24, 23.
            if (x + 1 < side && y + 1 < side) {
                const int a = y * side + x, b = a + 1, c = a + side + 1, d = a + side;
                indices += fmt::format("{}{}, {}, {}, {}, {}, {}", indices.empty() ? "" : ", ", a,
                                       b, c, a, c, d);
            }
        }
    }
    // Doubled braces are fmt's escape for a single one. The key at 0 has no offsets, so the mesh
    // rests there in its plain positions.
    return fmt::format(
        R"({{"id": "D{}", "order": {}, "positions": [{}], "uvs": [{}], "indices": [{}],
            "deformers": [{{"parameter": "Bend", "keys": [{{"value": 0}},
                                                            {{"value": 1, "offsets": [{}]}}]}}]}})",
        index, index, positions, uvs, indices, offsets);
}

/// A model of 16 drawables with `side` × `side` vertices each, bent every frame, before a camera.
struct Scene {
    Ref<SceneObject> root;
    Ref<PuppetModel> model;

    explicit Scene(int side) {
        Bench::Declare({DeclareRenderTypes, DeclareMotionTypes, DeclarePuppetTypes});
        Screen::SetSize(640, 360);
        root = SceneObject::Create("Bench");
        const Ref<SceneObject> eye = SceneObject::Create("Camera", root.Get());
        eye->GetTransform().SetLocalPosition({0, 0, -10});
        const Ref<Camera> camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 180;
        std::string list;
        for (int i = 0; i < drawables; ++i) list += (i ? ", " : "") + Grid(i, side);
        const Ref<Texture> texture = Texture::Create(2, 2);
        // The callback gives the same texture for whatever name the data asks for, so all the
        // drawables share it.
        const Ref<PuppetData> data = PuppetData::Parse(
            R"({"parameters": [{"id": "Bend"}], "textures": ["skin"], "drawables": [)" + list +
                "]}",
            [&](const std::string&) { return texture; });
        const Ref<SceneObject> object = SceneObject::Create("Model", root.Get());
        object->AddComponent<PuppetRenderController>();
        model = object->AddComponent<PuppetModel>();
        model->SetData(data);
        Frame(0);
        Frame(1);
    }
    ~Scene() {
        root->DestroyImmediate();
        Object::FreeDestroyed();
    }

    void Frame(int frame) {
        // Climbs from 0 to 59/60 and falls back to 0 at frame 60, so two successive frame numbers
        // never set the same bend and the mesh cannot be reused.
        model->SetParameter("Bend", float(frame % 60) / 60);
        // Before `::` the compiler looks only for types and namespaces, so this finds the engine's
        // Frame and not the method around it.
        Frame::Step(1.0 / 60);
        // Waits until GL has carried out the commands, so that their cost falls within the frame
        // that issued them.
        glFinish();
    }
};

template <int side, int frames>
void Frames(benchmark::State& state) {
    Scene scene(side);
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) scene.Frame(++frame);
    }
}

// The two sides handle nearly the same number of vertices: 64² = 4,096 a drawable against 8 × 23²
// = 4,232. Linear work gives a ratio near 1, while work that grew with the square of the count
// would give about 7.5.
const Bench::Ratio linear("a frame of a bent puppet of 16 × 4,096 vertices", Frames<64, 1>,
                          "8 frames of one of 16 × 529", Frames<23, 8>, 1.3);

const Bench::Count allocations(
    "allocations of a frame that bends a puppet of 16 × 1,024 vertices",
    [] {
        Scene scene(32);
        int frame = 2;
        return Bench::Allocations([&] { scene.Frame(++frame); });
    },
    0);

const Bench::Count textures(
    "textures made by 10 frames that bend a puppet",
    [] {
        Scene scene(32);
        const std::size_t before = Texture::LiveCount();
        for (int frame = 2; frame < 12; ++frame) scene.Frame(frame);
        return double(Texture::LiveCount() - before);
    },
    0);

}  // namespace
