/*
 * Keeps pointers to the enabled colliders and answers each query by scanning the whole list,
 * passing over those that are inactive or outside the layer mask. The colliders do the geometry,
 * and OverlapKey settles which hit comes first. The list does not own its entries, so a collider
 * must unregister before it is destroyed.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/OverlapOrder.h"

#include <algorithm>

namespace engine {

Transform* RaycastHit2D::GetTransform() const
{
    return collider != nullptr ? collider->GetTransform() : nullptr;
}

Physics2D::Physics2D() = default;
Physics2D::~Physics2D() = default;

Physics2D& Physics2D::Instance()
{
    return Application::Get().Service<Physics2D>();
}

void Physics2D::Register(BoxCollider2D* collider)
{
    m_colliders.push_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider)
{
    std::erase(m_colliders, collider);
}

bool Physics2D::InMask(const BoxCollider2D& collider, int layerMask)
{
    int layer = collider.GetGameObject()->GetLayer();
    // A mask has 32 bits, so a layer outside 0 to 31 has none of its own and matches only the full
    // mask; shifting by it would be undefined.
    if (layer < 0 || layer > 31) {
        return layerMask == kAllLayers;
    }
    // Mask 5 (binary 101) takes layers 0 and 2.
    return (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) const
{
    std::vector<std::pair<OverlapKey, BoxCollider2D*>> hits;
    for (BoxCollider2D* c : m_colliders) {
        if (c->IsActiveAndEnabled() && InMask(*c, layerMask) && c->OverlapPoint(point)) {
            hits.emplace_back(OverlapKeyOf(*c), c);
        }
    }
    // The keys were built once per hit, so sorting repeats no canvas or renderer lookups.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return OverlapsBefore(a.first, b.first); });
    std::vector<BoxCollider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        out.push_back(h.second);
    }
    return out;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) const
{
    BoxCollider2D* best = nullptr;
    OverlapKey bestKey;
    for (BoxCollider2D* c : m_colliders) {
        if (c->IsActiveAndEnabled() && InMask(*c, layerMask) && c->OverlapPoint(point)) {
            OverlapKey key = OverlapKeyOf(*c);
            if (best == nullptr || OverlapsBefore(key, bestKey)) {
                best = c;
                bestKey = key;
            }
        }
    }
    return best;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const
{
    RaycastHit2D hit;
    // Without a direction, `distance` plays no part and the hit's distance keeps its default of 0.
    if (!(direction.SqrMagnitude() > 0.0f)) {
        hit.collider = OverlapPoint(origin, layerMask);
        hit.point = origin;
        return hit;
    }
    Vector2 unit = direction / direction.Magnitude();
    OverlapKey bestKey;
    for (BoxCollider2D* c : m_colliders) {
        if (!c->IsActiveAndEnabled() || !InMask(*c, layerMask)) {
            continue;
        }
        std::optional<float> t = c->IntersectRay(origin, direction);
        // IntersectRay normalises the direction itself, so t is in world units and compares
        // directly with `distance`.
        if (!t || *t > distance) {
            continue;
        }
        OverlapKey key = OverlapKeyOf(*c);
        // The overlap rule counts only at exactly equal distances, as when the origin lies inside
        // several boxes and each returns 0.
        if (hit.collider == nullptr || *t < hit.distance || (*t == hit.distance && OverlapsBefore(key, bestKey))) {
            hit.collider = c;
            hit.distance = *t;
            bestKey = key;
        }
    }
    if (hit.collider != nullptr) {
        hit.point = origin + unit * hit.distance;
    }
    return hit;
}

} // namespace engine
