#include "framework/GameComponents.h"

#include "engine/EngineComponents.h"
#include "framework/EntityComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry)
{
    engine::RegisterEngineComponents(registry);
    RegisterEntityComponents(registry);
}
