#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"
#include "framework/Callback.h"
#include "framework/Timer.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// A closure for a TimerCallAction: anything callable without arguments but the callback type itself.
template <class F>
concept TimerActionType = std::invocable<F&> && !std::is_same_v<std::decay_t<F>, Callback<>>;

// The timer host: one hidden scene object "_TimerManager" that survives scene loads, counts every timer in its
// per-frame step, and hosts the game's multi-frame routines (StartRoutine) and the end-of-frame and frame-count
// waits.
class TimerManager : public engine::Component
{
public:
    // A timer that calls its callback with its stored arguments; nothing when the callback is empty.
    template <class... T> class TimerCall;
    // A timer that calls its callback with its argument array, as one array.
    class TimerCallWithParam;
    // A timer that calls a Lua function with its arguments, one Lua argument each; it keeps the Lua traceback of
    // its creation so that a failure can name the script that made it.
    class TimerCallLuaFunction;
    // A timer that calls a closure.
    class TimerCallAction;

    // The host, created on first use.
    static TimerManager* Instance();

    // A new, empty timer list.
    void Initialize();
    // Drops every pending timer, native or Lua; the Lua timers let go of their functions and arguments.
    void UnInitialize();

    // Every form appends a new timer, counting from `duration`, to the end of the list and returns it.
    std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale, Callback<> call);
    template <class T>
    std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale, std::type_identity_t<Callback<T>> call,
                                    T param);
    std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale, CallbackWithParam call,
                                    std::vector<engine::Value> args);
    // The Lua traceback is taken now, from the function's own Lua state.
    std::shared_ptr<Timer> AddTimerLua(float duration, int loop, bool beScale, engine::LuaFunction call,
                                       std::vector<engine::Value> args);
    // A closure that is not a callback object makes a TimerCallAction.
    template <TimerActionType F> std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale, F&& action);

    // The matching AddTimer with loop 0 in real time: fires once after `seconds`.
    std::shared_ptr<Timer> WaitForSeconds(float seconds, Callback<> callback);
    template <class T>
    std::shared_ptr<Timer> WaitForSeconds(float seconds, std::type_identity_t<Callback<T>> callback, T arg);
    std::shared_ptr<Timer> WaitForSeconds(float seconds, CallbackWithParam callback, std::vector<engine::Value> args);
    std::shared_ptr<Timer> WaitForSecondsLua(float seconds, engine::LuaFunction function,
                                             std::vector<engine::Value> args);

    // Removes a listed timer; none or not listed: nothing.
    void Stop(const std::shared_ptr<Timer>& timer);
    // Pause or resume a listed timer; none or not listed: nothing.
    void Pause(const std::shared_ptr<Timer>& timer);
    void Resume(const std::shared_ptr<Timer>& timer);

    // Routines on the host that call once at the end of the current frame, after it has been drawn.
    void WaitForEndOfFrame(Callback<> callback);
    template <class T> void WaitForEndOfFrame(std::type_identity_t<Callback<T>> callback, T arg);
    void WaitForEndOfFrame(CallbackWithParam callback, std::vector<engine::Value> args);
    // The Lua function gets the arguments one Lua argument each; a Lua error ends the routine with a log.
    void WaitForEndOfFrameLua(engine::LuaFunction function, std::vector<engine::Value> args);
    void WaitEndOfFrame(std::function<void()> action);
    // Calls the action `frame` frames later; 0 or less calls it at once, before Yield returns.
    void Yield(int frame, std::function<void()> action);

    const std::vector<std::shared_ptr<Timer>>& Timers() const { return m_listTimer; }
    bool IsListed(const Timer* timer) const;

protected:
    // The timer walk.
    void Update() override;

private:
    std::shared_ptr<Timer> Append(std::shared_ptr<Timer> timer, float duration, int loop, bool beScale);
    // Fires a due timer and applies its loop count.
    void Fire(size_t position, const std::shared_ptr<Timer>& timer);
    void Remove(size_t hint, const Timer* timer);
    // What a timer holds of Lua goes when the timer leaves the list.
    static void Release(Timer& timer);
    static engine::Routine CallAtEndOfFrame(Callback<> callback);
    static engine::Routine CallAfterFrames(int frames, std::function<void()> action);

    std::vector<std::shared_ptr<Timer>> m_listTimer;
    uint64_t m_walk = 1;
    static inline engine::Ref<TimerManager> m_instance;
};

template <> class TimerManager::TimerCall<> : public Timer
{
public:
    void Call() override
    {
        if (call) {
            call();
        }
    }
    Callback<> call;
};

template <class T> class TimerManager::TimerCall<T> : public Timer
{
public:
    void Call() override
    {
        if (call) {
            call(param);
        }
    }
    Callback<T> call;
    T param{};
};

class TimerManager::TimerCallWithParam : public Timer
{
public:
    void Call() override
    {
        if (call) {
            call(args);
        }
    }
    CallbackWithParam call;
    std::vector<engine::Value> args;
};

class TimerManager::TimerCallLuaFunction : public Timer
{
public:
    // A Lua error reaches the caller as engine::LuaError. The function and the arguments are copied first, so
    // the call may stop its own timer.
    void Call() override;
    // Lets go of the function and the arguments (the timer left the list).
    void Release();

    engine::LuaFunction call;
    std::vector<engine::Value> args;
    std::string stackTrace;
};

class TimerManager::TimerCallAction : public Timer
{
public:
    void Call() override
    {
        if (call) {
            call();
        }
    }
    std::function<void()> call;
};

template <class T>
std::shared_ptr<Timer> TimerManager::AddTimer(float duration, int loop, bool beScale,
                                              std::type_identity_t<Callback<T>> call, T param)
{
    auto timer = std::make_shared<TimerCall<T>>();
    timer->call = std::move(call);
    timer->param = std::move(param);
    return Append(std::move(timer), duration, loop, beScale);
}

template <TimerActionType F>
std::shared_ptr<Timer> TimerManager::AddTimer(float duration, int loop, bool beScale, F&& action)
{
    auto timer = std::make_shared<TimerCallAction>();
    timer->call = std::forward<F>(action);
    return Append(std::move(timer), duration, loop, beScale);
}

template <class T>
std::shared_ptr<Timer> TimerManager::WaitForSeconds(float seconds, std::type_identity_t<Callback<T>> callback, T arg)
{
    return AddTimer<T>(seconds, 0, false, std::move(callback), std::move(arg));
}

template <class T> void TimerManager::WaitForEndOfFrame(std::type_identity_t<Callback<T>> callback, T arg)
{
    Callback<> bound;
    if (callback) {
        bound = [callback = std::move(callback), arg = std::move(arg)] { callback(arg); };
    }
    WaitForEndOfFrame(std::move(bound));
}
