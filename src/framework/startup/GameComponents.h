#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers every component that templates may name: the engine's tables, then each game folder's.
void RegisterGameComponents(engine::ComponentRegistry& registry);
