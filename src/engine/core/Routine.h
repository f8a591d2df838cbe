#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A multi-frame routine: a C++20 coroutine returning Routine, hosted by a component (Component::StartRoutine).
// It starts eagerly, running to its first wait inside the call that starts it, and ends with its host.
// An error thrown inside ends that routine only and is logged.
//
// Waits: co_await NextFrame{}, WaitFrames{n}, WaitForSeconds{s} (scaled time), WaitForSecondsRealtime{s},
// WaitForEndOfFrame{}, WaitUntil{predicate}, or another Routine (runs it as a nested step).
// Write routines as member or free functions taking their arguments by value: a lambda's captures die with
// the lambda, not with the routine.
class Routine
{
public:
    struct Wait
    {
        enum class Kind
        {
            None,
            Frames,       // until frameCount >= frame
            ScaledTime,   // until Time::time() >= until
            RealTime,     // until realtimeSinceStartup >= until
            EndOfFrame,   // the end-of-frame pass after frame
            Condition,    // until predicate()
            Nested,       // until the child routine finishes
        };
        Kind kind = Kind::None;
        int64_t frame = 0;
        double until = 0;
        std::function<bool()> predicate;
    };

    struct promise_type
    {
        Wait wait;
        std::exception_ptr exception;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o) {
            Destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it at once up to its first wait; the awaiting routine goes on when it ends.
    struct NestedAwaiter
    {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume();
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{m_handle}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{m_handle}; }

    // Resumes the innermost routine of the chain whose wait is over, as often as waits are over; returns true
    // while the routine has not finished. endOfFrame says whether this is the end-of-frame pass.
    static bool Step(Handle root, bool endOfFrame);
    // Runs the routine from its start to its first wait (the eager start).
    static bool Begin(Handle root);
    // Forgets the frame whose end-of-frame pass ran last (the frame count starts over with a new application).
    static void ForgetEndOfFramePass();

private:
    void Destroy()
    {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    Handle m_handle;
};

// Base of the wait awaitables: records the wait in the routine's promise.
struct RoutineWaitAwaiter
{
    Routine::Wait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

struct NextFrame : RoutineWaitAwaiter
{
    NextFrame();
};

struct WaitFrames : RoutineWaitAwaiter
{
    // n <= 0 goes on at once.
    explicit WaitFrames(int n);
};

struct WaitForSeconds : RoutineWaitAwaiter
{
    explicit WaitForSeconds(double seconds);
};

struct WaitForSecondsRealtime : RoutineWaitAwaiter
{
    explicit WaitForSecondsRealtime(double seconds);
};

struct WaitForEndOfFrame : RoutineWaitAwaiter
{
    WaitForEndOfFrame();
};

struct WaitUntil : RoutineWaitAwaiter
{
    explicit WaitUntil(std::function<bool()> predicate);
};

} // namespace engine
