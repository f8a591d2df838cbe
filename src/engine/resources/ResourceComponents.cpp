/*
 * Registers Transform with a registry, tying each field name to a getter and setter pair.
 */
#include "engine/resources/ResourceComponents.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterResourceComponents(ComponentRegistry& registry)
{
    // Local values keep a stored placement relative to whatever parent the tree is built under.
    registry.Register<Transform>(
        "Transform", {
                         Property("position", &Transform::GetLocalPosition, &Transform::SetLocalPosition),
                         Property("rotation", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles),
                         Property("scale", &Transform::GetLocalScale, &Transform::SetLocalScale),
                     });
}

} // namespace engine
