/*
 * Builds the tweens that move, turn and scale a transform. The public functions choose a getter
 * and a setter and hand them to Make, which wraps them in a PropertyTween, gives that to the
 * TweenManager and sets the transform as its target. The single-axis moves share LocalMoveAxis,
 * with the axis as a template number. Callers get a Ref to the tween, not ownership of it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace engine {

namespace {

// The getter and setter use the raw pointer only while the tween's target (the transform) lives.
template <class V, class Get, class Set>
Ref<Tween> Make(Transform* t, const char* what, Get get, Set set, V to, float duration,
                std::optional<RotateMode> angles = std::nullopt)
{
    // Comes before anything is built or registered, because the lambdas below dereference t
    // without a test.
    tween_detail::RequireTarget(t, what);
    // Everything is captured by value, since the lambdas run long after this call has returned.
    auto tween =
        std::make_unique<PropertyTween<V>>([t, get] { return get(*t); }, [t, set](V v) { set(*t, v); }, to, duration);
    // SetAngles exists for Vector3 only, so for float the call must be dropped at compile time.
    if constexpr (std::is_same_v<V, Vector3>) {
        if (angles) {
            tween->SetAngles(*angles);
        }
    }
    Ref<Tween> ref = TweenManager::Instance().Add(std::move(tween));
    // Goto tests for a lost target before it calls Apply, so this line is what keeps the captured
    // pointer from being used after the transform is gone.
    ref->SetTarget(t);
    return ref;
}

template <int Axis> Ref<Tween> LocalMoveAxis(Transform* t, const char* what, float to, float duration)
{
    auto get = [](Transform& tr) {
        Vector3 p = tr.GetLocalPosition();
        return Axis == 0 ? p.x : Axis == 1 ? p.y : p.z;
    };
    auto set = [](Transform& tr, float v) {
        // The position is read afresh on each step and only one component changes. If an x tween
        // sets 5 and a y tween then sets 3, the result is 5, 3 and the old z.
        Vector3 p = tr.GetLocalPosition();
        (Axis == 0 ? p.x : Axis == 1 ? p.y : p.z) = v;
        tr.SetLocalPosition(p);
    };
    return Make<float>(t, what, get, set, to, duration);
}

} // namespace

Ref<Tween> TweenMove(Transform* transform, Vector3 to, float duration)
{
    return Make<Vector3>(
        transform, "TweenMove", [](Transform& t) { return t.GetPosition(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, to, duration);
}

Ref<Tween> TweenLocalMove(Transform* transform, Vector3 to, float duration)
{
    return Make<Vector3>(
        transform, "TweenLocalMove", [](Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, to, duration);
}

Ref<Tween> TweenLocalMoveX(Transform* transform, float to, float duration)
{
    return LocalMoveAxis<0>(transform, "TweenLocalMoveX", to, duration);
}

Ref<Tween> TweenLocalMoveY(Transform* transform, float to, float duration)
{
    return LocalMoveAxis<1>(transform, "TweenLocalMoveY", to, duration);
}

Ref<Tween> TweenLocalMoveZ(Transform* transform, float to, float duration)
{
    return LocalMoveAxis<2>(transform, "TweenLocalMoveZ", to, duration);
}

Ref<Tween> TweenRotate(Transform* transform, Vector3 toEuler, float duration, RotateMode mode)
{
    // Passing a mode makes the values angles. From 30 to 300, Fast changes by -90 and passes
    // through 0 towards -60, then sets exactly 300 at the end.
    return Make<Vector3>(
        transform, "TweenRotate", [](Transform& t) { return t.GetEulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }, toEuler, duration, mode);
}

Ref<Tween> TweenLocalRotate(Transform* transform, Vector3 toEuler, float duration, RotateMode mode)
{
    return Make<Vector3>(
        transform, "TweenLocalRotate", [](Transform& t) { return t.GetLocalEulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }, toEuler, duration, mode);
}

Ref<Tween> TweenLocalScale(Transform* transform, Vector3 to, float duration)
{
    return Make<Vector3>(
        transform, "TweenLocalScale", [](Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, to, duration);
}

Ref<Tween> TweenLocalScale(Transform* transform, float to, float duration)
{
    // One tween drives all three axes to the same number: a scale of 1, 2, 4 going to 2 is 1.5, 2,
    // 3 half way when linear.
    return TweenLocalScale(transform, Vector3{to, to, to}, duration);
}

} // namespace engine
