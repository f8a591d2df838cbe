#pragma once

#include <cstdint>

class TimerManager;

// A timer counted by TimerManager: `time` runs down from `duration` in scaled or real time and the timer fires
// when it reaches 0. Loop counts: negative repeats until stopped, 0 and 1 fire once, n fires n times.
class Timer
{
public:
    virtual ~Timer() = default;

    // Fires the timer; the kinds in TimerManager call their callbacks.
    virtual void Call() {}

    // A paused timer does not count; a resumed real-time timer counts from the moment of the resumption.
    void Pause();
    void Resume();
    // One frame's count: the scaled step, or the real time elapsed since startTime.
    void SubTime();

    float duration = 0;
    float time = 0;
    int loop = -1;
    bool beScale = false;
    bool isPause = false;
    float startTime = 0;

private:
    friend class TimerManager;
    // The walk that last counted this timer, so no walk counts a timer twice.
    uint64_t m_walk = 0;
};
