/*
 * Runs a click through the tutorial hook, then the replacement, then the ordinary click function,
 * and forwards sound requests to Lua.
 */
#include "host/ui/pointer_click.h"

#include "host/luautil/util.h"
#include "host/ui/j_button.h"

namespace Corvane::Scripts::Utility {

void PointerClick::ReplaceActionWithLuaFunc(Engine::LuaFunction f, bool forever) {
    hooks.replacement = handles.Keep(std::move(f));
    hooks.replaceForever = forever;
}

void PointerClick::OnPointerClick(Engine::PointerEvent&) {
    if (QN::JButton::LOCK_UI_NUM > 0) return;
    hooks.RunTutorial(Owner());
    // The tutorial hook may destroy this object, hence the check before going on; a replacement
    // that reports true ends the click here.
    if (IsDying() || hooks.RunReplacement(Owner())) return;
    if (onClickFuc) onClickFuc.Call();
}

void PeltoButtonClickSe::OnPointerClick(Engine::PointerEvent&) {
    const std::array<Engine::Value, 1> sound{se ? Engine::Value(*se) : Engine::Value()};
    Util::CallMethod("Game", "ButtonClickCall", sound);
}

}  // namespace Corvane::Scripts::Utility
