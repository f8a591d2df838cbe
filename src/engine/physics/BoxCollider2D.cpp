/*
 * Answers point and ray queries for one rectangle by carrying the query from world space into the
 * object's local x-y plane, where the box is axis-aligned. Place reads the object's world matrix
 * afresh for each query, ToLocal inverts its 2x2 part, and the hit tests compare the result with
 * the half sizes around the offset. GetBounds goes the other way and takes the corners out to the
 * world. m_registered keeps the collider in the Physics2D list at most once between enable and
 * disable.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

BoxCollider2D::BoxCollider2D() = default;
BoxCollider2D::~BoxCollider2D() = default;

void BoxCollider2D::OnEnable()
{
    if (!m_registered) {
        Physics2D::Instance().Register(this);
        m_registered = true;
    }
}

void BoxCollider2D::OnDisable()
{
    if (!m_registered) {
        return;
    }
    m_registered = false;
    // The application or the service can be absent here, and then there is no list to leave.
    if (Application* app = Application::Current()) {
        if (Physics2D* physics = app->FindService<Physics2D>()) {
            physics->Unregister(this);
        }
    }
}

BoxCollider2D::Placement BoxCollider2D::Place() const
{
    Matrix4x4 m = GetTransform()->GetLocalToWorldMatrix();
    Placement p{m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[0][3], m.m[1][3], false};
    // The area seen in the x-y plane against the box's true area, so an edge-on box stays flat despite rounding,
    // however small or large its scale.
    float lengthX = Vector3(m.m[0][0], m.m[1][0], m.m[2][0]).Magnitude();
    float lengthY = Vector3(m.m[0][1], m.m[1][1], m.m[2][1]).Magnitude();
    // Negating the comparison makes a matrix with NaN flat too, as well as a zero scale, where
    // both sides are 0.
    p.flat = !(std::fabs(p.a * p.d - p.b * p.c) > 1e-6f * lengthX * lengthY);
    return p;
}

std::optional<Vector2> BoxCollider2D::ToLocal(const Placement& p, Vector2 world, bool isDirection) const
{
    if (p.flat) {
        return std::nullopt;
    }
    // Never zero here, as flat was ruled out. With scale 2 on both axes and tx = 10, det is 4 and
    // world x 13 becomes 2 * 3 / 4 = 1.5.
    float det = p.a * p.d - p.b * p.c;
    float x = isDirection ? world.x : world.x - p.tx;
    float y = isDirection ? world.y : world.y - p.ty;
    return Vector2{(p.d * x - p.b * y) / det, (-p.c * x + p.a * y) / det};
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const
{
    std::optional<Vector2> local = ToLocal(Place(), worldPoint, false);
    if (!local) {
        return false;
    }
    Vector2 d = *local - m_offset;
    return std::fabs(d.x) <= std::fabs(m_size.x) * 0.5f && std::fabs(d.y) <= std::fabs(m_size.y) * 0.5f;
}

std::optional<float> BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction) const
{
    float length = direction.Magnitude();
    if (!(length > 0.0f)) {
        return std::nullopt;
    }
    Vector2 unit = direction / length;
    Placement p = Place();
    std::optional<Vector2> o = ToLocal(p, origin, false);
    // The local direction is not normalised again: under scale 2 it is 0.5 long, so an edge 1
    // local unit away is met at t = 2.
    std::optional<Vector2> d = ToLocal(p, unit, true);
    if (!o || !d) {
        return std::nullopt;
    }
    // Slabs in local space: an affine map keeps the ray's parameter, so it is the world distance.
    float enter = 0;
    float exit = std::numeric_limits<float>::infinity();
    const float origins[2] = {o->x - m_offset.x, o->y - m_offset.y};
    const float dirs[2] = {d->x, d->y};
    const float halves[2] = {std::fabs(m_size.x) * 0.5f, std::fabs(m_size.y) * 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of edges: there is nothing to divide by, so the ray misses unless
        // it runs between them.
        if (dirs[axis] == 0.0f) {
            if (std::fabs(origins[axis]) > halves[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-halves[axis] - origins[axis]) / dirs[axis];
        float t2 = (halves[axis] - origins[axis]) / dirs[axis];
        // With origin -3, direction 1 and half 0.5, t1 is 2.5 and t2 is 3.5. As enter starts at 0,
        // a box behind the origin ends with exit below enter.
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    if (enter > exit) {
        return std::nullopt;
    }
    return enter;
}

Bounds BoxCollider2D::GetBounds() const
{
    Matrix4x4 m = GetTransform()->GetLocalToWorldMatrix();
    Vector2 h{m_size.x * 0.5f, m_size.y * 0.5f};
    Vector3 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0};
    Vector3 hi = -lo;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            Vector3 w = m.MultiplyPoint({m_offset.x + sx * h.x, m_offset.y + sy * h.y, 0});
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), 0};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), 0};
        }
    }
    Vector3 center = GetWorldCenter();
    return Bounds{{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, center.z}, {hi.x - lo.x, hi.y - lo.y, 0}};
}

Vector3 BoxCollider2D::GetWorldCenter() const
{
    return GetTransform()->TransformPoint({m_offset.x, m_offset.y, 0});
}

} // namespace engine
