#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the scene entities' components, so that templates can carry them.
void RegisterEntityComponents(engine::ComponentRegistry& registry);
