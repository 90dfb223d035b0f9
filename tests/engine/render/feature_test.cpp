/*
 * Runs custom render passes in the real frame loop and checks when they run and what they leave
 * behind. Once a PipelineAsset is current, a camera that draws asks the asset's features for
 * passes, and these run around the renderers in the order of their events. The tests put their
 * passes into the fixture's feature, and each pass calls back into the test body. An exception is
 * logged and costs only the feature or pass that threw it.
 */
#include "engine/base/error.h"
#include "engine/render/command_buffer_pool.h"
#include "engine/render/pipeline.h"
#include "engine/render/properties.h"
#include "engine/render/renderer_feature.h"
#include "render_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

/// Runs `step` at `event`.
class StepPass final : public RenderPass {
public:
    // In the initialiser the inner `step` is the parameter, which hides the member of the same
    // name. The event is set here because it decides where in the frame the pass runs.
    StepPass(RenderPassEvent event, std::function<void(const RenderingData&)> step)
        : step(std::move(step)) {
        renderPassEvent = event;
    }
    void Execute(const RenderingData& data) override { step(data); }

private:
    std::function<void(const RenderingData&)> step;
};

/// Enqueues its passes for every camera, or fails when `fails` is set.
class ListFeature final : public RendererFeature {
public:
    // The same pass objects are enqueued again for each camera and frame, so whatever a step keeps
    // between calls carries over.
    std::vector<Ref<RenderPass>> passes;
    // Counts the calls of Create; drawing further frames must not raise it.
    int created = 0;
    bool fails = false;

    void Create() override { ++created; }
    void AddRenderPasses(CameraRenderer& renderer, const RenderingData&) override {
        // Thrown before the loop, so a failing feature contributes no pass at all.
        if (fails) throw Error("no passes today");
        for (const Ref<RenderPass>& pass : passes) renderer.EnqueuePass(*pass);
    }
};

class FeatureTest : public RenderTest {
protected:
    // The asset is only built here. No pass runs until a test hands it to
    // Pipeline::SetCurrentAsset.
    FeatureTest() {
        asset = Make<PipelineAsset>();
        feature = Make<ListFeature>();
        asset->rendererFeatures = {feature};
    }

    // Appends a pass to the feature. The order of the calls need not follow the events. `step`
    // runs again in later frames, so what it captures by reference has to live until the last
    // Step.
    void Add(RenderPassEvent event, std::function<void(const RenderingData&)> step) {
        feature->passes.push_back(Make<StepPass>(event, std::move(step)));
    }

    Ref<PipelineAsset> asset;
    Ref<ListFeature> feature;
};

