#pragma once

#include "engine/render/renderer_feature.h"
#include "engine/render/volume.h"

namespace Corvane {

/// The radial blur's settings in the pipeline's current volume values. The pass reads
/// `isEnable`, `blurTimes` and `blurRange`; the blur is always centred on the screen.
struct RadiusVolumeComponent final : Engine::VolumeComponent {
    Engine::BoolParameter isEnable{false};
    Engine::ClampedIntParameter blurTimes{1, 1, 100};  ///< "_Level": samples along each ray.
    Engine::ClampedFloatParameter blurRange{1, 0, 5};  ///< "_Blur": how far the samples spread.
    Engine::ClampedIntParameter donwSample{2, 1, 16};
    Engine::ClampedFloatParameter centerX{0.5f, 0, 1};
    Engine::ClampedFloatParameter centerY{0.5f, 0, 1};
};

/// Smears each camera's picture away from the screen centre through `RadialBlurMat` (shader pass
/// 0), on a copy reduced by `downsample`, while the blur is switched on.
class RadialBlurFeature final : public Engine::RendererFeature {
public:
    struct setting {
        std::string PassName = "径向模糊";
        Engine::Ref<Engine::Material> RadialBlurMat;
        float x = 0.5f, y = 0.5f;
        int loop = 5;
        float blur = 3;
        int downsample = 2;
        Engine::RenderPassEvent passEvent = Engine::RenderPassEvent::AfterRenderingTransparents;
    };

    class RadialBlurPass final : public Engine::RenderPass {
    public:
        RadialBlurPass(Engine::RenderPassEvent event, Engine::Ref<Engine::Material> material,
                       std::string name, int downsample);

        Engine::Ref<Engine::Material> mymat;
        std::string name;
        int downsample;
        Engine::RenderTargetId Source;
        Engine::RenderTargetId BlurTex{"_BlurTex"}, Temp1{"Temp1"}, Temp2{"Temp2"};
        int ssW = 0, ssH = 0;

        /// A `downsample` below 1 is an error, and the pass draws nothing.
        void Execute(const Engine::RenderingData& data) override;
    };

    setting mysetitng;
    Engine::Ref<RadialBlurPass> m_ScriptablePass;

    void Create() override;
    void AddRenderPasses(Engine::CameraRenderer& renderer,
                         const Engine::RenderingData& data) override;
};

/// Pipeline options for the effects.
namespace GraphicsUtil {

/// Switches off the current pipeline asset's opaque texture and HDR, when there is one.
void aaa();

}  // namespace GraphicsUtil
}  // namespace Corvane
