/*
 * Chooses at compile time how a C++ type enters or leaves a Value. ToValue and FromValue are
 * chains of type tests in which the first match wins, so special cases must stand before the
 * general ones. Containers are converted element by element through the same functions, which
 * makes nested types work. Callbacks travel as records holding a std::function, and their
 * descriptor gains a combine function when one is first converted. Going out, an unsupported type
 * fails to compile; coming in, a value of the wrong kind mostly yields the target's default.
 */
#pragma once

// Conversions between C++ values and engine::Value, shared by the stubs, the callbacks and the game.
// Included by Value.h; include that instead.

#include "engine/lua/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

namespace lua_detail {
template <class R, class... A> struct CallbackSig
{
    using Result = R;
    using Args = std::tuple<A...>;
    using Function = std::function<R(A...)>;
};
// Declared for its return type alone and used inside decltype, so it needs no body. Passing a
// pointer lets a class derived from std::function match through its base.
template <class R, class... A> CallbackSig<R, A...> ProbeCallback(const std::function<R(A...)>*);

template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};
template <class T> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
template <class T> struct IsMap : std::false_type
{
};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type
{
};
template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsRef : std::false_type
{
};
template <class T> struct IsRef<Ref<T>> : std::true_type
{
};
} // namespace lua_detail

// Callback types: std::function or a type derived from it (distinct delegate types of the same signature).
template <class F> using LuaCallbackSig = decltype(lua_detail::ProbeCallback(static_cast<const F*>(nullptr)));
template <class F>
concept LuaCallbackType = requires
{
    typename LuaCallbackSig<F>;
};

// Declared ahead because CombineCallbacks below calls it, while its own callback branch refers
// back to the combining code.
template <class T> Value ToValue(T&& x);

namespace lua_detail {
// The last parameter carries no data: callers pass null, and its type lets the compiler deduce R
// and A.
template <class F, class R, class... A> Value CombineCallbacks(const Value& a, const Value& b, CallbackSig<R, A...>*)
{
    std::shared_ptr<F> first = a.template AsRecord<F>();
    std::shared_ptr<F> second = b.template AsRecord<F>();
    // A missing, mistyped or empty callback drops out and the other value is returned as it is,
    // without a wrapper.
    if (first == nullptr || !*first) {
        return b;
    }
    if (second == nullptr || !*second) {
        return a;
    }
    // Copies are captured, so the combined callback keeps working after both source records are
    // gone.
    F f = *first;
    F s = *second;
    return ToValue(F([f, s](A... args) -> R {
        // Arguments are passed as named values, not moved, so the second callback still gets them
        // intact. The first one's result is dropped: if they return 1 and 2, the combination
        // returns 2.
        f(args...);
        return s(args...);
    }));
}
} // namespace lua_detail

// The descriptor of a callback type, able to combine two callbacks (the existing one first).
template <class F> LuaType& LuaCallbackTypeOf() noexcept
{
    LuaType& type = LuaTypeOf<F>();
    // Filled in once per callback type; later calls find it set and return the same descriptor.
    if (type.combine == nullptr) {
        type.combine = [](const Value& a, const Value& b) {
            return lua_detail::CombineCallbacks<F>(a, b, static_cast<LuaCallbackSig<F>*>(nullptr));
        };
    }
    return type;
}

template <class T> Value ToValue(T&& x)
{
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, Value>) {
        return std::forward<T>(x);
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_same_v<P, char>) {
            return Value(static_cast<const char*>(x));
        } else if constexpr (std::is_base_of_v<Object, P>) {
            // Constness is removed here and in the other pointer branches, so Lua reaches a const
            // object as a mutable one.
            return Value(const_cast<P*>(x));
        } else if constexpr (std::is_same_v<P, LuaType>) {
            return Value::FromType(x);
        } else {
            return Value::Borrow(const_cast<P*>(x));
        }
    } else if constexpr (lua_detail::IsSharedPtr<D>::value) {
        using P = std::remove_cv_t<typename D::element_type>;
        if constexpr (std::is_base_of_v<Object, P>) {
            return Value(std::const_pointer_cast<P>(x));
        } else {
            return Value(std::shared_ptr<P>(std::const_pointer_cast<P>(x)));
        }
    } else if constexpr (lua_detail::IsRef<D>::value) {
        return Value(x);
    } else if constexpr (lua_detail::IsOptional<D>::value) {
        // An empty optional becomes nil; a filled one is converted as its content would be.
        return x ? ToValue(*x) : Value();
    } else if constexpr (LuaCallbackType<D>) {
        if (!x) {
            return Value();
        }
        // Called for its effect on the descriptor, so that the record made next can already be
        // combined.
        LuaCallbackTypeOf<D>();
        return Value(std::make_shared<D>(std::forward<T>(x)));
    } else if constexpr (lua_detail::IsVector<D>::value && !std::is_same_v<D, Value::Array>) {
        // Builds a new list, so changes made to it in Lua don't reach the host's vector, unlike an
        // array passed through FromList. Value::Array is excluded because a Value constructor
        // takes it directly.
        Value::Array list;
        list.reserve(x.size());
        for (auto& e : x) {
            // The element is passed as an lvalue, so one of a plain host type is borrowed at its
            // address inside x.
            list.push_back(ToValue(e));
        }
        return Value(std::move(list));
    } else if constexpr (std::is_constructible_v<Value, T>) {
        // Takes in numbers, strings, vectors, colours and enumerations through Value's own
        // constructors.
        return Value(std::forward<T>(x));
    } else {
        // T is an lvalue reference just when the caller passed a named object. A temporary is
        // refused because the borrowed pointer would outlive it.
        static_assert(std::is_lvalue_reference_v<T>, "a host object reaches Lua by reference or shared pointer");
        return Value::Borrow(&x);
    }
}

