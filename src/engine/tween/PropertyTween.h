#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

#include <climits>
#include <cmath>
#include <functional>
#include <type_traits>

namespace engine {

// How rotations in Euler degrees travel: each angle the shorter way round (350 to 10 passes 0), or through every
// degree between the two numbers (0 to 720 turns twice).
enum class RotateMode
{
    Fast = 0,
    Full = 1,
};

namespace tween_detail {

// Integer values are tweened as doubles and rounded for the setter: to the nearest integer, halves to the even
// neighbour (2.5 gives 2, 3.5 gives 4), as game engines' round-to-int does; out-of-range values saturate.
int RoundToInt(double value);
float ShortestAngleDelta(float from, float to);

template <class V> struct ValueMath
{
    using Storage = V;
    static Storage ToStorage(V v) { return v; }
    static V FromStorage(Storage s) { return s; }
    static Storage Lerp(Storage a, Storage b, float t) { return a * (1.0f - t) + b * t; }
};

template <> struct ValueMath<int>
{
    using Storage = double;
    static Storage ToStorage(int v) { return v; }
    static int FromStorage(Storage s) { return RoundToInt(s); }
    static Storage Lerp(Storage a, Storage b, float t) { return a * (1.0 - t) + b * t; }
};

} // namespace tween_detail

// A tween of one value read and written through a getter and a setter: float, int, Vector2, Vector3 or Color.
// The start value is read when the tween starts. A Vector3 can be tweened as Euler angles (see RotateMode).
template <class V> class PropertyTween final : public Tween
{
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    PropertyTween(Getter getter, Setter setter, V to, float duration)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_to(to),
          m_duration(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f)
    {}

    // Treat the value as Euler angles in degrees travelling in `mode`.
    void SetAngles(RotateMode mode) requires std::is_same_v<V, Vector3>
    {
        m_angles = true;
        m_rotateMode = mode;
    }

    float GetDuration() const override { return m_duration; }
    V GetEndValue() const { return m_to; }

protected:
    void Apply(int64_t loop, float position) override
    {
        using Math = tween_detail::ValueMath<V>;
        if (!m_captured) {
            m_captured = true;
            m_from = Math::ToStorage(m_getter());
            m_delta = Delta(m_from, Math::ToStorage(m_to));
        }
        float eased = EvaluateEase(GetEase(), position);
        // Incremental loops go on by one whole change per loop; the others replay the same change.
        auto offset = static_cast<float>(GetLoopType() == LoopType::Incremental ? loop : 0);
        if (offset == 0 && eased == 1.0f) {
            m_setter(m_to); // exactly the value asked for, also for angles reached the short way round
            return;
        }
        auto start = m_from + m_delta * offset;
        m_setter(Math::FromStorage(Math::Lerp(start, start + m_delta, eased)));
    }

private:
    using Storage = typename tween_detail::ValueMath<V>::Storage;

    Storage Delta(Storage from, Storage to) const
    {
        if constexpr (std::is_same_v<V, Vector3>) {
            if (m_angles && m_rotateMode == RotateMode::Fast) {
                return {tween_detail::ShortestAngleDelta(from.x, to.x), tween_detail::ShortestAngleDelta(from.y, to.y),
                        tween_detail::ShortestAngleDelta(from.z, to.z)};
            }
        }
        return to - from;
    }

    Getter m_getter;
    Setter m_setter;
    V m_to;
    float m_duration;
    Storage m_from{};
    Storage m_delta{};
    bool m_captured = false;
    bool m_angles = false;
    RotateMode m_rotateMode = RotateMode::Fast;
};

} // namespace engine
