#pragma once

// Converting the Lua arguments of a bound member into its C++ parameters: one converter per kind of parameter.
// A parameter type is sorted into its kind once (KindOf), and the kind's converter holds everything about it:
//   Test   the type test that chooses between overloads (reads nothing, raises nothing);
//   Check  the checking read on the Lua side: raises for a wrong value, and returns the stack index the value
//          is converted from, a plain value that the C++ side can use without calling anything that raises;
//   Make   the C++ value, on the C++ side (may throw; calls only Lua functions that cannot raise);
//   Name   how error texts name what the parameter expects.
// Arg<P> joins the converter of P's kind with the parts every kind shares: the holder the C++ value waits in
// during the call, and how it is passed on to the member.

#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaInternal.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An out parameter: returned after the method's result, in parameter order.
template <class T> struct Out
{
    T value{};
};

// The remaining arguments, each as a value.
struct ParamArray
{
    std::vector<Value> values;
};

namespace lua_detail {

// ----- error texts (LuaStub.cpp); each raises and does not return -----
[[noreturn]] void RaiseCount(lua_State* L, int count) noexcept;
[[noreturn]] void RaiseInvalidArguments(lua_State* L) noexcept;
[[noreturn]] void RaiseExpected(lua_State* L, int arg, const char* expected, const char* got) noexcept;
[[noreturn]] void RaiseType(lua_State* L, int arg, const char* expected) noexcept;
[[noreturn]] void RaiseTextArray(lua_State* L, int arg) noexcept;
[[noreturn]] void RaiseFieldObject(lua_State* L) noexcept;
[[noreturn]] void RaisePending(lua_State* L) noexcept;

template <class T> using Bare = std::remove_cvref_t<T>;

template <class T> struct IsOut : std::false_type
{
};
template <class T> struct IsOut<Out<T>> : std::true_type
{
};

template <class T>
constexpr bool kIsValueLike =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> || std::is_same_v<T, Value> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
    std::is_same_v<T, LuaFunction> || std::is_same_v<T, LuaTable> || std::is_same_v<T, ParamArray> ||
    IsVector<T>::value || IsSharedPtr<T>::value || IsRef<T>::value || IsOptional<T>::value || IsOut<T>::value ||
    LuaCallbackType<T>;

// A bound host class (a record or an engine object), as opposed to the values that convert.
template <class T> constexpr bool kIsHostClass = std::is_class_v<T> && !kIsValueLike<T>;

// A non-const reference to a list or map is the host object holding it (a bound List or Dictionary); by value
// or const reference a list is an array of values.
template <class P>
constexpr bool kIsContainerRef = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
                                 (IsVector<Bare<P>>::value || IsMap<Bare<P>>::value);

// T& or const T& or T of a host class, or a container held by a host object: an object that must be there.
template <class P> constexpr bool kIsByRef = kIsHostClass<Bare<P>> || kIsContainerRef<P>;

// The class pointed to by a parameter kind (T*, T&, shared_ptr<T>, Ref<T>), or void.
template <class P, class T = Bare<P>> struct Pointee
{
    using type = void;
};
template <class P, class T>
requires(std::is_pointer_v<T>) struct Pointee<P, T>
{
    using type = std::remove_cv_t<std::remove_pointer_t<T>>;
};
template <class P, class T>
requires(IsSharedPtr<T>::value) struct Pointee<P, T>
{
    using type = std::remove_cv_t<typename T::element_type>;
};
template <class P, class T>
requires(IsRef<T>::value) struct Pointee<P, T>
{
    using type = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<T>().Get())>>;
};
template <class P, class T>
requires(kIsByRef<P>) struct Pointee<P, T>
{
    using type = T;
};

// The kinds of parameter a bound member can take.
enum class ArgKind
{
    Placeholder,  // Out<T>: the script passes anything; the value comes back as a result
    Any,          // Value
    Boolean,      // bool
    Number,       // the other arithmetic types
    Enum,         // a bound enumeration
    Text,         // std::string, std::string_view
    Function,     // LuaFunction
    Table,        // LuaTable
    Vector,       // Vector2, Vector3
    Color,        // Color
    TypeObject,   // const LuaType*
    Callback,     // std::function and the delegate types derived from it
    List,         // a list of values, by value or const reference
    EngineObject, // an engine object, by reference, pointer, Ref or (shared assets) shared pointer
    HostObject,   // a record or a host-held container, by reference, pointer or shared pointer
    Rest,         // ParamArray: every argument from its position on
};

