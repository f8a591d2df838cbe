#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"

#include <vector>

// A one-shot move through the tweening library: TweenMove places the object at the start, and when the
// component first runs it starts a local move to the target, whose completion calls the Lua function with the
// arguments; then the component removes itself and the tween goes on without it.
class TweenComponent : public engine::Component
{
public:
    float m_time = 0;
    bool m_beIgnoreScale = false;
    engine::Vector3 m_pos;
    // An ease code of the tweening library (engine::Ease); an unknown code takes the library's default.
    int m_ease = 0;
    engine::LuaFunction m_onComplete;
    std::vector<engine::Value> m_args;

    void TweenMove(float time, bool beIgnoreScale, engine::Vector3 pos1, engine::Vector3 pos2, int ease,
                   engine::LuaFunction onComplete, std::vector<engine::Value> args);

protected:
    void Start() override;
};
