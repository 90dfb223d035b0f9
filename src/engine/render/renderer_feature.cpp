/*
 * Collects the passes that the current asset's features add for one camera and runs them around
 * its renderers. The constructor of CameraPasses fills and sorts a queue, a call of Run takes the
 * passes of one side, and the destructor empties the queue. Nested cameras must end in reverse
 * order, as `nesting` picks the queue.
 */
#include "engine/render/renderer_feature.h"

#include <algorithm>
#include <deque>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace Engine {
namespace {

struct Features {
    Ref<PipelineAsset> current;
    /// One queue for each depth of nesting, since a camera may draw inside another's pass; kept
    /// between frames, so that a frame allocates nothing.
    std::deque<std::vector<Ref<RenderPass>>> queues;
    int nesting = 0;
};

Features& features = Global<Features>();

// Event 250 itself still runs before the renderers; 300 runs after them.
bool RunsBeforeRenderers(const RenderPass& pass) {
    return pass.renderPassEvent <= RenderPassEvent::BeforeRenderingOpaques;
}

}  // namespace

void RendererFeature::EnsureCreated() {
    if (created) return;
    // Set first, so a Create that throws is not tried again on the next frame.
    created = true;
    Create();
}

Ref<PipelineAsset> Pipeline::CurrentAsset() {
    return features.current;
}

void Pipeline::SetCurrentAsset(Ref<PipelineAsset> asset) {
    features.current = std::move(asset);
}

namespace Detail {

// The outermost camera takes queue 0, one drawn inside it queue 1. Adding to the end of a deque
// leaves references to its other elements valid, so the outer camera's `queue` survives.
CameraPasses::CameraPasses(Camera& camera, int targetWidth, int targetHeight)
    : data{camera, targetWidth, targetHeight},
      queue(features.queues.size() > std::size_t(features.nesting)
                ? features.queues[features.nesting]
                : features.queues.emplace_back()) {
    ++features.nesting;
    queue.clear();
    const Ref<PipelineAsset> asset = features.current;
    if (!asset) return;
    CameraRenderer renderer(queue);
    for (const Ref<RendererFeature>& feature : asset->rendererFeatures) {
        if (!feature || !feature->isActive) continue;
        Guard([&] {
            feature->EnsureCreated();
            feature->AddRenderPasses(renderer, data);
        });
    }
    // Has to be stable, or passes of one event could change places.
    std::ranges::stable_sort(
        queue, {}, [](const Ref<RenderPass>& pass) { return int(pass->renderPassEvent); });
}

CameraPasses::~CameraPasses() {
    queue.clear();
    --features.nesting;
}

void CameraPasses::Run(bool beforeRenderers) {
    for (const Ref<RenderPass>& pass : queue) {
        if (pass && RunsBeforeRenderers(*pass) == beforeRenderers) {
            Guard([&] { pass->Execute(data); });
        }
    }
}

}  // namespace Detail
}  // namespace Engine
