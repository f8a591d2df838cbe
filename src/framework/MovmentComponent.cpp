/*
 * Walks an object along a shared list of points. SetPathRoute stores the list and calls NextPoint
 * at once, which snaps to the first point, turns toward the second and drops the first; Move then
 * steps toward the front point and calls NextPoint on arrival. At the last point the walk stops
 * and the callbacks run, and they may start another route from inside that call.
 */
#include "framework/MovmentComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// As far as `maxDistanceDelta` toward the target, landing on it when it is that close.
engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDistanceDelta)
{
    const engine::Vector3 to = target - current;
    const float sqrDistance = to.x * to.x + to.y * to.y + to.z * to.z;
    // Squares are compared to spare the root, and the zero test keeps the division below from
    // dividing by zero. With the target (3, 4, 0) away and a delta of 2, 25 exceeds 4, so the step
    // is 2/5 of the way: (1.2, 1.6, 0).
    if (sqrDistance == 0 || (maxDistanceDelta >= 0 && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + to * (maxDistanceDelta / distance);
}

// The engine's vector equality: closer than 1e-5.
bool SamePoint(engine::Vector3 a, engine::Vector3 b)
{
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

} // namespace

engine::Vector3 MovmentComponent::NextPosition() const
{
    if (m_listPoints == nullptr || m_listPoints->empty()) {
        return GetTransform()->GetLocalPosition();
    }
    return m_listPoints->front();
}

MovmentComponent* MovmentComponent::SetPathRoute(std::shared_ptr<PointList> listPoints)
{
    if (listPoints == nullptr || listPoints->empty()) {
        m_listPoints = nullptr;
        isMoving = false;
        return this;
    }
    // Set before NextPoint, which clears it again for a route of one point; set afterwards, it
    // would stay true with an empty list and the next Move would log an error.
    isMoving = true;
    m_listPoints = std::move(listPoints);
    NextPoint();
    return this;
}

MovmentComponent* MovmentComponent::SetPathRoute(PointList listPoints)
{
    return SetPathRoute(std::make_shared<PointList>(std::move(listPoints)));
}

MovmentComponent* MovmentComponent::SetSpeed(float speed)
{
    m_walkSpeed = speed;
    return this;
}

MovmentComponent* MovmentComponent::SetPathOverCallbackCS(Callback<> pathOverDelegate)
{
    m_onPathOverDelegate = std::move(pathOverDelegate);
    return this;
}

MovmentComponent* MovmentComponent::SetPathOverCallback(engine::LuaFunction pathOverDelegate)
{
    m_onPathOverDelegateLua = std::move(pathOverDelegate);
    return this;
}

void MovmentComponent::SetPosition(engine::Vector3 pos)
{
    GetTransform()->SetLocalPosition(pos);
}

void MovmentComponent::Move()
{
    if (!isMoving) {
        return;
    }
    if (m_listPoints == nullptr || m_listPoints->empty()) {
        // Clearing the flag makes later calls return early, so the error is logged once and not on
        // each step.
        isMoving = false;
        engine::Log::Error("m_listPoints == null, name: " + GetGameObject()->GetName());
        return;
    }
    engine::Transform* t = GetTransform();
    const engine::Vector3 target = m_listPoints->front();
    t->SetLocalPosition(MoveTowards(t->GetLocalPosition(), target, m_walkSpeed * engine::Time::deltaTime()));
    if (SamePoint(t->GetLocalPosition(), target)) {
        NextPoint();
    }
}

void MovmentComponent::NextPoint()
{
    // The callbacks may hand over a new route; the reached point leaves the one walked here.
    std::shared_ptr<PointList> walked = m_listPoints;
    if (walked == nullptr || walked->empty()) {
        return;
    }
    const engine::Vector3 reached = walked->front();
    GetTransform()->SetLocalPosition(reached);
    if (walked->size() < 2) {
        // Cleared before the callbacks, so that a route started inside one of them can set it
        // again and keep it set.
        isMoving = false;
        if (m_onPathOverDelegate) {
            m_onPathOverDelegate();
        }
        if (m_onPathOverDelegateLua) {
            m_onPathOverDelegateLua.Call();
        }
    } else {
        SetDirection(reached, (*walked)[1]);
    }
    // A callback may have reused this same list, in which case the nested NextPoint has already
    // dropped the reached point. If A was last and the callback made the list A, B, C and
    // restarted it, B is now in front, differs from A and must stay. If another list took over,
    // the point is still here and is removed.
    if (!walked->empty() && (walked != m_listPoints || SamePoint(walked->front(), reached))) {
        walked->erase(walked->begin());
    }
}

void MovmentComponent::SetDirection(engine::Vector3 start, engine::Vector3 end)
{
    const engine::Vector3 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    float angle = 0;
    if (length >= 1e-15f) {
        // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp.
        angle = std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * 57.29578f;
    }
    // acos covers only 0 to 180 degrees, so the sign of y picks the half: the way (0, 1, 0) gives
    // 90, and (0, -1, 0) gives 360 - 90 = 270.
    if (d.y < 0) {
        angle = 360.0f - angle;
    }
    GetTransform()->SetLocalEulerAngles({0, angle, 0});
}
