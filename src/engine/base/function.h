#pragma once

#include <functional>

#include "engine/base/convert.h"

namespace Engine {

/// A handle to something that is called with values: a Lua function, or a host function on its way
/// to Lua. Copies share it. It is freed by `Release` or with its last copy, and is pinned while it
/// runs. Main thread only.
class Function {
public:
    class Body : public Counted {
    public:
        /// `results` is null when the caller wants none.
        virtual void Invoke(Arguments arguments, Results* results) = 0;
        virtual void Release() { released = true; }
        virtual bool IsReleased() const { return released; }
        /// Equal for all bodies that stand for one Lua function.
        virtual const void* Identity() const { return this; }

    private:
        bool released = false;
    };

    Function() = default;
    Function(std::nullptr_t) {}
    explicit Function(Body* body) : body(body) {}

    /// A host function. It may return `ToValue(Results{...})` for several results.
    static Function Wrap(std::function<Value(Arguments)> function);

    /// Whether it was given and has not been released. Calling it otherwise throws.
    explicit operator bool() const { return body && !body->IsReleased(); }

    /// Lets go of the function for every copy of this handle. Harmless on an empty one.
    void Release() const {
        if (body) body->Release();
    }

    /// Calls it and gives its first result as an `R`. An error in Lua is thrown as a `LuaError`.
    template <class R = void, class... Args>
    R Call(const Args&... arguments) const {
        const std::array<Value, sizeof...(Args)> values{ToValue(arguments)...};
        if constexpr (std::is_void_v<R>) {
            Invoke(values, nullptr);
        } else {
            return Apply(values).First().template As<R>();
        }
    }

    /// Calls it and gives all its results.
    Results Apply(Arguments arguments) const {
        Results results;
        Invoke(arguments, &results);
        return results;
    }

    /// Whether both stand for the same function, even if it crossed from Lua twice.
    bool SameAs(const Function& other) const {
        return *this && other && body->Identity() == other.body->Identity();
    }

    Body* GetBody() const { return body.Get(); }

private:
    void Invoke(Arguments arguments, Results* results) const;

    Hold<Body> body;
};

/// The name for a `Function` that Lua handed in. Each crossing makes a new one, and all of them
/// count as released once the state is closed.
using LuaFunction = Function;

template <>
struct Convert<Function> {
    static std::string Name() { return "function?"; }
    static Fit Match(const Value& value) {
        return value.IsNil() ? Fit::Loose : Detail::ExactIf(value.Is(Value::Kind::Function));
    }
    static Function From(const Value& value);
    static Value To(const Function& function) {
        return function ? Value(Value::Kind::Function, function.GetBody()) : Value();
    }
};

namespace Detail {

[[noreturn]] void ThrowBadArgument(std::size_t index, const std::exception& error);

template <class T>
using Plain = std::remove_cvref_t<T>;

/// Converts one argument of a call; an error names its position.
template <class Parameter>
decltype(auto) ReadArgument(Arguments arguments, std::size_t index) {
    if constexpr (std::is_same_v<Plain<Parameter>, Arguments>) {
        return arguments.subspan(index);
    } else {
        try {
            return Convert<Plain<Parameter>>::From(arguments.data()[index]);
        } catch (const std::exception& error) {
            ThrowBadArgument(index, error);
        }
    }
}

/// Calls `callee(leading..., converted arguments...)` and converts what it returns.
template <class... Parameters, std::size_t... index, class Callee, class... Leading>
Value CallWithValues(std::index_sequence<index...>, [[maybe_unused]] Arguments arguments,
                     const Callee& callee, Leading&... leading) {
    using R = decltype(std::invoke(callee, leading..., ReadArgument<Parameters>(arguments, 0)...));
    if constexpr (std::is_void_v<R>) {
        std::invoke(callee, leading..., ReadArgument<Parameters>(arguments, index)...);
        return {};
    } else {
        return Convert<Plain<R>>::To(
            std::invoke(callee, leading..., ReadArgument<Parameters>(arguments, index)...));
    }
}

}  // namespace Detail
}  // namespace Engine
