#pragma once

// Member stubs generated from C++ members: one wrapper for every bound function, so that every one keeps the
// bridge's firewall. A stub runs in three steps:
//   1. Lua side: the argument count, the overload choice and the checks, reading plain values only (a failed
//      check raises a Lua error with nothing to unwind);
//   2. C++ side, in a noexcept function: the arguments become C++ values, the member runs inside try/catch, and
//      its results wait in the state's stub results; an exception becomes the pending error;
//   3. Lua side again: the results are pushed, or the pending error is raised, after every C++ object of the
//      call is gone.
//
// Tables live at namespace scope, so that lambdas adapting members can be template arguments. Rows name members
// directly: LuaMethod<&T::M> (one form), LuaMethod<F1, F2, ...> (overloads, chosen by
// argument count and then by type tests in the listed order, argument arrays last), LuaNew<...> (constructor
// forms), LuaGetter<&T::m_x> / LuaSetter<&T::SetX> and static members alike. A free function whose first
// parameter is a reference to a host class is an instance form (the object is argument 1); static functions take
// objects by pointer or shared pointer. Out<T>& parameters are out parameters (the script passes a placeholder);
// a last parameter ParamArray takes the remaining arguments.

#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaInternal.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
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

// What a stub's C++ side leaves for its last step: a plain number or boolean, and its entries in the state's
// stub results (from base on).
struct StubResult
{
    int base = 0;
    int podKind = 0; // 0 none, 1 number, 2 boolean
    double number = 0;
    bool boolean = false;
};
int PushStubResults(lua_State* L, const StubResult& result) noexcept;
void FailStub(lua_State* L, StubResult& result, const char* message) noexcept;
int BeginStub(lua_State* L) noexcept;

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
requires(kIsHostClass<T> || kIsContainerRef<P>) struct Pointee<P, T>
{
    using type = T;
};

