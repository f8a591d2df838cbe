#pragma once

namespace engine {

class ComponentRegistry;

// The template names and fields of the UI's components.
void RegisterUIComponents(ComponentRegistry& registry);

} // namespace engine
