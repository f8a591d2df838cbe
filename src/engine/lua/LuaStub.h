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
// a last parameter ParamArray takes the remaining arguments. How each kind of parameter converts is in
// LuaArgument.h.

#include "engine/lua/LuaArgument.h"
#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaInternal.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

namespace lua_detail {

// A result a stub's C++ side keeps as a plain value rather than in the state's stub results.
enum class PlainResult
{
    None,
    Number,
    Boolean,
};

// What a stub's C++ side leaves for its last step: a plain number or boolean, and its entries in the state's
// stub results (from base on).
struct StubResult
{
    int base = 0;
    PlainResult plain = PlainResult::None;
    double number = 0;
    bool boolean = false;
};
int PushStubResults(lua_State* L, const StubResult& result) noexcept;
void FailStub(lua_State* L, StubResult& result, const char* message) noexcept;
int BeginStub(lua_State* L) noexcept;

// The C++ side of a stub: runs body, which leaves its results in out and in the state's stub results. An exception
// drops those and becomes the state's pending error, for the stub to raise once this frame is gone. Returns 0, or
// 1 with an error pending.
template <class Body> int RunCaught(lua_State* L, StubResult& out, Body&& body) noexcept
{
    out.base = BeginStub(L);
    try {
        body();
        return 0;
    } catch (const std::exception& e) {
        FailStub(L, out, e.what());
    } catch (...) {
        FailStub(L, out, "unknown C++ exception");
    }
    return 1;
}

// A member's result: numbers and booleans stay plain, everything else becomes a value.
template <class V> void StoreValue(LuaState& state, StubResult& out, V&& value)
{
    using R = Bare<V>;
    if constexpr (std::is_same_v<R, bool>) {
        out.plain = PlainResult::Boolean;
        out.boolean = value;
    } else if constexpr (std::is_arithmetic_v<R>) {
        out.plain = PlainResult::Number;
        out.number = static_cast<double>(value);
    } else {
        state.StubResults().push_back(ToValue(std::forward<V>(value)));
    }
}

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
        return RunCaught(L, out, [&] {
            LuaState& state = LuaState::From(L);
            constexpr int first = kInstance ? 1 : 0;
            void* self = nullptr;
            if constexpr (kInstance) {
                self = SelfArg::Make(L, slots[0], top);
            }
            std::tuple<typename Arg<P<I>>::Holder...> holders{Arg<P<I>>::Make(L, slots[first + I], top)...};
            if constexpr (std::is_void_v<Result>) {
                Call(holders, self, std::index_sequence<I...>{});
            } else {
                StoreValue(state, out, Call(holders, self, std::index_sequence<I...>{}));
            }
            (StoreOut<I>(state, holders), ...);
        });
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
    return RunCaught(L, out, [&] {
        LuaState& state = LuaState::From(L);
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
    });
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
    return RunCaught(L, out, [&] {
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
    });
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