template <class P> constexpr ArgKind KindOf()
{
    using T = Bare<P>;
    using C = typename Pointee<P>::type;
    if constexpr (std::is_same_v<T, ParamArray>) {
        return ArgKind::Rest;
    } else if constexpr (IsOut<T>::value) {
        return ArgKind::Placeholder;
    } else if constexpr (std::is_same_v<T, Value>) {
        return ArgKind::Any;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ArgKind::Boolean;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ArgKind::Number;
    } else if constexpr (std::is_enum_v<T>) {
        return ArgKind::Enum;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return ArgKind::Text;
    } else if constexpr (std::is_same_v<T, LuaFunction>) {
        return ArgKind::Function;
    } else if constexpr (std::is_same_v<T, LuaTable>) {
        return ArgKind::Table;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        return ArgKind::Vector;
    } else if constexpr (std::is_same_v<T, Color>) {
        return ArgKind::Color;
    } else if constexpr (std::is_same_v<T, const LuaType*>) {
        return ArgKind::TypeObject;
    } else if constexpr (LuaCallbackType<T>) {
        return ArgKind::Callback;
    } else if constexpr (IsVector<T>::value && !kIsContainerRef<P>) {
        return ArgKind::List;
    } else if constexpr (std::is_base_of_v<Object, C>) {
        return ArgKind::EngineObject;
    } else {
        static_assert(!std::is_void_v<C>, "no conversion from Lua for this parameter type");
        return ArgKind::HostObject;
    }
}

template <ArgKind K, class P> struct Converter;

// ----- helpers of the converters -----

// The checking read of a value whose Lua type alone decides: Lua's own "bad argument" text otherwise.
inline int CheckLuaType(lua_State* L, int i, int luaType, const char* name) noexcept
{
    if (lua_type(L, i) != luaType) {
        RaiseType(L, i, name);
    }
    return i;
}

// A function or table handle (C++ side: making the reference cannot raise).
template <class H> H HandleAt(lua_State* L, int i)
{
    return H(LuaRef(LuaState::From(L).Life(), ProtectedRef(L, i)));
}

// The vector or colour at i, of any of the three kinds (missing fields as 0, alpha as 1).
template <class T> T VectorAt(lua_State* L, int i) noexcept
{
    float f[4];
    ReadVectorFields(L, i, VectorKind(L, i), f);
    if constexpr (std::is_same_v<T, Vector2>) {
        return Vector2(f[0], f[1]);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Vector3(f[0], f[1], f[2]);
    } else {
        return Color(f[0], f[1], f[2], f[3]);
    }
}

// The checking read of an object parameter. A pointer may be nil; a reference needs an object, and a destroyed
// engine object counts as none.
template <class Conv, bool kByRef, bool kEngine> int CheckObject(lua_State* L, int i) noexcept
{
    if (lua_type(L, i) == LUA_TNIL && !kByRef) {
        return i;
    }
    HostBox* box = ToBox(L, i);
    if (box == nullptr) {
        RaiseExpected(L, i, Conv::Name(), "nil");
    }
    if constexpr (kEngine) {
        if (box->Kind() == LuaTypeKind::EngineObject && box->Engine() == nullptr) {
            RaiseExpected(L, i, Conv::Name(), "nil");
        }
    }
    if (!Conv::Test(L, i)) {
        RaiseExpected(L, i, Conv::Name(), TypeNameOf(L, i));
    }
    return i;
}

[[noreturn]] inline void ThrowMissingObject(const char* name)
{
    throw std::runtime_error(std::string(name) + " expected, got nil");
}

// ----- the converters, one per kind -----

template <class P> struct Converter<ArgKind::Placeholder, P>
{
    static const char* Name() noexcept { return "any value"; }
    static bool Test(lua_State*, int) noexcept { return true; }
    static int Check(lua_State*, int i) noexcept { return i; }
    static Bare<P> Make(lua_State*, int, int) { return Bare<P>{}; }
};

template <class P> struct Converter<ArgKind::Any, P>
{
    static const char* Name() noexcept { return "any value"; }
    static bool Test(lua_State*, int) noexcept { return true; }
    static int Check(lua_State*, int i) noexcept { return i; }
    static Value Make(lua_State* L, int i, int) { return ReadValue(L, i); }
};

// Booleans and numbers pass each other's type test (overloads treat them alike) but not each other's check.
inline bool IsNumberOrBoolean(lua_State* L, int i) noexcept
{
    const int t = lua_type(L, i);
    return t == LUA_TNUMBER || t == LUA_TBOOLEAN;
}

