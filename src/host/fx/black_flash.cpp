/*
 * Redraws the camera's picture through a material while the volume settings switch the effect on.
 * `Create` builds one pass, `AddRenderPasses` gives it the current camera's target and queues it,
 * and `Execute` records and runs the commands. The target must be set before the pass runs, since
 * `Execute` both reads and writes it.
 */
#include "host/fx/black_flash.h"

#include "engine/render/camera.h"
#include "engine/render/command_buffer_pool.h"

namespace Corvane {

using namespace Engine;

BlackFlashFeature::BlackFlashPass::BlackFlashPass(RenderPassEvent event, Ref<Material> material)
    : mymat(std::move(material)) {
    renderPassEvent = event;
}

void BlackFlashFeature::BlackFlashPass::Execute(const RenderingData& data) {
    const BlackFlashComponent* flash = VolumeStack::Find<BlackFlashComponent>();
    // Leaves before a command buffer is taken, also when no material was set.
    if (!flash || !flash->isEnable.value || !mymat) return;
    const CommandBufferPool::Scoped buffer(name);
    CommandBuffer& cmd = *buffer;
    cmd.SetGlobalTexture(MainTexId, currentTarget);
    cmd.SetGlobalFloat(UVY, flash->uvy.value);
    cmd.SetGlobalFloat(switchcolor, flash->colorswitch.value);
    cmd.GetTemporary(TempTargetId, data.camera.PixelWidth(), data.camera.PixelHeight(), 0,
                     FilterMode::Trilinear);
    // The picture is copied out first because the material cannot sample the target it is drawing
    // into.
    cmd.Blit(currentTarget, TempTargetId);
    cmd.Blit(TempTargetId, currentTarget, mymat, 0);
    // The temporary goes back to the pool once the camera has drawn.
    cmd.Execute();
}

void BlackFlashFeature::Create() {
    name = "blackFlashPass";
    // The pass keeps the material given here, so assigning `blackmat` later has no effect until
    // `Create` runs again.
    blackFlashPass = new BlackFlashPass(RenderPassEvent::BeforeRenderingPostProcessing, blackmat);
}

void BlackFlashFeature::AddRenderPasses(CameraRenderer& renderer, const RenderingData&) {
    blackFlashPass->currentTarget = renderer.CameraColorTarget();
    renderer.EnqueuePass(*blackFlashPass);
}

}  // namespace Corvane
