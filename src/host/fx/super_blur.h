#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace Corvane {

/// What the blurred-picture components share: their settings and the blur itself, done once for
/// each change of the settings and shown as a sprite. A render releases the texture and sprite
/// of the previous one; so does the component when it is destroyed.
class SuperBlurBase : public Engine::Behaviour {
public:
    int downsample = 1;       ///< Not read; kept for the scenes that set it.
    float interpolation = 1;  ///< The radius step: iteration i blurs by i × this.
    /// Its shader has the passes 5 and 6 (the two directions of the blur) and the float
    /// "_Radius".
    Engine::Ref<Engine::Material> myMat;
    int olditerations = -1;
    float oldinterpolation = -1;
    int iterations = 1;
    int _TextureFormat = 0;  ///< The engine's only format, 8-bit RGBA.

    static constexpr const char* Radius = "_Radius";
    static constexpr const char* SuperBlurTexture = "_SuperBlurTexture";

protected:
    /// Whether the settings differ from those of the last render; remembers them if they do.
    bool TakeNewSettings();
    /// Blurs `picture` (a temporary, given back here) `iterations` times and shows the result
    /// with `pivot`. With no iterations the result is empty.
    void Blur(Engine::Ref<Engine::RenderTexture> picture, Engine::Vector2 pivot);
    /// A temporary of that size that holds a copy of the whole of `texture`.
    static Engine::Ref<Engine::RenderTexture> CopyOf(Engine::Texture& texture, int width,
                                                     int height);

    void OnDestroy() override;

private:
    virtual void Show(Engine::Ref<Engine::Sprite> sprite) = 0;

    Engine::Ref<Engine::Texture> shownTexture;
    Engine::Ref<Engine::Sprite> shownSprite;
};

}  // namespace Corvane
