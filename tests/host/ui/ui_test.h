#pragma once

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/ui_input.h"
#include "host/core/lua_manager.h"
#include "host/ui/j_button.h"
#include "support/host/host_test.h"

namespace Testing {

/// The started host with a canvas over a 1280 × 720 screen, a mouse fed by hand, and a Lua
/// `Game.ButtonClickCall` that notes the sounds asked for in `sounds`.
class UiTest : public HostTest {
protected:
    UiTest() {
        OpenPackage({{"lua/Main.lua", "function Main() end"}});
        StartHost();
        Manager().InitStart();
        Input().screenSize = {1280, 720};
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
        Lua("sounds = {}; Game = {ButtonClickCall = function(path) "
            "sounds[#sounds + 1] = path == nil and 'nil' or path end}");
        Step();
    }
    void TearDown() override {
        Corvane::QN::JButton::LOCK_UI_NUM = 0;
        HostTest::TearDown();
    }

    static Engine::UiInput::ManualSource& Input() { return Engine::UiInput::Manual(); }

    /// An image of `size` at the screen point `at`, which takes hits, with a `T` on it.
    template <class T>
    Engine::Ref<T> Control(const char* name, Engine::Vector2 at, Engine::Vector2 size = {100, 100},
                           Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& above = parent ? *parent : canvas->Owner();
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name, &above);
        auto& layout = *object->AddComponent<Engine::RectLayout>();
        layout.SetSizeDelta(size);
        layout.SetPosition({at.x, at.y, 0});
        object->AddComponent<Engine::Image>();
        return object->AddComponent<T>();
    }

    /// Gives the object to Lua as the global `name`.
    void Name(const std::string& name, const Engine::Object& object) {
        SetGlobal(name, Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&object)));
    }

    void Click(Engine::Vector2 at, int held = 1) {
        Input().Press(at);
        Step(held);
        Input().Release();
        Step();
    }
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
        Input().Press(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Input().Move(Engine::Lerp(from, to, float(i) / float(steps)));
            Step();
        }
        Input().Release();
        Step();
    }

    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Testing
