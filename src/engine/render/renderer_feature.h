#pragma once

#include <vector>

#include "engine/render/command_buffer.h"

namespace Engine {

class Camera;

/// Where in a camera's drawing a pass runs. The renderers draw in one go, between
/// `BeforeRenderingOpaques` and `AfterRenderingOpaques`; passes of one event run in the order
/// they were enqueued.
enum class RenderPassEvent {
    BeforeRendering = 0,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

/// What a pass is told of the camera that it draws for. The camera's target is active and its
/// viewport and matrices are set.
struct RenderingData {
    Camera& camera;
    int targetWidth;  ///< The whole target, in pixels.
    int targetHeight;
};

/// Drawing that a renderer feature adds to a camera. Main thread only.
class RenderPass : public Object {
public:
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingTransparents;

    /// An error is logged and the camera draws on.
    virtual void Execute(const RenderingData& data) = 0;
};

/// A camera's drawing as features see it.
class CameraRenderer {
public:
    explicit CameraRenderer(std::vector<Ref<RenderPass>>& queue) : queue(queue) {}

    /// The camera's colour target: whatever is active when a pass runs.
    RenderTargetId CameraColorTarget() const { return {}; }
    void EnqueuePass(RenderPass& pass) { queue.emplace_back(&pass); }

private:
    std::vector<Ref<RenderPass>>& queue;
};

/// Adds passes to every camera while its pipeline asset is the current one. `Create` runs once,
/// before the feature first adds passes.
class RendererFeature : public Asset {
public:
    bool isActive = true;

    virtual void Create() {}
    /// Each camera, each frame. An error is logged and the other features go on.
    virtual void AddRenderPasses(CameraRenderer& renderer, const RenderingData& data) = 0;

    /// `Create` if it has not run.
    void EnsureCreated();

private:
    bool created = false;
};

/// The pipeline's settings: its renderer features and its options.
class PipelineAsset final : public Asset {
public:
    std::vector<Ref<RendererFeature>> rendererFeatures;
    bool supportsCameraOpaqueTexture = true;
    bool supportsHDR = true;
};

namespace Pipeline {

/// The settings that cameras draw with; null for none, and then no feature runs.
Ref<PipelineAsset> CurrentAsset();
void SetCurrentAsset(Ref<PipelineAsset> asset);

}  // namespace Pipeline

namespace Detail {

/// The passes of one camera's drawing, from the features of the current asset. For the camera.
class CameraPasses {
public:
    CameraPasses(Camera& camera, int targetWidth, int targetHeight);
    ~CameraPasses();
    CameraPasses(const CameraPasses&) = delete;
    CameraPasses& operator=(const CameraPasses&) = delete;

    /// Runs the passes before the renderers, or those after them.
    void Run(bool beforeRenderers);

private:
    RenderingData data;
    std::vector<Ref<RenderPass>>& queue;
};

}  // namespace Detail
}  // namespace Engine
