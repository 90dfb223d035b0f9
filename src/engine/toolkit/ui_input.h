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

class Source {
public:
    virtual ~Source() = default;

    virtual Vector2 ScreenSize() const = 0;
    virtual std::span<const Pointer> Pointers() const = 0;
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
    Vector2 Scroll() const override { return scroll; }
    const std::string& Typed() const override { return typed; }
    std::span<const Key> Keys() const override { return keys; }
    void Consume() override;

private:
    Pointer* Find(int id);

    std::vector<Pointer> pointers;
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
