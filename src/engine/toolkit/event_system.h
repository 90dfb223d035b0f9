#pragma once

#include <vector>

#include "engine/toolkit/pointer_event.h"

namespace Engine {

class Graphic;

/// Turns the pointers of `UiInput` into the events of `pointer_event.h`, once a frame in the
/// UI-event phase, and keeps the selected object, which takes the keyboard.
///
/// For each pointer in turn: enter and exit as the object under it changes; down on a press; begin
/// drag once it has moved `dragThreshold` pixels, then drag while it moves; on the release, up,
/// then click when it is released over what it pressed and did not drag off it, then the end of
/// a drag. A handler may destroy anything; the events of a destroyed object are dropped. Main
/// thread only.
class EventSystem {
public:
    static EventSystem& Get();

    float dragThreshold = 10;

    void Process();

    /// The topmost object with a graphic that takes the hit at the screen point, on the canvases
    /// that take input; null when there is none.
    static SceneObject* Pick(Vector2 screen);

    SceneObject* Selected() const { return selected.Get(); }
    /// Tells the old selection that it lost it and the new one that it has it.
    void SetSelected(SceneObject* object);

    /// Whether the pointer is over an object that takes hits.
    bool IsPointerOverUi(int pointerId) const;

private:
    struct State {
        int id = 0;
        Ref<PointerEvent> event;
        WeakRef<SceneObject> lastPress;
        bool down = false;
        bool touch = false;
        bool seen = false;
        /// What was under the pointer, and what it depended on: while the scene, the transforms
        /// and the graphics stay as they were, the answer stands, so that a pointer at rest costs
        /// no raycast. Presses and releases are always raycast afresh.
        WeakRef<SceneObject> under;
        Vector2 underAt{NAN, NAN};
        std::uint64_t underRevisions[3] = {};
    };

    static SceneObject* PickFor(State& state, Vector2 position);

    void Track(State& state, Vector2 position, bool down, Vector2 scroll);
    void Press(PointerEvent& event, SceneObject* current, State& state);
    void Drag(PointerEvent& event);
    void Release(PointerEvent& event, SceneObject* current);
    static void Hover(PointerEvent& event, SceneObject* current);
    void Type();

    std::vector<State> states;
    WeakRef<SceneObject> selected;
};

}  // namespace Engine
