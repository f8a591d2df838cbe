#pragma once

namespace engine {
class ComponentRegistry;
}

// The components of the rewarded ads that templates use.
void RegisterAdsComponents(engine::ComponentRegistry& registry);
