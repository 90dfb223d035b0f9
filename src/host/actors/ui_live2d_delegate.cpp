/*
 * Joins a display camera, a temporary texture and a raw image so that a puppet appears inside a UI
 * rect, and turns taps on that rect back into rays through the camera. `SetDisplayCamera` does the
 * wiring, and a change of screen size drops the texture and runs it again to get one of the new
 * size. A tap needs both the camera and a raycaster to have been set.
 */
#include "host/actors/ui_live2d_delegate.h"

#include <array>

#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/device/screen.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"

namespace Corvane {

float UILive2dDelegate::OrthographicSize(float aspect) {
    // A 4:3 screen gives 1.333 / 1.778 * 5 = 3.75. The threshold lies just under 16:9, so an
    // aspect that falls short by a rounding still gets the full 5.
    return aspect >= 1.7758046f ? 5.0f : aspect / 1.7777778f * 5.0f;
}

void UILive2dDelegate::SetDisplayCamera(Engine::Ref<Engine::Camera> camera) {
    displaycamera = std::move(camera);
    if (!displaycamera) throw Engine::Error("UILive2dDelegate has no display camera");
    displaycamera->orthographicSize =
        OrthographicSize(float(Engine::Screen::Width()) / float(Engine::Screen::Height()));
    const Engine::Ref<Engine::RawImage> image = Owner().GetComponent<Engine::RawImage>();
    if (!image) throw Engine::Error("UILive2dDelegate has no raw image on {}", Owner().name);
    // An existing texture is used again at its old size; only a release beforehand leads to a new
    // one.
    if (!rt) {
        // A new screen size reaches the canvases in the layout phase, later in this frame: fit
        // them now, so that the texture has the size that the rect is about to have.
        Engine::Canvas::FitAll();
        const Engine::Vector2 size = Layout().Size();
        rt = Engine::RenderTexture::GetTemporary(Engine::ToInt(size.x), Engine::ToInt(size.y));
    }
    image->texture = rt;
    displaycamera->targetTexture = rt;
}

void UILive2dDelegate::OnUpdateScreenMatch() {
    // The camera lets go of the texture before it is released, so that it does not go on drawing
    // into it.
    if (displaycamera) displaycamera->targetTexture = nullptr;
    ReleaseTexture();
    SetDisplayCamera(displaycamera);
}

void UILive2dDelegate::DisplayL2d(Engine::Ref<Engine::SceneObject> model) {
    gol2d = std::move(model);
    gol2d->SetParent(&Owner(), Engine::Keep::Local);
    Raycaster = gol2d->GetComponent<Engine::PuppetRaycaster>();
}

void UILive2dDelegate::SetRayCaster(Engine::Ref<Engine::SceneObject> model) {
    Raycaster = model->GetComponent<Engine::PuppetRaycaster>();
}

void UILive2dDelegate::OnPointerClick(Engine::PointerEvent& event) {
    const std::optional<Engine::Vector2> local = Layout().ScreenToLocal(event.position);
    if (!local) return;
    if (!Raycaster) throw Engine::Error("UILive2dDelegate has no raycaster");
    // From the rect's lower left corner, which is where the texture's pixels start.
    const Engine::Vector2 size = Layout().Size();
    // With a rect 400 wide, a local x of -100 becomes (-0.25 + 0.5) * 400 = 100.
    const Engine::Vector2 pixel{(local->x / size.x + 0.5f) * size.x,
                                (local->y / size.y + 0.5f) * size.y};
    const Engine::Ray ray = displaycamera->ScreenPointToRay(pixel);
    std::array<Engine::PuppetHit, hitCapacity> hits;
    const int count = Raycaster->Raycast(ray, hits);
    for (int i = 0; i < count; ++i) {
        // Tested for every hit, because the function called may itself replace or clear the
        // delegate.
        if (onraycast) onraycast.Call(hits[i]);
    }
}

void UILive2dDelegate::OnDestroy() {
    if (displaycamera) displaycamera->targetTexture = nullptr;
    ReleaseTexture();
}

void UILive2dDelegate::ReleaseTexture() {
    if (rt) Engine::RenderTexture::ReleaseTemporary(*rt);
    rt = nullptr;
}

}  // namespace Corvane
