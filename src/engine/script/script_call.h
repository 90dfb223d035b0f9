#pragma once

#include "engine/base/function.h"

namespace Engine {

struct Vm;

/// A function with the one value that it is called with, again and again: a per-frame function
/// and its object. For a Lua function the state itself holds both, so that a call reads two of its
/// slots and neither the function's handle nor the value. It does not follow the handle it was
/// made from: whoever releases that handle makes the call anew. Main thread only.
class ScriptCall {
public:
    ScriptCall();
    /// Empty when `function` is empty or released.
    ScriptCall(const Function& function, const Value& argument);
    ScriptCall(ScriptCall&& other) noexcept;
    ScriptCall& operator=(ScriptCall&& other) noexcept;
    ~ScriptCall();

    /// Whether it was made from a function and, for a Lua function, its state is still open.
    explicit operator bool() const;

    /// Calls the function with the value. An error in Lua is thrown as a `LuaError`.
    void Call() const;

private:
    void Reset();

    Hold<Vm> vm;       ///< Of a Lua function.
    int function = 0;  ///< Its reference in the state, and the value's.
    int argument = 0;
    Function host;  ///< Any other function, with its value.
    Value hostArgument;
};

}  // namespace Engine
