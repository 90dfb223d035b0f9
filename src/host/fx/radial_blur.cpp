/*
 * Adds a radial blur to the pipeline as a render pass. Create builds the pass from the settings,
 * AddRenderPasses hands it the camera's colour target and queues it, and Execute reads the current
 * volume values to decide whether and how strongly to blur. Create must have run before the pass
 * can be queued.
 */
#include "host/fx/radial_blur.h"

#include "engine/base/error.h"
#include "engine/render/command_buffer_pool.h"

namespace Corvane {

using namespace Engine;

RadialBlurFeature::RadialBlurPass::RadialBlurPass(RenderPassEvent event, Ref<Material> material,
                                                  std::string name, int downsample)
    : mymat(std::move(material)), name(std::move(name)), downsample(downsample) {
    renderPassEvent = event;
}

void RadialBlurFeature::RadialBlurPass::Execute(const RenderingData& data) {
    const RadiusVolumeComponent* radial = VolumeStack::Find<RadiusVolumeComponent>();
    if (!radial || !radial->isEnable.value) return;
    // Checked before the divisions below, where 0 would divide by zero.
    if (downsample < 1) {
        throw Error("{}: a downsample of {}; it must be at least 1", name, downsample);
    }
    // Integer division drops the remainder: a height of 1081 with a `downsample` of 2 gives 540.
    ssW = data.targetWidth / downsample;
    ssH = data.targetHeight / downsample;
    const CommandBufferPool::Scoped buffer(name);
    CommandBuffer& cmd = *buffer;
    cmd.GetTemporary(Temp1.temporary, ssW, ssH, 0, FilterMode::Bilinear);
    cmd.GetTemporary(BlurTex.temporary, data.targetWidth, data.targetHeight);
    cmd.SetGlobalInt("_Level", radial->blurTimes.value);
    // The centre is fixed: the settings' centerX and centerY are not read.
    cmd.SetGlobalFloat("_X", 0.5f);
    cmd.SetGlobalFloat("_Y", 0.5f);
    cmd.SetGlobalFloat("_Blur", radial->blurRange.value);
    cmd.Blit(Source, Temp1);
    // `Source` is both the first input and the final output, so the picture goes through the
    // reduced `Temp1`, is blurred into the full-size `BlurTex` and is then copied back.
    cmd.Blit(Temp1, BlurTex, mymat, 0);
    cmd.Blit(BlurTex, Source);
    cmd.ReleaseTemporary(BlurTex.temporary);
    cmd.ReleaseTemporary(Temp1.temporary);
    cmd.Execute();
}

void RadialBlurFeature::Create() {
    // The pass takes its own copies of these settings, so a later change to `mysetitng` reaches it
    // only when Create runs again.
    m_ScriptablePass = new RadialBlurPass(mysetitng.passEvent, mysetitng.RadialBlurMat,
                                          mysetitng.PassName, mysetitng.downsample);
}

void RadialBlurFeature::AddRenderPasses(CameraRenderer& renderer, const RenderingData&) {
    if (!mysetitng.RadialBlurMat) return;
    m_ScriptablePass->Source = renderer.CameraColorTarget();
    renderer.EnqueuePass(*m_ScriptablePass);
}

void GraphicsUtil::aaa() {
    if (const Ref<PipelineAsset> asset = Pipeline::CurrentAsset()) {
        asset->supportsCameraOpaqueTexture = false;
        asset->supportsHDR = false;
    }
}

}  // namespace Corvane
