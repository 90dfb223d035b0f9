/*
 * Wraps host functions as bodies and carries out the calls of a Function: both Call and Apply end
 * in Invoke, which checks the handle and passes the arguments to its body.
 */
#include "engine/base/function.h"

#include "engine/base/error.h"

namespace Engine {
namespace {

class HostBody final : public Function::Body {
public:
    explicit HostBody(std::function<Value(Arguments)> function) : function(std::move(function)) {}

    void Invoke(Arguments arguments, Results* results) override {
        const Value returned = function(arguments);
        if (results) *results = returned.As<Results>();
    }

private:
    const std::function<Value(Arguments)> function;
};

}  // namespace

Function Function::Wrap(std::function<Value(Arguments)> function) {
    return Function(new HostBody(std::move(function)));
}

void Function::Invoke(Arguments arguments, Results* results) const {
    if (!*this) throw Error(body ? "the Lua function has been released" : "no Lua function is set");
    // The callee may drop the last handle to itself, even this one; the extra hold keeps the body
    // alive until the call returns.
    const Hold<Body> pinned = body;
    pinned->Invoke(arguments, results);
}

Function Convert<Function>::From(const Value& value) {
    if (Match(value) == Fit::None) Detail::ThrowMismatch("function", value);
    // Nil passes Match as a loose fit and becomes an empty handle.
    return value.IsNil() ? Function() : Function(static_cast<Function::Body*>(value.Body()));
}

void Detail::ThrowBadArgument(std::size_t index, const std::exception& error) {
    throw Error("bad argument #{}: {}", index + 1, error.what());
}

}  // namespace Engine
