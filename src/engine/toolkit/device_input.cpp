/*
 * Turns the device's event lists into the pointers, scroll, text and keys that the UI reads. Any
 * getter but `ScreenSize` first calls `Refresh`, which applies the events of the frame once: it
 * carries out the releases held back from before, then takes the new pointer and key events in
 * order. Pointers last from frame to frame, while scroll, text and keys pile up until `Consume`
 * clears them. The getters are const, so the state they bring up to date is mutable.
 */
#include "engine/toolkit/device_input.h"

#include <algorithm>
#include <optional>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/time.h"
#include "engine/toolkit/ui_input.h"

namespace Engine::UiInput {
namespace {

// Names must match exactly, and both "return" and "enter" give the same key. An unlisted name
// gives nothing and `Refresh` drops it; characters arrive as text events instead.
std::optional<Key> KeyOf(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> names[] = {
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"return", Key::Enter},
        {"enter", Key::Enter},         {"escape", Key::Escape}, {"left", Key::Left},
        {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End}};
    for (auto [known, key] : names) {
        if (known == name) return key;
    }
    return std::nullopt;
}

class DeviceSource final : public Source {
public:
    DeviceSource() {
        pointers.reserve(10);
        releases.reserve(10);
    }

    Vector2 ScreenSize() const override {
        return {float(Screen::Width()), float(Screen::Height())};
    }
    std::span<const Pointer> Pointers() const override {
        Refresh();
        return pointers;
    }
    const Pointer* Primary() const override {
        Refresh();
        return primary.Get();
    }
    Vector2 Scroll() const override {
        Refresh();
        return scroll;
    }
    const std::string& Typed() const override {
        Refresh();
        return typed;
    }
    std::span<const Key> Keys() const override {
        Refresh();
        return keys;
    }
    // Leaves the pointers and the waiting releases alone, since a held button or finger must
    // outlast the frame.
    void Consume() override {
        scroll = {};
        typed.clear();
        keys.clear();
    }

private:
    Pointer* Find(int id) const {
        auto found = std::find_if(pointers.begin(), pointers.end(),
                                  [id](const Pointer& pointer) { return pointer.id == id; });
        return found == pointers.end() ? nullptr : &*found;
    }

    void Lift(int id) const {
        Pointer* pointer = Find(id);
        if (!pointer) return;
        // Comes before the erase below, which would leave `pointer` referring to a removed
        // element.
        primary.Lifted(*pointer);
        // A lifted finger is gone, so its entry goes too. The mouse still hovers with its button
        // up, so it stays in the list.
        if (pointer->touch) {
            std::erase_if(pointers, [id](const Pointer& each) { return each.id == id; });
        } else {
            pointer->down = false;
        }
    }

    /// Applies this frame's device events once, on the first question of the frame.
    void Refresh() const {
        if (refreshed == Time::FrameCount()) return;
        // Set before the events are applied, so each is counted once however many getters are
        // called in the frame. The starting value of -1 lets the first frame through.
        refreshed = Time::FrameCount();
        // Must run before the new events: a finger tapped in frame 10 is seen down throughout that
        // frame and leaves the list here in frame 11, and a new press in frame 11 then starts
        // afresh.
        for (int id : releases) Lift(id);
        releases.clear();
        for (const Input::PointerEvent& event : Input::PointerEvents()) Take(event);
        for (const Input::KeyEvent& event : Input::KeyEvents()) {
            if (event.kind == Input::KeyEvent::Kind::Text) typed += event.text;
            if (event.kind != Input::KeyEvent::Kind::Down) continue;
            if (std::optional<Key> key = KeyOf(event.key)) keys.push_back(*key);
        }
    }

    void Take(const Input::PointerEvent& event) const {
        using Kind = Input::PointerEvent::Kind;
        // Fingers have ids from 0 up; a negative id is the mouse, whatever its exact value, and
        // becomes `mouseId` below.
        const bool touch = event.pointer >= 0;
        // Only the left button drives the UI's mouse pointer.
        if (!touch && event.button != 0 && (event.kind == Kind::Down || event.kind == Kind::Up)) {
            return;
        }
        const int id = touch ? event.pointer : mouseId;
        Pointer* pointer = Find(id);
        switch (event.kind) {
            case Kind::Wheel:
                // The event system scrolls what the mouse is over, so the wheel places it.
                if (!pointer && !touch) {
                    primary.Saw(pointers.emplace_back(Pointer{id, event.position, false, false}));
                }
                scroll += event.delta;
                return;
            case Kind::Down:
                if (!pointer) {
                    // Added as up and set down a few lines later, so that a new finger and a known
                    // mouse take the same path.
                    pointers.push_back({id, event.position, false, touch});
                    pointer = &pointers.back();
                }
                pointer->position = event.position;
                pointer->down = true;
                primary.Saw(*pointer);
                // A new press cancels a release still waiting for this pointer, which would
                // otherwise lift it in the next frame while it is held.
                std::erase(releases, id);
                return;
            case Kind::Move:
                if (pointer) {
                    pointer->position = event.position;
                    primary.Saw(*pointer);
                } else if (!touch) {
                    // The mouse may move before any press and has to hover, so its first move adds
                    // it. A finger that is not known to be down is ignored.
                    primary.Saw(pointers.emplace_back(Pointer{id, event.position, false, false}));
                }
                return;
            case Kind::Up:
            case Kind::Cancel:
                // A release without a known pointer has nothing to lift. A cancelled pointer is
                // treated just like a released one.
                if (!pointer) return;
                pointer->position = event.position;
                primary.Saw(*pointer);
                // A pointer that went down in this frame is seen down once before it lifts.
                if (PressedThisFrame(id)) {
                    releases.push_back(id);
                } else {
                    Lift(id);
                }
                return;
        }
    }

    // Searches the frame's whole event list, with the ids mapped as in `Take`, because the `down`
    // flag alone can't tell a new press from one held since an earlier frame.
    bool PressedThisFrame(int id) const {
        for (const Input::PointerEvent& event : Input::PointerEvents()) {
            const int eventId = event.pointer >= 0 ? event.pointer : mouseId;
            if (eventId == id && event.kind == Input::PointerEvent::Kind::Down) return true;
        }
        return false;
    }

    /// The UI's id for the mouse, apart from the fingers' ids, which start at 0.
    static constexpr int mouseId = -1;

    mutable std::vector<Pointer> pointers;
    mutable std::vector<int> releases;
    mutable PrimaryPointer primary;
    mutable Vector2 scroll;
    mutable std::string typed;
    mutable std::vector<Key> keys;
    mutable int refreshed = -1;
};

}  // namespace

void UseDevice() {
    // The source lives until the program ends, as the UI keeps using its address, and a second
    // call installs the same one with its state.
    static DeviceSource source;
    SetSource(&source);
}

}  // namespace Engine::UiInput