template <class T> T FromValue(const Value& v)
{
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, Value>) {
        return v;
    } else if constexpr (std::is_same_v<D, bool>) {
        // Must precede the integral test, since bool is an integral type. Lua truth applies, so
        // the number 0 gives true.
        return v.Truthy();
    } else if constexpr (std::is_integral_v<D>) {
        // Out-of-range numbers saturate: 300 read as uint8_t gives 255, and -1 gives 0. Text isn't
        // parsed and reads as 0.
        return LuaToInteger<D>(v.AsNumber());
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(v.AsNumber());
    } else if constexpr (std::is_same_v<D, std::string>) {
        // Accepts more than text: the number 5 becomes "5" and nil becomes an empty string.
        return v.ToText();
    } else if constexpr (std::is_enum_v<D>) {
        return v.template AsEnum<D>();
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_base_of_v<Object, P>) {
            return v.template AsObject<P>();
        } else {
            return v.template AsPointer<P>();
        }
    } else if constexpr (lua_detail::IsSharedPtr<D>::value) {
        using P = std::remove_cv_t<typename D::element_type>;
        if constexpr (std::is_base_of_v<Object, P>) {
            // Gives null for a live object that has no shared owner, though the plain pointer form
            // would still find it.
            return v.template AsSharedObject<P>();
        } else {
            return v.template AsRecord<typename D::element_type>();
        }
    } else if constexpr (lua_detail::IsRef<D>::value) {
        // Converts to the pointer type that Get returns and wraps the result, so a value of the
        // wrong kind gives a D made from null.
        return D(FromValue<decltype(std::declval<D>().Get())>(v));
    } else if constexpr (std::is_same_v<D, Vector2>) {
        return v.AsVector2();
    } else if constexpr (std::is_same_v<D, Vector3>) {
        return v.AsVector3();
    } else if constexpr (std::is_same_v<D, Color>) {
        return v.AsColor();
    } else if constexpr (std::is_same_v<D, LuaFunction>) {
        const LuaFunction* f = v.AsFunction();
        return f != nullptr ? *f : LuaFunction();
    } else if constexpr (std::is_same_v<D, LuaTable>) {
        const LuaTable* t = v.AsTable();
        return t != nullptr ? *t : LuaTable();
    } else if constexpr (std::is_same_v<D, Value::Array>) {
        auto list = v.AsList();
        // Returns a copy, so adding to the result leaves the value's own list unchanged.
        return list != nullptr ? *list : Value::Array();
    } else if constexpr (lua_detail::IsVector<D>::value) {
        D out;
        if (auto list = v.AsList()) {
            for (const Value& e : *list) {
                // Elements that don't fit become defaults and aren't skipped, so positions match
                // the list: 1, "a", 3 read as integers gives 1, 0, 3.
                out.push_back(FromValue<typename D::value_type>(e));
            }
        }
        return out;
    } else if constexpr (LuaCallbackType<D>) {
        auto p = v.template AsRecord<D>();
        // A value that doesn't hold this callback type gives an empty callback, so callers must
        // test it before calling.
        return p != nullptr ? *p : D();
    } else {
        // The condition depends on D, so it is checked when this branch is chosen for a type and
        // stays quiet for the supported ones.
        static_assert(sizeof(D) == 0, "no conversion from a Lua value to this type");
    }
}

} // namespace engine
