/*
 * Feeds the shared blur from a camera or a sprite's texture and puts the result on a component of
 * the same object. The frame step calls the render method, which returns early until its inputs
 * exist and something has changed.
 */
#include "host/fx/super_blur_images.h"

#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/toolkit/image.h"
#include "host/luautil/util_scene.h"

namespace Corvane {

using namespace Engine;

void SuperBlurBGImage::RenderTar() {
    if (!myMat) return;
    const Ref<Camera> camera = Util::GetMainCamera();
    // The camera is tested first because TakeNewSettings marks the settings as handled; the other
    // way round, a change made while there is no camera would be lost.
    if (!camera || !TakeNewSettings()) return;
    const Ref<RenderTexture> picture =
        RenderTexture::GetTemporary(Screen::Width() / 2, Screen::Height() / 2);
    {
        struct GiveBack {
            Camera& camera;
            Ref<RenderTexture> own;
            // Gives the camera its own target back even when rendering throws.
            ~GiveBack() { camera.targetTexture = own; }
        } giveBack{*camera, camera->targetTexture};
        camera->targetTexture = picture;
        camera->Render();
    }
    Blur(picture, {0, 0});
}

void SuperBlurBGImage::Show(Ref<Sprite> sprite) {
    GetComponent<Image>()->SetSprite(sprite);
}

void SuperBlurImage::RenderTar() {
    if (!myMat || !sprite) return;
    // TakeNewSettings stands first so that it runs even when the sprite changed; otherwise a
    // change of both would render twice.
    if (!TakeNewSettings() && sprite == oldSprite) return;
    oldSprite = sprite;
    Texture& source = *sprite->texture;
    const int width = ToInt(float(source.Width()) * sizeScale);
    const int height = ToInt(float(source.Height()) * sizeScale);
    // The settings and sprite are already remembered here, so a bad scale throws once for a
    // change, not on every frame.
    if (width < 1 || height < 1) {
        throw Error("{}: a sizeScale of {} leaves {} × {} pixels", ToString(), sizeScale, width,
                    height);
    }
    Blur(CopyOf(source, width, height), {0, 0});
}

void SuperBlurImage::Show(Ref<Sprite> blurred) {
    GetComponent<Image>()->SetSprite(blurred);
}

void SuperBlurSpriteRenderer::RenderTar() {
    if (!myMat || !sprite || !TakeNewSettings()) return;
    Texture& source = *sprite->texture;
    if (finalsize == Vector2{0, 0}) {
        // The size is stored, so a later sprite of another size is still blurred at this one.
        finalsize = {float(source.Width()), float(source.Height())};
    }
    const int width = ToInt(finalsize.x), height = ToInt(finalsize.y);
    if (width < 1 || height < 1) {
        throw Error("{}: a finalsize of {} × {} pixels", ToString(), finalsize.x, finalsize.y);
    }
    Blur(CopyOf(source, width, height), {0.5f, 0.5f});
}

void SuperBlurSpriteRenderer::Show(Ref<Sprite> blurred) {
    GetComponent<SpriteRenderer>()->sprite = blurred;
}

}  // namespace Corvane
