#include "engine/EngineComponents.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/resources/ResourceComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry)
{
    RegisterResourceComponents(registry);
    RegisterPhysicsComponents(registry);
}

} // namespace engine
