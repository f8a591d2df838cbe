#pragma once

namespace engine {

class ComponentRegistry;

// The component types of this folder's template format: the Transform of every template object, with its local
// "position", "rotation" (Euler degrees) and "scale". Every ComponentRegistry runs this when it is made.
void RegisterResourceComponents(ComponentRegistry& registry);

} // namespace engine
