#pragma once

namespace engine {

class ComponentRegistry;

// The template names and fields of this folder's components.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace engine
