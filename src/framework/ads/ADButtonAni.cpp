/*
 * Runs an endless breathing loop on an object's local scale: Update starts Breath whenever none is
 * running, and Breath runs ScaleBetween up and then down. The isBreathing flag keeps it to one
 * breath at a time.
 */
#include "framework/ads/ADButtonAni.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// t folded back and forth over [0, length].
float PingPong(float t, float length)
{
    // A zero length would make fmod divide by zero and give NaN.
    if (length <= 0) {
        return 0;
    }
    const float doubled = length * 2;
    float r = std::fmod(t, doubled);
    if (r < 0) {
        r += doubled;
    }
    // With length 1, t = 1.25 gives 1 - 0.25 = 0.75.
    return length - std::fabs(r - length);
}
} // namespace

void ADButtonAni::Start()
{
    originalScale = GetTransform()->GetLocalScale();
}

void ADButtonAni::OnEnable()
{
    // Disabling stops Breath midway with the flag still set; without this reset Update would never
    // start another.
    isBreathing = false;
}

void ADButtonAni::Update()
{
    if (!isBreathing) {
        StartRoutine(Breath());
    }
}

engine::Routine ADButtonAni::Breath()
{
    isBreathing = true;
    co_await ScaleBetween(1, breathScale);
    co_await ScaleBetween(breathScale, 1);
    GetTransform()->SetLocalScale(originalScale);
    isBreathing = false;
}

engine::Routine ADButtonAni::ScaleBetween(float from, float to)
{
    for (float t = 0; t < breathDuration; t += engine::Time::unscaledDeltaTime()) {
        const float p = std::clamp(PingPong(t, breathDuration), 0.0f, 1.0f);
        const float scale = originalScale.x * (from + (to - from) * p);
        GetTransform()->SetLocalScale({scale, scale, scale});
        co_await engine::NextFrame();
    }
}
