#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

/// One setting of a volume component. `overrideState` says whether it was written on purpose; the
/// pipeline keeps every value as written either way.
template <class T>
struct VolumeParameter {
    T value{};
    bool overrideState = false;

    VolumeParameter() = default;
    explicit VolumeParameter(T value, bool overrideState = false)
        : value(value), overrideState(overrideState) {}
};

/// A number held to [min, max] when it is made.
template <class T>
struct ClampedParameter : VolumeParameter<T> {
    T min{}, max{};

    ClampedParameter(T value, T min, T max, bool overrideState = false)
        : VolumeParameter<T>(std::clamp(value, min, max), overrideState), min(min), max(max) {}
};

using BoolParameter = VolumeParameter<bool>;
using FloatParameter = VolumeParameter<float>;
using ClampedIntParameter = ClampedParameter<int>;
using ClampedFloatParameter = ClampedParameter<float>;

/// A set of effect settings that render passes read each frame. Derive from it with defaults in
/// the members.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
};

/// The pipeline's current volume values: one component of each type, made when it is first asked
/// for and kept, with whatever was written to it, for the rest of the process. Main thread only.
namespace VolumeStack {

namespace Detail {
VolumeComponent* Find(std::type_index type);
VolumeComponent& Add(std::type_index type, std::unique_ptr<VolumeComponent> component);
}  // namespace Detail

/// Null until someone has asked for it with `Get`.
template <std::derived_from<VolumeComponent> T>
T* Find() {
    return static_cast<T*>(Detail::Find(typeid(T)));
}

template <std::derived_from<VolumeComponent> T>
T& Get() {
    if (T* found = Find<T>()) return *found;
    return static_cast<T&>(Detail::Add(typeid(T), std::make_unique<T>()));
}

}  // namespace VolumeStack
}  // namespace Engine
