#pragma once

namespace engine {
class ComponentRegistry;
}

// The battle's components that templates use.
void RegisterBattleComponents(engine::ComponentRegistry& registry);