// Converting one parameter: its type test, its checking read, and its C++ value.
template <class P> struct Arg
{
    using T = Bare<P>;
    using C = typename Pointee<P>::type;
    // T& or const T& or T of a host class, or a container held by a host object: an object that must be there.
    static constexpr bool kByRef = kIsHostClass<T> || kIsContainerRef<P>;
    static constexpr bool kList = IsVector<T>::value && !kIsContainerRef<P>;

    using Holder =
        std::conditional_t<std::is_same_v<T, std::string_view>, std::string,
                           std::conditional_t<kByRef, T*, std::conditional_t<IsOut<T>::value, T, std::remove_cv_t<T>>>>;

    static constexpr bool kEngine = std::is_base_of_v<Object, C>;
    // Engine objects with shared owners (assets) can also be taken as a shared pointer.
    static constexpr bool kShareable = requires(C* c) { c->weak_from_this(); };

    static bool Test(lua_State* L, int i) noexcept
    {
        const int t = lua_type(L, i);
        if constexpr (IsOut<T>::value || std::is_same_v<T, Value>) {
            return true;
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
            return t == LUA_TNUMBER || t == LUA_TBOOLEAN;
        } else if constexpr (std::is_enum_v<T>) {
            HostBox* box = ToBox(L, i);
            return box != nullptr && box->type == &LuaTypeOf<T>();
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return t == LUA_TSTRING;
        } else if constexpr (std::is_same_v<T, LuaFunction>) {
            return t == LUA_TFUNCTION;
        } else if constexpr (std::is_same_v<T, LuaTable>) {
            return t == LUA_TTABLE;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return VectorKind(L, i) == 2;
        } else if constexpr (std::is_same_v<T, Vector3>) {
            return VectorKind(L, i) == 3;
        } else if constexpr (std::is_same_v<T, Color>) {
            return VectorKind(L, i) == 4;
        } else if constexpr (std::is_same_v<T, const LuaType*>) {
            HostBox* box = ToBox(L, i);
            return box != nullptr && box->Kind() == LuaTypeKind::TypeObject;
        } else if constexpr (LuaCallbackType<T>) {
            HostBox* box = ToBox(L, i);
            return box != nullptr && LuaCastTo(box->type, box->raw, &LuaTypeOf<T>()) != nullptr;
        } else if constexpr (kList) {
            if (t == LUA_TTABLE) {
                return VectorKind(L, i) == 0;
            }
            HostBox* box = ToBox(L, i);
            return box != nullptr && box->Kind() == LuaTypeKind::Array;
        } else if constexpr (kEngine) {
            HostBox* box = ToBox(L, i);
            if (box == nullptr || box->Kind() != LuaTypeKind::EngineObject) {
                return false;
            }
            if (Object* o = box->Engine()) {
                return dynamic_cast<C*>(o) != nullptr;
            }
            return LuaTypeIsA(box->dynamicType, &LuaTypeOf<C>()) || LuaTypeIsA(box->type, &LuaTypeOf<C>());
        } else {
            static_assert(!std::is_void_v<C>, "no conversion from Lua for this parameter type");
            HostBox* box = ToBox(L, i);
            return box != nullptr && box->Kind() != LuaTypeKind::EngineObject &&
                   LuaCastTo(box->type, box->raw, &LuaTypeOf<C>()) != nullptr;
        }
    }

    // The checking read: raises for a wrong value; returns the index to convert from.
    static int Check(lua_State* L, int i) noexcept
    {
        const int t = lua_type(L, i);
        if constexpr (IsOut<T>::value || std::is_same_v<T, Value>) {
            return i;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (t != LUA_TBOOLEAN) {
                RaiseType(L, i, "boolean");
            }
            return i;
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (t != LUA_TNUMBER) {
                RaiseType(L, i, "number");
            }
            return i;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return ToTextIndex(L, i, i);
        } else if constexpr (std::is_same_v<T, LuaFunction>) {
            if (t != LUA_TFUNCTION) {
                RaiseType(L, i, "function");
            }
            return i;
        } else if constexpr (std::is_same_v<T, LuaTable>) {
            if (t != LUA_TTABLE) {
                RaiseType(L, i, "table");
            }
            return i;
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
            int kind = VectorKind(L, i);
            if (kind != 2 && kind != 3) {
                RaiseExpected(L, i, LuaTypeOf<T>().name, TypeNameOf(L, i));
            }
            return i;
        } else if constexpr (std::is_same_v<T, Color>) {
            if (VectorKind(L, i) != 4) {
                RaiseExpected(L, i, "Color", TypeNameOf(L, i));
            }
            return i;
        } else if constexpr (std::is_same_v<T, const LuaType*>) {
            if (!Test(L, i)) {
                RaiseExpected(L, i, "Type", TypeNameOf(L, i));
            }
            return i;
        } else if constexpr (LuaCallbackType<T>) {
            if (t != LUA_TFUNCTION && t != LUA_TNIL && !Test(L, i)) {
                RaiseExpected(L, i, LuaTypeOf<T>().name, TypeNameOf(L, i));
            }
            return i;
        } else if constexpr (kList) {
            if (Test(L, i)) {
                if constexpr (std::is_same_v<typename T::value_type, std::string>) {
                    if (t == LUA_TTABLE) {
                        CheckTextItems(L, i);
                    }
                }
                return i;
            }
            if constexpr (std::is_same_v<typename T::value_type, std::string>) {
                RaiseTextArray(L, i);
            } else {
                RaiseType(L, i, "table");
            }
        } else if constexpr (std::is_enum_v<T>) {
            if (!Test(L, i)) {
                RaiseExpected(L, i, LuaTypeOf<T>().name, t == LUA_TNIL ? "nil" : TypeNameOf(L, i));
            }
            return i;
        } else {
            if (t == LUA_TNIL && !kByRef) {
                return i;
            }
            HostBox* box = ToBox(L, i);
            if (box == nullptr) {
                RaiseExpected(L, i, LuaTypeOf<C>().name, "nil");
            }
            if constexpr (kEngine) {
                if (box->Kind() == LuaTypeKind::EngineObject && box->Engine() == nullptr) {
                    RaiseExpected(L, i, LuaTypeOf<C>().name, "nil");
                }
            }
            if (!Test(L, i)) {
                RaiseExpected(L, i, LuaTypeOf<C>().name, TypeNameOf(L, i));
            }
            return i;
        }
    }

    // The read after a passed type test: no checks are left to make.
    static int Read(lua_State*, int i) noexcept { return i; }

    // C++ side: the parameter's value.
    static Holder Make(lua_State* L, int i, int top)
    {
        static_assert(!(kEngine && IsSharedPtr<T>::value) || kShareable,
                      "engine objects are passed by pointer or Ref; only shared ones (assets) by shared pointer");
        (void)top;
        const int t = lua_type(L, i);
        if constexpr (IsOut<T>::value) {
            return T{};
        } else if constexpr (std::is_same_v<T, Value>) {
            return ReadValue(L, i);
        } else if constexpr (std::is_same_v<T, bool>) {
            return lua_toboolean(L, i) != 0;
        } else if constexpr (std::is_integral_v<T>) {
            return LuaToInteger<T>(lua_tonumber(L, i));
        } else if constexpr (std::is_same_v<T, float>) {
            return LuaToFloat(lua_tonumber(L, i));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(lua_tonumber(L, i));
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(ToBox(L, i)->enumValue);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            size_t length = 0;
            const char* s = lua_tolstring(L, i, &length);
            return std::string(s, length);
        } else if constexpr (std::is_same_v<T, LuaFunction>) {
            return LuaFunction(LuaRef(LuaState::From(L).Life(), ProtectedRef(L, i)));
        } else if constexpr (std::is_same_v<T, LuaTable>) {
            return LuaTable(LuaRef(LuaState::From(L).Life(), ProtectedRef(L, i)));
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
            float f[4];
            ReadVectorFields(L, i, VectorKind(L, i), f);
            if constexpr (std::is_same_v<T, Vector2>) {
                return Vector2(f[0], f[1]);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return Vector3(f[0], f[1], f[2]);
            } else {
                return Color(f[0], f[1], f[2], f[3]);
            }
        } else if constexpr (std::is_same_v<T, const LuaType*>) {
            return static_cast<const LuaType*>(ToBox(L, i)->raw);
        } else if constexpr (LuaCallbackType<T>) {
            if (t == LUA_TFUNCTION) {
                return MakeLuaCallback<T>(LuaFunction(LuaRef(LuaState::From(L).Life(), ProtectedRef(L, i))));
            }
            HostBox* box = ToBox(L, i);
            if (box == nullptr) {
                return T();
            }
            return *static_cast<T*>(LuaCastTo(box->type, box->raw, &LuaTypeOf<T>()));
        } else if constexpr (kList) {
            return MakeList(L, i);
        } else if constexpr (kEngine) {
            HostBox* box = ToBox(L, i);
            C* object = box != nullptr ? dynamic_cast<C*>(box->Engine()) : nullptr;
            if constexpr (IsSharedPtr<T>::value) {
                std::shared_ptr<const void> owner = object != nullptr ? object->KeepAlive() : nullptr;
                return owner != nullptr ? std::shared_ptr<C>(std::move(owner), object) : nullptr;
            } else if constexpr (kByRef) {
                if (object == nullptr) {
                    throw std::runtime_error(std::string(LuaTypeOf<C>().name) + " expected, got nil");
                }
                return object;
            } else {
                return Holder(object);
            }
        } else {
            HostBox* box = ToBox(L, i);
            void* p = box != nullptr ? LuaCastTo(box->type, box->raw, &LuaTypeOf<C>()) : nullptr;
            if constexpr (IsSharedPtr<T>::value) {
                return std::shared_ptr<C>(box != nullptr ? box->owner : nullptr, static_cast<C*>(p));
            } else {
                if constexpr (kByRef) {
                    if (p == nullptr) {
                        throw std::runtime_error(std::string(LuaTypeOf<C>().name) + " expected, got nil");
                    }
                }
                return static_cast<C*>(p);
            }
        }
    }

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

    static T MakeList(lua_State* L, int i)
    {
        using E = typename T::value_type;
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
};

// Argument arrays take everything from their position on.
template <> struct Arg<ParamArray>
{
    using Holder = ParamArray;
    static bool Test(lua_State*, int) noexcept { return true; }
    static int Check(lua_State*, int i) noexcept { return i; }
    static int Read(lua_State*, int i) noexcept { return i; }
    static ParamArray Make(lua_State* L, int i, int top)
    {
        ParamArray p;
        for (int k = i; k <= top; ++k) {
            p.values.push_back(ReadValue(L, k));
        }
        return p;
    }
    static ParamArray& Pass(ParamArray& h) { return h; }
};
template <> struct Arg<const ParamArray&> : Arg<ParamArray>
{
};
template <> struct Arg<ParamArray&> : Arg<ParamArray>
{
};

// ----- the forms of a member -----

template <class F> struct Signature;
template <class R, class... A> struct Signature<R (*)(A...)>
{
    using Result = R;
    using Params = std::tuple<A...>;
    using Class = void;
};
template <class R, class... A> struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)>
{
};
template <class R, class K, class... A> struct Signature<R (K::*)(A...)>
{
    using Result = R;
    using Params = std::tuple<A...>;
    using Class = K;
};
template <class R, class K, class... A> struct Signature<R (K::*)(A...) const> : Signature<R (K::*)(A...)>
{
};
template <class R, class K, class... A> struct Signature<R (K::*)(A...) noexcept> : Signature<R (K::*)(A...)>
{
};
template <class R, class K, class... A> struct Signature<R (K::*)(A...) const noexcept> : Signature<R (K::*)(A...)>
{
};

