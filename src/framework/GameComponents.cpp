/*
 * Fills one registry with the engine's components, then with the game's widgets.
 */
#include "framework/GameComponents.h"

#include "engine/EngineComponents.h"
#include "framework/WidgetComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry)
{
    engine::RegisterEngineComponents(registry);
    RegisterWidgetComponents(registry);
}
