/*
 * Binds TimerManager and its Lua-calling timer to scripts. The C++ methods are overloaded on the
 * callback type, so each form gets a small named function here, and LuaMethod groups those forms
 * under one script name. Plain Lua functions are wrapped into the callback type a form needs,
 * while the methods ending in Lua pass the function through unwrapped. Both Register functions
 * first declare where the Lua timer stands under Timer, so either may run first.
 */
#include "bindings/TimerManagerWraps.h"

#include "engine/lua/LuaStub.h"
#include "framework/TimerManager.h"

#include <memory>
#include <vector>

using namespace engine;

namespace {

using LuaTimer = TimerManager::TimerCallLuaFunction;

// The Lua timer's place under Timer, declared by both libraries: the host hands out Lua timers before a script
// may have imported their own library.
void DeclareLuaTimer()
{
    // Runs once for each library that registers; the second run sets the same base and name again.
    engine::LuaSetBase<LuaTimer, Timer>();
    engine::LuaTypeOf<LuaTimer>().name = "TimerManager.TimerCallLuaFunction";
}

// A Lua function given where a form takes a callback or an action: the bridge's type tests take a function only
// as a function, so each such form has a twin that wraps it in the form's own callback type.
template <class F> F Wrap(const LuaFunction& function)
{
    // F has to be named by the caller, as in Wrap<engine::Action<>>(call), because it cannot be
    // deduced from the argument.
    return engine::MakeLuaCallback<F>(function);
}

// The cast is unchecked, so it may be given only a timer made by AddTimerLua or WaitForSecondsLua;
// another kind of timer would be undefined behaviour. A null pointer stays null.
std::shared_ptr<LuaTimer> AsLuaTimer(const std::shared_ptr<Timer>& timer)
{
    return std::static_pointer_cast<LuaTimer>(timer);
}

// The callback arrives by value and is moved on, which spares a second copy.
std::shared_ptr<Timer> AddTimerAction(TimerManager& m, float duration, int loop, bool beScale, engine::Action<> call)
{
    return m.AddTimer(duration, loop, beScale, std::move(call));
}
std::shared_ptr<Timer> AddTimerCallback(TimerManager& m, float duration, int loop, bool beScale, ::Callback<> call)
{
    return m.AddTimer(duration, loop, beScale, std::move(call));
}
// Without arguments to pass along, the function is wrapped as an Action rather than as a
// CallbackWithParam.
std::shared_ptr<Timer> AddTimerFunction(TimerManager& m, float duration, int loop, bool beScale,
                                        const LuaFunction& call)
{
    return m.AddTimer(duration, loop, beScale, Wrap<engine::Action<>>(call));
}
// The arguments come as one vector that is moved into the timer, whereas the other forms with
// arguments take a ParamArray and pass on its values.
std::shared_ptr<Timer> AddTimerWithParam(TimerManager& m, float duration, int loop, bool beScale,
                                         CallbackWithParam call, std::vector<Value> args)
{
    return m.AddTimer(duration, loop, beScale, std::move(call), std::move(args));
}
// Returns the derived type, so the script can reach call, args and stackTrace on the result.
std::shared_ptr<LuaTimer> AddTimerLua(TimerManager& m, float duration, int loop, bool beScale, const LuaFunction& call,
                                      const ParamArray& args)
{
    return AsLuaTimer(m.AddTimerLua(duration, loop, beScale, call, args.values));
}

std::shared_ptr<Timer> WaitForSeconds(TimerManager& m, float seconds, ::Callback<> callback)
{
    return m.WaitForSeconds(seconds, std::move(callback));
}
std::shared_ptr<Timer> WaitForSecondsWithParam(TimerManager& m, float seconds, CallbackWithParam callback,
                                               const ParamArray& args)
{
    return m.WaitForSeconds(seconds, std::move(callback), args.values);
}
// Wraps as CallbackWithParam whether or not arguments follow, so this one form serves a Lua
// function in both cases.
std::shared_ptr<Timer> WaitForSecondsFunction(TimerManager& m, float seconds, const LuaFunction& callback,
                                              const ParamArray& args)
{
    return m.WaitForSeconds(seconds, Wrap<CallbackWithParam>(callback), args.values);
}
std::shared_ptr<LuaTimer> WaitForSecondsLua(TimerManager& m, float seconds, const LuaFunction& function,
                                            const ParamArray& args)
{
    return AsLuaTimer(m.WaitForSecondsLua(seconds, function, args.values));
}

// The end-of-frame forms return nothing, so a script gets no timer object from them.
void WaitForEndOfFrame(TimerManager& m, ::Callback<> callback)
{
    m.WaitForEndOfFrame(std::move(callback));
}
void WaitForEndOfFrameWithParam(TimerManager& m, CallbackWithParam callback, const ParamArray& args)
{
    m.WaitForEndOfFrame(std::move(callback), args.values);
}
void WaitForEndOfFrameFunction(TimerManager& m, const LuaFunction& callback, const ParamArray& args)
{
    m.WaitForEndOfFrame(Wrap<CallbackWithParam>(callback), args.values);
}
void WaitForEndOfFrameLua(TimerManager& m, const LuaFunction& function, const ParamArray& args)
{
    m.WaitForEndOfFrameLua(function, args.values);
}

void WaitEndOfFrame(TimerManager& m, engine::Action<> action)
{
    m.WaitEndOfFrame(std::move(action));
}
void Yield(TimerManager& m, int frame, engine::Action<> action)
{
    m.Yield(frame, std::move(action));
}

// An entry that lists several functions is one script method with several accepted argument
// shapes: AddTimer takes an action, a callback, a Lua function, or a callback with its arguments.
// TimerManager cannot be created from a script, which gets it through Instance. The __eq entry is
// Lua's metamethod for the == operator.
const LuaMethodEntry kTimerManagerMethods[] = {
    {"Initialize", LuaMethod<&TimerManager::Initialize>},
    {"UnInitialize", LuaMethod<&TimerManager::UnInitialize>},
    {"Pause", LuaMethod<&TimerManager::Pause>},
    {"Resume", LuaMethod<&TimerManager::Resume>},
    {"WaitForSeconds", LuaMethod<&WaitForSeconds, &WaitForSecondsWithParam, &WaitForSecondsFunction>},
    {"WaitForSecondsLua", LuaMethod<&WaitForSecondsLua>},
    {"WaitForEndOfFrame", LuaMethod<&WaitForEndOfFrame, &WaitForEndOfFrameWithParam, &WaitForEndOfFrameFunction>},
    {"WaitForEndOfFrameLua", LuaMethod<&WaitForEndOfFrameLua>},
    {"WaitEndOfFrame", LuaMethod<&WaitEndOfFrame>},
    {"Yield", LuaMethod<&Yield>},
    {"AddTimer", LuaMethod<&AddTimerAction, &AddTimerCallback, &AddTimerFunction, &AddTimerWithParam>},
    {"AddTimerLua", LuaMethod<&AddTimerLua>},
    {"Stop", LuaMethod<&TimerManager::Stop>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
const LuaFieldEntry kTimerManagerFields[] = {
    {"Instance", LuaGetter<&TimerManager::Instance>},
};

// Hands out a copy of the list. Editing that copy leaves the timer as it was; a script has to
// assign the list back to args for a change to count.
Value ArgsOf(LuaTimer& timer)
{
    return Value::FromList(std::make_shared<Value::Array>(timer.args));
}
// Replaces the whole argument list rather than adding to it.
void SetArgs(LuaTimer& timer, std::vector<Value> args)
{
    timer.args = std::move(args);
}

// New takes no arguments, so a script fills in call and args afterwards through the fields.
const LuaMethodEntry kLuaTimerMethods[] = {
    {"Call", LuaMethod<&LuaTimer::Call>},
    {"New", LuaNew<LuaCtor<LuaTimer>>},
    {"GetClassType", LuaGetClassType},
};
const LuaFieldEntry kLuaTimerFields[] = {
    {"call", LuaGetter<&LuaTimer::call>, LuaSetter<&LuaTimer::call>},
    {"args", LuaGetter<&ArgsOf>, LuaSetter<&SetArgs>},
    {"stackTrace", LuaGetter<&LuaTimer::stackTrace>, LuaSetter<&LuaTimer::stackTrace>},
};

} // namespace

void TimerManagerWrap::Register(lua_State* L)
{
    DeclareLuaTimer();
    // Component is named as the base, so its library supplies what is not listed here.
    engine::LuaRegister<TimerManager, engine::Component>(L, "TimerManager", kTimerManagerMethods, kTimerManagerFields);
}

void TimerManager_TimerCallLuaFunctionWrap::Register(lua_State* L)
{
    DeclareLuaTimer();
    // No base is named in this call, because DeclareLuaTimer has already set Timer as the base.
    engine::LuaRegister<LuaTimer>(L, "TimerManager.TimerCallLuaFunction", kLuaTimerMethods, kLuaTimerFields);
}
