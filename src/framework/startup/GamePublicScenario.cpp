/*
 * Switches the game to another scenario as all or nothing, and answers small questions about kings
 * and cities. LoadTimesInfo takes a snapshot, loads the tables into LuaDataManager's statics,
 * builds the store after them and asks it for the kings. Up to that point a failure puts the
 * snapshot back; afterwards the per-game state is reset and there is no way back.
 */
#include "framework/startup/GamePublic.h"

#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "events/HistoricalEventsManager.h"
#include "framework/UtilityText.h"
#include "framework/startup/StartupSteps.h"

#include <exception>
#include <string>

namespace {

// What loading a scenario replaces before it knows the scenario can be played, so a failed load can put it back.
struct ScenarioBackup
{
    // These initializers read the statics at the moment of construction, so the backup must be
    // made before LoadTimesTables runs. They keep pointers, not contents: restoring works only as
    // long as a load installs new objects instead of editing the old ones.
    std::shared_ptr<DataTimesSystem> timesSystem = LuaDataManager::TimesSystem;
    std::shared_ptr<XMLReadKing> king = LuaDataManager::King;
    std::shared_ptr<XMLReadCity> city = LuaDataManager::City;
    std::shared_ptr<XMLReadGeneral> general = LuaDataManager::General;
    std::shared_ptr<XMLReadPath> path = LuaDataManager::Path;
    std::shared_ptr<DataManager::KingDictionary> kings;
    std::shared_ptr<DataManager::CityDictionary> citys;
    std::shared_ptr<DataManager::GeneralDictionary> generals;
    std::shared_ptr<DataManager::ArmyList> armys;
    // Copied by value, unlike the tables, because InitGodList clears and refills the same vector
    // in place.
    std::vector<std::string> listGod;

    ScenarioBackup(const DataManager& store, const std::vector<std::string>& gods)
        : kings(store.KingsTable()), citys(store.CitysTable()), generals(store.GeneralsTable()),
          armys(store.ArmysList()), listGod(gods)
    {
    }

    void Restore(DataManager& store, std::vector<std::string>& gods) const
    {
        LuaDataManager::TimesSystem = timesSystem;
        LuaDataManager::King = king;
        LuaDataManager::City = city;
        LuaDataManager::General = general;
        LuaDataManager::Path = path;
        store.SetKings(kings);
        store.SetCitys(citys);
        store.SetGenerals(generals);
        store.SetArmys(armys);
        gods = listGod;
    }
};

} // namespace

bool GamePublic::LoadTimesInfo(int index)
{
    const ScenarioBackup backup(*m_datamanager, *m_listGod);
    std::vector<std::string> kings;
    try {
        LuaDataManager::LoadTimesTables(index);
        m_datamanager->InitDataManager();
        // The first king must be chosen without the god kings; a list pruned by an earlier game would let one in.
        InitGodList();
        kings = m_datamanager->GetKingList();
    } catch (const std::exception& e) {
        backup.Restore(*m_datamanager, *m_listGod);
        engine::Log::Error("LoadTimesInfo: scenario " + std::to_string(index) + " cannot be read: " + e.what());
        return false;
    }
    if (kings.empty()) {
        // A game needs a king to play; the running game stays as it was.
        backup.Restore(*m_datamanager, *m_listGod);
        engine::Log::Error("LoadTimesInfo: scenario " + std::to_string(index) + " has no king to play");
        return false;
    }

    // The tables and the store are those of the new scenario from here on.
    Clear();
    // Set only after the king check, so a failed load still reports the scenario being played.
    m_currentTimes = index;
    StartupSteps::InitPathfinding();
    *m_currentKing = kings.front();
    // A missing system table and an unset YEAR both become empty text, so GetDataInt gets a string
    // in every case.
    const DataTimesSystem* system = LuaDataManager::TimesSystem.get();
    *m_currentYear = UtilityText::GetDataInt(system != nullptr ? system->YEAR.value_or(std::string()) : std::string());
    m_currentMonth = 0;
    m_canShowAD = 1;
    m_recordID = std::to_string(engine::Application::Get().GetClock().Now().Ticks());
    HistoricalEventsManager::Instance().LoadTimesEvents(index);
    StartupSteps::GetWorldMapSprite();
    // The second read leaves no duplicates, since InitGodList clears the list before filling it.
    // It must come before LogUnknownNames, which compares the list with the new store's kings.
    InitGodList();
    LogUnknownNames();
    return true;
}

void GamePublic::Clear()
{
    GeneralMustKillMagic.clear();
    FuBenGenerals.clear();
    // Emptied in place rather than replaced, because RecordsWorld points at this same vector.
    m_fuBenCompleteGenerals->clear();
    FuBenID = 0;
    FuBenBackupIndex = 0;
}

void GamePublic::CheckHistoricalEvent()
{
    (void)HistoricalEventsManager::Instance().CheckEvents();
}

bool GamePublic::CheckIsAlliance(const std::string& king1, const std::string& king2) const
{
    std::shared_ptr<KingInfo> first = m_datamanager->Kings().Find(king1);
    // Both names must be known, but only king1's record is asked; an unknown king1 gives a null
    // pointer and ends the test before king2 is looked up.
    if (!first || !m_datamanager->Kings().ContainsKey(king2)) {
        return false;
    }
    return first->CheckIsAlliance(king2);
}

void GamePublic::RemoveAlliance(const std::string& king1, const std::string& king2)
{
    std::shared_ptr<KingInfo> first = m_datamanager->Kings().Find(king1);
    if (first && m_datamanager->Kings().ContainsKey(king2)) {
        first->RemoveAlliance(king2);
    }
}

bool GamePublic::CheckIsFuben(const std::string& cityName) const
{
    // Without a dungeon table the answer is false for every city.
    return LuaDataManager::Fuben && LuaDataManager::Fuben->contains(cityName);
}
