#pragma once

namespace engine {

class ComponentRegistry;

// Registers the template names of every engine component, one table per engine folder. Start-up calls it once;
// a static registrar in a file nothing references would be dropped by the linker, so each table is named here.
void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace engine
