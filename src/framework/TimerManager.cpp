#include "framework/TimerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"

#include <algorithm>
#include <string>

namespace {

float RealNow()
{
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// Logs a failed timer callback as one error entry: the message, a line feed and the stack.
void LogTimerError(const std::string& message, const std::string& stack)
{
    engine::Log::Error(message + "\n" + stack, stack);
}

// The first result of the Lua global "debug.traceback" called with no arguments in the function's state, when it
// is text; empty otherwise (no live state, no such function, or it failed).
std::string CreationTraceback(const engine::LuaFunction& function)
{
    if (!function.IsStateAlive()) {
        return {};
    }
    engine::LuaState* state = function.Ref()->Life()->owner;
    try {
        engine::Value debug = state->Globals().Get("debug");
        const engine::LuaTable* library = debug.AsTable();
        if (library == nullptr) {
            return {};
        }
        engine::Value traceback = library->Get("traceback");
        const engine::LuaFunction* tracebackFunction = traceback.AsFunction();
        if (tracebackFunction == nullptr) {
            return {};
        }
        std::vector<engine::Value> results = tracebackFunction->Call();
        return !results.empty() && results[0].IsText() ? results[0].AsText() : std::string();
    } catch (const engine::LuaError&) {
        return {};
    }
}

} // namespace

void TimerManager::TimerCallLuaFunction::Call()
{
    if (!call) {
        return;
    }
    engine::LuaFunction function = call;
    std::vector<engine::Value> arguments = args;
    function.Call(arguments);
}

void TimerManager::TimerCallLuaFunction::Release()
{
    call = engine::LuaFunction();
    args.clear();
}

TimerManager* TimerManager::Instance()
{
    if (TimerManager* live = m_instance.Get()) {
        return live;
    }
    engine::GameObject* host = engine::GameObject::Create("_TimerManager");
    host->SetHiddenInHierarchy(true);
    auto* manager = host->AddComponent<TimerManager>();
    m_instance = manager;
    manager->Initialize();
    engine::Object::DontDestroyOnLoad(host);
    return manager;
}

void TimerManager::Initialize()
{
    m_listTimer.clear();
}

void TimerManager::UnInitialize()
{
    // Emptied before the timers let go of Lua, so nothing they release can reach a half-emptied list.
    std::vector<std::shared_ptr<Timer>> dropped;
    dropped.swap(m_listTimer);
    for (const std::shared_ptr<Timer>& timer : dropped) {
        Release(*timer);
    }
}

void TimerManager::Release(Timer& timer)
{
    if (auto* lua = dynamic_cast<TimerCallLuaFunction*>(&timer)) {
        lua->Release();
    }
}

std::shared_ptr<Timer> TimerManager::Append(std::shared_ptr<Timer> timer, float duration, int loop, bool beScale)
{
    timer->duration = duration;
    timer->time = duration;
    timer->loop = loop;
    timer->beScale = beScale;
    timer->startTime = RealNow();
    // Marked as counted by the walk under way (or the last one), so it counts from the next walk on.
    timer->m_walk = m_walk;
    m_listTimer.push_back(timer);
    return timer;
}

std::shared_ptr<Timer> TimerManager::AddTimer(float duration, int loop, bool beScale, Callback<> call)
{
    auto timer = std::make_shared<TimerCall<>>();
    timer->call = std::move(call);
    return Append(std::move(timer), duration, loop, beScale);
}

std::shared_ptr<Timer> TimerManager::AddTimer(float duration, int loop, bool beScale, CallbackWithParam call,
                                              std::vector<engine::Value> args)
{
    auto timer = std::make_shared<TimerCallWithParam>();
    timer->call = std::move(call);
    timer->args = std::move(args);
    return Append(std::move(timer), duration, loop, beScale);
}

std::shared_ptr<Timer> TimerManager::AddTimerLua(float duration, int loop, bool beScale, engine::LuaFunction call,
                                                 std::vector<engine::Value> args)
{
    auto timer = std::make_shared<TimerCallLuaFunction>();
    timer->stackTrace = CreationTraceback(call);
    timer->call = std::move(call);
    timer->args = std::move(args);
    return Append(std::move(timer), duration, loop, beScale);
}

std::shared_ptr<Timer> TimerManager::WaitForSeconds(float seconds, Callback<> callback)
{
    return AddTimer(seconds, 0, false, std::move(callback));
}

std::shared_ptr<Timer> TimerManager::WaitForSeconds(float seconds, CallbackWithParam callback,
                                                    std::vector<engine::Value> args)
{
    return AddTimer(seconds, 0, false, std::move(callback), std::move(args));
}

std::shared_ptr<Timer> TimerManager::WaitForSecondsLua(float seconds, engine::LuaFunction function,
                                                       std::vector<engine::Value> args)
{
    return AddTimerLua(seconds, 0, false, std::move(function), std::move(args));
}

bool TimerManager::IsListed(const Timer* timer) const
{
    return timer != nullptr &&
           std::any_of(m_listTimer.begin(), m_listTimer.end(), [timer](auto& t) { return t.get() == timer; });
}

void TimerManager::Remove(size_t hint, const Timer* timer)
{
    auto it = hint < m_listTimer.size() && m_listTimer[hint].get() == timer
                  ? m_listTimer.begin() + static_cast<std::ptrdiff_t>(hint)
                  : std::find_if(m_listTimer.begin(), m_listTimer.end(), [timer](auto& t) { return t.get() == timer; });
    if (it == m_listTimer.end()) {
        return;
    }
    std::shared_ptr<Timer> removed = std::move(*it);
    m_listTimer.erase(it);
    Release(*removed);
}

void TimerManager::Stop(const std::shared_ptr<Timer>& timer)
{
    Remove(m_listTimer.size(), timer.get());
}

void TimerManager::Pause(const std::shared_ptr<Timer>& timer)
{
    if (IsListed(timer.get())) {
        timer->Pause();
    }
}

void TimerManager::Resume(const std::shared_ptr<Timer>& timer)
{
    if (IsListed(timer.get())) {
        timer->Resume();
    }
}

void TimerManager::Update()
{
    // Last to first by position, the position checked against the current length at every step: callbacks may
    // stop timers, add timers or empty the list.
    const uint64_t walk = ++m_walk;
    for (size_t i = m_listTimer.size(); i-- > 0;) {
        if (i >= m_listTimer.size()) {
            break;
        }
        Timer* timer = m_listTimer[i].get();
        // A stop below this position shifts the timers above it down, so a position can come round to a timer
        // this walk has already counted.
        if (timer->m_walk >= walk) {
            continue;
        }
        timer->m_walk = walk;
        timer->SubTime();
        if (timer->time <= 0) {
            Fire(i, m_listTimer[i]);
        }
    }
}

void TimerManager::Fire(size_t position, const std::shared_ptr<Timer>& listed)
{
    std::shared_ptr<Timer> timer = listed; // kept alive while its callback may drop it from the list
    try {
        timer->Call();
    } catch (const engine::LuaError& e) {
        LogTimerError(e.Message(), e.Traceback());
        if (auto* lua = dynamic_cast<TimerCallLuaFunction*>(timer.get())) {
            engine::Log::Error(lua->stackTrace);
        }
        Remove(position, timer.get());
        return;
    } catch (const std::exception& e) {
        LogTimerError(e.what(), {});
        Remove(position, timer.get());
        return;
    } catch (...) {
        LogTimerError("unknown error", {});
        Remove(position, timer.get());
        return;
    }
    bool stillListed = (position < m_listTimer.size() && m_listTimer[position] == timer) || IsListed(timer.get());
    if (!stillListed) {
        return; // stopped by its own callback, or the list was emptied
    }
    if (timer->loop > 0) {
        --timer->loop;
        timer->time += timer->duration;
    }
    // Adding the period to the remaining time keeps the phase: a late firing makes the next one early.
    if (timer->loop == 0) {
        Remove(position, timer.get());
    } else if (timer->loop < 0) {
        timer->time += timer->duration;
    }
}

engine::Routine TimerManager::CallAtEndOfFrame(Callback<> callback)
{
    co_await engine::WaitForEndOfFrame{};
    if (callback) {
        callback();
    }
}

engine::Routine TimerManager::CallAfterFrames(int frames, std::function<void()> action)
{
    co_await engine::WaitFrames(frames);
    if (action) {
        action();
    }
}

void TimerManager::WaitForEndOfFrame(Callback<> callback)
{
    StartRoutine(CallAtEndOfFrame(std::move(callback)));
}

void TimerManager::WaitForEndOfFrame(CallbackWithParam callback, std::vector<engine::Value> args)
{
    Callback<> bound;
    if (callback) {
        bound = [callback = std::move(callback), args = std::move(args)] { callback(args); };
    }
    WaitForEndOfFrame(std::move(bound));
}

void TimerManager::WaitForEndOfFrameLua(engine::LuaFunction function, std::vector<engine::Value> args)
{
    Callback<> bound;
    if (function) {
        bound = [function = std::move(function), args = std::move(args)] { function.Call(args); };
    }
    WaitForEndOfFrame(std::move(bound));
}

void TimerManager::WaitEndOfFrame(std::function<void()> action)
{
    StartRoutine(CallAtEndOfFrame(std::move(action)));
}

void TimerManager::Yield(int frame, std::function<void()> action)
{
    StartRoutine(CallAfterFrames(frame, std::move(action)));
}
