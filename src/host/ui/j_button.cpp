/*
 * Turns pointer events into presses, long presses, drags and clicks, and calls the Lua functions
 * set for them. Down starts a press, Update counts its time while it is held, and Up ends it and
 * decides whether it was a click; InvokeOnclick then runs the hooks and OnClick in order.
 * Callbacks that get the button's object go through Call, whose result tells the caller whether
 * the button survived, and the steps stop when it did not. The lock and the frame of the last
 * click are shared by all buttons.
 */
#include "host/ui/j_button.h"

#include <utility>

#include "engine/motion/motion.h"
#include "engine/scene/time.h"
#include "engine/toolkit/event_system.h"
#include "engine/toolkit/ui_input.h"
#include "host/luautil/util.h"

namespace Corvane::QN {

using Engine::Color;
using Engine::Ref;
using Engine::Vector3;

void JButton::Set(ObjectCallback& callback, Engine::LuaFunction f) {
    callback = f ? Keep(std::move(f)) : nullptr;
}

bool JButton::Call(const ObjectCallback& callback) {
    if (callback) callback.Call(Ref<Engine::SceneObject>(&Owner()));
    return !IsDying();
}

void JButton::SetOnClickLuaCallback(Engine::LuaFunction f) {
    if (!f) {
        OnClick = nullptr;
        return;
    }
    const Engine::LuaFunction handler = Keep(std::move(f));
    // A weak reference, so that the function stored in the button does not keep the button alive.
    // seEffect is read at each click, so a later change to it is heard.
    const Engine::WeakRef<JButton> self(this);
    OnClick = Engine::LuaFunction::Wrap([self, handler](Engine::Arguments arguments) {
        if (!self) return Engine::Value();
        const std::array<Engine::Value, 1> sound{Engine::ToValue(self->seEffect)};
        Util::CallMethod("Game", "ButtonClickCall", sound);
        // The sound's function may have destroyed the button, and released the handler with it.
        if (self) handler.Apply(arguments);
        return Engine::Value();
    });
}

void JButton::ReplaceActionWithLuaFunc(Engine::LuaFunction f, bool forever) {
    hooks.replacement = Keep(std::move(f));
    hooks.replaceForever = forever;
}

Vector3 JButton::PointerPosition() {
    const Engine::UiInput::Pointer* primary = Engine::UiInput::Current().Primary();
    if (!primary) return {};
    return {primary->position.x, primary->position.y, 0};
}

void JButton::OnPointerDown(Engine::PointerEvent& event) {
    // Recorded under the same condition as in Down, so that a touch refused by the lock does not
    // replace the pointer of a press still under way.
    if (LOCK_UI_NUM == 0) pressPointer = event.pointerId;
    Down();
}

bool JButton::PressPointerDown() const {
    for (const Engine::UiInput::Pointer& pointer : Engine::UiInput::Current().Pointers()) {
        if (pointer.id == pressPointer) return pointer.down;
    }
    // A pointer that is no longer listed counts as released.
    return false;
}

void JButton::Down() {
    if (LOCK_UI_NUM != 0) return;
    pressTick = 0;
    pTick = 0;
    pressing = true;
    pressCut = false;
    canMakeLongPress = true;
    mouseStartPosition = PointerPosition();
    state = PRESS;
    if (!Call(OnTouchDownAction)) return;
    if (PressChangeImage) {
        Color color = PressChangeImage->GetColor();
        color.a = 1;
        PressChangeImage->SetColor(color);
    }
    if (PressChangeAlpha) PressChangeAlpha->alpha = 1;
    const Ref<Engine::Image> own = Owner().GetComponent<Engine::Image>();
    // Brings the 0 to 255 scale to 0 to 1: 188 becomes about 0.74.
    if (DoColor && own) own->SetColor(PressChangeColor * (1.0f / 255));
    if (orgSprite && PressSprite && own) own->SetSprite(PressSprite);
    if (TextChangeColor) TextChangeColor->SetColor({0, 234, 255, 1});
    if (TextToWhite) TextToWhite->SetColor({0, 0, 0, 1});
    if (TextToBlack) TextToBlack->SetColor({255, 255, 255, 1});
    if (ChangeMaterial) ApplyMaterial(ChangeMaterial);
    // The offset is added to the position that Awake stored, so repeated presses do not add up. An
    // offset shorter than 0.00001 counts as none.
    if (Engine::Dot(offset, offset) >= 1e-10f) GetTransform().SetLocalPosition(oldPos + offset);
    if (DoScale) {
        if (tweener) tweener->Kill();
        tweener = Engine::Motion::Scale(GetTransform(), Scale2, ScaleDur);
    }
}

void JButton::Update() {
    if (!pressing) return;
    if (pressCut && !PressPointerDown()) {
        Up();  // released while the button was off
        return;
    }
    // Unscaled time, so that slowing or pausing the game's time does not change how long a hold
    // takes.
    const float delta = Engine::Time::UnscaledDelta();
    pressTick += delta;
    pTick += delta;
    if (pTick > PressThreshold) {
        // The remainder is dropped, so there is at most one repeat per update. At 60 updates a
        // second, 0.0167 is too short and 0.0333 passes 0.03, so the callback runs on every second
        // update.
        pTick = 0;
        if (!Call(OnPressDown) || !pressing) return;
    }
    const Vector3 moved = PointerPosition() - mouseStartPosition;
    const float travel = Engine::Dot(moved, moved);
    // Travel is a squared distance, so 1000 is about 31.6 pixels. Once passed, it rules out a long
    // press until the next Down, even if the pointer comes back.
    if (travel > SQR_THRESHOLD) canMakeLongPress = false;
    if (pressTick > LongPressThreshold && travel < SQR_THRESHOLD && !longPressStarted &&
        canMakeLongPress && OnLongPressDown) {
        longPressStarted = true;
        Call(OnLongPressDown);
    }
}

void JButton::OnPointerUp(Engine::PointerEvent&) {
    Up();
}

void JButton::Up() {
    if (pressing) {
        // Cleared before any callback, so that a second Up during one finds no press to end.
        pressing = false;
        const bool cut = std::exchange(pressCut, false);
        if (!Call(OnTouchUpAction)) {
            dragStarted = false;
            return;
        }
        ShowReleased();
        if (longPressStarted) {
            longPressStarted = false;
            if (Call(OnLongPressUp) && DoScale) GetTransform().SetLocalScale(Scale1);
        } else {
            // ShowReleased has already killed the press tween, which would otherwise go on
            // changing the scale set here.
            if (DoScale) GetTransform().SetLocalScale(Scale1);
            const float width = Engine::UiInput::Current().ScreenSize().x;
            // Measures travel as on a screen 1280 wide. On one 2560 wide, 10 pixels become 5,
            // squared 25, and still click; 12 become 6, squared 36, and do not.
            const Vector3 moved = (PointerPosition() - mouseStartPosition) * (1280 / width);
            if (!cut && Engine::Dot(moved, moved) < 30 && ValidClick()) {
                if (ReplaceClickAction) {
                    // Moved out before the call, so that the function may install a new
                    // replacement for the next click. This path skips InvokeOnclick, and with it
                    // the frame test and the hooks.
                    const ObjectCallback replace = std::move(ReplaceClickAction);
                    ReplaceClickAction = nullptr;
                    Call(replace);
                } else {
                    InvokeOnclick();
                }
            }
        }
    }
    // Reset only now, because ValidClick above reads it.
    dragStarted = false;
}

void JButton::ShowReleased() {
    if (PressChangeImage) {
        Color color = PressChangeImage->GetColor();
        color.a = 0;
        PressChangeImage->SetColor(color);
    }
    if (TextChangeColor) TextChangeColor->SetColor({0, 0, 0, 1});
    if (TextToWhite) TextToWhite->SetColor({255, 255, 255, 1});
    if (PressChangeAlpha) PressChangeAlpha->alpha = 0;
    const Ref<Engine::Image> own = Owner().GetComponent<Engine::Image>();
    if (DoColor && own) own->SetColor({255, 255, 255, 255});
    // SetIsSelected also writes orgSprite, so a selection made during the press shows at the
    // release.
    if (orgSprite && PressSprite && own) own->SetSprite(orgSprite);
    if (TextToBlack) TextToBlack->SetColor({0, 0, 0, 1});
    if (ChangeMaterial) ApplyMaterial(EnableMaterial);
    if (tweener) tweener->Kill();
    tweener = nullptr;
    if (Engine::Dot(offset, offset) >= 1e-10f) GetTransform().SetLocalPosition(oldPos);
}

bool JButton::ValidClick() const {
    // A hold beyond LongPressThreshold is no click even when no long-press callback is set.
    return LOCK_UI_NUM == 0 && pressTick <= LongPressThreshold && !longPressStarted && !dragStarted;
}

void JButton::InvokeOnclick() {
    const int frame = Engine::Time::FrameCount();
    if (frame == CURRENT_FRAME) return;
    // The frame is taken before OnClick is tested, so a button without OnClick still uses up the
    // frame's one click.
    CURRENT_FRAME = frame;
    if (!OnClick) return;
    // Each hook may destroy the button: the dispatch stops there.
    Engine::SceneObject& object = Owner();
    hooks.RunTutorial(object);
    if (IsDying() || hooks.RunReplacement(object)) return;
    if (AddtionAction) {
        const ObjectCallback addition = AddtionAction;
        if (!Call(addition)) return;
        AddtionAction = nullptr;
    }
    if (!Call(OnClick) || !afterClick) return;
    // Taken out first, so that a function which sets a new afterClick leaves it for the next
    // click.
    const ObjectCallback after = std::move(afterClick);
    afterClick = nullptr;
    Call(after);
}

void JButton::OnBeginDrag(Engine::PointerEvent& event) {
    if (LOCK_UI_NUM != 0) return;
    // Looked up at each drag, since the button may have been moved under another view since Awake;
    // if none is found, the earlier one stays.
    if (const Ref<Engine::ScrollRect> found = Owner().GetComponentInParent<Engine::ScrollRect>()) {
        scrollRectParent = found;
    }
    if (scrollRectParent) {
        scrollRectParent->OnBeginDrag(event);
        // Makes ValidClick refuse the release that ends this drag.
        dragStarted = true;
        if (IsDying()) return;  // the view's own callbacks may have destroyed the button
    }
    Call(OnDragStart);
}

void JButton::OnDrag(Engine::PointerEvent& event) {
    if (LOCK_UI_NUM != 0) return;
    if (scrollRectParent) scrollRectParent->OnDrag(event);
    if (!IsDying()) Call(OnDraging);
}

void JButton::OnEndDrag(Engine::PointerEvent& event) {
    if (LOCK_UI_NUM != 0) return;
    if (scrollRectParent) scrollRectParent->OnEndDrag(event);
    if (!IsDying()) Call(OnDragEnd);
}

void JButton::OnMouseEnter() {
    Call(OnMouseEnterAction);
}

void JButton::OnMouseExit() {
    Call(OnMouseExitAction);
}

Ref<Engine::SceneObject> JButton::PickUIObjAt(Vector3 position) {
    return Engine::EventSystem::Pick({position.x, position.y});
}

}  // namespace Corvane::QN
