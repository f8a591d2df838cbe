// Building the store from a scenario's sheets and repairing it into a consistent state.
#include "data/CityInfo.h"
#include "data/DataCity.h"
#include "data/DataGeneral.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/ScenarioLog.h"
#include "framework/GlobalConfig.h"
#include "framework/UtilityText.h"

namespace {

// Seats a governor or strategist in the city under its king, released if he was a captive.
void Seat(GeneralInfo& general, const CityInfo& city)
{
    // SetKing takes the king from the city, so the city's own King must be settled before anyone
    // is seated in it.
    general.Status = GeneralInfo::kOnMap;
    general.SetKing(city.King());
    general.SetPrisoner({});
    general.SetCity(city.Name);
}

// Turns a general into one who serves nobody and stands in no city. CheckData uses it when the
// king or the city he depends on is gone.
void Free(GeneralInfo& general)
{
    general.SetKing({});
    general.SetCity({});
    general.Status = GeneralInfo::kFree;
}

} // namespace

void DataManager::InitDataManager()
{
    InitKingsInfo();
    InitCitysInfo();
    InitGeneralsInfo();
    InitArmysInfo();
    // Must stand between the builders and the repair. It looks names up in the finished tables,
    // and after CheckData a king dropped there would be reported as missing although the sheet has
    // him.
    LogScenarioFaults();
    CheckData();
}

void DataManager::InitKingsInfo()
{
    // A new table is made instead of emptying the old one, so whoever still holds a copy of the
    // old shared pointer keeps the old records.
    m_kings = std::make_shared<KingDictionary>();
    if (LuaDataManager::King && LuaDataManager::King->Data()) {
        for (const std::string& name : LuaDataManager::King->Data()->Keys()) {
            m_kings->Add(name, std::make_shared<KingInfo>(name));
        }
    }
    // Comes after the sheet's kings because the bandit's Index is taken from the number of kings
    // already stored.
    AddThiefKing();
}

void DataManager::AddThiefKing()
{
    const std::string thief = RecordsWorld::Thief();
    // Without the global config the bandit faction has no name to be found by.
    if (thief.empty() || m_kings->ContainsKey(thief)) {
        return;
    }
    auto bandit = std::make_shared<KingInfo>();
    bandit->Active = true;
    bandit->Name = thief;
    // GlobalConfig::Data is used without a null test. The return above covers its absence, because
    // the bandit's name is empty then.
    bandit->FlagNum = UtilityText::GetDataInt(GlobalConfig::Data->TroopFlag);
    bandit->Select = 0;
    bandit->Type = 0;
    // Read before the Add below, so he does not count himself: with 12 kings in the table he gets
    // Index 12.
    bandit->Index = static_cast<int>(m_kings->Count());
    m_kings->Add(thief, bandit);
}

void DataManager::InitCitysInfo()
{
    // While the sheet is not loaded the table stays empty but is not null, so Citys() can still be
    // dereferenced.
    m_citys = std::make_shared<CityDictionary>();
    if (LuaDataManager::City && LuaDataManager::City->Data()) {
        for (const std::string& name : LuaDataManager::City->Data()->Keys()) {
            m_citys->Add(name, std::make_shared<CityInfo>(name));
        }
    }
}

void DataManager::InitGeneralsInfo()
{
    // The records are added in sheet order, which later decides the order of the name lists and of
    // the repair walk.
    m_generals = std::make_shared<GeneralDictionary>();
    if (LuaDataManager::General && LuaDataManager::General->Data()) {
        for (const std::string& name : LuaDataManager::General->Data()->Keys()) {
            m_generals->Add(name, std::make_shared<GeneralInfo>(name));
        }
    }
}

void DataManager::InitArmysInfo()
{
    m_armys = std::make_shared<ArmyList>();
}

// Unlike InitKingsInfo, this adds no bandit king; the king table is left quite empty.
void DataManager::Reset()
{
    m_kings = std::make_shared<KingDictionary>();
    m_citys = std::make_shared<CityDictionary>();
    m_generals = std::make_shared<GeneralDictionary>();
    m_armys = std::make_shared<ArmyList>();
}

