#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"

/// What the UI reads of the screen and the pointers. The device layer supplies a source; until it
/// does, and in tests, the manual one is fed by hand. Main thread only.
namespace Engine::UiInput {

/// A pointer as it is now: the mouse (which also hovers) or a finger (which exists while down).
struct Pointer {
    int id = 0;
    Vector2 position;  ///< Screen pixels from the lower left corner.
    bool down = false;
    bool touch = false;
};

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

/// The one pointer that single-pointer controls follow: the first finger while fingers touch, the
/// mouse otherwise. A lifted finger stays primary, where it was lifted and no longer down, as a
/// mouse stays where it was released, until another pointer takes its place: one that goes down,
/// or the mouse moving. While the primary pointer is down no other takes its place, so a hovering
/// mouse does not steal a finger's press. Sources tell it what each pointer does.
class PrimaryPointer {
public:
    /// `pointer`, as it is now, went down or moved.
    void Saw(const Pointer& pointer) {
        if (!known || pointer.id == primary.id || !primary.down) primary = pointer;
        known = true;
    }
    /// `pointer` was lifted where it is now.
    void Lifted(const Pointer& pointer) {
        if (!known || pointer.id != primary.id) return;
        primary = pointer;
        primary.down = false;
    }
    /// Null until a pointer has been seen.
    const Pointer* Get() const { return known ? &primary : nullptr; }

private:
    Pointer primary;
    bool known = false;
};

class Source {
public:
    virtual ~Source() = default;

    virtual Vector2 ScreenSize() const = 0;
    virtual std::span<const Pointer> Pointers() const = 0;
    /// What every control that follows one pointer reads: see `PrimaryPointer`.
    virtual const Pointer* Primary() const = 0;
    /// What arrived since the last `Consume`: wheel turns (y is away from the user), text typed,
    /// keys pressed.
    virtual Vector2 Scroll() const = 0;
    virtual const std::string& Typed() const = 0;
    virtual std::span<const Key> Keys() const = 0;
    /// The event system has read this frame's input.
    virtual void Consume() = 0;
};

/// A source that holds what it is told.
class ManualSource final : public Source {
public:
    ManualSource() { pointers.reserve(10); }

    Vector2 screenSize{1920, 1080};

    /// The mouse, or the finger `id` when `touch` is set, goes down at `position`.
    void Press(Vector2 position, int id = 0, bool touch = false);
    /// Moves a pointer that exists; a mouse that does not is made, hovering.
    void Move(Vector2 position, int id = 0);
    /// The mouse stays, hovering; a finger is lifted away.
    void Release(int id = 0);
    void Wheel(Vector2 delta) { scroll += delta; }
    void Type(std::string_view text) { typed += text; }
    void PressKey(Key key) { keys.push_back(key); }

    Vector2 ScreenSize() const override { return screenSize; }
    std::span<const Pointer> Pointers() const override { return pointers; }
    const Pointer* Primary() const override { return primary.Get(); }
    Vector2 Scroll() const override { return scroll; }
    const std::string& Typed() const override { return typed; }
    std::span<const Key> Keys() const override { return keys; }
    void Consume() override;

private:
    Pointer* Find(int id);

    std::vector<Pointer> pointers;
    PrimaryPointer primary;
    Vector2 scroll;
    std::string typed;
    std::vector<Key> keys;
};

/// The source in use. Null gives back the manual one.
void SetSource(Source* source);
Source& Current();
/// The source that is used when no other is set.
ManualSource& Manual();

}  // namespace Engine::UiInput
