#pragma once

#include <vector>

#include "engine/render/render_texture.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class ClearFlags { Color, Depth, Nothing };

/// A base camera draws into its target; an overlay camera draws only as part of the `stack` of a
/// base camera, after it, into the same target and viewport.
enum class CameraKind { Base, Overlay };

/// Draws the renderers on the layers of `cullingMask` as seen from its object, which looks along
/// its z axis with y up. Base cameras draw each frame in the order of `depth`.
class Camera final : public Behaviour {
public:
    ClearFlags clearFlags = ClearFlags::Color;
    Color backgroundColor = Color::Black();
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  ///< The viewport, as parts of the target.
    int cullingMask = -1;   ///< A bit for each layer that it sees.
    float depth = 0;
    CameraKind kind = CameraKind::Base;
    std::vector<Ref<Camera>> stack;
    Ref<RenderTexture> targetTexture;  ///< The screen when empty.

    /// The viewport in pixels of the target.
    Rect PixelRect() const;
    int PixelWidth() const { return RoundToInt(PixelRect().width); }
    int PixelHeight() const { return RoundToInt(PixelRect().height); }
    float Aspect() const;

    /// World to camera space, in which the camera looks along -z as GL has it.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// Screen points are in pixels of the target from its lower left corner; their z is the
    /// distance in front of the camera.
    Ray ScreenPointToRay(Vector2 screen) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    /// Draws now into its target, then its stack when it is a base camera. Throws if the camera
    /// is not enabled in an active object, or is drawing already.
    void Render();
    /// Draws as `Render` does, into `target` and with `viewport` in its pixels; for the stack.
    void RenderInto(RenderTexture* target, Rect viewport, bool isOverlay);

    /// The first enabled camera tagged "MainCamera"; null when there is none.
    static Ref<Camera> Main();
    /// The camera that is drawing now; null between cameras.
    static Camera* Current();
    /// The enabled cameras of active objects, in the order they were enabled.
    static const std::vector<Camera*>& Enabled();

    /// Gives a temporary back to the pool once this camera has drawn, its features' passes
    /// included; at once when it is not drawing. For command buffers.
    void ReleaseWhenDrawn(Ref<RenderTexture> temporary);

private:
    void OnEnable() override;
    void OnDisable() override;

    void DrawRenderers();
    /// Makes `target`, `viewport` and the camera's matrices current again.
    void Restore(RenderTexture* target, Rect viewport) const;

    bool drawing = false;
    std::vector<Ref<RenderTexture>> heldTemporaries;
    /// The viewport's point at (-1 to 1, -1 to 1) at `distance` in front.
    Vector3 Unproject(Vector2 normalized, float distance) const;
};

}  // namespace Engine
