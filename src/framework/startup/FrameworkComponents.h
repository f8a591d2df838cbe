#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the framework's components that templates name.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);
