/*
 * Blurs a picture on the GPU by passing it between temporaries, then turns the result into a
 * sprite for the derived class to show. Derived classes ask first whether the settings changed,
 * then hand over a temporary, which the blur gives back itself.
 */
#include "host/fx/super_blur.h"

#include "engine/render/draw.h"
#include "engine/render/properties.h"
#include "engine/render/render_target.h"

namespace Corvane {

using namespace Engine;

bool SuperBlurBase::TakeNewSettings() {
    // The remembered values start at -1, so the default settings count as new on the first call.
    if (iterations == olditerations && interpolation == oldinterpolation) return false;
    olditerations = iterations;
    oldinterpolation = interpolation;
    return true;
}

Ref<RenderTexture> SuperBlurBase::CopyOf(Texture& texture, int width, int height) {
    const Ref<RenderTexture> copy = RenderTexture::GetTemporary(width, height);
    Graphics::Blit(&texture, copy.Get());
    return copy;
}

void SuperBlurBase::Blur(Ref<RenderTexture> a, Vector2 pivot) {
    Graphics::EnsureContext();
    RenderTexture* const before = RenderTarget::Active();
    const Ref<RenderTexture> b = RenderTexture::GetTemporary(a->Width(), a->Height());
    const Ref<RenderTexture> c = RenderTexture::GetTemporary(a->Width(), a->Height());
    struct Release {
        RenderTexture* before;
        const Ref<RenderTexture>& a;
        const Ref<RenderTexture>& b;
        const Ref<RenderTexture>& c;
        // Runs on a throw too, so the three temporaries go back and the earlier target returns.
        ~Release() {
            for (RenderTexture* each : {a.Get(), b.Get(), c.Get()}) {
                RenderTexture::ReleaseTemporary(*each);
            }
            RenderTarget::Set(before);
        }
    } release{before, a, b, c};
    // A temporary may come back from the pool with an older picture on it.
    RenderTarget::Set(c.Get());
    Graphics::Clear(false, true, Color::Clear());

    GlobalProperties::EnableKeyword("GAMMA_CORRECTION");
    for (int i = 0; i < iterations; ++i) {
        myMat->SetFloat(Radius, interpolation * float(i + 1));
        Graphics::Blit(a.Get(), b.Get(), myMat.Get(), 5);
        // With three iterations the picture goes a, b, a, b, a, b, c; an interpolation of 2 gives
        // them the radii 2, 4 and 6.
        Graphics::Blit(b.Get(), i == iterations - 1 ? c.Get() : a.Get(), myMat.Get(), 6);
    }

    const Ref<Texture> texture = Texture::FromBitmap(c->GetBitmap());
    texture->name = "SuperBlur";
    const Ref<Sprite> sprite = Sprite::Create(texture, std::nullopt, pivot);
    // The new sprite is shown before the old one is destroyed, so the component isn't left with a
    // destroyed picture.
    Show(sprite);
    if (shownSprite) shownSprite->Destroy();
    if (shownTexture) shownTexture->Destroy();
    shownTexture = texture;
    shownSprite = sprite;
}

void SuperBlurBase::OnDestroy() {
    if (shownSprite) shownSprite->Destroy();
    if (shownTexture) shownTexture->Destroy();
}

}  // namespace Corvane
