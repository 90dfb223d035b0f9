#pragma once

#include "engine/base/function.h"

namespace Engine {

template <class Signature>
class Callback;

/// A typed callback: a C++ callable, or a Lua function where a script supplies it. Unlike a
/// `std::function` it may be replaced or destroyed while it runs. Calling an empty one throws.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// An empty `function` gives an empty callback.
    Callback(Function function) : function(std::move(function)) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
        Callback(F callable)
        : native(new Native(std::move(callable))) {}

    /// A callback whose Lua function has been released is still set: calling it throws.
    explicit operator bool() const { return native || function.GetBody(); }

    R operator()(Args... arguments) const {
        if (!native) return function.template Call<R>(arguments...);
        const Hold<Native> pinned = native;
        return pinned->callable(std::forward<Args>(arguments)...);
    }

private:
    friend struct Convert<Callback>;

    struct Native final : Counted {
        explicit Native(std::function<R(Args...)> callable) : callable(std::move(callable)) {}
        const std::function<R(Args...)> callable;
    };

    Hold<Native> native;
    Function function;
};

/// In Lua a callback is a function, whoever made it.
template <class R, class... Args>
struct Convert<Callback<R(Args...)>> : Convert<Function> {
    static Callback<R(Args...)> From(const Value& value) { return value.As<Function>(); }

    static Value To(const Callback<R(Args...)>& callback) {
        if (!callback.native) return ToValue(callback.function);
        return ToValue(Function::Wrap([callback](Arguments given) {
            std::array<Value, sizeof...(Args)> arguments;
            for (std::size_t i = 0; i < arguments.size() && i < given.size(); ++i) {
                arguments[i] = given[i];
            }
            return Detail::CallWithValues<Args...>(std::index_sequence_for<Args...>(), arguments,
                                                   callback);
        }));
    }
};

}  // namespace Engine
