/*
 * Both public entry points store their own completion, clear the other kind and pass the move to
 * BeginMove, which sets the start position, target, duration and clock that Update then reads.
 * Starting another move on the same component overwrites the running one, whose completion is then
 * not called.
 */
#include "framework/MyTween.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

void MyTween::TweenMove(float time, bool, engine::Vector3 pos1, engine::Vector3 pos2, int,
                        engine::LuaFunction onComplete, std::vector<engine::Value> args)
{
    m_onComplete = std::move(onComplete);
    m_args = std::move(args);
    // Update tests the native callback first, so one left from an earlier TweenMoveCS would run in
    // place of this Lua completion.
    m_onCompleteCS = nullptr;
    BeginMove(time, pos1, pos2);
}

void MyTween::TweenMoveCS(float time, bool, engine::Vector3 pos1, engine::Vector3 pos2, int, Callback<> onComplete)
{
    m_onCompleteCS = std::move(onComplete);
    m_onComplete = engine::LuaFunction();
    m_args.clear();
    BeginMove(time, pos1, pos2);
}

void MyTween::BeginMove(float time, engine::Vector3 pos1, engine::Vector3 pos2)
{
    SetEnabled(true);
    GetTransform()->SetLocalPosition(pos1);
    m_time = time;
    m_pos = pos2;
    m_startTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Moving 300 units in 2 seconds gives 150 units a second. A time of zero or less skips the
    // division, and the first Update lands at once.
    m_speed = time > 0 ? (pos2 - pos1).Magnitude() / time : 0;
}

void MyTween::Update()
{
    const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup()) - m_startTime;
    engine::Transform* transform = GetTransform();
    if (elapsed >= m_time) {
        transform->SetLocalPosition(m_pos);
        engine::Object::Destroy(this);
        // Local copies keep the callable and its arguments intact if the completion starts another
        // move on this component and overwrites the members.
        Callback<> native = m_onCompleteCS;
        engine::LuaFunction lua = m_onComplete;
        std::vector<engine::Value> args = m_args;
        if (native) {
            native();
        } else if (lua) {
            lua.Call(args);
        }
        return;
    }
    const engine::Vector3 current = transform->GetLocalPosition();
    if (m_time <= 1) {
        // At 0.25 s of a 0.5 s move, t is 0.25 x 0.4 / 0.5 = 0.2 of what remains.
        const float t = std::clamp(elapsed * 0.4f / m_time, 0.0f, 1.0f);
        transform->SetLocalPosition(engine::Vector3::Lerp(current, m_pos, t));
    } else {
        transform->SetLocalPosition(engine::Vector3::MoveTowards(current, m_pos, m_speed * engine::Time::deltaTime()));
    }
}
