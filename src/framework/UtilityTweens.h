#pragma once

#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"
#include "framework/Callback.h"

#include <vector>

namespace engine {
class GameObject;
class Object;
} // namespace engine
class MyTween;

// The tween functions of Utility: fades and blinks of pictures, and moves, turns and scales of objects. Each form
// that ends later comes with a native completion (suffix CS) and with a Lua function called with its arguments.
// An object without the component a tween needs is left alone and its completion never runs.
struct UtilityTweens
{
    // The length of the moves that are given no time.
    static constexpr float kMoveTime = 0.5f;
    // The half period of a blink.
    static constexpr float kBlinkTime = 0.1f;

    // Fades of the sprite renderer (Sprite) or the UI image (Image): the alpha jumps to its start and goes
    // linearly to its end over `time` in the tweens' default time mode; red, green and blue stay.
    static void SetSpriteFadeOutCS(engine::GameObject* go, float time, Callback<> onComplete);
    static void SetSpriteFadeOut(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                 std::vector<engine::Value> args);
    static void SetImageFadeOut(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                std::vector<engine::Value> args);
    static void SetSpriteFadeInCS(engine::GameObject* go, float time, Callback<> onComplete);
    static void SetSpriteFadeIn(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                                std::vector<engine::Value> args);
    static void SetImageFadeIn(engine::GameObject* go, float time, engine::LuaFunction onComplete,
                               std::vector<engine::Value> args);
    // The UI image's alpha goes 1, 0, 1, ... every kBlinkTime until its tween is killed or the image is gone.
    static void SetImageBlink(engine::GameObject* go);

    // Moves by the object's MyTween (added when missing), in real time; the time-scale flag and the ease are
    // handed on and not used. Forms without a time take kMoveTime, forms with only `dest` start where the object
    // stands.
    static void TweenMove(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 pos1,
                          engine::Vector3 pos2, int ease, engine::LuaFunction onComplete,
                          std::vector<engine::Value> args);
    static void TweenMove(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 pos1,
                          engine::Vector3 pos2, engine::LuaFunction onComplete, std::vector<engine::Value> args);
    static void TweenMove(engine::GameObject* go, engine::Vector3 pos1, engine::Vector3 pos2,
                          engine::LuaFunction onComplete, std::vector<engine::Value> args);
    static void TweenMove(engine::GameObject* go, engine::Vector3 dest, engine::LuaFunction onComplete,
                          std::vector<engine::Value> args);
    static void TweenMoveCS(engine::GameObject* go, float time, bool beIgnoreScale, int ease, engine::Vector3 pos1,
                            engine::Vector3 pos2, Callback<> onComplete);
    static void TweenMoveCS(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 pos1,
                            engine::Vector3 pos2, Callback<> onComplete);
    static void TweenMoveCS(engine::GameObject* go, engine::Vector3 pos1, engine::Vector3 pos2, Callback<> onComplete);
    static void TweenMoveCS(engine::GameObject* go, engine::Vector3 dest, Callback<> onComplete);

    // The local Euler angles jump to rotate1 and turn to rotate2, each angle the shorter way, over `time` with a
    // cubic ease-out; in real time when beIgnoreScale. The Lua function is called without arguments.
    static void TweenRotate(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 rotate1,
                            engine::Vector3 rotate2, engine::LuaFunction onComplete);
    static void TweenRotateCS(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 rotate1,
                              engine::Vector3 rotate2, Callback<> onComplete);
    // The same for the local scale.
    static void TweenScale(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 scale1,
                           engine::Vector3 scale2, engine::LuaFunction onComplete);
    static void TweenScaleCS(engine::GameObject* go, float time, bool beIgnoreScale, engine::Vector3 scale1,
                             engine::Vector3 scale2, Callback<> onComplete);

    // Does nothing.
    static void KillTween() {}
    // A scene object's move stops where it stands and its completion never runs; anything else is left alone.
    static void KillTween(engine::Object* target);

    // The engine's time scale (0 stops scaled time).
    static void SetTimeScale(float time);

private:
    // The object's live MyTween, or a new one; one that is being removed does not count.
    static MyTween* TakeMyTween(engine::GameObject* go);
};