template <class Tuple> struct FirstIsSelf : std::false_type
{
};
template <class A0, class... A>
struct FirstIsSelf<std::tuple<A0, A...>>
    : std::bool_constant<std::is_lvalue_reference_v<A0> && (kIsHostClass<Bare<A0>> || kIsContainerRef<A0>)>
{
};

template <class Tuple> struct DropFirst
{
    using type = std::tuple<>;
};
template <class A0, class... A> struct DropFirst<std::tuple<A0, A...>>
{
    using type = std::tuple<A...>;
};

template <class Tuple> struct LastIsParamArray : std::false_type
{
};
template <class... A>
requires(sizeof...(A) > 0) struct LastIsParamArray<std::tuple<A...>>
    : std::is_same<Bare<std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>>, ParamArray>
{
};

template <bool kMember, bool kFreeInstance, class Sig> struct SelfOf
{
    using type = void;
};
template <bool kFreeInstance, class Sig> struct SelfOf<true, kFreeInstance, Sig>
{
    using type = typename Sig::Class;
};
template <class Sig> struct SelfOf<false, true, Sig>
{
    using type = Bare<std::tuple_element_t<0, typename Sig::Params>>;
};

template <class S> struct SelfRef
{
    using type = S&;
};
template <> struct SelfRef<void>
{
    using type = int;
};

