/*
 * Supplies the default functions through which events act on the running game, and installs them
 * during static initialisation. State queries, city flags, the popup and the duel are forwarded to
 * the game's own objects, while the map and army steps only log what was not done. Callers go
 * through the function members, so a replacement takes effect at the next call and lasts until
 * Reset.
 */
#include "events/HistoricalEventsWorld.h"

#include "battle/WarControl.h"
#include "data/ArmyInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "events/HistoricalEventsHappenControl.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/WorldMapState.h"

namespace {

std::string StateName()
{
    const auto& states = GamePublic::Instance().GameStatesManager();
    return states && states->CurrentState() ? states->CurrentState()->Name() : std::string();
}

void InstallDefaults()
{
    HistoricalEventsWorld::CurrentStateName = StateName;
    HistoricalEventsWorld::IsWorldMapPaused = [] { return false; };
    HistoricalEventsWorld::SetWorldMapPause = [](bool pause) {
        engine::Log::Info(std::string("WorldMapControl IsPause: the world map is not built yet, so it is not ") +
                          (pause ? "paused" : "resumed"));
    };
    HistoricalEventsWorld::SetCityFlag = [](const std::string& cityName) {
        // RecordsWorld::SetCityFlag is tested at each call, not at installation, so it may be set
        // later; until then the flag change is dropped silently.
        if (RecordsWorld::SetCityFlag) {
            RecordsWorld::SetCityFlag(cityName);
        }
    };
    HistoricalEventsWorld::ShowCity = [](const std::string& cityName, bool show) {
        engine::Log::Info("WorldMapControl ShowCity: the world map is not built yet, so " + cityName + " is not " +
                          (show ? "shown" : "hidden"));
    };
    HistoricalEventsWorld::MoveArmyToCity = [](ArmyInfo& army, const std::string& cityName) {
        engine::Log::Info("ArmyControl MoveToCity: no map army of " + army.King + " marches to " + cityName + " yet");
    };
    HistoricalEventsWorld::CreateMapArmy = [](const std::shared_ptr<ArmyInfo>& army, const std::string& cityName) {
        engine::Log::Info("ArmyControl: no map army is built yet for " + army->Major + " marching to " + cityName);
    };
    HistoricalEventsWorld::ShowPopup = &HistoricalEventsHappenControl::Show;
    HistoricalEventsWorld::StartEventSolo = [](const std::shared_ptr<HistoricalEventsDefine::SoloData>& solo) {
        // The duel data is dereferenced without a test, so callers must pass a non-null pointer.
        WarControl::Instance().SetEventSolo(*solo);
    };
}

// The comma expression runs InstallDefaults as this constant is initialised. The function members
// come from the header included above, so they are already constructed when they are assigned.
const bool installed = (InstallDefaults(), true);

} // namespace

// Asks through the replaceable CurrentStateName, so a substitute decides this answer too. An unset
// function counts as not being on the map.
bool HistoricalEventsWorld::IsWorldMapCurrent()
{
    return CurrentStateName && CurrentStateName() == "WorldMapState";
}

void HistoricalEventsWorld::Reset()
{
    (void)installed;
    InstallDefaults();
}
