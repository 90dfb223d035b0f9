/*
 * Turns the input source's pointers and keys into handler calls on scene objects. Once per step,
 * `Process` tracks each pointer, ends those that have gone, sends typing to the selected object
 * and finally consumes the input. `Track` compares a pointer with its last state, picks the object
 * under it and passes both on to hovering, pressing, dragging and releasing. These steps share the
 * pointer's one event, whose press, drag and hover targets carry over from frame to frame.
 * Handlers may destroy objects on the way, so targets are looked up again between calls.
 */
#include "engine/toolkit/event_system.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/event_dispatch.h"
#include "engine/toolkit/graphic.h"

namespace Engine {
namespace {

using namespace EventDispatch;

/// Clicks on the same object closer than this in time count up.
constexpr double doubleClickSeconds = 0.3;

/// Colliders hear the primary pointer come onto them and leave them, seen through the main
/// camera. A lifted finger is over nothing.
void AimPointerRay(const UiInput::Pointer* primary) {
    const Ref<Camera> camera = Camera::Main();
    // The mouse aims with its button up or down, a finger only while it touches.
    if (!primary || (primary->touch && !primary->down) || !camera) {
        Physics::SetPointerRay(std::nullopt);
        return;
    }
    Physics::SetPointerRay(camera->ScreenPointToRay(primary->position));
}

}  // namespace

EventSystem& EventSystem::Get() {
    return Global<EventSystem>();
}

SceneObject* EventSystem::Pick(Vector2 screen) {
    const std::span<Canvas* const> stack = Canvas::Stack();
    // From the top canvas down, so the first canvas with a hit hides those below it.
    for (auto canvas = stack.rbegin(); canvas != stack.rend(); ++canvas) {
        if (!(*canvas)->takesInput || !(*canvas)->IsActiveAndEnabled()) continue;
        // Later in the walk is drawn later, so on top.
        SceneObject* hit = nullptr;
        (*canvas)->ForEachGraphic([&](const Graphic& graphic) {
            if (graphic.Raycast(screen)) hit = &graphic.Owner();
        });
        if (hit) return hit;
    }
    return nullptr;
}

// Reuses the last answer while the position and all three revisions are unchanged, which spares a
// pointer at rest the walk over every canvas. `Track` forces a fresh pick by storing NaN as the
// position, since NaN equals nothing, itself included.
SceneObject* EventSystem::PickFor(State& state, Vector2 position) {
    const std::uint64_t revisions[3] = {Scene::Revision(), Transform::AnyRevision(),
                                        Graphic::AnyRevision()};
    if (position == state.underAt && std::ranges::equal(revisions, state.underRevisions) &&
        !state.under.Expired()) {
        return state.under.Get();
    }
    SceneObject* found = Pick(position);
    state.under = found;
    state.underAt = position;
    std::ranges::copy(revisions, state.underRevisions);
    return found;
}

void EventSystem::Process() {
    UiInput::Source& source = UiInput::Current();
    for (State& state : states) state.seen = false;
    for (const UiInput::Pointer& pointer : source.Pointers()) {
        auto found = std::ranges::find(states, pointer.id, &State::id);
        if (found == states.end()) {
            // Starts as not down, so a pointer first seen already pressed still gets its press in
            // `Track` below.
            states.push_back({pointer.id, Make<PointerEvent>(), nullptr, false, pointer.touch});
            found = states.end() - 1;
            found->event->pointerId = pointer.id;
            // Gives the first step a delta of zero instead of a jump from the origin.
            found->event->position = pointer.position;
        }
        found->seen = true;
        Track(*found, pointer.position, pointer.down, pointer.touch ? Vector2{} : source.Scroll());
    }
    // A pointer that went away was released where it was last, and hovers over nothing.
    for (std::size_t i = 0; i < states.size();) {
        if (states[i].seen) {
            ++i;
            continue;
        }
        // Taken out of the list before any handler is called; the index stays, as the next state
        // has moved into this place.
        State gone = std::move(states[i]);
        states.erase(states.begin() + static_cast<std::ptrdiff_t>(i));
        // A lifted finger leaves the source's list, so its tap ends here. What it last hovered
        // over stands in for the object under it, which lets the click go through.
        if (gone.down) Release(*gone.event, gone.event->pointerEnter.Get());
        Hover(*gone.event, nullptr);
    }
    // Comes after the pointers, so typing goes to the control that a press in this very frame
    // selected.
    Type();
    AimPointerRay(source.Primary());
    // Last, because the scroll, text and keys are read from the source up to here.
    source.Consume();
}

void EventSystem::Track(State& state, Vector2 position, bool down, Vector2 scroll) {
    PointerEvent& event = *state.event;
    // Holds the event until the step ends, as `event` is a bare reference and handlers run in
    // between.
    const Ref<PointerEvent> holding = state.event;
    event.delta = position - event.position;
    event.position = position;
    // Both compare with the state of the last step, so each is true only in the step where the
    // button or finger changes.
    const bool pressed = down && !state.down, released = !down && state.down;
    state.down = down;

    // A press or a release is always raycast afresh; a pointer at rest may reuse its answer.
    if (pressed || released) state.underAt = {NAN, NAN};
    SceneObject* current = PickFor(state, position);
    // Runs before the press, so an object hears the pointer enter before it hears it go down.
    if (down || released || !state.touch) Hover(event, current);
    if (pressed) Press(event, current, state);
    // Not in the step of the press itself, which has no travel yet.
    if (down && !pressed) Drag(event);
    if (released) {
        Release(event, current);
        // A finger leaves nothing hovering behind it, and the exit comes after the up and the
        // click.
        if (state.touch) Hover(event, nullptr);
    }
    if (scroll != Vector2{}) {
        event.scrollDelta = scroll;
        ExecuteHierarchy<ScrollHandler>(current, [&](ScrollHandler& h) { h.OnScroll(event); });
        // The event lives on, so the delta is cleared or later handlers would read an old scroll.
        event.scrollDelta = {};
    }
}

void EventSystem::Press(PointerEvent& event, SceneObject* current, State& state) {
    event.eligibleForClick = true;
    event.delta = {};
    event.dragging = false;
    event.pressPosition = event.position;
    event.useDragThreshold = true;
    // Pressing where nothing takes selection clears it, since the handler found is then null.
    SetSelected(HandlerOf<SelectHandler>(current));

    // The nearest object that takes the press becomes its target, so a press on a button's label
    // goes to the button. If none takes it, the nearest one that takes clicks stands in, so it can
    // still be clicked.
    SceneObject* pressed = ExecuteHierarchy<PointerDownHandler>(
        current, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
    if (!pressed) pressed = HandlerOf<PointerClickHandler>(current);

    const double now = Time::UnscaledNow();
    // Measured from the press before, not from the first: presses on one object at 1.00, 1.20 and
    // 1.45 seconds count 1, 2 and 3, and one at 1.80 starts again at 1.
    const bool again =
        pressed && state.lastPress == pressed && now - event.clickTime < doubleClickSeconds;
    event.clickCount = again ? event.clickCount + 1 : 1;
    event.clickTime = now;
    // Kept apart from `pointerPress`, which a release clears before the next press can be compared
    // with it.
    state.lastPress = pressed;
    event.pointerPress = pressed;
    event.rawPointerPress = current;
    // Chosen once, at the press, so the drag stays with this object wherever the pointer goes.
    event.pointerDrag = HandlerOf<DragHandler>(current);
    Execute<InitializePotentialDragHandler>(
        event.pointerDrag.Get(),
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
}

void EventSystem::Drag(PointerEvent& event) {
    if (!event.pointerDrag) return;
    const Vector2 travel = event.position - event.pressPosition;
    // Squares are compared to spare a root. With a threshold of 10, a travel of (6, 8) gives 100
    // and just starts the drag. The travel counts from the press, so slow movement adds up.
    const bool far = Dot(travel, travel) >= dragThreshold * dragThreshold;
    // A handler may have cleared `useDragThreshold` when the press was announced; the drag then
    // begins in the next step, even without movement.
    if (!event.dragging && (far || !event.useDragThreshold)) {
        Execute<BeginDragHandler>(event.pointerDrag.Get(),
                                  [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
        event.dragging = true;
    }
    // A drag that has just begun goes on from here, so its first `OnDrag` can follow in the same
    // step. A pointer held still sends none.
    if (!event.dragging || event.delta == Vector2{}) return;
    // An object that is both pressed and dragged keeps its press. Otherwise this is entered again
    // on later steps, where the cleared target makes `Execute` do nothing.
    if (event.pointerPress != event.pointerDrag) {
        // Dragged off what it pressed: that press ends without a click.
        Execute<PointerUpHandler>(event.pointerPress.Get(),
                                  [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        event.eligibleForClick = false;
        event.pointerPress = nullptr;
        event.rawPointerPress = nullptr;
    }
    Execute<DragHandler>(event.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(PointerEvent& event, SceneObject* current) {
    SceneObject* pressed = event.pointerPress.Get();
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    // The target is checked again because the up handler may have destroyed it. A click also needs
    // the pointer to be over the same click handler as at the press, though it may be over another
    // child of it.
    if (pressed && event.pointerPress && event.eligibleForClick &&
        HandlerOf<PointerClickHandler>(current) == pressed) {
        Execute<PointerClickHandler>(pressed,
                                     [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    event.eligibleForClick = false;
    event.pointerPress = nullptr;
    event.rawPointerPress = nullptr;
    // Comes after the up and the click, while `dragging` is still set for their handlers to read.
    if (event.dragging && event.pointerDrag) {
        Execute<EndDragHandler>(event.pointerDrag.Get(),
                                [&](EndDragHandler& h) { h.OnEndDrag(event); });
    }
    event.dragging = false;
    event.pointerDrag = nullptr;
}

void EventSystem::Hover(PointerEvent& event, SceneObject* current) {
    SceneObject* old = event.pointerEnter.Get();
    if (old == current) return;
    // Objects that stay under the pointer, the common ancestors, hear nothing.
    const SceneObject* common = nullptr;
    for (SceneObject* at = current; at && old && !common; at = at->Parent()) {
        // Going up from the new object, the first one that also holds the old is the nearest
        // common ancestor. Moving between two children of a panel, only the children hear of it,
        // not the panel.
        if (old->IsUnder(*at)) common = at;
    }
    // Both chains are gathered with owning references before any call, since a handler may destroy
    // or move the objects being walked.
    std::vector<Ref<SceneObject>> leaving, entering;
    for (SceneObject* at = old; at && at != common; at = at->Parent()) leaving.emplace_back(at);
    for (SceneObject* at = current; at && at != common; at = at->Parent())
        entering.emplace_back(at);
    for (const Ref<SceneObject>& object : leaving) {
        Execute<PointerExitHandler>(object.Get(),
                                    [&](PointerExitHandler& h) { h.OnPointerExit(event); });
    }
    // Changed between the two loops, so exit handlers still see the old object in the event and
    // enter handlers see the new one.
    event.pointerEnter = current;
    for (const Ref<SceneObject>& object : entering) {
        Execute<PointerEnterHandler>(object.Get(),
                                     [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected == object) return;
    // Exchanged before any handler runs, so `OnDeselect` already sees the new selection and may
    // itself select something else.
    const WeakRef<SceneObject> old = std::exchange(selected, object);
    Execute<DeselectHandler>(old.Get(), [](DeselectHandler& h) { h.OnDeselect(); });
    // Skipped when `OnDeselect` has moved the selection on; the nested call has then told the
    // object it chose.
    if (selected == object) Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Type() {
    const UiInput::Source& source = UiInput::Current();
    SceneObject* target = selected.Get();
    if (!target || (source.Typed().empty() && source.Keys().empty())) return;
    if (!source.Typed().empty()) {
        Execute<TextInputHandler>(target,
                                  [&](TextInputHandler& h) { h.OnTextInput(source.Typed()); });
    }
    for (const UiInput::Key key : source.Keys()) {
        // The selection is read afresh for each key, as a key may end it: after an Enter that
        // deselects the control, the remaining keys go nowhere.
        if (!selected) break;
        Execute<TextInputHandler>(selected.Get(), [&](TextInputHandler& h) { h.OnKey(key); });
    }
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto found = std::ranges::find(states, pointerId, &State::id);
    // Reports what the last `Process` found; an unknown id counts as not over the UI.
    return found != states.end() && found->event->pointerEnter;
}

}  // namespace Engine

namespace Engine {

std::string PointerEvent::ToString() const {
    const SceneObject* over = pointerEnter.Get();
    return fmt::format("pointer {} at ({}, {}), pressed at ({}, {}), over {}", pointerId,
                       position.x, position.y, pressPosition.x, pressPosition.y,
                       over ? over->name : "nothing");
}

}  // namespace Engine