template <auto F> struct Form
{
    using Sig = Signature<decltype(F)>;
    using Result = typename Sig::Result;
    static constexpr bool kMember = !std::is_void_v<typename Sig::Class>;
    static constexpr bool kFreeInstance = !kMember && FirstIsSelf<typename Sig::Params>::value;
    static constexpr bool kInstance = kMember || kFreeInstance;
    using Self = typename SelfOf<kMember, kFreeInstance, Sig>::type;
    using Params =
        std::conditional_t<kFreeInstance, typename DropFirst<typename Sig::Params>::type, typename Sig::Params>;
    static constexpr int kParams = static_cast<int>(std::tuple_size_v<Params>);
    static constexpr bool kVarArgs = LastIsParamArray<Params>::value;
    // Lua arguments before the argument array (the object counted, out placeholders counted).
    static constexpr int kFixed = (kInstance ? 1 : 0) + kParams - (kVarArgs ? 1 : 0);
    static constexpr int kSlots = (kInstance ? 1 : 0) + kParams;
    template <size_t I> using P = std::tuple_element_t<I, Params>;
    using SelfArg = Arg<typename SelfRef<Self>::type>;
    using Indices = std::make_index_sequence<static_cast<size_t>(kParams)>;

    static bool Counts(int top) { return kVarArgs ? top >= kFixed : top == kFixed; }

    static bool TestAll(lua_State* L, int top) noexcept { return Counts(top) && TestAll(L, Indices{}); }

    static int Run(lua_State* L, int top, bool checked) noexcept
    {
        luaL_checkstack(L, kSlots + 8, "too many arguments");
        int slots[kSlots + 1];
        if (checked) {
            ReadAll<true>(L, slots, top, Indices{});
        } else {
            ReadAll<false>(L, slots, top, Indices{});
        }
        StubResult result;
        if (Invoke(L, slots, top, result, Indices{}) != 0) {
            RaisePending(L);
        }
        return PushStubResults(L, result);
    }

private:
    template <size_t... I> static bool TestAll(lua_State* L, std::index_sequence<I...>) noexcept
    {
        constexpr int first = kInstance ? 1 : 0;
        if constexpr (kInstance) {
            if (!SelfArg::Test(L, 1)) {
                return false;
            }
        }
        return ((IsParamArray<I>() || Arg<P<I>>::Test(L, first + static_cast<int>(I) + 1)) && ...);
    }

    template <size_t I> static constexpr bool IsParamArray() { return std::is_same_v<Bare<P<I>>, ParamArray>; }

    template <bool kChecked, size_t... I>
    static void ReadAll(lua_State* L, int* slots, int top, std::index_sequence<I...>) noexcept
    {
        (void)top;
        constexpr int first = kInstance ? 1 : 0;
        if constexpr (kInstance) {
            slots[0] = kChecked ? SelfArg::Check(L, 1) : SelfArg::Read(L, 1);
        }
        ((slots[first + I] = kChecked ? Arg<P<I>>::Check(L, first + static_cast<int>(I) + 1)
                                      : Arg<P<I>>::Read(L, first + static_cast<int>(I) + 1)),
         ...);
    }

    template <class Holders, size_t... I>
    static decltype(auto) Call(Holders& holders, [[maybe_unused]] void* self, std::index_sequence<I...>)
    {
        if constexpr (kMember) {
            return (static_cast<Self*>(self)->*F)(Arg<P<I>>::Pass(std::get<I>(holders))...);
        } else if constexpr (kFreeInstance) {
            return F(*static_cast<Self*>(self), Arg<P<I>>::Pass(std::get<I>(holders))...);
        } else {
            return F(Arg<P<I>>::Pass(std::get<I>(holders))...);
        }
    }

    template <size_t I, class Holders> static void StoreOut(LuaState& state, Holders& holders)
    {
        if constexpr (IsOut<Bare<P<I>>>::value) {
            state.StubResults().push_back(ToValue(std::get<I>(holders).value));
        }
    }

    template <size_t... I>
    static int Invoke(lua_State* L, const int* slots, int top, StubResult& out, std::index_sequence<I...>) noexcept
    {
        LuaState& state = LuaState::From(L);
        out.base = BeginStub(L);
        try {
            constexpr int first = kInstance ? 1 : 0;
            void* self = nullptr;
            if constexpr (kInstance) {
                self = SelfArg::Make(L, slots[0], top);
            }
            std::tuple<typename Arg<P<I>>::Holder...> holders{Arg<P<I>>::Make(L, slots[first + I], top)...};
            using R = Bare<Result>;
            if constexpr (std::is_void_v<Result>) {
                Call(holders, self, std::index_sequence<I...>{});
            } else if constexpr (std::is_same_v<R, bool>) {
                out.podKind = 2;
                out.boolean = Call(holders, self, std::index_sequence<I...>{});
            } else if constexpr (std::is_arithmetic_v<R>) {
                out.podKind = 1;
                out.number = static_cast<double>(Call(holders, self, std::index_sequence<I...>{}));
            } else {
                state.StubResults().push_back(ToValue(Call(holders, self, std::index_sequence<I...>{})));
            }
            (StoreOut<I>(state, holders), ...);
            return 0;
        } catch (const std::exception& e) {
            FailStub(L, out, e.what());
        } catch (...) {
            FailStub(L, out, "unknown C++ exception");
        }
        return 1;
    }
};

