/*
 * Runs a timer's remaining time down, by scaled frame steps or by the real-time clock.
 */
#include "framework/Timer.h"

#include "engine/core/Time.h"

void Timer::Pause()
{
    isPause = true;
}

void Timer::Resume()
{
    if (!isPause) {
        return;
    }
    isPause = false;
    // Moves the mark past the pause: resumed at 15 s, a count at 15.1 takes off 0.1.
    startTime = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void Timer::SubTime()
{
    if (isPause) {
        return;
    }
    if (beScale) {
        time -= engine::Time::deltaTime();
        return;
    }
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    time -= now - startTime;
    startTime = now;
}
