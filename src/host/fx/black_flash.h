#pragma once

#include "engine/render/renderer_feature.h"
#include "engine/render/volume.h"

namespace Corvane {

/// The black flash's settings in the pipeline's current volume values.
struct BlackFlashComponent final : Engine::VolumeComponent {
    Engine::BoolParameter isEnable{false};
    Engine::FloatParameter uvy{0.83f};           ///< "_uvy"
    Engine::FloatParameter colorswitch{0.505f};  ///< "_Float1"
};

/// Tints each camera's picture through `blackmat` (shader pass 0, which reads "_MainTex", "_uvy"
/// and "_Float1") while the flash is switched on, before post-processing. Off, it costs nothing.
class BlackFlashFeature final : public Engine::RendererFeature {
public:
    class BlackFlashPass final : public Engine::RenderPass {
    public:
        BlackFlashPass(Engine::RenderPassEvent event, Engine::Ref<Engine::Material> material);

        Engine::Ref<Engine::Material> mymat;
        std::string name;
        Engine::RenderTargetId currentTarget;

        static constexpr const char* MainTexId = "_MainTex";
        static constexpr const char* UVY = "_uvy";
        static constexpr const char* switchcolor = "_Float1";
        static constexpr const char* TempTargetId = "_TempTargetColorTint";

        void Execute(const Engine::RenderingData& data) override;
    };

    Engine::Ref<BlackFlashPass> blackFlashPass;
    Engine::Ref<Engine::Material> blackmat;

    void Create() override;
    void AddRenderPasses(Engine::CameraRenderer& renderer,
                         const Engine::RenderingData& data) override;
};

}  // namespace Corvane
