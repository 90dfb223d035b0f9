/*
 * Evaluates keyframed curves, writes the results into components found by name, and calls timed
 * events. `Sample` resolves each curve afresh, from path to object, type, component and property,
 * so it holds no references between calls. `Fire` keeps no position either: the caller supplies
 * both ends of the time window.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>

#include "engine/base/convert.h"
#include "engine/base/error.h"
#include "engine/base/type.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

template <class Vector>
bool SetAxis(Value& value, int axis, float number) {
    // `WithAxis` tries several types in turn; requiring an exact match keeps a value that merely
    // converts from being stored back as another type.
    if (Convert<Vector>::Match(value) != Fit::Exact) return false;
    Vector vector = value.As<Vector>();
    // Reads the vector as consecutive floats, so the types used here must consist of floats alone.
    // Negative axes do not arrive, as `Sample` treats them as plain numbers.
    float* parts = reinterpret_cast<float*>(&vector);
    if (axis >= int(sizeof(Vector) / sizeof(float))) throw Error("axis {} is out of range", axis);
    parts[axis] = number;
    value = ToValue(vector);
    return true;
}

/// The value of the setting with one axis replaced.
Value WithAxis(Value value, int axis, float number) {
    if (SetAxis<Vector2>(value, axis, number) || SetAxis<Vector3>(value, axis, number) ||
        SetAxis<Vector4>(value, axis, number) || SetAxis<Color>(value, axis, number)) {
        return value;
    }
    throw Error("the setting holds no vector or colour");
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Needs the keys in time order. The returns above leave a time between the first and last key,
    // so `next` has a neighbour before it. Keys (0, 10) and (2, 20) at time 0.5 give 10 + 10 ×
    // 0.25 = 12.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    return span > 0 ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationCurve& curve : curves) {
        if (!curve.keys.empty()) length = std::max(length, curve.keys.back().time);
    }
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
    return length;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const AnimationCurve& curve : curves) {
        const Ref<SceneObject> target = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (!target) continue;
        const Type* type = Types().Find(curve.component);
        const Ref<Component> component = type ? target->GetComponent(*type) : nullptr;
        const Property* property = type ? type->FindProperty(curve.property) : nullptr;
        if (!component) continue;
        if (!property) {
            if (auto* values = dynamic_cast<AnimatedValues*>(component.Get())) {
                values->SetAnimatedValue(curve.property, curve.Evaluate(time));
            }
            continue;
        }
        if (!property->set || !(property->access & Saved)) continue;
        const float number = curve.Evaluate(time);
        Object* self = component.Get();
        // An axis is replaced in the setting's current value, so separate curves for x and y of
        // one position add up.
        property->set(self, curve.axis < 0 ? ToValue(number)
                                           : WithAxis(property->Get(self), curve.axis, number));
    }
}

void AnimationClip::Fire(SceneObject& root, float from, float to) const {
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& event : events) {
        // Leaving out the lower end lets windows join: of 0 to 0.5 and 0.5 to 1, only the first
        // fires an event at 0.5.
        if (event.time > from && event.time <= to) due.push_back(&event);
    }
    // The list may be in any order; events with equal times keep their list order.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    const Ref<SceneObject> alive = &root;
    for (const AnimationEvent* event : due) {
        // An event may destroy the object, which drops the remaining ones.
        if (!alive || alive->IsDying()) return;
        const std::array<Value, 1> argument{ToValue(event->stringParameter)};
        root.Receive(event->functionName, argument);
    }
}

}  // namespace Engine
