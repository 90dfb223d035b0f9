/*
 * Hands the panel to whichever Lua function is set; with none set, both methods do nothing.
 */
#include "host/ui/ui_layer.h"

namespace Corvane {

void UILayer::Start() {
    if (uiLuaStartManagerFunction) uiLuaStartManagerFunction.Call(Engine::Ref<UILayer>(this));
}

void UILayer::DestroyMe() {
    if (uiEndStartManagerFunction) uiEndStartManagerFunction.Call(Engine::Ref<UILayer>(this));
}

}  // namespace Corvane