// Three passes whose order matters: kings first, then cities, which lose a king dropped by the
// first pass, then generals, who are freed when their king or their city's king has gone.
void DataManager::CheckData()
{
    const std::string thief = RecordsWorld::Thief();
    // The names are gathered first and removed afterwards, so the king table does not change while
    // it is being walked.
    std::vector<std::string> dropped;
    for (const auto& [name, king] : *m_kings) {
        // The bandit king is exempt and stays even without generals or a general of his own name.
        if (!king || king->Name == thief) {
            continue;
        }
        std::shared_ptr<GeneralInfo> self = m_generals->Find(king->Name);
        if (king->Generals.empty() || !self || self->Status != GeneralInfo::kOnMap) {
            dropped.push_back(name);
        }
    }
    for (const std::string& name : dropped) {
        m_kings->Remove(name);
    }

    for (const auto& [name, city] : *m_citys) {
        if (!city) {
            continue;
        }
        // A city becomes kingless when its king is not in the table, which includes those just
        // dropped, or when it has a king but no general in it.
        if (!m_kings->ContainsKey(city->King()) || (!city->King().empty() && city->Generals.empty())) {
            city->SetKing({});
        }
        // An empty seat is not stray; only a name that no general in the store bears counts.
        const bool strayMajor = !city->Major.empty() && !m_generals->ContainsKey(city->Major);
        const bool strayWise = !city->Wise.empty() && !m_generals->ContainsKey(city->Wise);
        if (strayMajor || strayWise) {
            city->FindMajorWise();
        }
        // Tested after the stray names are dealt with, so it sees the seats as they are now.
        // Vacant seats of a kingless city are left alone.
        if (!city->King().empty() && (city->Major.empty() || city->Wise.empty())) {
            city->FindMajorWise();
        }
        // Without a governor nobody is seated, not even a strategist who has been named.
        if (city->King().empty() || city->Major.empty()) {
            continue;
        }
        // Looked up again for each: seating the governor can only change lists, never the names.
        for (const std::string* seat : {&city->Major, &city->Wise}) {
            if (std::shared_ptr<GeneralInfo> general = m_generals->Find(*seat)) {
                Seat(*general, *city);
            }
        }
    }

    for (const auto& [name, general] : *m_generals) {
        if (!general || general->Status != GeneralInfo::kOnMap) {
            continue;
        }
        if (!general->King().empty() && !m_kings->ContainsKey(general->King())) {
            // Freeing empties the general's city, so the next test ends his turn.
            Free(*general);
        }
        // A captive is not freed for being in a kingless city, and a general on the map without a
        // city is left as he is.
        if (general->City().empty() || !general->Prisoner().empty()) {
            continue;
        }
        std::shared_ptr<CityInfo> city = m_citys->Find(general->City());
        if (!city || city->King().empty()) {
            Free(*general);
        }
    }
}

void DataManager::LogScenarioFaults() const
{
    if (LuaDataManager::King && LuaDataManager::King->Data()) {
        for (const std::string& name : LuaDataManager::King->Data()->Keys()) {
            // A king needs a general of the same name, or CheckData drops him.
            if (!m_generals->ContainsKey(name)) {
                ScenarioLog::Missing("King", name, "general", name);
            }
        }
    }
    if (LuaDataManager::City && LuaDataManager::City->Data()) {
        for (const auto& [name, row] : *LuaDataManager::City->Data()) {
            // An empty name means that none is set and is not logged; the same holds for the
            // governor, strategist, loyal king and relative below.
            if (!row->KING.empty() && !m_kings->ContainsKey(row->KING)) {
                ScenarioLog::Missing("City", name, "KING", row->KING);
            }
            if (!row->MAJOR.empty() && !m_generals->ContainsKey(row->MAJOR)) {
                ScenarioLog::Missing("City", name, "MAJOR", row->MAJOR);
            }
            if (!row->WISE.empty() && !m_generals->ContainsKey(row->WISE)) {
                ScenarioLog::Missing("City", name, "WISE", row->WISE);
            }
        }
    }
    if (LuaDataManager::General && LuaDataManager::General->Data()) {
        for (const auto& [name, row] : *LuaDataManager::General->Data()) {
            if (!row->LoyalKing.empty() && !m_kings->ContainsKey(row->LoyalKing)) {
                ScenarioLog::Missing("General", name, "LoyalKing", row->LoyalKing);
            }
            if (!row->BLOOD.empty() && !m_generals->ContainsKey(row->BLOOD)) {
                ScenarioLog::Missing("General", name, "BLOOD", row->BLOOD);
            }
        }
    }
    if (LuaDataManager::Path && LuaDataManager::Path->Data()) {
        for (const auto& [sequence, road] : *LuaDataManager::Path->Data()) {
            // Both ends get the same test. Empty names are not let through here, since a road
            // needs a city at each end.
            for (const std::string* end : {&road->Start, &road->End}) {
                if (!m_citys->ContainsKey(*end)) {
                    // The pointer itself tells which end is being tested, and so which field name
                    // goes into the log.
                    ScenarioLog::Missing("Path", sequence, end == &road->Start ? "Start" : "End", *end);
                }
            }
        }
    }
}
