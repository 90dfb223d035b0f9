#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/collider.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/text.h"
#include "host/ui/click_hooks.h"
#include "host/ui/lua_handles.h"

namespace Corvane::QN {

/// The button of the Lua screens. It takes the pointer itself: press and release looks, one click
/// per frame across all buttons, a long press, a press-down that repeats while held, a travel test
/// that refuses a click once the pointer has moved, drags relayed to the scroll view above it so
/// that a list of buttons still scrolls, and the hooks that Lua installs for the next click.
///
/// While `LOCK_UI_NUM` is not 0 it takes no press, click or drag; a press that it took before
/// still repeats and releases. A press outlives a switch-off: it keeps its looks, does not repeat
/// while the button is off, and ends at its release without a click. Callbacks get the button's
/// scene object and may destroy it. Lua errors end the step that called them and reach the log
/// through the dispatch. Main thread only.
class JButton final : public Engine::Behaviour,
                      public Engine::PointerDownHandler,
                      public Engine::PointerUpHandler,
                      public Engine::BeginDragHandler,
                      public Engine::DragHandler,
                      public Engine::EndDragHandler,
                      public Engine::PointerEnterHandler,
                      public Engine::PointerExitHandler,
                      public Engine::MouseHandler {
public:
    enum ButtonState { NORMAL = 1, PRESS = 2, DISABLE = 3 };
    using ObjectCallback = Engine::LuaFunction;  ///< Called with the button's scene object.

    /// The global UI input lock; only Lua changes it.
    static inline int LOCK_UI_NUM = 0;
    /// The frame of the last click that any button dispatched.
    static inline int CURRENT_FRAME = 0;
    static constexpr float SQR_THRESHOLD = 1000;
    static constexpr Engine::Vector3 Scale1{1, 1, 1};
    static constexpr Engine::Vector3 Scale2{0.9f, 0.9f, 0};

    bool enableMouseClick = false;  ///< Kept for scenes; nothing reads it.
    ButtonState state = ButtonState(0);
    Engine::Ref<Engine::Image> PressChangeImage;
    Engine::Ref<Engine::Object> DisableSprite, EnableSprite, PressSprite, SelectedSprite;
    Engine::Ref<Engine::CanvasGroup> PressChangeAlpha;
    /// On the 0 to 255 scale; divided by 255 when shown.
    Engine::Color PressChangeColor{188, 188, 188, 255};
    bool DoColor = true;
    Engine::Ref<Engine::Text> TextChangeColor, TextToWhite, TextToBlack;
    bool DoScale = false;
    Engine::Ref<Engine::Object> DisableMaterial, EnableMaterial, ChangeMaterial;
    float ScaleDur = 0.1f;
    bool IgnoreLock = false;      ///< Kept for scenes; the lock holds for every button.
    float ClickThreshold = 0.1f;  ///< Kept for scenes; nothing reads it.
    float LongPressThreshold = 0.3f;
    float PressThreshold = 0.03f;  ///< Period of the press-down repeat.
    float ImageAlphaThreshold = 0;
    Engine::Vector3 offset;  ///< Moves the button while pressed.
    std::string seEffect = "system/1_butten_normal1.wav";
    int FilterId = 0;  ///< Kept for Lua.

    ObjectCallback AddtionAction;       ///< Runs once, before the next `OnClick`.
    ObjectCallback ReplaceClickAction;  ///< Runs once, in place of the next whole click.
    ObjectCallback OnClick, OnDragStart, OnDraging, OnDragEnd, OnPressDown, OnLongPressDown,
        OnLongPressUp, OnTouchDownAction, OnTouchUpAction, OnMouseEnterAction, OnMouseExitAction;

    // Setters that keep their function until the button is destroyed; nil clears the callback.
    void SetOnClickLuaCallback(Engine::LuaFunction f);
    void SetOnDragStartLuaCallback(Engine::LuaFunction f) { Set(OnDragStart, std::move(f)); }
    void SetOnDragingLuaCallback(Engine::LuaFunction f) { Set(OnDraging, std::move(f)); }
    void SetOnDragEndLuaCallback(Engine::LuaFunction f) { Set(OnDragEnd, std::move(f)); }
    void SetOnPressDownLuaCallback(Engine::LuaFunction f) { Set(OnPressDown, std::move(f)); }
    void SetOnLongPressDownLuaCallback(Engine::LuaFunction f) {
        Set(OnLongPressDown, std::move(f));
    }
    void SetOnLongPressUpCallback(Engine::LuaFunction f) { Set(OnLongPressUp, std::move(f)); }
    void SetOnTouchDownActionLuaCallback(Engine::LuaFunction f) {
        Set(OnTouchDownAction, std::move(f));
    }
    void SeOnTouchUpActionLuaCallback(Engine::LuaFunction f) { Set(OnTouchUpAction, std::move(f)); }
    void SetOnMouseEnterLuaCallback(Engine::LuaFunction f) {
        Set(OnMouseEnterAction, std::move(f));
    }
    void SetOnMouseExitLuaCallback(Engine::LuaFunction f) { Set(OnMouseExitAction, std::move(f)); }
    void SetTutoCallback(Engine::LuaFunction f) { hooks.tutorial = Keep(std::move(f)); }
    void SetAfterClickCall(Engine::LuaFunction f) { afterClick = Keep(std::move(f)); }
    void ReplaceActionWithLuaFunc(Engine::LuaFunction f, bool forever);
    std::size_t KeptHandles() const { return luaFunctions.Size(); }

    /// The click dispatch, as if the button had been clicked, without the lock.
    void InvokeOnclick();
    void InitImageInfo();
    bool IsTutoEnable() const { return Enabled(); }
    void TutoDisable() { SetEnabled(false); }
    void TutoEnable() { SetEnabled(true); }
    /// The pointer came onto a collider of the button's object, or left it.
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() {}
    /// The scene object of the first UI element that takes hits at (x, y) on the screen.
    static Engine::Ref<Engine::SceneObject> PickUIObjAt(Engine::Vector3 position);

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool Pressing() const { return pressing; }
    Engine::Ref<Engine::Image> Image();
    Engine::Ref<Engine::Text> Lb();
    Engine::Ref<Engine::ScrollRect> ScrollRectParent() const { return scrollRectParent; }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;
    void OnPointerEnter(Engine::PointerEvent&) override { onHover = true; }
    void OnPointerExit(Engine::PointerEvent&) override { onHover = false; }

    bool pressing = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    const Engine::LuaFunction& Keep(Engine::LuaFunction f) {
        return luaFunctions.Keep(std::move(f));
    }
    void Set(ObjectCallback& callback, Engine::LuaFunction f);
    /// Calls `callback`, when set, with the button's object; says whether the button lives on.
    bool Call(const ObjectCallback& callback);
    void Down();
    void Up();
    bool PressPointerDown() const;
    void ShowReleased();
    bool ValidClick() const;
    void ApplyMaterial(const Engine::Ref<Engine::Object>& material);
    static Engine::Vector3 PointerPosition();

    LuaHandles luaFunctions;
    ClickHooks hooks;
    Engine::LuaFunction afterClick;
    bool isSelected = false;
    Engine::Ref<Engine::Object> orgSprite, orgEnableSprite;
    Engine::Vector3 mouseStartPosition;
    float pressTick = 0, pTick = 0;
    bool dragStarted = false, longPressStarted = false, canMakeLongPress = true;
    /// The press was under way when the button was switched off: its release clicks nothing.
    bool pressCut = false;
    int pressPointer = 0;  ///< The pointer that pressed.
    bool awaked = false, onHover = false;
    Engine::Ref<Engine::Tween> tweener;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> lb;
    Engine::Ref<Engine::ScrollRect> scrollRectParent;
    Engine::Vector3 oldPos;
};

}  // namespace Corvane::QN
