#pragma once

#include "engine/core/Object.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/Value.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// The system's callback types: Callback<> takes nothing, Callback<T> one argument; CallbackWithParam an array of
// values, which reaches Lua as one array value.
template <class... A> using Callback = std::function<void(A...)>;
using CallbackWithParam = std::function<void(const std::vector<Value>&)>;

// Delegate types of the base library. They share signatures with the callbacks but are types of their own, so a
// registry keyed by exact type tells them apart.
template <class... A> struct Action : std::function<void(A...)>
{
    using std::function<void(A...)>::function;
};
template <class T> struct Predicate : std::function<bool(T)>
{
    using std::function<bool(T)>::function;
};
template <class T> struct Comparison : std::function<int(T, T)>
{
    using std::function<int(T, T)>::function;
};
// The engine's own event action (UI events).
struct EventAction : std::function<void()>
{
    using std::function<void()>::function;
};

namespace lua_detail {

// The Lua result of an invocation, by the kind of the callback: none, a test's boolean, a comparison's integer
// (truncated toward zero), a creator's engine object or nil. Any other shape fails the invoking code.
template <class R> R CallbackResult(const LuaFunction& function, const std::vector<Value>& args)
{
    if (!function.IsStateAlive()) {
        function.Call(args); // logs once and does nothing
        if constexpr (!std::is_void_v<R>) {
            return R();
        } else {
            return;
        }
    }
    std::vector<Value> results = function.Call(args);
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, bool>) {
        if (results.empty() || results[0].GetKind() != Value::Kind::Bool) {
            throw LuaError("a Lua test callback must return a boolean");
        }
        return results[0].AsBool();
    } else if constexpr (std::is_arithmetic_v<R>) {
        if (results.empty() || !results[0].IsNumber()) {
            throw LuaError("a Lua comparison callback must return a number");
        }
        if constexpr (std::is_integral_v<R>) {
            return LuaToInteger<R>(results[0].AsNumber());
        } else {
            return static_cast<R>(results[0].AsNumber());
        }
    } else if constexpr (std::is_pointer_v<R> && std::is_base_of_v<Object, std::remove_pointer_t<R>>) {
        if (results.empty()) {
            throw LuaError("a Lua creator callback must return an object");
        }
        if (results[0].IsNil()) {
            return nullptr;
        }
        if (results[0].GetKind() != Value::Kind::Object) {
            throw LuaError("a Lua creator callback must return a scene object or nil");
        }
        return results[0].template AsObject<std::remove_pointer_t<R>>();
    } else {
        if (results.empty()) {
            throw LuaError("a Lua callback returned no value");
        }
        return FromValue<R>(results[0]);
    }
}

// The small object a callback made from a Lua function is bound to.
struct LuaClosure
{
    LuaFunction function;
};

template <class F, class R, class... A> F MakeLuaCallback(LuaFunction function, CallbackSig<R, A...>*)
{
    auto closure = std::make_shared<LuaClosure>(LuaClosure{std::move(function)});
    return F([closure](A... args) -> R {
        return CallbackResult<R>(closure->function, std::vector<Value>{ToValue(args)...});
    });
}

} // namespace lua_detail

// A callback of type F that calls the Lua function. Every call makes a new closure, so two callbacks made from
// one function are different callbacks.
template <class F> F MakeLuaCallback(LuaFunction function)
{
    return lua_detail::MakeLuaCallback<F>(std::move(function), static_cast<LuaCallbackSig<F>*>(nullptr));
}

} // namespace engine
