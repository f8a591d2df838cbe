/*
 * Holds the current game's kings, cities, generals and armies, and answers list and draw questions
 * about the loaded data tables. Each collection sits behind a shared pointer that is kept
 * non-null, so lookups go straight to it. Other records, such as CityInfo, reach one another by
 * name through these lookups. Armies differ: they are kept in a list and are marked for removal
 * rather than taken out here.
 */
#include "data/DataManager.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace {

// The keys of a Lua data table ordered by their records' ID; stable, so equal IDs keep the table's order.
template <class T> std::vector<std::string> KeysById(const std::shared_ptr<LuaDataLoader>& table)
{
    std::vector<std::pair<int, std::string>> rows;
    if (table) {
        for (const auto& [key, value] : table->Data()) {
            // Rows whose key is not a string, or whose value does not convert to the record type,
            // are left out. A table that is not loaded gives an empty list.
            const std::string* name = std::get_if<std::string>(&key);
            std::shared_ptr<T> record = value.template AsRecord<T>();
            if (name != nullptr && record) {
                rows.emplace_back(record->ID, *name);
            }
        }
    }
    // Only the ID is compared, not the name: IDs 2, 1, 2 with names A, B, C give B, A, C.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (auto& row : rows) {
        names.push_back(std::move(row.second));
    }
    return names;
}

} // namespace

DataManager::DataManager()
    : m_kings(std::make_shared<KingDictionary>()), m_citys(std::make_shared<CityDictionary>()),
      m_generals(std::make_shared<GeneralDictionary>()), m_armys(std::make_shared<ArmyList>())
{}

DataManager::~DataManager() = default;

void DataManager::SetKings(std::shared_ptr<KingDictionary> kings)
{
    // A null argument becomes an empty dictionary, because the lookups use the pointer without
    // testing it. The three setters below keep the same rule.
    m_kings = kings ? std::move(kings) : std::make_shared<KingDictionary>();
}

void DataManager::SetCitys(std::shared_ptr<CityDictionary> citys)
{
    m_citys = citys ? std::move(citys) : std::make_shared<CityDictionary>();
}

void DataManager::SetGenerals(std::shared_ptr<GeneralDictionary> generals)
{
    m_generals = generals ? std::move(generals) : std::make_shared<GeneralDictionary>();
}

void DataManager::SetArmys(std::shared_ptr<ArmyList> armys)
{
    m_armys = armys ? std::move(armys) : std::make_shared<ArmyList>();
}

std::shared_ptr<KingInfo> DataManager::GetKingInfo(std::string_view name) const
{
    // A miss is not logged, unlike for cities and generals: CityInfo uses this lookup to test
    // whether a name is a king at all.
    return m_kings->Find(name);
}

std::shared_ptr<CityInfo> DataManager::GetCityInfo(std::string_view name) const
{
    std::shared_ptr<CityInfo> city = m_citys->Find(name);
    // The miss is logged but still returned as null, so callers must test the result.
    if (!city) {
        engine::Log::Error("GetCityInfo:" + std::string(name));
    }
    return city;
}

std::shared_ptr<GeneralInfo> DataManager::GetGeneralInfo(std::string_view name) const
{
    // An empty name is reported without a search, and the caller gets null just as for an unknown
    // name.
    if (name.empty()) {
        engine::Log::Error("武将不存在:");
        return nullptr;
    }
    std::shared_ptr<GeneralInfo> general = m_generals->Find(name);
    if (!general) {
        engine::Log::Error("武将不存在, name=" + std::string(name));
    }
    return general;
}

void DataManager::SetKingInfo(const std::string& name, std::shared_ptr<KingInfo> king)
{
    m_kings->Set(name, std::move(king));
}

void DataManager::SetCityInfo(const std::string& name, std::shared_ptr<CityInfo> city)
{
    m_citys->Set(name, std::move(city));
}

void DataManager::SetGeneralInfo(const std::string& name, std::shared_ptr<GeneralInfo> general)
{
    m_generals->Set(name, std::move(general));
}

void DataManager::AddArmy(const std::shared_ptr<ArmyInfo>& army)
{
    // Compares pointers, not contents, so adding the same record twice has no effect while two
    // equal armies both stay.
    if (std::find(m_armys->begin(), m_armys->end(), army) == m_armys->end()) {
        m_armys->push_back(army);
    }
}

void DataManager::RemoveArmy(ArmyInfo& army)
{
    // Only marks the army; it stays in the list until the world map drops it at the end of its
    // frame, so code walking the armies can still meet it.
    army.State = ArmyControlEnums::State::Destroy;
}

std::vector<std::string> DataManager::GetBattleList()
{
    return KeysById<DataBattle>(LuaDataManager::Battle);
}

std::vector<std::string> DataManager::GetForceList()
{
    return KeysById<DataForce>(LuaDataManager::Force);
}

std::string DataManager::GetItemWithType(std::string_view type, bool onlyOne)
{
    std::vector<std::string> group;
    if (!LuaDataManager::Item || !LuaDataManager::Item->Data()) {
        engine::Log::Error("GetItemWithType: Item is not loaded");
        return {};
    }
    for (const std::string& name : LuaDataManager::Item->GetItemList()) {
        std::shared_ptr<DataItem> item = LuaDataManager::Item->Data()->Find(name);
        // The second test sorts both ways: with onlyOne true only ONLYONE items pass, with false
        // only the others do. The type must match exactly, in upper case as TYPE is stored.
        if (item->TYPE == type && (item->Attrib == "ONLYONE") == onlyOne) {
            group.push_back(name);
        }
    }
    if (group.empty()) {
        // Callers go on without an item rather than draw from nothing.
        engine::Log::Error("GetItemWithType: Item has no " + std::string(onlyOne ? "ONLYONE " : "ordinary ") +
                           std::string(type));
        return {};
    }
    // The group holds at least one name here, since the empty case has already returned an empty
    // string.
    return group[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(group.size())))];
}
