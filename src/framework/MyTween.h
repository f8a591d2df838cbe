#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"
#include "framework/Callback.h"

#include <vector>

// A move of its object's local position in real time, ending exactly at the target when the time is up, after
// which the component removes itself and the completion runs (the native one if set, else the Lua one with its
// arguments). Moves of a second or less close a fraction elapsed x 0.4 / time of the remaining distance each
// frame, an easing-out that depends on the frame rate; longer moves run at constant speed in scaled time, so with
// the time scale at 0 the object stands still until it lands.
class MyTween : public engine::Component
{
public:
    float m_time = 0;
    engine::Vector3 m_pos;
    engine::LuaFunction m_onComplete;
    std::vector<engine::Value> m_args;
    Callback<> m_onCompleteCS;
    float m_startTime = 0;
    float m_speed = 0;

    // beIgnoreScale and ease are accepted and not used.
    void TweenMove(float time, bool beIgnoreScale, engine::Vector3 pos1, engine::Vector3 pos2, int ease,
                   engine::LuaFunction onComplete, std::vector<engine::Value> args);
    void TweenMoveCS(float time, bool beIgnoreScale, engine::Vector3 pos1, engine::Vector3 pos2, int ease,
                     Callback<> onComplete);

protected:
    void Update() override;

private:
    void BeginMove(float time, engine::Vector3 pos1, engine::Vector3 pos2);
};
