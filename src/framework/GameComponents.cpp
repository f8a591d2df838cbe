#include "framework/GameComponents.h"

#include "engine/EngineComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry)
{
    engine::RegisterEngineComponents(registry);
}
