#pragma once

#include "engine/render/renderer.h"
#include "host/fx/super_blur.h"

namespace Corvane {

/// Blurs what the main camera sees, at half the screen's size, into the UI image on its object,
/// after each change of its settings. Without a material or a main camera it waits for them.
class SuperBlurBGImage final : public SuperBlurBase {
public:
    /// What each frame runs; Lua may call it too.
    void RenderTar();

private:
    void Update() override { RenderTar(); }
    void Show(Engine::Ref<Engine::Sprite> sprite) override;
};

/// Blurs `sprite`, scaled by `sizeScale`, into the UI image on its object, after each change of
/// the settings or of the sprite. A `sizeScale` that leaves no pixel is a logged error.
class SuperBlurImage final : public SuperBlurBase {
public:
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Ref<Engine::Sprite> oldSprite;  ///< The source of the last render.
    float sizeScale = 1;

    void RenderTar();

private:
    void Start() override { RenderTar(); }
    void Update() override { RenderTar(); }
    void Show(Engine::Ref<Engine::Sprite> blurred) override;
};

/// Blurs `sprite` at `finalsize` (its texture's size when that is (0, 0)) into the sprite
/// renderer on its object, after each change of the settings; a new sprite alone is not blurred
/// until they change. A size below one pixel is a logged error.
class SuperBlurSpriteRenderer final : public SuperBlurBase {
public:
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Vector2 finalsize;

    void RenderTar();

private:
    void Update() override { RenderTar(); }
    void Show(Engine::Ref<Engine::Sprite> blurred) override;
};

}  // namespace Corvane
