/*
 * Keeps the frame's time values in one process-wide state that the static functions read and
 * write. BeginFrame sets the deltas and advances the totals; while SetInFixedStep is on, both
 * delta getters return the fixed step and the totals stand still. Until Reset supplies a clock,
 * realtimeSinceStartup returns 0.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {
struct TimeState
{
    const Clock* clock = nullptr;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;
};

TimeState& S()
{
    static TimeState state;
    return state;
}
} // namespace

float Time::deltaTime()
{
    return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}

float Time::unscaledDeltaTime()
{
    return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime;
}

float Time::timeScale()
{
    return S().timeScale;
}

void Time::SetTimeScale(float scale)
{
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    S().timeScale = std::max(0.0f, scale);
}

double Time::time()
{
    return S().time;
}

double Time::unscaledTime()
{
    return S().unscaledTime;
}

double Time::realtimeSinceStartup()
{
    return S().clock != nullptr ? S().clock->SecondsSinceStart() : 0.0;
}

int64_t Time::frameCount()
{
    return S().frameCount;
}

float Time::fixedDeltaTime()
{
    return S().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds)
{
    if (seconds > 0) {
        S().fixedDeltaTime = seconds;
    }
}

bool Time::InFixedStep()
{
    return S().inFixedStep;
}

void Time::Reset(const Clock* clock)
{
    S() = TimeState{};
    S().clock = clock;
}

void Time::BeginFrame(double unscaledDelta)
{
    TimeState& s = S();
    s.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    // The scale is sampled here, so a change during a frame counts from the next one. A step of
    // 0.02 at scale 0.5 adds 0.01 to time.
    s.deltaTime = static_cast<float>(unscaledDelta * s.timeScale);
    s.unscaledTime += unscaledDelta;
    s.time += unscaledDelta * s.timeScale;
    ++s.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep)
{
    S().inFixedStep = inFixedStep;
}

} // namespace engine
