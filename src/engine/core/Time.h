#pragma once

#include <cstdint>

namespace engine {

class Clock;

// Frame time as the game reads it. The Application advances it once at the start of every frame.
class Time
{
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    // Live reading of the clock, also between frames.
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // True while the fixed steps of a frame run (deltaTime then reads the fixed step).
    static bool InFixedStep();

    // Engine side: the clock, the start of a frame with its unscaled step, and the fixed-step switch.
    static void Reset(const Clock* clock);
    static void BeginFrame(double unscaledDelta);
    static void SetInFixedStep(bool inFixedStep);
};

} // namespace engine
