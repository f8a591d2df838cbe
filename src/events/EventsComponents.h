#pragma once

namespace engine {
class ComponentRegistry;
}

// The historical events' components, under the names their templates use.
void RegisterEventsComponents(engine::ComponentRegistry& registry);
