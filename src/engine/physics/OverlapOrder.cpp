#include "engine/physics/OverlapOrder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"

namespace engine {

OverlapKey OverlapKeyOf(const BoxCollider2D& collider)
{
    const Renderer* renderer = collider.GetComponent<Renderer>();
    return {collider.GetWorldCenter().z, collider.GetOrder(), renderer != nullptr ? renderer->GetSortingOrder() : 0};
}

bool OverlapsBefore(const OverlapKey& a, const OverlapKey& b)
{
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.z != b.z) {
        return a.z < b.z;
    }
    return a.order > b.order;
}

} // namespace engine