template <class P> struct Converter<ArgKind::Boolean, P>
{
    static const char* Name() noexcept { return "boolean"; }
    static bool Test(lua_State* L, int i) noexcept { return IsNumberOrBoolean(L, i); }
    static int Check(lua_State* L, int i) noexcept { return CheckLuaType(L, i, LUA_TBOOLEAN, Name()); }
    static bool Make(lua_State* L, int i, int) { return lua_toboolean(L, i) != 0; }
};

template <class P> struct Converter<ArgKind::Number, P>
{
    using T = Bare<P>;
    static const char* Name() noexcept { return "number"; }
    static bool Test(lua_State* L, int i) noexcept { return IsNumberOrBoolean(L, i); }
    static int Check(lua_State* L, int i) noexcept { return CheckLuaType(L, i, LUA_TNUMBER, Name()); }
    static T Make(lua_State* L, int i, int)
    {
        if constexpr (std::is_integral_v<T>) {
            return LuaToInteger<T>(lua_tonumber(L, i));
        } else if constexpr (std::is_same_v<T, float>) {
            return LuaToFloat(lua_tonumber(L, i));
        } else {
            return static_cast<T>(lua_tonumber(L, i));
        }
    }
};

template <class P> struct Converter<ArgKind::Enum, P>
{
    using T = Bare<P>;
    static const char* Name() noexcept { return LuaTypeOf<T>().name; }
    static bool Test(lua_State* L, int i) noexcept
    {
        HostBox* box = ToBox(L, i);
        return box != nullptr && box->type == &LuaTypeOf<T>();
    }
    static int Check(lua_State* L, int i) noexcept
    {
        if (!Test(L, i)) {
            RaiseExpected(L, i, Name(), TypeNameOf(L, i));
        }
        return i;
    }
    static T Make(lua_State* L, int i, int) { return static_cast<T>(ToBox(L, i)->enumValue); }
};

// Strings only in the type test; the checking read also takes numbers, booleans and values with tostring.
template <class P> struct Converter<ArgKind::Text, P>
{
    static const char* Name() noexcept { return "string"; }
    static bool Test(lua_State* L, int i) noexcept { return lua_type(L, i) == LUA_TSTRING; }
    static int Check(lua_State* L, int i) noexcept { return ToTextIndex(L, i, i); }
    static std::string Make(lua_State* L, int i, int)
    {
        size_t length = 0;
        const char* s = lua_tolstring(L, i, &length);
        return std::string(s, length);
    }
};

template <class P> struct Converter<ArgKind::Function, P>
{
    static const char* Name() noexcept { return "function"; }
    static bool Test(lua_State* L, int i) noexcept { return lua_type(L, i) == LUA_TFUNCTION; }
    static int Check(lua_State* L, int i) noexcept { return CheckLuaType(L, i, LUA_TFUNCTION, Name()); }
    static LuaFunction Make(lua_State* L, int i, int) { return HandleAt<LuaFunction>(L, i); }
};

template <class P> struct Converter<ArgKind::Table, P>
{
    static const char* Name() noexcept { return "table"; }
    static bool Test(lua_State* L, int i) noexcept { return lua_type(L, i) == LUA_TTABLE; }
    static int Check(lua_State* L, int i) noexcept { return CheckLuaType(L, i, LUA_TTABLE, Name()); }
    static LuaTable Make(lua_State* L, int i, int) { return HandleAt<LuaTable>(L, i); }
};

// The checking read of a vector takes either kind (z is dropped or reads as 0); the type test, which chooses between
// overloads, wants the exact kind.
template <class P> struct Converter<ArgKind::Vector, P>
{
    using T = Bare<P>;
    static const char* Name() noexcept { return LuaTypeOf<T>().name; }
    static bool Test(lua_State* L, int i) noexcept { return VectorKind(L, i) == (std::is_same_v<T, Vector2> ? 2 : 3); }
    static int Check(lua_State* L, int i) noexcept
    {
        const int kind = VectorKind(L, i);
        if (kind != 2 && kind != 3) {
            RaiseExpected(L, i, Name(), TypeNameOf(L, i));
        }
        return i;
    }
    static T Make(lua_State* L, int i, int) { return VectorAt<T>(L, i); }
};

template <class P> struct Converter<ArgKind::Color, P>
{
    static const char* Name() noexcept { return "Color"; }
    static bool Test(lua_State* L, int i) noexcept { return VectorKind(L, i) == 4; }
    static int Check(lua_State* L, int i) noexcept
    {
        if (!Test(L, i)) {
            RaiseExpected(L, i, Name(), TypeNameOf(L, i));
        }
        return i;
    }
    static Color Make(lua_State* L, int i, int) { return VectorAt<Color>(L, i); }
};

