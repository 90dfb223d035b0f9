/*
 * Keeps the enabled canvases in one shared registry, fits the root ones to the screen and answers
 * what the groups above an object do to it. Enabling a canvas adds it to the registry and marks
 * the order stale; `Stack` sorts only when it finds that mark. `FitAll` refits the roots and sets
 * the mark again, so a changed `sortingOrder` counts from the next layout phase. Group queries
 * share one upward walk, which each ends in its own way.
 */
#include "engine/toolkit/canvas.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/toolkit/layout_queue.h"
#include "engine/toolkit/ui_input.h"

namespace Engine {
namespace {

struct Registry {
    Registry() { canvases.reserve(64); }
    std::vector<Canvas*> canvases;
    std::uint64_t enabled = 0;
    bool sorted = true;
};

bool IsUsable(float scale) {
    return std::isfinite(scale) && scale > 0;
}

/// Walks the groups from `object` up, until one ignores those above it.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    if (CanvasGroup::EnabledCount() == 0) return;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (Component* component : at->Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component);
            if (!group || !group->Enabled()) continue;
            // The group that ignores its parents is itself visited first, so its own settings
            // still count.
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

bool Canvas::IsRoot() const {
    const SceneObject* parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::span<Canvas* const> Canvas::Stack() {
    auto& registry = Global<Registry>();
    // The flag is set as it is read, so later calls reuse the sorted list until a canvas is
    // enabled or `FitAll` runs. The span points into the registry and must not be kept across the
    // enabling or disabling of a canvas.
    if (!std::exchange(registry.sorted, true)) {
        std::ranges::sort(registry.canvases, [](const Canvas* a, const Canvas* b) {
            return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                      : a->order < b->order;
        });
    }
    return registry.canvases;
}

void Canvas::FitAll() {
    const Vector2 screen = UiInput::Current().ScreenSize();
    auto& registry = Global<Registry>();
    for (Canvas* canvas : registry.canvases) {
        if (canvas->IsRoot()) canvas->Fit(screen);
    }
    // Orders may have been changed by scripts since.
    registry.sorted = false;
}

void Canvas::Awake() {
    Ui::JoinFrame();
    Owner().GetOrAddComponent<RectLayout>();
}

void Canvas::OnEnable() {
    auto& registry = Global<Registry>();
    // The counter only grows, so a canvas enabled again goes above the others with its
    // `sortingOrder`.
    order = ++registry.enabled;
    registry.canvases.push_back(this);
    registry.sorted = false;
    if (IsRoot()) Fit(UiInput::Current().ScreenSize());
}

void Canvas::OnDisable() {
    // Erasing keeps the rest in order, so no new sort is needed.
    std::erase(Global<Registry>().canvases, this);
}

void Canvas::Fit(Vector2 screen) {
    const CanvasScaler* scaler = Owner().FindComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1.0f;
    auto* layout = dynamic_cast<RectLayout*>(&GetTransform());
    if (!layout) return;
    // The revision catches changes made to the layout from outside: with the same screen and
    // scale, a moved canvas is still fitted again.
    const std::uint64_t revision = layout->WorldRevision();
    if (screen == fittedScreen && scale == scaleFactor && revision == fittedRevision) return;
    scaleFactor = scale;
    layout->SetLocalScale({scale, scale, scale});
    layout->SetLocalRotation({});
    layout->SetAnchorMin({});
    layout->SetAnchorMax({});
    layout->SetPivot({0.5f, 0.5f});
    // Both anchors sit at one corner, so the size delta is the whole size. A 1600 by 1200 screen
    // at scale 2 gives 800 by 600 units, centred at (800, 600).
    layout->SetSizeDelta(screen / scale);
    layout->SetAnchoredPosition(screen * 0.5f);
    const Vector3 place = layout->LocalPosition();
    if (place.z != 0) layout->SetLocalPosition({place.x, place.y, 0});
    fittedScreen = screen;
    // Read after the writes above, or the canvas's own changes would make the next fit run again.
    fittedRevision = layout->WorldRevision();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float scale = scaleFactor;
    if (uiScaleMode == Mode::ScaleWithScreenSize) {
        const float byWidth = screen.x / referenceResolution.x;
        const float byHeight = screen.y / referenceResolution.y;
        // The ends are exact ratios, as layouts that match one side expect.
        if (matchWidthOrHeight <= 0) {
            scale = byWidth;
        } else if (matchWidthOrHeight >= 1) {
            scale = byHeight;
        } else {
            // Blending logarithms makes doubling and halving cancel out: ratios of 2 and 0.5
            // matched at 0.5 give exp2(0) = 1, where a plain average would give 1.25.
            scale = std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
        }
    }
    // A zero reference size or an empty screen can give infinity, NaN or 0, and `Fit` divides by
    // this result.
    return IsUsable(scale) ? scale : 1.0f;
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allows = true;
    // The assignment's result is also the visitor's answer, so the walk stops at the first group
    // that refuses.
    ForEachGroup(object, [&](const CanvasGroup& group) { return allows = group.interactable; });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allows = group.blocksRaycasts; });
    return allows;
}

}  // namespace Engine