template <auto F> int SingleStub(lua_State* L)
{
    using Fm = Form<F>;
    const int top = lua_gettop(L);
    if (!Fm::Counts(top)) {
        RaiseCount(L, top);
    }
    return Fm::Run(L, top, true);
}

// The first form (fixed or argument-array, as asked) whose type tests pass, or -1.
template <bool kVarArgs, auto... F> int FirstMatch(lua_State* L, int top) noexcept
{
    int found = -1;
    int k = 0;
    ((found < 0 && Form<F>::kVarArgs == kVarArgs && Form<F>::TestAll(L, top) ? (found = k) : 0, ++k), ...);
    return found;
}

template <auto... F> int OverloadStub(lua_State* L)
{
    const int top = lua_gettop(L);
    constexpr int kCounts[] = {(Form<F>::kVarArgs ? -1 : Form<F>::kFixed)...};
    int sameCount = 0;
    int chosen = -1;
    for (int k = 0; k < static_cast<int>(sizeof...(F)); ++k) {
        if (kCounts[k] == top) {
            ++sameCount;
            chosen = k;
        }
    }
    bool checked = sameCount == 1;
    if (sameCount > 1) {
        chosen = FirstMatch<false, F...>(L, top);
    } else if (sameCount == 0) {
        chosen = -1;
    }
    if (chosen < 0) {
        chosen = FirstMatch<true, F...>(L, top);
        checked = false;
    }
    if (chosen < 0) {
        RaiseInvalidArguments(L);
    }
    int results = 0;
    int k = 0;
    ((k++ == chosen ? (results = Form<F>::Run(L, top, checked), 0) : 0), ...);
    return results;
}