template <class P> struct Converter<ArgKind::TypeObject, P>
{
    static const char* Name() noexcept { return "Type"; }
    static bool Test(lua_State* L, int i) noexcept
    {
        HostBox* box = ToBox(L, i);
        return box != nullptr && box->Kind() == LuaTypeKind::TypeObject;
    }
    static int Check(lua_State* L, int i) noexcept
    {
        if (!Test(L, i)) {
            RaiseExpected(L, i, Name(), TypeNameOf(L, i));
        }
        return i;
    }
    static const LuaType* Make(lua_State* L, int i, int) { return static_cast<const LuaType*>(ToBox(L, i)->raw); }
};

// A callback parameter takes a callback value of its type, a Lua function (made into one) or nil (none); only the
// first passes the type test.
template <class P> struct Converter<ArgKind::Callback, P>
{
    using T = Bare<P>;
    static const char* Name() noexcept { return LuaTypeOf<T>().name; }
    static bool Test(lua_State* L, int i) noexcept
    {
        HostBox* box = ToBox(L, i);
        return box != nullptr && LuaCastTo(box->type, box->raw, &LuaTypeOf<T>()) != nullptr;
    }
    static int Check(lua_State* L, int i) noexcept
    {
        const int t = lua_type(L, i);
        if (t != LUA_TFUNCTION && t != LUA_TNIL && !Test(L, i)) {
            RaiseExpected(L, i, Name(), TypeNameOf(L, i));
        }
        return i;
    }
    static T Make(lua_State* L, int i, int)
    {
        if (lua_type(L, i) == LUA_TFUNCTION) {
            return MakeLuaCallback<T>(HandleAt<LuaFunction>(L, i));
        }
        HostBox* box = ToBox(L, i);
        if (box == nullptr) {
            return T();
        }
        return *static_cast<T*>(LuaCastTo(box->type, box->raw, &LuaTypeOf<T>()));
    }
};

// A list takes a plain Lua array (not a vector or colour table) or a host array. Text items may be strings,
// numbers or booleans.
template <class P> struct Converter<ArgKind::List, P>
{
    using T = Bare<P>;
    using E = typename T::value_type;
    static constexpr bool kText = std::is_same_v<E, std::string>;

    static const char* Name() noexcept { return "table"; }
    static bool Test(lua_State* L, int i) noexcept
    {
        if (lua_type(L, i) == LUA_TTABLE) {
            return VectorKind(L, i) == 0;
        }
        HostBox* box = ToBox(L, i);
        return box != nullptr && box->Kind() == LuaTypeKind::Array;
    }
    static int Check(lua_State* L, int i) noexcept
    {
        if (!Test(L, i)) {
            if constexpr (kText) {
                RaiseTextArray(L, i);
            } else {
                RaiseType(L, i, Name());
            }
        }
        if constexpr (kText) {
            if (lua_type(L, i) == LUA_TTABLE) {
                CheckTextItems(L, i);
            }
        }
        return i;
    }
    static T Make(lua_State* L, int i, int)
    {
        T out;
        if (lua_type(L, i) == LUA_TTABLE) {
            lua_checkstack(L, 2);
            for (int k = 1;; ++k) {
                lua_rawgeti(L, i, k);
                if (lua_isnil(L, -1)) {
                    lua_pop(L, 1);
                    break;
                }
                Value v = ReadValue(L, -1);
                lua_pop(L, 1);
                out.push_back(FromValue<E>(v));
            }
        } else if (HostBox* box = ToBox(L, i)) {
            for (const Value& v : *static_cast<Value::Array*>(box->raw)) {
                out.push_back(FromValue<E>(v));
            }
        }
        return out;
    }

private:
    static void CheckTextItems(lua_State* L, int i) noexcept
    {
        for (int k = 1;; ++k) {
            lua_rawgeti(L, i, k);
            int t = lua_type(L, -1);
            lua_pop(L, 1);
            if (t == LUA_TNIL) {
                return;
            }
            if (t != LUA_TSTRING && t != LUA_TNUMBER && t != LUA_TBOOLEAN) {
                RaiseTextArray(L, i);
            }
        }
    }
};