TEST_F(FeatureTest, PassesRunAroundTheRenderersInTheOrderOfTheirEvents) {
    MakeCamera({0, 0, 1, 1});
    MakeSprite(Solid({1, 0, 0, 1}), 0.25f);  // 4 × 4 pixels at the centre
    const Ref<Material> swap = Material::Create(Shader::Parse(
        "uniform sampler2D _MainTex;\n#ifdef VERTEX\nin vec3 a_position;\nin vec2 a_uv;\n"
        "out vec2 uv;\nvoid main() { uv = a_uv; gl_Position = vec4(a_position, 1.0); }\n#endif\n"
        "#ifdef FRAGMENT\nin vec2 uv;\nout vec4 c;\n"
        "void main() { c = texture(_MainTex, uv).bgra; }\n#endif\n",
        "swap.glsl"));
    std::vector<std::string> order;
    // Added first though it runs last, so the expected order can come only from the events.
    Add(RenderPassEvent::AfterRenderingPostProcessing, [&](const RenderingData& data) {
        order.push_back("post-processing");
        CommandBufferPool::Scoped buffer("Swap");
        // With the size of the target, the copy there and back maps pixel to pixel.
        buffer->GetTemporary("_Copy", data.targetWidth, data.targetHeight);
        buffer->Blit(RenderTargetId(), "_Copy");
        buffer->Blit("_Copy", RenderTargetId(), swap);
        buffer->Execute();
    });
    Add(RenderPassEvent::BeforeRenderingOpaques, [&](const RenderingData& data) {
        order.push_back("before opaques");
        EXPECT_EQ(data.targetWidth, size);
        CommandBufferPool::Scoped buffer("Green");
        // Replaces the camera's blue background with green before the sprite is drawn over it.
        buffer->ClearRenderTarget(false, true, {0, 1, 0, 1});
        buffer->Execute();
    });
    Add(RenderPassEvent::AfterRenderingTransparents, [&](const RenderingData&) {
        order.push_back("transparents");
        // Thrown after the entry is made, so `order` shows that the pass ran and that
        // post-processing still followed it.
        throw Error("a pass that fails");
    });

    const Ref<ListFeature> failing = Make<ListFeature>();
    failing->fails = true;
    // Placed in front, so that it fails before the working feature is asked for its passes.
    asset->rendererFeatures.insert(asset->rendererFeatures.begin(), failing);

    Step();
    EXPECT_TRUE(order.empty()) << "no asset, no features";
    EXPECT_EQ(ScreenPixel(1, 1), (Pixel{0, 0, 255, 255}));

    Pipeline::SetCurrentAsset(asset);
    // Over two frames the entries in `order` and both errors come twice, but Create is called
    // once.
    Step(2);
    EXPECT_EQ(order,
              (std::vector<std::string>{"before opaques", "transparents", "post-processing",
                                        "before opaques", "transparents", "post-processing"}));
    EXPECT_EQ(feature->created, 1);
    EXPECT_EQ(TakeErrors("no passes today"), 2) << "the other feature goes on";
    EXPECT_EQ(TakeErrors("a pass that fails"), 2) << "and so do the other passes";
    EXPECT_EQ(ScreenPixel(1, 1), (Pixel{0, 255, 0, 255})) << "cleared before the renderers";
    // The swap turns the red sprite blue and leaves the green background as it is. Had it run
    // before the sprite was drawn, this pixel would be red.
    EXPECT_EQ(ScreenPixel(32, 32), (Pixel{0, 0, 255, 255})) << "swapped after them";
}

TEST_F(FeatureTest, AFramesTemporariesAndBuffersComeBackAfterTheCamera) {
    MakeCamera({0, 0, 1, 1});
    Pipeline::SetCurrentAsset(asset);
    Add(RenderPassEvent::AfterRenderingOpaques, [](const RenderingData&) {
        CommandBufferPool::Scoped buffer("Keep");
        // While a camera draws, this temporary outlasts the run of its buffer, so a later pass can
        // still read it through _Kept.
        buffer->GetTemporary("_Keep", 8, 8);
        buffer->SetGlobalTexture("_Kept", "_Keep");
        buffer->Execute();
    });
    Add(RenderPassEvent::AfterRendering, [](const RenderingData&) {
        const Ref<Texture> kept = GlobalProperties::Sheet().GetTexture("_Kept");
        const Ref<RenderTexture> other = RenderTexture::GetTemporary(8, 8);
        EXPECT_NE(other, kept) << "still taken until the camera has drawn";
        // Taken straight from the pool and not through a buffer, so it has to be given back by
        // hand; otherwise each frame would leave one more taken.
        RenderTexture::ReleaseTemporary(*other);
    });
    Step();
    // The first frame fills both pools. Ten more frames have to get by with what it made, so a
    // higher count means that something was not given back.
    const std::size_t temporaries = RenderTexture::TemporaryCount();
    const std::size_t buffers = CommandBufferPool::FreeCount();
    EXPECT_EQ(buffers, 1u) << "one buffer served both passes";
    Step(10);
    EXPECT_EQ(RenderTexture::TemporaryCount(), temporaries);
    EXPECT_EQ(CommandBufferPool::FreeCount(), buffers);

    // The pooled buffer last held three commands under the name "Keep"; it has to come out renamed
    // and empty.
    const Ref<CommandBuffer> buffer = CommandBufferPool::Get("Again");
    EXPECT_EQ(buffer->name, "Again");
    EXPECT_EQ(buffer->CommandCount(), 0);
}

}  // namespace
}  // namespace Testing