template <auto... F> constexpr lua_CFunction MethodStubFor()
{
    if constexpr (sizeof...(F) == 1) {
        return &SingleStub<F...>;
    } else {
        return &OverloadStub<F...>;
    }
}

// ----- fields -----

template <class M> struct FieldTraits
{
};
// An instance field: a pointer to a data member.
template <class V, class K>
requires(!std::is_function_v<V>) struct FieldTraits<V K::*>
{
    using Class = K;
    using Type = V;
    static constexpr bool kInstance = true;
};
// A static field: a pointer to a variable.
template <class V>
requires(!std::is_function_v<V>) struct FieldTraits<V*>
{
    using Class = void;
    using Type = V;
    static constexpr bool kInstance = false;
};

template <class M> constexpr bool kIsDataField = requires
{
    typename FieldTraits<M>::Type;
};

// Reads the object of an instance field getter or setter: none (or destroyed) raises "unknown member name F"
// when argument 1 is a table (the library itself) and "attempt to index F on a nil value" otherwise.
template <class K> void CheckFieldObject(lua_State* L) noexcept
{
    if (!Arg<K&>::Test(L, 1)) {
        RaiseFieldObject(L);
    }
    if constexpr (std::is_base_of_v<Object, K>) {
        HostBox* box = ToBox(L, 1);
        if (box == nullptr || box->Engine() == nullptr) {
            RaiseFieldObject(L);
        }
    }
}

template <class V> void StoreValue(LuaState& state, StubResult& out, V&& value)
{
    using R = Bare<V>;
    if constexpr (std::is_same_v<R, bool>) {
        out.podKind = 2;
        out.boolean = value;
    } else if constexpr (std::is_arithmetic_v<R>) {
        out.podKind = 1;
        out.number = static_cast<double>(value);
    } else {
        state.StubResults().push_back(ToValue(std::forward<V>(value)));
    }
}

// A data member that is itself a host object reaches Lua as an object that keeps its owner alive.
template <class V> Value MemberObjectValue(lua_State* L, V& member)
{
    HostBox* box = ToBox(L, 1);
    std::shared_ptr<void> owner = box != nullptr ? box->owner : nullptr;
    void* raw = static_cast<void*>(&member);
    return Value::FromRecord(Value::RecordRef{std::shared_ptr<void>(owner, raw), raw, &LuaTypeOf<V>()});
}

template <auto M> int InvokeGetter(lua_State* L, StubResult& out) noexcept;

template <auto M> int GetterStub(lua_State* L)
{
    using MT = decltype(M);
    if constexpr (kIsDataField<MT>) {
        if constexpr (FieldTraits<MT>::kInstance) {
            CheckFieldObject<typename FieldTraits<MT>::Class>(L);
        }
    } else if constexpr (Form<M>::kInstance) {
        CheckFieldObject<typename Form<M>::Self>(L);
    }
    StubResult result;
    if (InvokeGetter<M>(L, result) != 0) {
        RaisePending(L);
    }
    return PushStubResults(L, result);
}

