/*
 * Hands a template, a count and a Lua refresher to the grid lists on the same object, be it a
 * vertical one, a horizontal one or both. NewScroll stores the refresher and sets the lists up;
 * ContinueScroll passes only a new count, so it relies on an earlier NewScroll for the template.
 */
#include "host/ui/super_scroll_view_controller.h"

namespace Corvane {

Engine::Function SuperScrollViewController::Fill() {
    // The weak reference lets the wrapped function outlive the controller: a later call finds self
    // empty, skips the refresher and returns an empty value.
    const Engine::WeakRef<SuperScrollViewController> self(this);
    return Engine::Function::Wrap([self](Engine::Arguments arguments) {
        if (self && self->refresh) self->refresh.Apply(arguments);
        return Engine::Value();
    });
}

void SuperScrollViewController::NewScroll(Engine::Ref<Engine::SceneObject> item, int count,
                                          Engine::LuaFunction f) {
    refresh = std::move(f);
    const Engine::Function fill = Fill();
    if (const Engine::Ref<UIVertical> list = Owner().GetComponent<UIVertical>()) {
        mList = list;
        list->InitData(item);
        list->InitList(count, fill);
    }
    if (const Engine::Ref<UIHorizontal> list = Owner().GetComponent<UIHorizontal>()) {
        mList2 = list;
        list->InitData(item);
        list->InitList(count, fill);
    }
}

void SuperScrollViewController::ContinueScroll(int count) {
    const Engine::Function fill = Fill();
    if (const Engine::Ref<UIVertical> list = Owner().GetComponent<UIVertical>()) {
        mList = list;
        list->Refresh(count, fill);
    }
    if (const Engine::Ref<UIHorizontal> list = Owner().GetComponent<UIHorizontal>()) {
        mList2 = list;
        list->Refresh(count, fill);
    }
}

void SuperScrollViewController::OnDestroy() {
    if (refresh) refresh.Release();
}

}  // namespace Corvane
