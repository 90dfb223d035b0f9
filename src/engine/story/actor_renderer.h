#pragma once

#include <functional>

#include "engine/render/material.h"
#include "engine/story/character_actor.h"
#include "engine/story/tween.h"
#include "engine/toolkit/graphic.h"

namespace Engine::Story {

/// Shows an actor's texture on the stage: a quad of the texture's size in reference pixels, which
/// stands on the actor's position, tinted by `TintColor` (whose alpha is the actor's opacity),
/// blurred, and mirrored to face a look direction. Drawers that render into the texture give it
/// with `SetMainTexture`. It lives on a child of the actor's object and goes with it. Main thread
/// only; each animated change is a task of the caller's and ends early, done, when its token is
/// cancelled. Opacity, tint colour, blur and look are four properties: a newer change of one takes
/// it over from where it stands, and the older change of it ends there (see `Claim`).
class ActorRenderer final : public Graphic {
public:
    using Look = CharacterActor::Look;
    /// The size in reference pixels at which a texture of that many pixels is shown.
    using Sizing = std::function<Vector2(Vector2 texturePixels)>;

    /// A new child "Renderer" of the actor's object. Textures with `premultipliedAlpha` hold
    /// colours already multiplied by their alpha, as the render textures of the drawers do.
    static Ref<ActorRenderer> Create(Actor& actor, bool premultipliedAlpha);

    Ref<Object> MainTexture() const override { return texture; }
    Ref<Texture> GetMainTexture() const { return texture; }
    /// Takes the texture, and its size when that changed.
    void SetMainTexture(Ref<Texture> value);

    Color TintColor() const { return GetColor(); }
    float Opacity() const { return GetColor().a; }

    /// Changes the tint's alpha only, and the tint change its colour only, so that the two can run
    /// together.
    Task FadeAsync(float opacity, float duration, Ease easing, CancellationToken token);
    Task ChangeTintColorAsync(Color value, float duration, Ease easing, CancellationToken token);
    /// From 0, sharp, to 1, a blur of `maxBlurPixels` texels.
    Task BlurAsync(float intensity, float duration, Ease easing, CancellationToken token);
    float BlurIntensity() const { return blur; }
    static constexpr float maxBlurPixels = 12;

    /// The direction that the shown picture faces, for artwork drawn facing `baked`.
    Look GetLookDirection(Look baked) const;
    void SetLookDirection(Look value, Look baked);
    /// Turns the picture round, as a card, to face `value`.
    Task ChangeLookDirectionAsync(Look value, Look baked, float duration, Ease easing,
                                  CancellationToken token);
    /// 1 as drawn, -1 mirrored, and between while it turns.
    float Mirror() const { return mirror; }

    /// How a texture's size becomes the quad's; the texture's own size when not set.
    void SetSizing(Sizing value);

protected:
    void Fill(UiMesh& mesh) const override;

private:
    void SetBlur(float value);
    void SetMirror(float value);
    void Resize();

    Ref<Texture> texture;
    Ref<Material> ownMaterial;
    Sizing sizing;
    int width = 0, height = 0;
    float blur = 0;
    float mirror = 1;
    Claim opacityClaim, colourClaim, blurClaim, mirrorClaim;
};

}  // namespace Engine::Story
