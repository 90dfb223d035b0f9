/*
 * Runs the drawing part of a frame. Install adds the handlers to the phases of the frame loop.
 * RenderFrame collects the enabled base cameras, sorts and draws them and raises the overlay
 * event; Present reads the screen's pixels back and hands them to the window.
 */
#include "engine/render/pipeline.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/properties.h"
#include "engine/render/render_target.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace Engine::Pipeline {
namespace {

// `camera` is indexed by CameraEvent, so its size must match the count of that enum's values.
struct Events {
    Event<Camera&> camera[2];
    Event<> screenOverlay;
    bool installed = false;
    std::vector<WeakRef<Camera>> bases;
};

Events& events = Global<Events>();

void Present() {
    RenderTexture::FreeIdleTemporaries();
    if (!Window::IsOpen() || !Graphics::HasContext()) return;
    struct Shown {
        Bitmap screen;
    };
    // Kept between frames, so that ReadInto reuses its pixel memory.
    Bitmap& screen = Global<Shown>().screen;
    RenderTarget::Screen().ReadInto(screen);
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
    // Kept between frames, so that a frame allocates nothing; a camera's drawing cannot start
    // another frame, so one list serves.
    std::vector<WeakRef<Camera>>& bases = events.bases;
    bases.clear();
    for (Camera* camera : Camera::Enabled()) {
        if (camera->kind == CameraKind::Base) bases.emplace_back(camera);
    }
    // TryContext comes last, so that a frame with nothing to draw asks for no context.
    if ((bases.empty() && !events.screenOverlay.HasListeners()) || !Graphics::TryContext()) return;
    GlobalProperties::Sheet().SetFloat("_Time", float(Time::Now()));
    // Insertion keeps the order in which cameras of equal depth were enabled.
    for (std::size_t i = 1; i < bases.size(); ++i) {
        // Strictly less: depths 1, 0, 1 become 0, 1, 1 with the two 1s in their first order.
        for (std::size_t j = i; j > 0 && bases[j]->depth < bases[j - 1]->depth; --j) {
            std::swap(bases[j], bases[j - 1]);
        }
    }
    for (const WeakRef<Camera>& camera : bases) {
        // An earlier camera's drawing may have destroyed or disabled this one since the list was
        // made.
        if (camera && camera->IsActiveAndEnabled()) Guard([&] { camera->Render(); });
    }
    // Cameras may leave another target active; overlays need the screen.
    RenderTarget::Set(nullptr);
    events.screenOverlay.EmitGuarded();
}

}  // namespace Engine::Pipeline
