#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace Engine {

class Type;
class Value;

/// The base of everything that has an identity: what a `Ref` points at and Lua holds as one value.
///
/// Objects are made by `Make` (scene objects and components by the scene) and live on the main
/// thread. One ends when it is destroyed or, unless the scene owns it, with its last `Ref`. Its
/// memory is only freed between frames, so `this` survives any callback.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The declaration of the object's class, or of its nearest declared base. Not for use in a
    /// constructor.
    const Type& GetType() const { return type ? *type : FindType(); }

    virtual std::string ToString() const;

    /// Destroys the object when this frame ends.
    void Destroy();
    /// Destroys the object now: every reference to it tests false when this returns.
    void DestroyImmediate();

    bool IsAlive() const { return state != State::Destroyed; }
    /// True from the first step of its destruction on.
    bool IsDying() const { return state != State::Alive; }
    /// True once `Destroy` has been asked for, before the frame ends and carries it out, too.
    bool IsDoomed() const { return doomed || IsDying(); }

    /// Calls the declared method of that name, with `arguments` if it takes them and with none
    /// otherwise. Returns false when there is no such method.
    virtual bool Receive(std::string_view method, std::span<const Value> arguments);

    /// A new object of the same class with the same saved settings.
    virtual Ref<Object> Clone() const;

    /// Whether the object lives until it is destroyed, however few references there are.
    bool IsOwned() const { return owned; }
    std::uint32_t ReferenceCount() const { return anchor->strong - (owned ? 1 : 0); }

    /// Carries out `Destroy`, ends objects that lost their last reference and frees the memory of
    /// the destroyed. Only between frames, when no object's code is running.
    static void FreeDestroyed();
    /// How many objects hold memory.
    static std::size_t LiveCount();

protected:
    Object();
    /// Frees what the object holds. It must not call Lua or other objects: `Dispose` may.
    virtual ~Object();

    /// Throws if the object cannot be destroyed on its own.
    virtual void CheckDestroyable() const {}
    /// The object's last step; references to it still work.
    virtual void Dispose() {}

    void SetOwned(bool isOwned);

    /// The two halves of a destruction, for an owner that takes its parts along.
    static void MarkDying(Object& object);
    static void MarkDestroyed(Object& object);

private:
    friend Detail::Anchor* Detail::AnchorOf(const Object& object);

    enum class State : std::uint8_t { Alive, Dying, Destroyed };

    const Type& FindType() const;

    Detail::Anchor* const anchor;
    mutable const Type* type = nullptr;
    State state = State::Alive;
    bool owned = false;
    bool doomed = false;
};

template <std::derived_from<Object> T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

namespace Detail {

inline Anchor* AnchorOf(const Object& object) {
    return object.anchor;
}

/// Set by the script layer, to let go of the Lua value of an object that has been destroyed.
inline void (*onScriptedObjectDestroyed)(Anchor&) = nullptr;

}  // namespace Detail
}  // namespace Engine
