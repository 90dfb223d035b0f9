/*
 * Chains a Lua handler onto a button by wrapping its present click function and the new one in a
 * single replacement.
 */
#include "host/novel/input_panels.h"

#include "engine/base/error.h"

namespace Corvane::Storlit {

void AddClick(QN::JButton& button, Engine::LuaFunction handler) {
    const Engine::LuaFunction before = button.OnClick;
    const bool given = static_cast<bool>(handler);
    button.OnClick = Engine::LuaFunction::Wrap([before, handler,
                                                given](Engine::Arguments arguments) {
        if (before) before.Apply(arguments);
        // The earlier function has already run when an unset hook throws.
        if (!given)
            throw Engine::Error("the confirm button's Lua hook was not set when its panel woke");
        handler.Apply(arguments);
        return Engine::Value();
    });
}

}  // namespace Corvane::Storlit
