#pragma once

#include "engine/base/maths.h"
#include "engine/base/object.h"
#include "engine/toolkit/ui_input.h"

namespace Engine {

class SceneObject;

/// What the event system tells a handler about one pointer. Handlers may keep it; the system
/// changes it as the pointer goes on.
class PointerEvent final : public Object {
public:
    int pointerId = 0;
    Vector2 position;       ///< Screen pixels.
    Vector2 delta;          ///< Since the last frame.
    Vector2 pressPosition;  ///< Where the pointer went down.
    Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0;  ///< Real time of the last press.
    bool dragging = false;
    bool eligibleForClick = false;
    /// Set back at each press; a handler of the potential drag may clear it to drag at once.
    bool useDragThreshold = true;

    WeakRef<SceneObject> pointerEnter;     ///< The object under the pointer, if any.
    WeakRef<SceneObject> pointerPress;     ///< The object that took the press.
    WeakRef<SceneObject> rawPointerPress;  ///< The object under the pointer at the press.
    WeakRef<SceneObject> pointerDrag;      ///< The object that takes the drag.

    std::string ToString() const override;
};

/// The events that components take, one interface each. The event system calls them on the
/// enabled components of the object that the pointer concerns, or of the nearest ancestor that
/// takes the event.
struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
struct PointerDownHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
struct PointerClickHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
struct InitializePotentialDragHandler {
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
struct DragHandler {
    virtual void OnDrag(PointerEvent& event) = 0;
};
struct EndDragHandler {
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
struct ScrollHandler {
    virtual void OnScroll(PointerEvent& event) = 0;
};
/// The selected object takes the keyboard.
struct SelectHandler {
    virtual void OnSelect() = 0;
};
struct DeselectHandler {
    virtual void OnDeselect() = 0;
};
struct TextInputHandler {
    /// UTF-8 text typed while selected.
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnKey(UiInput::Key key) = 0;
};

}  // namespace Engine
