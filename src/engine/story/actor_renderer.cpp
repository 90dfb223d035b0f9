/*
 * Draws one textured quad for an actor and animates how it looks. Changes of size or mirroring
 * mark the mesh dirty and `Fill` builds the quad from the layout's rectangle, while blur goes to
 * the material as a step in texture coordinates. Each animation notes its start value and lets a
 * tween call a step that writes the blend through the ordinary setters; separate claims let the
 * four kinds of change run side by side.
 */
#include "engine/story/actor_renderer.h"

#include "engine/base/global.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/story/actor.h"

namespace Engine::Story {

namespace {

// The include pastes the shader's text in as the first argument of `Parse`. Parsing is the
// member's initialiser, so it runs when a `Kept` is made.
Ref<Shader> ActorShader() {
    struct Kept {
        Ref<Shader> shader = Shader::Parse(
#include "actor.glsl.inc"
            , "actor.glsl");
    };
    return Global<Kept>().shader;
}

/// Whether artwork facing `baked` must be mirrored to face `value`; ahead never mirrors.
bool Mirrored(CharacterActor::Look value, CharacterActor::Look baked) {
    using Look = CharacterActor::Look;
    if (value == Look::Center || baked == Look::Center) return false;
    // Both are left or right here, so unequal means opposite.
    return value != baked;
}

}  // namespace

Ref<ActorRenderer> ActorRenderer::Create(Actor& actor, bool premultipliedAlpha) {
    const Ref<SceneObject> object = SceneObject::Create("Renderer", &actor.Owner());
    const Ref<RectLayout> layout = object->AddComponent<RectLayout>();
    // Pivot and anchors at the bottom centre make the picture stand on the actor's position.
    layout->SetPivot({0.5f, 0});
    layout->SetAnchorMin({0.5f, 0});
    layout->SetAnchorMax({0.5f, 0});
    layout->SetSizeDelta({0, 0});
    const Ref<ActorRenderer> renderer = object->AddComponent<ActorRenderer>();
    renderer->raycastTarget = false;
    renderer->ownMaterial = Material::Create(ActorShader());
    if (!premultipliedAlpha) renderer->ownMaterial->EnableKeyword("STRAIGHT");
    // Writes to `ownMaterial`, so it comes after the material is made; with no texture yet the
    // step is zero.
    renderer->SetBlur(0);
    renderer->material = renderer->ownMaterial;
    return renderer;
}

void ActorRenderer::SetMainTexture(Ref<Texture> value) {
    if (value == texture) return;
    texture = std::move(value);
    const int newWidth = texture ? texture->Width() : 0,
              newHeight = texture ? texture->Height() : 0;
    // A texture of the same size changes neither the quad nor the blur step, so both are kept.
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    // The blur step is a fraction of the texture, so it changes with the size even when the
    // intensity does not.
    SetBlur(blur);
    Resize();
}

void ActorRenderer::SetSizing(Sizing value) {
    sizing = std::move(value);
    Resize();
}

// Without a texture the size given to `sizing` is (0, 0), so a sizing function has to accept that.
void ActorRenderer::Resize() {
    const Vector2 pixels{float(width), float(height)};
    Layout().SetSizeDelta(sizing ? sizing(pixels) : pixels);
    SetMeshDirty();
}

void ActorRenderer::Fill(UiMesh& out) const {
    if (!texture || width == 0 || height == 0) return;
    const Rect rect = Layout().GetRect();
    const Color color = GetColor();
    // Mirroring narrows the quad about its centre and then turns it over, as a card that turns.
    const float middle = rect.x + rect.width * 0.5f;
    // For a rectangle from 0 to 100 and a mirror of -1, left becomes 100 and right 0. The texture
    // coordinates stay with their corners, so the picture is reversed; at 0 the quad has no width.
    const float left = middle - rect.width * 0.5f * mirror;
    const float right = middle + rect.width * 0.5f * mirror;
    const float bottom = rect.y, top = rect.y + rect.height;
    out.AddQuad(Corner({left, bottom}, {0, 0}, color), Corner({left, top}, {0, 1}, color),
                Corner({right, top}, {1, 1}, color), Corner({right, bottom}, {1, 0}, color));
}

Task ActorRenderer::FadeAsync(float opacity, float duration, Ease easing, CancellationToken token) {
    const float from = Opacity();
    const Ref<ActorRenderer> self(this);
    const std::function<void(float)> step = [self, from, opacity](float t) {
        // Reads the colour afresh at each step and replaces only its alpha, so a tint change
        // running alongside is kept. Fading from 1 to 0 gives 0.75 at t = 0.25.
        if (self) self->SetColor(self->GetColor().WithAlpha(from + (opacity - from) * t));
    };
    co_await Tween(opacityClaim, duration, easing, token, step);
}

Task ActorRenderer::ChangeTintColorAsync(Color value, float duration, Ease easing,
                                         CancellationToken token) {
    const Color from = TintColor();
    const Ref<ActorRenderer> self(this);
    const std::function<void(float)> step = [self, from, value](float t) {
        // The alpha of `value` has no effect: the current opacity is put back in.
        if (self) self->SetColor((from + (value - from) * t).WithAlpha(self->Opacity()));
    };
    co_await Tween(colourClaim, duration, easing, token, step);
}

void ActorRenderer::SetBlur(float value) {
    blur = value;
    // Full intensity gives 12 / 3 = 4 texels, a step of 0.005 on a texture 800 wide. The clamp
    // affects only what the shader gets; `blur` keeps the value as given.
    const float texels = std::clamp(value, 0.f, 1.f) * maxBlurPixels / 3;
    const float x = width > 0 ? texels / float(width) : 0,
                y = height > 0 ? texels / float(height) : 0;
    ownMaterial->SetVector("_BlurStep", {x, y, 0, 0});
}

Task ActorRenderer::BlurAsync(float intensity, float duration, Ease easing,
                              CancellationToken token) {
    const float from = blur;
    const Ref<ActorRenderer> self(this);
    const std::function<void(float)> step = [self, from, intensity](float t) {
        if (self) self->SetBlur(from + (intensity - from) * t);
    };
    co_await Tween(blurClaim, duration, easing, token, step);
}

void ActorRenderer::SetMirror(float value) {
    if (value == mirror) return;
    mirror = value;
    SetMeshDirty();
}

CharacterActor::Look ActorRenderer::GetLookDirection(Look baked) const {
    if (baked == Look::Center) return Look::Center;
    // During a turn the answer flips as the picture passes edge-on: for artwork facing left, a
    // mirror of 0.2 is left and -0.2 is right.
    if (mirror > 0) return baked;
    return baked == Look::Left ? Look::Right : Look::Left;
}

void ActorRenderer::SetLookDirection(Look value, Look baked) {
    // Ends a turn still running, which would otherwise overwrite the mirror at its next step.
    mirrorClaim.Take();
    SetMirror(Mirrored(value, baked) ? -1.f : 1.f);
}

Task ActorRenderer::ChangeLookDirectionAsync(Look value, Look baked, float duration, Ease easing,
                                             CancellationToken token) {
    // Starts from the present mirror, so a turn taken over at 0.4 and sent to -1 stands at -0.3
    // when t is 0.5.
    const float from = mirror, to = Mirrored(value, baked) ? -1.f : 1.f;
    const Ref<ActorRenderer> self(this);
    const std::function<void(float)> step = [self, from, to](float t) {
        if (self) self->SetMirror(from + (to - from) * t);
    };
    co_await Tween(mirrorClaim, duration, easing, token, step);
}

}  // namespace Engine::Story
