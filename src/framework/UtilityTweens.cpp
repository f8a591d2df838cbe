/*
 * Starts fades, blinks, moves, rotations and scalings on game objects. Script and native callbacks
 * are first wrapped into one completion type for fades, rotations and scalings, whose shared
 * helpers set the start value, create the engine tween and attach the completion. Moves take
 * another path: their overloads fill in defaults and end at a MyTween component that TakeMyTween
 * finds or adds on the object. KillTween works on those components alone. A null object starts
 * nothing, and its callback is then never called.
 */
#include "framework/UtilityTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "framework/MyTween.h"

#include <functional>
#include <utility>

namespace {

using Completion = std::function<void()>;

// An empty callback must become an empty completion: a lambda around it would count as set, and
// the helpers would attach it to the tween.
Completion Native(Callback<> onComplete)
{
    if (!onComplete) {
        return nullptr;
    }
    return [callback = std::move(onComplete)] { callback(); };
}

// The function and its arguments are moved into the completion, which keeps them until the tween
// ends. Without a function the arguments are dropped.
Completion Lua(engine::LuaFunction onComplete, std::vector<engine::Value> args = {})
{
    if (!onComplete) {
        return nullptr;
    }
    return [function = std::move(onComplete), args = std::move(args)] { function.Call(args); };
}

engine::Color WithAlpha(engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

// Target is a sprite renderer or a UI graphic: the colour tweens of both share this shape.
template <class Target> void Fade(engine::GameObject* go, float time, float from, float to, Completion onComplete)
{
    Target* target = go != nullptr ? go->GetComponent<Target>() : nullptr;
    // An object without the wanted component is skipped silently, and the completion is not
    // called.
    if (target == nullptr) {
        return;
    }
    // The starting alpha is set before the tween is created. Both ends take red, green and blue
    // from the current colour, so only the alpha changes between them.
    target->SetColor(WithAlpha(target->GetColor(), from));
    engine::Tween& tween = *engine::TweenColor(target, WithAlpha(target->GetColor(), to), time).Get();
    tween.SetEase(engine::Ease::Linear);
    // An empty completion is not attached, since calling an empty std::function throws.
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

// The common ending of rotations and scalings. OutCubic starts fast and slows down: halfway
// through the time it has covered 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way.
void Finish(engine::Tween& tween, bool beIgnoreScale, Completion onComplete)
{
    tween.SetEase(engine::Ease::OutCubic).SetIgnoreTimeScale(beIgnoreScale);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void Rotate(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 rotate1, engine::Vector3 rotate2,
            Completion onComplete)
{
    if (go == nullptr) {
        return;
    }
    engine::Transform* transform = go->GetTransform();
    // Applied at once, so the object jumps to the first rotation whatever it had before, and the
    // tween is given only the second.
    transform->SetLocalEulerAngles(rotate1);
    Finish(*engine::TweenLocalRotate(transform, rotate2, time, engine::RotateMode::Fast).Get(), beIgnoreScale,
           std::move(onComplete));
}

void Scale(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 scale1, engine::Vector3 scale2,
           Completion onComplete)
{
    if (go == nullptr) {
        return;
    }
    engine::Transform* transform = go->GetTransform();
    // As in Rotate, the first scale takes effect immediately and the tween receives only the end
    // value.
    transform->SetLocalScale(scale1);
    Finish(*engine::TweenLocalScale(transform, scale2, time).Get(), beIgnoreScale, std::move(onComplete));
}

// Passed as the ease by the overloads that have no ease parameter; MyTween receives it like any
// other ease value.
constexpr int kNoEase = 0;

// Reads through `go` without a check, so callers must test it for null first.
engine::Vector3 LocalPosition(engine::GameObject* go)
{
    return go->GetTransform()->GetLocalPosition();
}

} // namespace

void UtilityTweens::SetSpriteFadeOutCS(engine::GameObject* go, float time, Callback<> onComplete)
{
    // Alpha runs from 1 to 0, so a half-transparent sprite first becomes opaque; the fade-in
    // functions likewise begin at 0.
    Fade<engine::SpriteRenderer>(go, time, 1, 0, Native(std::move(onComplete)));
}

void UtilityTweens::SetSpriteFadeOut(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                     std::vector<engine::Value> args)
{
    Fade<engine::SpriteRenderer>(go, time, 1, 0, Lua(std::move(onComplete), std::move(args)));
}

void UtilityTweens::SetImageFadeOut(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                    std::vector<engine::Value> args)
{
    Fade<engine::Image>(go, time, 1, 0, Lua(std::move(onComplete), std::move(args)));
}

void UtilityTweens::SetSpriteFadeInCS(engine::GameObject* go, float time, Callback<> onComplete)
{
    Fade<engine::SpriteRenderer>(go, time, 0, 1, Native(std::move(onComplete)));
}

void UtilityTweens::SetSpriteFadeIn(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                    std::vector<engine::Value> args)
{
    Fade<engine::SpriteRenderer>(go, time, 0, 1, Lua(std::move(onComplete), std::move(args)));
}

void UtilityTweens::SetImageFadeIn(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                   std::vector<engine::Value> args)
{
    Fade<engine::Image>(go, time, 0, 1, Lua(std::move(onComplete), std::move(args)));
}

void UtilityTweens::SetImageBlink(engine::GameObject* go)
{
    auto* image = go != nullptr ? go->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
        return;
    }
    // The blink begins fully visible, whatever alpha the image had.
    image->SetColor(WithAlpha(image->GetColor(), 1));
    // Yoyo runs every second loop backwards, so alpha goes from 1 to 0 in kBlinkTime and back to 1
    // in the same time, without a jump. No completion is attached.
    engine::TweenColor(image, WithAlpha(image->GetColor(), 0), kBlinkTime)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The overload the other script moves end in. A further move on the same object normally goes to
// the same MyTween component, because TakeMyTween returns an existing one before adding another.
void UtilityTweens::TweenMove(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 pos1,
                              engine::Vector3 pos2, int ease, engine::LuaFunction onComplete,
                              std::vector<engine::Value> args)
{
    if (MyTween* tween = TakeMyTween(go)) {
        tween->TweenMove(time, beIgnoreScale, pos1, pos2, ease, std::move(onComplete), std::move(args));
    }
}

void UtilityTweens::TweenMove(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 pos1,
                              engine::Vector3 pos2, engine::LuaFunction onComplete, std::vector<engine::Value> args)
{
    TweenMove(go, time, beIgnoreScale, pos1, pos2, kNoEase, std::move(onComplete), std::move(args));
}

void UtilityTweens::TweenMove(engine::GameObject* go, engine::Vector3 pos1, engine::Vector3 pos2,
                              engine::LuaFunction onComplete, std::vector<engine::Value> args)
{
    // The short forms last kMoveTime and pass false for beIgnoreScale, so they follow the time
    // scale.
    TweenMove(go, kMoveTime, false, pos1, pos2, kNoEase, std::move(onComplete), std::move(args));
}

void UtilityTweens::TweenMove(engine::GameObject* go, engine::Vector3 dest, engine::LuaFunction onComplete,
                              std::vector<engine::Value> args)
{
    // Needed here although TakeMyTween tests for null too, because LocalPosition reads the object
    // before that test is reached. The start is the position at the moment of the call.
    if (go != nullptr) {
        TweenMove(go, LocalPosition(go), dest, std::move(onComplete), std::move(args));
    }
}

// The ease stands before the positions here but after them in TweenMove and in MyTween's own
// method. Keep this in mind when forwarding arguments.
void UtilityTweens::TweenMoveCS(engine::GameObject* go, float time, bool beIgnoreScale, int ease, engine::Vector3 pos1,
                                engine::Vector3 pos2, Callback<> onComplete)
{
    if (MyTween* tween = TakeMyTween(go)) {
        tween->TweenMoveCS(time, beIgnoreScale, pos1, pos2, ease, std::move(onComplete));
    }
}

void UtilityTweens::TweenMoveCS(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 pos1,
                                engine::Vector3 pos2, Callback<> onComplete)
{
    TweenMoveCS(go, time, beIgnoreScale, kNoEase, pos1, pos2, std::move(onComplete));
}

void UtilityTweens::TweenMoveCS(engine::GameObject* go, engine::Vector3 pos1, engine::Vector3 pos2,
                                Callback<> onComplete)
{
    TweenMoveCS(go, kMoveTime, false, kNoEase, pos1, pos2, std::move(onComplete));
}

void UtilityTweens::TweenMoveCS(engine::GameObject* go, engine::Vector3 dest, Callback<> onComplete)
{
    // The same early test as in the script version, since the start position is read from the
    // object.
    if (go != nullptr) {
        TweenMoveCS(go, LocalPosition(go), dest, std::move(onComplete));
    }
}

void UtilityTweens::TweenRotate(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 rotate1,
                                engine::Vector3 rotate2, engine::LuaFunction onComplete)
{
    // Unlike the moves, script rotations take no arguments for their callback, so it is called
    // with an empty list.
    Rotate(go, time, beIgnoreScale, rotate1, rotate2, Lua(std::move(onComplete)));
}

void UtilityTweens::TweenRotateCS(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 rotate1,
                                  engine::Vector3 rotate2, Callback<> onComplete)
{
    Rotate(go, time, beIgnoreScale, rotate1, rotate2, Native(std::move(onComplete)));
}

void UtilityTweens::TweenScale(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 scale1,
                               engine::Vector3 scale2, engine::LuaFunction onComplete)
{
    Scale(go, time, beIgnoreScale, scale1, scale2, Lua(std::move(onComplete)));
}

void UtilityTweens::TweenScaleCS(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 scale1,
                                 engine::Vector3 scale2, Callback<> onComplete)
{
    Scale(go, time, beIgnoreScale, scale1, scale2, Native(std::move(onComplete)));
}

void UtilityTweens::KillTween(engine::Object* target)
{
    // Anything but a game object, a component for instance, fails the cast and is ignored, as is
    // null.
    auto* go = dynamic_cast<engine::GameObject*>(target);
    if (go == nullptr) {
        return;
    }
    // Disabled at once as well: a deferred removal would still let the move land, and call back, this frame.
    for (MyTween* tween : go->GetComponents<MyTween>()) {
        tween->SetEnabled(false);
        engine::Object::Destroy(tween);
    }
}

void UtilityTweens::SetTimeScale(float time)
{
    // The scale is global: it also affects moves, rotations and scalings already running with
    // beIgnoreScale false.
    engine::Time::SetTimeScale(time);
}

MyTween* UtilityTweens::TakeMyTween(engine::GameObject* go)
{
    if (go == nullptr) {
        return nullptr;
    }
    for (MyTween* tween : go->GetComponents<MyTween>()) {
        // A component removed by KillTween can still be listed until its deferred removal.
        // Skipping it lets a move started right after a kill get a fresh component instead of a
        // disabled one about to vanish.
        if (!tween->IsDestroyRequested()) {
            return tween;
        }
    }
    return go->AddComponent<MyTween>();
}
