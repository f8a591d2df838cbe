/*
 * Registers BoxCollider2D with its three properties, each bound to a getter and setter pair; the
 * strings are the names templates use, so renaming one here breaks the templates that mention it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    registry.Register<BoxCollider2D>("BoxCollider2D",
                                     {
                                         Property("size", &BoxCollider2D::GetSize, &BoxCollider2D::SetSize),
                                         Property("offset", &BoxCollider2D::GetOffset, &BoxCollider2D::SetOffset),
                                         Property("isTrigger", &BoxCollider2D::IsTrigger, &BoxCollider2D::SetTrigger),
                                     });
}

} // namespace engine
