/*
 * Builds a collider's sort key once and compares two keys field by field.
 */
#include "engine/physics/OverlapOrder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

OverlapKey OverlapKeyOf(const BoxCollider2D& collider)
{
    if (const Canvas* canvas = Canvas::LayerOf(collider.GetTransform())) {
        // The + 1 lets an element at draw index 0 still come before colliders outside any canvas,
        // whose depth is 0.
        int depth = canvas->DrawIndexOf(collider.GetTransform());
        return {collider.GetWorldCenter().z, collider.GetOrder(), canvas->GetSortOrder(), depth + 1};
    }
    const Renderer* renderer = collider.GetComponent<Renderer>();
    return {collider.GetWorldCenter().z, collider.GetOrder(), renderer != nullptr ? renderer->GetSortingOrder() : 0, 0};
}

bool OverlapsBefore(const OverlapKey& a, const OverlapKey& b)
{
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.uiDepth != b.uiDepth) {
        return a.uiDepth > b.uiDepth;
    }
    if (a.z != b.z) {
        return a.z < b.z;
    }
    // As long as creation orders differ, no two colliders tie and registration order has no
    // effect.
    return a.order > b.order;
}

} // namespace engine
