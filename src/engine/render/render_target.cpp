/*
 * Tracks which framebuffer drawing goes to. A null `active` means the screen texture, which Screen
 * makes or resizes when asked, so even ActiveWidth may create it. RenderTexture::Framebuffer calls
 * back into Rebind, so the order of steps in Screen matters.
 */
#include "engine/render/render_target.h"

#include "engine/base/global.h"
#include "engine/device/screen.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"

namespace Engine::RenderTarget {
namespace {

struct Targets {
    // A counted reference, so that the target stays alive while it is active.
    Ref<RenderTexture> active;
    Ref<RenderTexture> screen;
    std::uint64_t generation = 0;
};

Targets& targets = Global<Targets>();

RenderTexture& Current() {
    return targets.active ? *targets.active : Screen();
}

}  // namespace

void Set(RenderTexture* target) {
    targets.active = target;
    Rebind();
    glViewport(0, 0, ActiveWidth(), ActiveHeight());
}

RenderTexture* Active() {
    return targets.active.Get();
}

RenderTexture& Screen() {
    Ref<RenderTexture>& screen = targets.screen;
    const bool fresh = !screen || screen->Width() != Screen::Width() ||
                       screen->Height() != Screen::Height() ||
                       targets.generation != Graphics::ContextGeneration();
    if (!fresh) return *screen;
    if (!screen) {
        screen = RenderTexture::Create(Screen::Width(), Screen::Height(), 24);
        screen->name = "Screen";
    }
    screen->Resize(Screen::Width(), Screen::Height());
    // A new screen is black until something draws on it.
    targets.generation = Graphics::ContextGeneration();
    glBindFramebuffer(GL_FRAMEBUFFER, screen->Framebuffer());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Screen can be called while another target is active, so that one is bound again.
    if (targets.active) glBindFramebuffer(GL_FRAMEBUFFER, targets.active->Framebuffer());
    return *screen;
}

void Rebind() {
    RenderTexture& target = Current();
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
}

int ActiveWidth() {
    return Current().Width();
}

int ActiveHeight() {
    return Current().Height();
}

Bitmap Read(Rect source) {
    const int width = ActiveWidth();
    const int height = ActiveHeight();
    const int left = Clamp(ToInt(source.x), 0, width);
    const int bottom = Clamp(ToInt(source.y), 0, height);
    // Clamped from `left` up, so the width is never negative: on a target 100 wide, x = -10 with
    // width 30 gives 0 to 20, and x = 150 gives 100 to 100, which is empty.
    const int right = Clamp(ToInt(double(source.x) + source.width), left, width);
    const int top = Clamp(ToInt(double(source.y) + source.height), bottom, height);
    Bitmap image{right - left, top - bottom, {}};
    if (image.width == 0 || image.height == 0) return {};
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    Rebind();
    glReadPixels(left, bottom, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return image;
}

}  // namespace Engine::RenderTarget
