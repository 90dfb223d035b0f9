#pragma once

#include "engine/base/event.h"
#include "engine/toolkit/graphic.h"
#include "engine/toolkit/pointer_event.h"

namespace Engine {

/// The tints of a selectable's states.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    bool operator==(const ColorBlock&) const = default;
};

/// The base of controls: it follows the pointer and the selection and tints `targetGraphic` to
/// match its state. Subclasses add what a press or a drag does.
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  ///< The object's own graphic unless set.

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Shows the current state on `targetGraphic`.
    void ShowState();

    bool pointerInside = false;
    bool pointerDown = false;
    bool hasSelection = false;

private:
    bool interactable = true;
};

/// Tells `onClick` when it is clicked while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine
