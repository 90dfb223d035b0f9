/*
 * Draws cameras and keeps the list of enabled ones. `Render` draws a base camera and then its
 * overlays through `RenderInto`, which sets target, viewport and matrices, runs the early passes,
 * draws the sorted renderers and runs the late passes. `current`, `nesting` and the scratch
 * buffers are shared by all cameras, and the first two are put back on exit, so one camera may
 * draw inside another's event.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <deque>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/device/screen.h"
#include "engine/render/batch.h"
#include "engine/render/context.h"
#include "engine/render/draw.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_feature.h"

namespace Engine {
namespace {

std::vector<Camera*>& EnabledList() {
    struct List {
        std::vector<Camera*> cameras;
    };
    return Global<List>().cameras;
}

Camera* current = nullptr;

struct Placed {
    Renderer* renderer;
    float distance;
    std::size_t order;

    // Lower `sortingOrder` draws first, then the farther renderer, so nearer ones cover it. Equal
    // ones keep the order in which they were collected, which `std::sort` alone would not ensure.
    bool operator<(const Placed& other) const {
        if (renderer->sortingOrder != other.renderer->sortingOrder) {
            return renderer->sortingOrder < other.renderer->sortingOrder;
        }
        if (distance != other.distance) return distance > other.distance;
        return order < other.order;
    }
};

/// What one camera's drawing keeps from frame to frame, so that a frame allocates nothing. A
/// camera may draw inside another's event, so there is one for each depth of nesting.
struct Scratch {
    std::vector<Placed> seen;
    Batch batch;
};

// A deque, because a nested camera may append while an outer one holds a reference to its own
// entry, and appending leaves references valid.
std::deque<Scratch>& Scratches() {
    struct Stack {
        std::deque<Scratch> scratches;
    };
    return Global<Stack>().scratches;
}

int nesting = 0;

}  // namespace

void Camera::Render() {
    if (!IsActiveAndEnabled()) throw Error("{} is not enabled in an active object", ToString());
    RenderInto(targetTexture.Get(), PixelRect(), false);
    if (kind != CameraKind::Base) return;
    for (const Ref<Camera>& overlay : stack) {
        if (overlay && overlay->IsActiveAndEnabled() && overlay->kind == CameraKind::Overlay) {
            overlay->RenderInto(targetTexture.Get(), PixelRect(), true);
        }
    }
}

void Camera::RenderInto(RenderTexture* target, Rect viewport, bool isOverlay) {
    // Tested before `scope` exists; otherwise its destructor would clear the flag of the drawing
    // still under way.
    if (drawing) throw Error("{} is drawing already", ToString());
    Graphics::EnsureContext();
    struct Drawing {
        Camera& camera;
        Camera* before;
        // Runs on a throw as well, so the camera does not stay marked as drawing.
        ~Drawing() {
            current = before;
            camera.drawing = false;
            for (const Ref<RenderTexture>& each : camera.heldTemporaries) {
                if (each) RenderTexture::ReleaseTemporary(*each);
            }
            camera.heldTemporaries.clear();
        }
    } scope{*this, std::exchange(current, this)};
    drawing = true;
    RenderTarget::Set(target);
    Graphics::SetViewport(viewport);
    // An overlay that would clear the color clears only the depth, or it would wipe out the
    // picture beneath.
    const ClearFlags clearing =
        isOverlay && clearFlags == ClearFlags::Color ? ClearFlags::Depth : clearFlags;
    Graphics::Clear(clearing != ClearFlags::Nothing, clearing == ClearFlags::Color,
                    backgroundColor);
    Graphics::SetViewProjection(ViewMatrix(), ProjectionMatrix());
    Pipeline::On(CameraEvent::BeforeRendering).EmitGuarded(*this);
    Detail::CameraPasses passes(*this, RenderTarget::ActiveWidth(), RenderTarget::ActiveHeight());
    passes.Run(true);
    // Passes may leave another target, viewport or matrices behind, so these are set again before
    // more is drawn.
    Restore(target, viewport);

    DrawRenderers();

    Restore(target, viewport);
    passes.Run(false);
    Restore(target, viewport);
    Pipeline::On(CameraEvent::AfterRendering).EmitGuarded(*this);
}

void Camera::Restore(RenderTexture* target, Rect viewport) const {
    RenderTarget::Set(target);
    Graphics::SetViewport(viewport);
    Graphics::SetViewProjection(ViewMatrix(), ProjectionMatrix());
}

void Camera::ReleaseWhenDrawn(Ref<RenderTexture> temporary) {
    if (!temporary) return;
    if (drawing) {
        heldTemporaries.push_back(std::move(temporary));
    } else {
        RenderTexture::ReleaseTemporary(*temporary);
    }
}

void Camera::DrawRenderers() {
    if (Scratches().size() <= std::size_t(nesting)) Scratches().emplace_back();
    Scratch& scratch = Scratches()[nesting];
    struct Nested {
        Nested() { ++nesting; }
        ~Nested() { --nesting; }
    } nested;
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Rotation() * Vector3{0, 0, 1};
    std::vector<Placed>& seen = scratch.seen;
    seen.clear();
    for (Renderer* renderer : Renderer::Enabled()) {
        // A mask of 5, binary 101, sees layers 0 and 2.
        if (!renderer->drawsItself || !(cullingMask >> renderer->Owner().Layer() & 1)) continue;
        // The distance is measured along the view direction, not in a straight line, so renderers
        // in a plane facing the camera tie.
        seen.push_back(
            {renderer, Dot(renderer->GetTransform().Position() - position, forward), seen.size()});
    }
    std::sort(seen.begin(), seen.end());
    for (const Placed& placed : seen) placed.renderer->Draw(scratch.batch);
    // Sends the last quads, which no later change would push out.
    scratch.batch.Flush();
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : EnabledList()) {
        if (camera->Owner().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Camera* Camera::Current() {
    return current;
}

const std::vector<Camera*>& Camera::Enabled() {
    return EnabledList();
}

void Camera::OnEnable() {
    EnabledList().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledList(), this);
}

}  // namespace Engine
