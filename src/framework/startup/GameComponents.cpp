/*
 * Hands one registry to ten registration functions in a fixed sequence, the engine's first and the
 * framework's second, and keeps no state of its own. A folder with its own registration function
 * reaches the registry through here only once its call is added to the list.
 */
#include "framework/startup/GameComponents.h"

#include "battle/BattleComponents.h"
#include "campaign/CampaignComponents.h"
#include "engine/EngineComponents.h"
#include "events/EventsComponents.h"
#include "framework/EntityComponents.h"
#include "framework/PanelComponents.h"
#include "framework/WidgetComponents.h"
#include "framework/ads/AdsComponents.h"
#include "framework/startup/FrameworkComponents.h"
#include "skills/SkillComponents.h"

void RegisterGameComponents(engine::ComponentRegistry& registry)
{
    engine::RegisterEngineComponents(registry);
    RegisterFrameworkComponents(registry);
    RegisterEntityComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterPanelComponents(registry);
    RegisterAdsComponents(registry);
    RegisterBattleComponents(registry);
    RegisterCampaignComponents(registry);
    RegisterEventsComponents(registry);
    RegisterSkillComponents(registry);
}
