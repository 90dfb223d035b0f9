/*
 * Passes control events on to Lua and lets Lua adjust the layout of scrolled content. Setters
 * store their functions through each control's `handles`, and the event overrides then decide
 * whether the toolkit's own handling runs as well. That choice rests on the shared counter
 * `LOCK_UI_NUM`, read afresh at each event, and on `IsDying`, because a Lua call may destroy the
 * very control that made it.
 */
#include "host/ui/form_adapters.h"

#include "engine/toolkit/grid_layout_group.h"
#include "engine/toolkit/layout_group.h"
#include "host/luautil/util.h"
#include "host/ui/j_button.h"

namespace Corvane {

namespace {

// An unset path does not skip the call: Lua still gets `ButtonClickCall`, with an empty value.
void AskForSound(const std::optional<std::string>& path) {
    const std::array<Engine::Value, 1> sound{path ? Engine::Value(*path) : Engine::Value()};
    Util::CallMethod("Game", "ButtonClickCall", sound);
}

// Any type outside 1 to 3 lands on the bottom, so a caller with other meanings for its numbers
// must filter them first. The caller must also mark the group dirty.
void SetPadding(Engine::Padding& padding, int type, int value) {
    switch (type) {
        case 1: padding.left = value; break;
        case 2: padding.right = value; break;
        case 3: padding.top = value; break;
        default: padding.bottom = value; break;
    }
}

}  // namespace

namespace Scripts::Utility {

void PeltoScrollRect::SetMovementType(int type) {
    movementType = type == 1   ? Movement::Unrestricted
                   : type == 3 ? Movement::Clamped
                               : Movement::Elastic;
}

// A null `bar`, or one without a scrollbar component, passes null on for that direction.
void PeltoScrollRect::SetScrollBar(bool isHorizontal, Engine::Ref<Engine::SceneObject> bar) {
    Engine::Ref<Engine::Scrollbar> scrollbar =
        bar ? bar->GetComponent<Engine::Scrollbar>() : nullptr;
    if (isHorizontal) {
        SetHorizontalScrollbar(std::move(scrollbar));
    } else {
        SetVerticalScrollbar(std::move(scrollbar));
    }
}

// The `horizontal` flag picks the kind of group, so a view that scrolls both ways looks only for a
// horizontal one. Nothing happens when that group is absent.
void PeltoScrollRect::SetLayerGroup(int type, int value) {
    if (!content) return;
    Engine::LinearLayoutGroup* group = nullptr;
    if (horizontal) {
        group = content->Owner().GetComponent<Engine::HorizontalLayoutGroup>().Get();
    } else {
        group = content->Owner().GetComponent<Engine::VerticalLayoutGroup>().Get();
    }
    if (!group) return;
    SetPadding(group->padding, type, value);
    group->SetDirty();
}

void PeltoScrollRect::SetGridLayerGroup(int type, int value, int vecX, int vecY) {
    if (!content) return;
    const Engine::Ref<Engine::GridLayoutGroup> grid =
        content->Owner().GetComponent<Engine::GridLayoutGroup>();
    if (!grid) return;
    // Types 1 to 4 use only `value`, the others only the vector.
    if (type >= 1 && type <= 4) {
        SetPadding(grid->padding, type, value);
    } else if (type == 5) {
        grid->cellSize = {float(vecX), float(vecY)};
    } else {
        grid->spacing = {float(vecX), float(vecY)};
    }
    grid->SetDirty();
}

void PeltoScrollRect::OnBeginDrag(Engine::PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    if (callback) callback.Call();
    // `startDrag` gets the name of the object under the pointer, not the event, and is not called
    // when there is none.
    const Engine::SceneObject* under = event.pointerEnter.Get();
    if (startDrag && under) startDrag.Call(under->name);
}

void PeltoScrollRect::OnDrag(Engine::PointerEvent& event) {
    if (inDrag) inDrag.Call(Engine::Ref<Engine::PointerEvent>(&event));
    // The lock is read after the callback, so a lock that Lua takes there already holds for this
    // event.
    if (QN::JButton::LOCK_UI_NUM <= 0 && !IsDying()) ScrollRect::OnDrag(event);
}

void PeltoScrollRect::OnEndDrag(Engine::PointerEvent& event) {
    if (endDrag) endDrag.Call(Engine::Ref<Engine::PointerEvent>(&event));
    // The lock is not consulted, so a drag under way still ends when the lock was raised
    // meanwhile.
    if (!IsDying()) ScrollRect::OnEndDrag(event);
}

void PeltoScrollRect::OnPointerClick(Engine::PointerEvent&) {
    if (callback) callback.Call();
}

void PeltoDropDown::SetLuaCallBack(Engine::LuaFunction f) {
    handles.Listen(onValueChanged, std::move(f));
}

void PeltoDropDown::OnPointerClick(Engine::PointerEvent& event) {
    if (QN::JButton::LOCK_UI_NUM != 0) return;
    Dropdown::OnPointerClick(event);
    AskForSound("system/3_pop_up.wav");
}

}  // namespace Scripts::Utility

void PeltoSlider::SetLuaCallBack(Engine::LuaFunction f) {
    handles.Listen(onValueChanged, std::move(f));
}

void PeltoToggle::Awake() {
    Toggle::Awake();
    // Shows the initial state at once, since the listener hears only later changes. That listener
    // is added only if a target is set by now.
    ShowState(IsOn());
    if (targetText || targetSprite) onValueChanged.Add(*this, [this](bool on) { ShowState(on); });
}

void PeltoToggle::ShowState(bool on) {
    if (targetText) targetText->SetColor(on ? textSelectedColor : textUnSelectColor);
    if (targetSprite) targetSprite->SetSprite(on ? imageSelectColor : imageUnSelectColor);
}

void PeltoToggle::SetLuaCallBack(Engine::LuaFunction f) {
    const Engine::LuaFunction handler = handles.Keep(std::move(f));
    const Engine::WeakRef<PeltoToggle> self(this);
    // The weak reference covers a toggle that is already gone. After the sound call only the
    // captured `handler` is used, not `self`.
    onValueChanged.Add(*this, [self, handler](bool on) {
        if (!self) return;
        AskForSound(on ? self->trueSeEffect : self->falseSeEffect);
        if (handler) handler.Call(on);
    });
}

void PeltoToggle::ReplaceActionWithLuaFunc(Engine::LuaFunction f, bool forever) {
    hooks.replacement = handles.Keep(std::move(f));
    hooks.replaceForever = forever;
}

void PeltoToggle::OnPointerClick(Engine::PointerEvent& event) {
    if (QN::JButton::LOCK_UI_NUM > 0) return;
    hooks.RunTutorial(Owner());
    // The tutorial function may have destroyed the toggle. A replacement that ran takes the place
    // of the toolkit's click handling.
    if (IsDying() || hooks.RunReplacement(Owner())) return;
    Toggle::OnPointerClick(event);
}

}  // namespace Corvane
