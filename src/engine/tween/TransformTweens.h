#pragma once

#include "engine/core/Vector.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform, targeted at it (KillTarget(transform) stops them; destroying its object ends them
// quietly). Each goes from the value at its start to `to`. Throw std::runtime_error when transform is null.
Ref<Tween> TweenMove(Transform* transform, Vector3 to, float duration); // world position
Ref<Tween> TweenLocalMove(Transform* transform, Vector3 to, float duration);
// One axis of the local position; the other axes stay free for other tweens (a fall in y while drifting in x).
Ref<Tween> TweenLocalMoveX(Transform* transform, float to, float duration);
Ref<Tween> TweenLocalMoveY(Transform* transform, float to, float duration);
Ref<Tween> TweenLocalMoveZ(Transform* transform, float to, float duration);
// Euler degrees; Fast turns each angle the shorter way round.
Ref<Tween> TweenRotate(Transform* transform, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Ref<Tween> TweenLocalRotate(Transform* transform, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Ref<Tween> TweenLocalScale(Transform* transform, Vector3 to, float duration);
Ref<Tween> TweenLocalScale(Transform* transform, float to, float duration);

} // namespace engine