template <auto M> int InvokeGetter(lua_State* L, StubResult& out) noexcept
{
    using MT = decltype(M);
    LuaState& state = LuaState::From(L);
    out.base = BeginStub(L);
    try {
        if constexpr (kIsDataField<MT>) {
            using FT = FieldTraits<MT>;
            using V = typename FT::Type;
            V* field = nullptr;
            if constexpr (FT::kInstance) {
                using K = typename FT::Class;
                K* self = Arg<K&>::Make(L, 1, 1);
                field = &(self->*M);
            } else {
                field = M;
            }
            // Fields holding a host object, a list or a map reach Lua as that object, not as a copy.
            if constexpr ((kIsHostClass<Bare<V>> && !std::is_base_of_v<Object, Bare<V>>) || IsVector<Bare<V>>::value ||
                          IsMap<Bare<V>>::value) {
                state.StubResults().push_back(MemberObjectValue(L, *field));
            } else {
                StoreValue(state, out, *field);
            }
        } else {
            using Fm = Form<M>;
            static_assert(Fm::kParams == 0, "a getter takes no arguments");
            if constexpr (Fm::kInstance) {
                auto* self = Fm::SelfArg::Make(L, 1, 1);
                if constexpr (Fm::kMember) {
                    StoreValue(state, out, (self->*M)());
                } else {
                    StoreValue(state, out, M(*self));
                }
            } else {
                StoreValue(state, out, M());
            }
        }
        return 0;
    } catch (const std::exception& e) {
        FailStub(L, out, e.what());
    } catch (...) {
        FailStub(L, out, "unknown C++ exception");
    }
    return 1;
}

template <auto M> struct SetterValue
{
    using type = typename FieldTraits<decltype(M)>::Type;
};
template <auto M>
requires(!kIsDataField<decltype(M)>) struct SetterValue<M>
{
    using type = typename Form<M>::template P<0>;
};

template <auto M> int InvokeSetter(lua_State* L, int slot) noexcept
{
    using MT = decltype(M);
    using V = typename SetterValue<M>::type;
    StubResult out;
    out.base = BeginStub(L);
    try {
        auto holder = Arg<V>::Make(L, slot, slot);
        if constexpr (kIsDataField<MT>) {
            using FT = FieldTraits<MT>;
            if constexpr (FT::kInstance) {
                using K = typename FT::Class;
                K* self = Arg<K&>::Make(L, 1, 1);
                self->*M = Arg<V>::Pass(holder);
            } else {
                *M = Arg<V>::Pass(holder);
            }
        } else {
            using Fm = Form<M>;
            static_assert(Fm::kParams == 1, "a setter takes one argument");
            if constexpr (Fm::kInstance) {
                auto* self = Fm::SelfArg::Make(L, 1, 1);
                if constexpr (Fm::kMember) {
                    (self->*M)(Arg<V>::Pass(holder));
                } else {
                    M(*self, Arg<V>::Pass(holder));
                }
            } else {
                M(Arg<V>::Pass(holder));
            }
        }
        return 0;
    } catch (const std::exception& e) {
        FailStub(L, out, e.what());
    } catch (...) {
        FailStub(L, out, "unknown C++ exception");
    }
    return 1;
}

template <auto M> int SetterStub(lua_State* L)
{
    using MT = decltype(M);
    using V = typename SetterValue<M>::type;
    if constexpr (kIsDataField<MT>) {
        if constexpr (FieldTraits<MT>::kInstance) {
            CheckFieldObject<typename FieldTraits<MT>::Class>(L);
        }
    } else if constexpr (Form<M>::kInstance) {
        CheckFieldObject<typename Form<M>::Self>(L);
    }
    luaL_checkstack(L, 4, "setting a field");
    lua_settop(L, 3);
    int slot = Arg<V>::Check(L, 3);
    if (InvokeSetter<M>(L, slot) != 0) {
        RaisePending(L);
    }
    return 0;
}

// Constructor forms: functions that make the object (std::make_shared of the class with these arguments).
template <class T, class... A> std::shared_ptr<T> Construct(A... args)
{
    if constexpr (std::is_constructible_v<T, A...>) {
        return std::make_shared<T>(std::move(args)...);
    } else {
        // Aggregates (Rect and the like): not every compiler we build with makes them from parentheses.
        return std::make_shared<T>(T{std::move(args)...});
    }
}

} // namespace lua_detail

// A method entry's stub: one form, or overloads in the order they are listed.
template <auto... F> inline constexpr lua_CFunction LuaMethod = lua_detail::MethodStubFor<F...>();
// "New": constructor forms (no count check of its own: a call no form takes is "invalid arguments").
template <auto... F> inline constexpr lua_CFunction LuaNew = &lua_detail::OverloadStub<F...>;
// A constructor form of T taking A...
template <class T, class... A> inline constexpr auto LuaCtor = &lua_detail::Construct<T, A...>;
template <auto M> inline constexpr lua_CFunction LuaGetter = &lua_detail::GetterStub<M>;
template <auto M> inline constexpr lua_CFunction LuaSetter = &lua_detail::SetterStub<M>;

} // namespace engine
