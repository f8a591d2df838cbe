#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "framework/Callback.h"

#include <memory>
#include <vector>

// Moves its object along a route of points in its parent's space at a speed in scaled time, turns it toward the
// next point, and reports the end of the route to a native callback and then a Lua function. The owner steps it
// (Move) every frame; the engine does not.
class MovmentComponent : public engine::Component
{
public:
    using PointList = std::vector<engine::Vector3>;

    // The route still to walk, first point next. The component keeps the caller's list and removes each point as
    // it is reached, so a record that shares the list shrinks with it.
    std::shared_ptr<PointList> m_listPoints;
    // World units per second of scaled time.
    float m_walkSpeed = 0;
    Callback<> m_onPathOverDelegate;
    engine::LuaFunction m_onPathOverDelegateLua;
    bool isMoving = false;

    // The next point, or the local position without a route.
    engine::Vector3 NextPosition() const;
    // Starts walking the list: the object jumps to its first point and faces the second. None or an empty list
    // stops it.
    MovmentComponent* SetPathRoute(std::shared_ptr<PointList> listPoints);
    MovmentComponent* SetPathRoute(PointList listPoints);
    MovmentComponent* SetSpeed(float speed);
    MovmentComponent* SetPathOverCallbackCS(Callback<> pathOverDelegate);
    MovmentComponent* SetPathOverCallback(engine::LuaFunction pathOverDelegate);
    void SetPosition(engine::Vector3 pos);

    // One step toward the next point, without passing it; a point reached is the next one's start.
    virtual void Move();
    // The object is put on the first point; at the last point the walk ends with the path-over callbacks,
    // otherwise it faces the next. The reached point leaves the list that was walked.
    virtual void NextPoint();
    // Faces the object from start to end: a turn about y by the angle of the way from the +x axis, 0 to 360.
    virtual void SetDirection(engine::Vector3 start, engine::Vector3 end);
};
