/*
 * Evaluates easing curves for a time from 0 to 1 and maps ease codes to names. EvaluateEase
 * settles the ends, the linear codes and InOutBack first, then splits the remaining codes into a
 * family and a variant. In holds one curve per family, Out mirrors it and InOut joins two
 * half-size copies. The order of Family and of the name table must therefore match the Ease codes.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back curves (about 10 %), and its scaled form for InOut.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// The In curve of a family; Out and InOut are derived from it, so each family is written once.
float In(int family, float t);

float Out(int family, float t)
{
    // The In curve turned half way round: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - In(family, 1.0f - t);
}

float InOut(int family, float t)
{
    // The halves meet at 0.5. Quad gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
    return t < 0.5f ? In(family, 2.0f * t) * 0.5f : 1.0f - In(family, 2.0f - 2.0f * t) * 0.5f;
}

float BounceOut(float t)
{
    // Four parabolic arcs of decreasing height.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // The arcs meet at 1/d, 2/d and 2.5/d, and the curve touches 1 at each, because n is d
    // squared.
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// EvaluateEase computes these values by division, so a new family belongs at the end, in step with
// the Ease codes.
enum Family
{
    Sine,
    Quad,
    Cubic,
    Quart,
    Quint,
    Expo,
    Circ,
    Elastic,
    Back,
    Bounce,
};

float In(int family, float t)
{
    switch (family) {
    case Sine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Quad:
        return t * t;
    case Cubic:
        return t * t * t;
    case Quart:
        return t * t * t * t;
    case Quint:
        return t * t * t * t * t;
    case Expo:
        // The formula alone would give about 0.001 at 0, a small jump at the start.
        return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Circ:
        return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Elastic:
        // A decaying sine of period 0.3 that ends exactly at 1.
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    case Back:
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Bounce:
        return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

// Back's InOut uses a larger overshoot than composing its In curve would give.
float BackInOut(float t)
{
    // Here u runs from 0 to 1, below from -1 to 0; both formulas give 0.5 at the middle.
    if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
    }
    float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
}

constexpr std::array<std::string_view, kLastEaseCode + 1> kNames = {
    "Default",    "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
    "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

float EvaluateEase(Ease ease, float t)
{
    if (!(t > 0.0f)) {
        return 0.0f; // also NaN
    }
    // PropertyTween compares the result with 1.0f to set its exact end value, so no rounding may
    // creep in here.
    if (t >= 1.0f) {
        return 1.0f;
    }
    int code = EaseCode(ease);
    // Default, Linear and codes outside the table all run straight.
    if (code <= EaseCode(Ease::Linear) || code > kLastEaseCode) {
        return t;
    }
    if (ease == Ease::InOutBack) {
        return BackInOut(t);
    }
    // OutCubic is 9: 9 - 2 = 7, 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out.
    int family = (code - EaseCode(Ease::InSine)) / 3;
    switch ((code - EaseCode(Ease::InSine)) % 3) {
    case 0:
        return In(family, t);
    case 1:
        return Out(family, t);
    default:
        return InOut(family, t);
    }
}

std::optional<Ease> EaseFromCode(int code)
{
    if (code < 0 || code > kLastEaseCode) {
        return std::nullopt;
    }
    return static_cast<Ease>(code);
}

std::string_view EaseName(Ease ease)
{
    int code = EaseCode(ease);
    // An Ease cast from an arbitrary integer can lie outside the table, so the range is tested
    // before indexing.
    return code >= 0 && code <= kLastEaseCode ? kNames[static_cast<size_t>(code)] : std::string_view("Unknown");
}

} // namespace engine
