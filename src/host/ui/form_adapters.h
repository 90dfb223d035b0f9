#pragma once

#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/toggle.h"
#include "host/ui/click_hooks.h"
#include "host/ui/lua_handles.h"

/// The toolkit's controls with events for Lua. Each keeps every function that it was given until
/// it is destroyed. Lua errors end the handler that called them and reach the log. Main thread.
namespace Corvane::Scripts::Utility {

/// A scroll view that tells Lua of clicks and drags. While the UI input lock is above 0 its content
/// does not follow a drag, though the drag callbacks still run.
class PeltoScrollRect final : public Engine::ScrollRect, public Engine::PointerClickHandler {
public:
    Engine::LuaFunction callback;  ///< Every click and every drag begin, without arguments.
    Engine::LuaFunction startDrag, endDrag, inDrag;

    void SetLuaCallBack(Engine::LuaFunction f) { callback = handles.Keep(std::move(f)); }
    void SetBeginLuaCallBack(Engine::LuaFunction f) { startDrag = handles.Keep(std::move(f)); }
    void SetInLuaCallBack(Engine::LuaFunction f) { inDrag = handles.Keep(std::move(f)); }
    void SetEndLuaCallBack(Engine::LuaFunction f) { endDrag = handles.Keep(std::move(f)); }
    /// 1 unrestricted, 3 clamped, anything else elastic.
    void SetMovementType(int type);
    void SetScrollBar(bool horizontal, Engine::Ref<Engine::SceneObject> bar);
    /// Padding of the content's linear layout group: 1 left, 2 right, 3 top, else bottom.
    void SetLayerGroup(int type, int value);
    /// The content's grid: padding 1 left, 2 right, 3 top, 4 bottom; 5 the cell size; else the
    /// spacing.
    void SetGridLayerGroup(int type, int value, int vecX, int vecY);

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;
    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    void OnDestroy() override { handles.ReleaseAll(); }

    LuaHandles handles;
};

/// A drop-down that asks for a sound as it opens, and opens only while the lock is 0.
class PeltoDropDown final : public Engine::Dropdown {
public:
    /// Adds an option; the caption is not refreshed.
    void SetOption(const std::string& text) { options.push_back(text); }
    /// Adds a listener of the chosen index, from 0.
    void SetLuaCallBack(Engine::LuaFunction f);
    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    void OnDestroy() override { handles.ReleaseAll(); }

    LuaHandles handles;
};

}  // namespace Corvane::Scripts::Utility

namespace Corvane {

/// A text field whose four events reach Lua; each setter adds a listener.
class PeltoInputField final : public Engine::InputField {
public:
    void SetLuaCallBack(Engine::LuaFunction f) { handles.Listen(onValueChanged, std::move(f)); }
    void SetLuaCallBackOnEnd(Engine::LuaFunction f) { handles.Listen(onEndEdit, std::move(f)); }
    void SetLuaCallBackOnSelect(Engine::LuaFunction f) { handles.Listen(onSelect, std::move(f)); }
    void SetLuaCallBackOnDeselect(Engine::LuaFunction f) {
        handles.Listen(onDeselect, std::move(f));
    }

private:
    void OnDestroy() override { handles.ReleaseAll(); }

    LuaHandles handles;
};

/// A slider whose value changes reach Lua; each call adds a listener.
class PeltoSlider final : public Engine::Slider {
public:
    void SetLuaCallBack(Engine::LuaFunction f);

private:
    void OnDestroy() override { handles.ReleaseAll(); }

    LuaHandles handles;
};

/// A toggle whose label colour and sprite follow its state, which asks for a sound for each new
/// state, and which takes the tutorial and replacement hooks. Clicks are ignored while the lock is
/// above 0.
class PeltoToggle final : public Engine::Toggle {
public:
    Engine::Ref<Engine::Text> targetText;
    Engine::Ref<Engine::Image> targetSprite;
    Engine::Color textUnSelectColor{0, 0, 0, 0};
    Engine::Color textSelectedColor{0, 0, 0, 0};
    Engine::Ref<Engine::Object> imageUnSelectColor;  ///< A sprite, despite the name.
    Engine::Ref<Engine::Object> imageSelectColor;    ///< A sprite, despite the name.
    std::optional<std::string> trueSeEffect, falseSeEffect;

    /// Adds a listener: the sound of the new state, then `f(on)`.
    void SetLuaCallBack(Engine::LuaFunction f);
    void SetTutoCallback(Engine::LuaFunction f) { hooks.tutorial = handles.Keep(std::move(f)); }
    void ReplaceActionWithLuaFunc(Engine::LuaFunction f, bool forever);
    void OnPointerClick(Engine::PointerEvent& event) override;

private:
    void Awake() override;
    void OnDestroy() override { handles.ReleaseAll(); }
    void ShowState(bool on);

    LuaHandles handles;
    ClickHooks hooks;
};

}  // namespace Corvane
