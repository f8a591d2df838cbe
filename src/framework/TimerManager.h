#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/Timer.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// The timer host: one hidden scene object "_TimerManager" that survives scene loads, counts every timer in its
// per-frame step, and hosts the game's multi-frame routines (StartRoutine) and the end-of-frame and frame-count
// waits.
class TimerManager : public engine::Component
{
public:
    // A timer that calls its callback with its stored arguments; nothing when the callback is empty.
    template <class... T> class TimerCall;
    // A timer that calls a closure.
    class TimerCallAction;

    // The host, created on first use.
    static TimerManager* Instance();

    // A new, empty timer list.
    void Initialize();
    // Drops every pending timer.
    void UnInitialize();

    // Every form appends a new timer, counting from `duration`, to the end of the list and returns it.
    std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale, std::function<void()> call);
    template <class T>
    std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale,
                                    std::type_identity_t<std::function<void(T)>> call, T param);
    // A closure that is not a callback object makes a TimerCallAction.
    template <class F>
    requires std::invocable<F&> &&(!std::is_same_v<std::decay_t<F>, std::function<void()>>)
        std::shared_ptr<Timer> AddTimer(float duration, int loop, bool beScale, F&& action);

    // The matching AddTimer with loop 0 in real time: fires once after `seconds`.
    std::shared_ptr<Timer> WaitForSeconds(float seconds, std::function<void()> callback);
    template <class T>
    std::shared_ptr<Timer> WaitForSeconds(float seconds, std::type_identity_t<std::function<void(T)>> callback, T arg);

    // Removes a listed timer; none or not listed: nothing.
    void Stop(const std::shared_ptr<Timer>& timer);
    // Pause or resume a listed timer; none or not listed: nothing.
    void Pause(const std::shared_ptr<Timer>& timer);
    void Resume(const std::shared_ptr<Timer>& timer);

    // Routines on the host that call once at the end of the current frame, after it has been drawn.
    void WaitForEndOfFrame(std::function<void()> callback);
    template <class T> void WaitForEndOfFrame(std::type_identity_t<std::function<void(T)>> callback, T arg);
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
    static engine::Routine CallAtEndOfFrame(std::function<void()> callback);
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
    std::function<void()> call;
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
    std::function<void(T)> call;
    T param{};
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
                                              std::type_identity_t<std::function<void(T)>> call, T param)
{
    auto timer = std::make_shared<TimerCall<T>>();
    timer->call = std::move(call);
    timer->param = std::move(param);
    return Append(std::move(timer), duration, loop, beScale);
}

template <class F>
requires std::invocable<F&> &&(!std::is_same_v<std::decay_t<F>, std::function<void()>>)
    std::shared_ptr<Timer> TimerManager::AddTimer(float duration, int loop, bool beScale, F&& action)
{
    auto timer = std::make_shared<TimerCallAction>();
    timer->call = std::forward<F>(action);
    return Append(std::move(timer), duration, loop, beScale);
}

template <class T>
std::shared_ptr<Timer> TimerManager::WaitForSeconds(float seconds,
                                                    std::type_identity_t<std::function<void(T)>> callback, T arg)
{
    return AddTimer<T>(seconds, 0, false, std::move(callback), std::move(arg));
}

template <class T> void TimerManager::WaitForEndOfFrame(std::type_identity_t<std::function<void(T)>> callback, T arg)
{
    std::function<void()> bound;
    if (callback) {
        bound = [callback = std::move(callback), arg = std::move(arg)] { callback(arg); };
    }
    WaitForEndOfFrame(std::move(bound));
}
