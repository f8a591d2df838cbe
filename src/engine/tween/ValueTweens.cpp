/*
 * Builds tweens that read a value through a getter and write it through a setter. The typed
 * functions all go through Make, which refuses empty callables, hands a PropertyTween to the
 * manager and then attaches the target. The alpha version first wraps its colour callables as
 * float ones, so it runs as an ordinary float tween.
 */
#include "engine/tween/ValueTweens.h"

#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
template <class V>
Ref<Tween> Make(Object* target, std::function<V()> getter, std::function<void(V)> setter, V to, float duration)
{
    // Checked here so that an empty callable fails in the call that creates the tween, not later
    // when a step invokes it.
    if (!getter || !setter) {
        throw std::runtime_error("a value tween needs a getter and a setter");
    }
    Ref<Tween> tween = TweenManager::Instance().Add(
        std::make_unique<PropertyTween<V>>(std::move(getter), std::move(setter), to, duration));
    tween->SetTarget(target);
    return tween;
}
} // namespace

namespace tween_detail {
void RequireTarget(const Object* target, const char* what)
{
    // The member-pointer templates call this before anything else, because the callables they
    // build dereference the target on each use.
    if (target == nullptr) {
        throw std::runtime_error(std::string(what) + ": the target is null");
    }
}
} // namespace tween_detail

Ref<Tween> TweenFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                      float duration)
{
    return Make<float>(target, std::move(getter), std::move(setter), to, duration);
}

Ref<Tween> TweenInt(Object* target, std::function<int()> getter, std::function<void(int)> setter, int to,
                    float duration)
{
    return Make<int>(target, std::move(getter), std::move(setter), to, duration);
}

Ref<Tween> TweenVector2(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                        Vector2 to, float duration)
{
    return Make<Vector2>(target, std::move(getter), std::move(setter), to, duration);
}

Ref<Tween> TweenVector3(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        Vector3 to, float duration)
{
    return Make<Vector3>(target, std::move(getter), std::move(setter), to, duration);
}

Ref<Tween> TweenColor(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                      float duration)
{
    return Make<Color>(target, std::move(getter), std::move(setter), to, duration);
}

Ref<Tween> TweenAlpha(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration)
{
    // Needs its own check: the lambdas below are never empty, so Make would accept them even when
    // they wrap an empty function.
    if (!getter || !setter) {
        throw std::runtime_error("an alpha tween needs a getter and a setter");
    }
    auto alphaGetter = [getter] { return getter().a; };
    // For a step value of 0.25 and a current colour of r 1, g 0.5, b 0, the setter receives those
    // three channels unchanged with alpha 0.25.
    auto alphaSetter = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Make<float>(target, alphaGetter, alphaSetter, alpha, duration);
}

} // namespace engine
