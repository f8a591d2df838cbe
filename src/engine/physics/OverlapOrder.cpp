#include "engine/physics/OverlapOrder.h"

#include "engine/physics/BoxCollider2D.h"

namespace engine {

OverlapKey OverlapKeyOf(const BoxCollider2D& collider)
{
    return {collider.GetWorldCenter().z, collider.GetOrder()};
}

bool OverlapsBefore(const OverlapKey& a, const OverlapKey& b)
{
    if (a.z != b.z) {
        return a.z < b.z;
    }
    return a.order > b.order;
}

} // namespace engine
