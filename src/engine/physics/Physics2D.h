#pragma once

#include "engine/core/Vector.h"

#include <limits>
#include <vector>

namespace engine {

class BoxCollider2D;
class Transform;

struct RaycastHit2D
{
    BoxCollider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* GetTransform() const;
};

// The engine service for 2D queries against every active, enabled BoxCollider2D. Where several colliders match,
// results follow the overlap rule (OverlapOrder.h): the higher sorting order first, then nearest to the camera
// (smallest world z), then newest.
// Layer masks select objects by their layer (bit 1 << layer); the default takes every layer.
class Physics2D
{
public:
    static constexpr int kAllLayers = -1;

    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Physics2D& Instance();

    // The first collider that contains the world point, or null.
    BoxCollider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers) const;
    // Every collider that contains the world point, in the overlap rule's order.
    std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers) const;
    // With a zero direction, the point query at origin (distance 0). Otherwise the first collider the ray meets
    // within `distance` (world units): the nearest along the ray, ties by the overlap rule.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction = {},
                         float distance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers) const;

    int GetColliderCount() const { return static_cast<int>(m_colliders.size()); }

private:
    friend class BoxCollider2D;

    void Register(BoxCollider2D* collider);
    void Unregister(BoxCollider2D* collider);
    static bool InMask(const BoxCollider2D& collider, int layerMask);

    std::vector<BoxCollider2D*> m_colliders; // registration order; each leaves on disable, before it is freed
};

} // namespace engine
