#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <optional>

namespace engine {

// A rectangle in its object's local x-y plane, centred at `offset`, for point and ray queries. The object's world
// matrix places it, so rotated, scaled and mirrored (negative scale) objects are hit where they appear. It takes
// part in Physics2D queries while it is active and enabled. Triggers are hit like any other collider; the flag is
// kept for callers that tell them apart.
class BoxCollider2D : public Component
{
public:
    BoxCollider2D();
    ~BoxCollider2D() override;


    // Local units; a negative size counts as its absolute value.
    Vector2 GetSize() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    Vector2 GetOffset() const { return m_offset; }
    void SetOffset(Vector2 offset) { m_offset = offset; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

    // Whether the world point (x, y) lies inside the box as placed in the world, edges included. A box seen
    // edge-on (no area in the x-y plane) contains nothing.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Where a world ray first meets the box: the distance along `direction` (normalised), 0 when the origin is
    // inside; nothing when it misses or direction is zero.
    std::optional<float> IntersectRay(Vector2 origin, Vector2 direction) const;
    // The world-space axis-aligned box around the collider (z: the centre's).
    Bounds GetBounds() const;
    // The world position of the box's centre; its z orders overlapping colliders.
    Vector3 GetWorldCenter() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The x-y part of the object's world matrix.
    struct Placement
    {
        float a, b, c, d; // world x-y = [a b; c d] * local x-y + (tx, ty)
        float tx, ty;
        bool flat; // the box has (next to) no area in the world x-y plane
    };
    Placement Place() const;
    // World x-y to the object's local x-y; nothing when the box has no area in the x-y plane.
    std::optional<Vector2> ToLocal(const Placement& p, Vector2 world, bool isDirection) const;

    Vector2 m_size{1, 1};
    Vector2 m_offset;
    bool m_isTrigger = false;
    bool m_registered = false;
};

} // namespace engine
