/*
 * Sets up a full-size screen with a camera, a sprite and a pipeline with two post-processing
 * features, then counts what the effects cost. Effects builds this state and takes it down again,
 * and its constructor runs one frame before a benchmark touches anything. The three counts cover
 * draw calls while the effects are off, textures made while they are on, and textures left by a
 * background blur that is asked for again and again. All three goals are 0.
 */
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/motion/types.h"
#include "engine/render/camera.h"
#include "engine/render/context.h"
#include "engine/render/pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/types.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/types.h"
#include "host/fx/post_process_controller.h"
#include "host/fx/super_blur_images.h"
#include "host/types.h"
#include "support/goals.h"

namespace {

using namespace Engine;
using namespace Corvane;

Ref<Material> SampleMaterial(const std::string& name) {
    // SAMPLE_FOLDER is a macro for a string literal, which the compiler joins to the literal after
    // it; this is why no `+` stands between them.
    const std::string path = SAMPLE_FOLDER "/content/effects/" + name + ".glsl";
    return Material::Create(Shader::Parse(Files::Read(path), path));
}

/// A 1920 × 1080 screen: the main camera sees one sprite, and the pipeline has the black flash
/// and the radial blur, switched off.
struct Effects {
    // The benchmarks switch the effects on through the volumes of this controller.
    Ref<PostProcessController> controller;

    Effects() {
        Bench::Declare(
            {DeclareMotionTypes, DeclareRenderTypes, DeclareToolkitTypes, DeclareHostTypes});
        Screen::SetSize(1920, 1080);
        const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->Owner().tag = "MainCamera";
        camera->GetTransform().SetLocalPosition({0, 0, -10});
        const Ref<Texture> white = Texture::Create(4, 4);
        SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>()->sprite =
            Sprite::Create(white);
        const Ref<PipelineAsset> asset = Make<PipelineAsset>();
        const Ref<BlackFlashFeature> flash = Make<BlackFlashFeature>();
        flash->blackmat = SampleMaterial("blackflash");
        const Ref<RadialBlurFeature> blur = Make<RadialBlurFeature>();
        blur->mysetitng.RadialBlurMat = SampleMaterial("radialblur");
        asset->rendererFeatures = {blur, flash};
        Pipeline::SetCurrentAsset(asset);
        controller = SceneObject::Create("Effects")->AddComponent<PostProcessController>();
        // Runs the first frame here, so that what happens only once is over before a benchmark
        // reads a counter.
        Frame::Step(1.0 / 60);
    }
    ~Effects() {
        // The current asset and the scene are global and outlive this struct. If they were not
        // reset, the second Effects in `offCalls` would draw the first one's sprite as well and
        // spoil the comparison.
        Pipeline::SetCurrentAsset(nullptr);
        Scene::Clear();
        Frame::Step(1.0 / 60);
    }
};

double DrawCallsOfAFrame() {
    // The counter is a running total, so the calls of one frame are the difference around it.
    const std::uint64_t before = Graphics::DrawCalls();
    Frame::Step(1.0 / 60);
    return double(Graphics::DrawCalls() - before);
}

const Bench::Count offCalls(
    "Draw calls that the black flash and the radial blur add to a frame while they are off",
    [] {
        double plain = 0;
        {
            Effects effects;
            // The baseline is the same scene without the pipeline asset, and so without its
            // features. The inner braces end this Effects before the next is built. If the plain
            // frame took 1 call and the one with idle features 3, the result would be 2.
            Pipeline::SetCurrentAsset(nullptr);
            plain = DrawCallsOfAFrame();
        }
        Effects effects;
        return DrawCallsOfAFrame() - plain;
    },
    0);

const Bench::Count onTextures(
    "Textures and temporaries made in 100 frames of both effects, after their first frame",
    [] {
        Effects effects;
        effects.controller->_myvolume->isEnable = BoolParameter(true);
        effects.controller->blackvolume->isEnable = BoolParameter(true);
        // The first frame with both effects on may create what they keep using; it runs before the
        // counters are read.
        Frame::Step(1.0 / 60);
        const std::size_t textures = Texture::LiveCount();
        const std::size_t temporaries = RenderTexture::TemporaryCount();
        for (int i = 0; i < 100; ++i) Frame::Step(1.0 / 60);
        return double(Texture::LiveCount() - textures) +
               double(RenderTexture::TemporaryCount() - temporaries);
    },
    0);

const Bench::Count reblurTextures(
    "Live textures after 1,000 re-blurs of the background, beyond those after the first",
    [] {
        Effects effects;
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        const Ref<SceneObject> object = SceneObject::Create("Blurred", canvas.Get());
        object->AddComponent<RectLayout>();
        object->AddComponent<Image>();
        const Ref<SuperBlurBGImage> blur = object->AddComponent<SuperBlurBGImage>();
        blur->myMat = SampleMaterial("superblur");
        // The first blur happens in these frames, so its textures belong to the starting number.
        Frame::Step(1.0 / 60);
        Frame::Step(1.0 / 60);
        const std::size_t textures = Texture::LiveCount();
        for (int i = 0; i < 1000; ++i) {
            // Switches between 1 and 2, so two frames in a row never ask for the same blur and an
            // earlier result cannot simply be kept.
            blur->interpolation = 1 + float(i % 2);
            Frame::Step(1.0 / 60);
        }
        // Both totals become doubles before the subtraction, so fewer textures than at the start
        // give a negative number and not a huge unsigned one.
        return double(Texture::LiveCount()) - double(textures);
    },
    0);

}  // namespace
