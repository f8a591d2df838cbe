#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves. Scripts and data files pass these as plain integers, so the numbers are ours and fixed:
// never renumber or reuse one, only add new curves after the last. 0 means "the manager's default ease".
// Families follow the classic order (Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce),
// each as In, Out, InOut.
enum class Ease
{
    Default = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

inline constexpr int kLastEaseCode = 31;

// The curve at t (clamped to 0..1): 0 at t = 0 and 1 at t = 1 for every ease; Back and Elastic overshoot in
// between. Default is evaluated as Linear here; tweens resolve Default to the manager's default when it is set.
float EvaluateEase(Ease ease, float t);

// The ease with this code, or nothing for a code outside 0..kLastEaseCode.
std::optional<Ease> EaseFromCode(int code);
constexpr int EaseCode(Ease ease)
{
    return static_cast<int>(ease);
}
// "OutQuad" and so on, for logs and tests.
std::string_view EaseName(Ease ease);

} // namespace engine
