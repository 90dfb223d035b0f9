#include "engine/render/pipeline.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/render_target.h"
#include "engine/scene/frame.h"

namespace Engine::Pipeline {
namespace {

struct Events {
    Event<Camera&> camera[2];
    Event<> screenOverlay;
    bool installed = false;
};

Events& events = Global<Events>();

void Present() {
    RenderTexture::FreeIdleTemporaries();
    if (!Window::IsOpen() || !Graphics::HasContext()) return;
    const Image screen = RenderTarget::Screen().GetImage();
    Window::Show(screen.pixels.data(), screen.width, screen.height);
}

}  // namespace

Event<Camera&>& On(CameraEvent event) {
    return events.camera[int(event)];
}

Event<>& OnScreenOverlay() {
    return events.screenOverlay;
}

void Install() {
    if (events.installed) return;
    events.installed = true;
    Frame::On(Frame::Phase::Render).Add(RenderFrame);
    Frame::On(Frame::Phase::EndOfFrame).Add(ScreenCapture::Detail::SavePending);
    Frame::On(Frame::Phase::Present).Add(Present);
}

void RenderFrame() {
    std::vector<Ref<Camera>> bases;
    for (Camera* camera : Camera::Enabled()) {
        if (camera->kind == CameraKind::Base) bases.emplace_back(camera);
    }
    if (bases.empty() && !events.screenOverlay.HasListeners()) return;
    std::ranges::stable_sort(
        bases, [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    for (const Ref<Camera>& camera : bases) {
        if (camera && camera->IsActiveAndEnabled()) Guard([&] { camera->Render(); });
    }
    Graphics::EnsureContext();
    RenderTarget::Set(nullptr);
    events.screenOverlay.EmitGuarded();
}

}  // namespace Engine::Pipeline
