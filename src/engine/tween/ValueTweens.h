#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>

namespace engine {

// Tweens of a value through a getter and a setter, from the value the getter gives when the tween starts to
// `to`. With a target, the tween ends quietly once the target is destroyed and KillTarget finds it; the getter
// and setter are only called while the target lives. Without one (null) the caller keeps them safe.
// Integers are rounded to the nearest value, halves to the even neighbour.
Ref<Tween> TweenFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                      float duration);
Ref<Tween> TweenInt(Object* target, std::function<int()> getter, std::function<void(int)> setter, int to,
                    float duration);
Ref<Tween> TweenVector2(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                        Vector2 to, float duration);
Ref<Tween> TweenVector3(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        Vector3 to, float duration);
Ref<Tween> TweenColor(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                      float duration);
// Only the alpha of a colour changes; the other channels are read afresh every step, so a colour tween may run
// alongside.
Ref<Tween> TweenAlpha(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration);

// The same for any object with a colour getter and setter, so an adapter for a renderer or a UI graphic is one
// line: TweenColor(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, to, 0.5f). Throws
// std::runtime_error when target is null.
template <class T, class G, class S>
requires std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<G> && std::is_member_function_pointer_v<S>
    Ref<Tween> TweenColor(T* target, G getter, S setter, Color to, float duration);
template <class T, class G, class S>
requires std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<G> && std::is_member_function_pointer_v<S>
    Ref<Tween> TweenAlpha(T* target, G getter, S setter, float alpha, float duration);

namespace tween_detail {
void RequireTarget(const Object* target, const char* what);

template <class T, class G> std::function<Color()> ColorGetter(T* target, G getter)
{
    return [target, getter] { return static_cast<Color>(std::invoke(getter, *target)); };
}

template <class T, class S> std::function<void(Color)> ColorSetter(T* target, S setter)
{
    return [target, setter](Color c) { std::invoke(setter, *target, c); };
}
} // namespace tween_detail

template <class T, class G, class S>
requires std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<G> && std::is_member_function_pointer_v<S>
    Ref<Tween> TweenColor(T* target, G getter, S setter, Color to, float duration)
{
    tween_detail::RequireTarget(target, "TweenColor");
    return TweenColor(static_cast<Object*>(target), tween_detail::ColorGetter(target, getter),
                      tween_detail::ColorSetter(target, setter), to, duration);
}

template <class T, class G, class S>
requires std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<G> && std::is_member_function_pointer_v<S>
    Ref<Tween> TweenAlpha(T* target, G getter, S setter, float alpha, float duration)
{
    tween_detail::RequireTarget(target, "TweenAlpha");
    return TweenAlpha(static_cast<Object*>(target), tween_detail::ColorGetter(target, getter),
                      tween_detail::ColorSetter(target, setter), alpha, duration);
}

} // namespace engine
