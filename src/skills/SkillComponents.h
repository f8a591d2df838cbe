#pragma once

namespace engine {
class ComponentRegistry;
}

// The skill scripts that templates carry, each with its level.
void RegisterSkillComponents(engine::ComponentRegistry& registry);