// An engine object of class C (or derived). A destroyed object reads as nil: a null pointer, or an error for a
// reference. The type test of a destroyed one goes by its registered type.
template <class P> struct Converter<ArgKind::EngineObject, P>
{
    using T = Bare<P>;
    using C = typename Pointee<P>::type;
    static constexpr bool kByRef = kIsByRef<P>;
    // Engine objects with shared owners (assets) can also be taken as a shared pointer.
    static constexpr bool kShareable = requires(C * c) { c->weak_from_this(); };
    static_assert(!IsSharedPtr<T>::value || kShareable,
                  "engine objects are passed by pointer or Ref; only shared ones (assets) by shared pointer");

    static const char* Name() noexcept { return LuaTypeOf<C>().name; }
    static bool Test(lua_State* L, int i) noexcept
    {
        HostBox* box = ToBox(L, i);
        if (box == nullptr || box->Kind() != LuaTypeKind::EngineObject) {
            return false;
        }
        if (Object* o = box->Engine()) {
            return dynamic_cast<C*>(o) != nullptr;
        }
        return LuaTypeIsA(box->dynamicType, &LuaTypeOf<C>()) || LuaTypeIsA(box->type, &LuaTypeOf<C>());
    }
    static int Check(lua_State* L, int i) noexcept { return CheckObject<Converter, kByRef, true>(L, i); }
    static auto Make(lua_State* L, int i, int)
    {
        HostBox* box = ToBox(L, i);
        C* object = box != nullptr ? dynamic_cast<C*>(box->Engine()) : nullptr;
        if constexpr (IsSharedPtr<T>::value) {
            std::shared_ptr<const void> owner = object != nullptr ? object->KeepAlive() : nullptr;
            return owner != nullptr ? std::shared_ptr<C>(std::move(owner), object) : nullptr;
        } else if constexpr (kByRef) {
            if (object == nullptr) {
                ThrowMissingObject(Name());
            }
            return object;
        } else {
            return std::remove_cv_t<T>(object);
        }
    }
};

// A record or another host object of class C (or a class derived from it).
template <class P> struct Converter<ArgKind::HostObject, P>
{
    using T = Bare<P>;
    using C = typename Pointee<P>::type;
    static constexpr bool kByRef = kIsByRef<P>;

    static const char* Name() noexcept { return LuaTypeOf<C>().name; }
    static bool Test(lua_State* L, int i) noexcept
    {
        HostBox* box = ToBox(L, i);
        return box != nullptr && box->Kind() != LuaTypeKind::EngineObject &&
               LuaCastTo(box->type, box->raw, &LuaTypeOf<C>()) != nullptr;
    }
    static int Check(lua_State* L, int i) noexcept { return CheckObject<Converter, kByRef, false>(L, i); }
    static auto Make(lua_State* L, int i, int)
    {
        HostBox* box = ToBox(L, i);
        void* p = box != nullptr ? LuaCastTo(box->type, box->raw, &LuaTypeOf<C>()) : nullptr;
        if constexpr (IsSharedPtr<T>::value) {
            return std::shared_ptr<C>(box != nullptr ? box->owner : nullptr, static_cast<C*>(p));
        } else {
            if constexpr (kByRef) {
                if (p == nullptr) {
                    ThrowMissingObject(Name());
                }
            }
            return static_cast<C*>(p);
        }
    }
};

template <class P> struct Converter<ArgKind::Rest, P>
{
    static const char* Name() noexcept { return "any values"; }
    static bool Test(lua_State*, int) noexcept { return true; }
    static int Check(lua_State*, int i) noexcept { return i; }
    static ParamArray Make(lua_State* L, int i, int top)
    {
        ParamArray p;
        for (int k = i; k <= top; ++k) {
            p.values.push_back(ReadValue(L, k));
        }
        return p;
    }
};

// ----- one parameter: its kind's converter and its holder -----

template <class P> struct Arg : Converter<KindOf<P>(), P>
{
    using T = Bare<P>;
    static constexpr ArgKind kKind = KindOf<P>();
    static constexpr bool kByRef = kIsByRef<P>;

    // What the C++ value waits in during the call: the text of a string view, the address of an object taken by
    // reference, the value itself otherwise.
    using Holder =
        std::conditional_t<std::is_same_v<T, std::string_view>, std::string,
                           std::conditional_t<kByRef, T*, std::conditional_t<IsOut<T>::value, T, std::remove_cv_t<T>>>>;

    // The read after a passed type test: no checks are left to make.
    static int Read(lua_State*, int i) noexcept { return i; }

    static Holder Make(lua_State* L, int i, int top) { return Converter<kKind, P>::Make(L, i, top); }

    static decltype(auto) Pass(Holder& h)
    {
        if constexpr (kByRef) {
            return static_cast<P>(*h);
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            return std::string_view(h);
        } else if constexpr (std::is_rvalue_reference_v<P>) {
            return std::move(h);
        } else if constexpr (std::is_reference_v<P>) {
            return static_cast<P>(h);
        } else {
            return P(h);
        }
    }
};

} // namespace lua_detail
} // namespace engine
