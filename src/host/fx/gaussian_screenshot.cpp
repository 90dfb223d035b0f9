/*
 * Copies the screen into one texture that is allocated at start and reused for each capture. Both
 * public calls start a task that waits for the end of the frame and then reads the screen; one
 * wraps the result in a sprite for `img`, the other readies a blur material. Since the tasks share
 * the texture, a later capture overwrites the pixels of an earlier one.
 */
#include "host/fx/gaussian_screenshot.h"

#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/render/command_buffer.h"
#include "engine/render/context.h"
#include "engine/render/render_target.h"
#include "engine/toolkit/image.h"

namespace Corvane {

using namespace Engine;

void GaussianScreenshot::Start() {
    w = Screen::Width();
    h = Screen::Height();
    texture = Texture::Create(w, h, true);
    texture->name = "GaussianScreenshot";
    // The image stays hidden until SetImage has a picture to put into it.
    img->Owner().SetActive(false);
}

void GaussianScreenshot::OnDestroy() {
    if (shown) shown->Destroy();
    if (texture) texture->Destroy();
}

void GaussianScreenshot::startSetImage(Callback<void()> luafunc) {
    StartTask(SetImage(std::move(luafunc)));
}

void GaussianScreenshot::startCaptureForBlur(Callback<void()> luafunc) {
    StartTask(CaptureForBlur(std::move(luafunc)));
}

Rect GaussianScreenshot::ReadScreen() {
    Graphics::EnsureContext();
    RenderTexture* const before = RenderTarget::Active();
    RenderTarget::Set(nullptr);
    texture->ReadPixels({0, 0, float(w), float(h)}, 0, 0);
    // Measured while the screen is still the active target, so it must precede the restore below.
    // Started at 1920x1080 and now at 1600x900, the result is 1600x900, which keeps the unread
    // rest of the texture out of the sprite.
    const Rect read{0, 0, float(std::min(w, RenderTarget::ActiveWidth())),
                    float(std::min(h, RenderTarget::ActiveHeight()))};
    RenderTarget::Set(before);
    texture->Apply(true);
    return read;
}

Task GaussianScreenshot::SetImage(Callback<void()> luafunc) {
    co_await EndOfFrame();
    const Rect read = ReadScreen();
    const Ref<Sprite> sprite = Sprite::Create(texture, read, {0, 0});
    img->SetSprite(sprite);
    // The old sprite goes only after `img` has the new one, so the image is not left with a
    // destroyed sprite.
    if (shown) shown->Destroy();
    shown = sprite;
    img->Owner().SetActive(true);
    luafunc();
}

Task GaussianScreenshot::CaptureForBlur(Callback<void()> luafunc) {
    co_await EndOfFrame();
    ReadScreen();
    constexpr std::string_view shaderName = "Hidden/SeparableGlassBlur";
    _Shader = Shader::Find(shaderName);
    if (!_Shader) throw Error("Unable to find required shader \"{}\"", shaderName);
    _Material = Material::Create(_Shader);
    // Prepared for a blur of the background that draws it; nothing runs it yet.
    const Ref<CommandBuffer> buffer = CommandBuffer::Create("Blur BG");
    buffer->GetTemporary("_ScreenCopyTexture", w, h);
    buffer->Blit(texture, "_ScreenCopyTexture");
    if (luafunc) luafunc();
}

}  // namespace Corvane
