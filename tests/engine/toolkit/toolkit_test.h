#pragma once

#include "engine/motion/types.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/types.h"
#include "engine/toolkit/ui_input.h"
#include "support/engine_test.h"

namespace Testing {

/// A 1920 × 1080 screen, a canvas over it, and a mouse and fingers fed by hand.
class ToolkitTest : public EngineTest {
protected:
    explicit ToolkitTest(Declare more = [](Engine::Declarations&) {})
        : EngineTest({Engine::DeclareMotionTypes, Engine::DeclareToolkitTypes, more}) {
        Input().screenSize = {1920, 1080};
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    }

    /// The rect layout of a component's object.
    static Engine::RectLayout& Box(const Engine::Component& component) {
        return dynamic_cast<Engine::RectLayout&>(component.GetTransform());
    }

    static Engine::UiInput::ManualSource& Input() { return Engine::UiInput::Manual(); }

    /// A new object with a rect layout under `parent` (the canvas unless given).
    Engine::RectLayout& Rect(const char* name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& above = parent ? *parent : canvas->Owner();
        return *Engine::SceneObject::Create(name, &above)->AddComponent<Engine::RectLayout>();
    }
    template <class T>
    Engine::Ref<T> Add(const char* name, Engine::SceneObject* parent = nullptr) {
        return Rect(name, parent).Owner().AddComponent<T>();
    }

    /// Presses, moves in `steps` frames, and releases the mouse.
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
    void Click(Engine::Vector2 at) {
        Input().Press(at);
        Step();
        Input().Release();
        Step();
    }

    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Testing
