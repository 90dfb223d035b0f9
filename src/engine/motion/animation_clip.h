#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace Engine {

class SceneObject;

struct Keyframe {
    float time = 0;
    float value = 0;
};

/// Drives one number of a saved setting: the setting itself when it is a number, or one axis of a
/// vector or colour (0 is x or r). Values between keys are linear; before the first key and after
/// the last, they hold.
struct AnimationCurve {
    std::string path;       ///< Of the object below the animated one; "" is that object.
    std::string component;  ///< The declared type name, such as "Engine.Transform".
    std::string property;   ///< A saved setting of it, such as "localPosition".
    int axis = -1;          ///< -1 for a number.
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};

/// A component whose animated numbers are not declared settings, such as a puppet's named
/// parameters: a curve whose property the component's type does not declare reaches it here.
class AnimatedValues {
public:
    /// False when it has no number of that name; the curve is then skipped.
    virtual bool SetAnimatedValue(std::string_view name, float value) = 0;

protected:
    ~AnimatedValues() = default;
};

/// Calls the method of that name on the components of the animated object that declare it, as
/// the clip passes `time`: `OnAnimEvent("hit")` with `stringParameter` "hit".
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

/// Keyframed changes of saved settings, and events along them. Main thread only.
class AnimationClip final : public Asset {
public:
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
    bool loop = false;

    /// The last key's time, or that of the last event.
    float Length() const;

    /// Sets every curve's setting to its value at `time`. A curve whose object, component or
    /// setting is missing is skipped; a setting that refuses the value throws. A property that the
    /// type does not declare goes to a component that takes `AnimatedValues`.
    void Sample(SceneObject& root, float time) const;
    /// Calls the events with a time after `from` and up to `to`, in time order.
    void Fire(SceneObject& root, float from, float to) const;
};

}  // namespace Engine
