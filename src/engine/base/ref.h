#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace Engine {

class Object;

namespace Detail {

/// What references point at. It outlives its object, which is how they learn of the destruction.
struct Anchor {
    Object* object = nullptr;  ///< Null once the object is destroyed.
    std::uint32_t strong = 0;
    std::uint32_t weak = 0;
    int scriptSlot = 0;  ///< Where the script layer keeps the object's one Lua value.

    void Retain() { ++strong; }
    void Drop() {
        if (--strong == 0) OnUnreferenced();
    }
    void DropWeak() {
        if (--weak == 0 && strong == 0) delete this;
    }
    void OnUnreferenced();
};

Anchor* AnchorOf(const Object& object);
[[noreturn]] void ThrowMissing(const std::type_info& type, bool destroyed);

}  // namespace Detail

/// A checked reference to an `Object`. It tests false when it is empty or its object is destroyed,
/// and using it then throws. Main thread only. Use it through `Ref` or `WeakRef`.
template <class T, bool keepsAlive>
class BasicRef {
public:
    BasicRef() = default;
    BasicRef(std::nullptr_t) {}

    template <std::derived_from<T> U>
    BasicRef(U* object) : BasicRef(object ? Detail::AnchorOf(*object) : nullptr) {}

    template <std::derived_from<T> U>
    BasicRef(U& object) : BasicRef(&object) {}

    template <class U, bool otherKeepsAlive>
    requires std::convertible_to<U*, T*> BasicRef(const BasicRef<U, otherKeepsAlive>& other)
        : BasicRef(other.anchor) {}

    BasicRef(const BasicRef& other) : BasicRef(other.anchor) {}
    BasicRef(BasicRef&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    BasicRef& operator=(BasicRef other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~BasicRef() {
        if (anchor) keepsAlive ? anchor->Drop() : anchor->DropWeak();
    }

    explicit operator bool() const { return anchor && anchor->object; }

    /// The object, or null. The pointer stays valid until the frame ends; do not store it.
    T* Get() const { return anchor ? static_cast<T*>(anchor->object) : nullptr; }

    T& operator*() const {
        if (!*this) Detail::ThrowMissing(typeid(T), anchor != nullptr);
        return *Get();
    }
    T* operator->() const { return &**this; }

    /// Whether it was given an object that has been destroyed since.
    bool Expired() const { return anchor && !anchor->object; }

    /// The object as a `U`; empty when it is missing or of another class.
    template <class U>
    BasicRef<U, keepsAlive> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// References to destroyed objects equal each other and the empty one.
    template <class U, bool otherKeepsAlive>
    bool operator==(const BasicRef<U, otherKeepsAlive>& other) const {
        return Address() == other.Address();
    }
    bool operator==(const Object* object) const { return Address() == object; }

private:
    template <class, bool>
    friend class BasicRef;
    friend class Value;

    explicit BasicRef(Detail::Anchor* anchor) : anchor(anchor) {
        if (anchor) ++(keepsAlive ? anchor->strong : anchor->weak);
    }
    const Object* Address() const { return anchor ? anchor->object : nullptr; }

    Detail::Anchor* anchor = nullptr;
};

/// Keeps an asset or a plain object alive, but not a scene object or a component.
template <class T>
using Ref = BasicRef<T, true>;

/// Keeps nothing alive.
template <class T>
using WeakRef = BasicRef<T, false>;

}  // namespace Engine
