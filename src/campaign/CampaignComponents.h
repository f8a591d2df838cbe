#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the campaign's court and diplomacy components that templates name.
void RegisterCampaignComponents(engine::ComponentRegistry& registry);
