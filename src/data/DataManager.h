#pragma once

#include "data/SheetTable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ArmyInfo;
class CityInfo;
class GeneralInfo;
class KingInfo;

// The store of the game in progress: the kings, cities and generals of the current scenario and the armies on the
// march. GamePublic creates it once, empty, at start-up; it is filled when a scenario or a save is loaded. The
// dictionaries keep insertion order, and every walk over them follows it.
class DataManager
{
public:
    using KingDictionary = SheetTable<KingInfo>;
    using CityDictionary = SheetTable<CityInfo>;
    using GeneralDictionary = SheetTable<GeneralInfo>;
    using ArmyList = std::vector<std::shared_ptr<ArmyInfo>>;

    DataManager();
    ~DataManager();

    // Each container can be read and replaced whole.
    KingDictionary& Kings() { return *m_kings; }
    CityDictionary& Citys() { return *m_citys; }
    GeneralDictionary& Generals() { return *m_generals; }
    ArmyList& Armys() { return *m_armys; }
    const std::shared_ptr<KingDictionary>& KingsTable() const { return m_kings; }
    const std::shared_ptr<CityDictionary>& CitysTable() const { return m_citys; }
    const std::shared_ptr<GeneralDictionary>& GeneralsTable() const { return m_generals; }
    const std::shared_ptr<ArmyList>& ArmysList() const { return m_armys; }
    void SetKings(std::shared_ptr<KingDictionary> kings);
    void SetCitys(std::shared_ptr<CityDictionary> citys);
    void SetGenerals(std::shared_ptr<GeneralDictionary> generals);
    void SetArmys(std::shared_ptr<ArmyList> armys);

    // Null for an absent name, without a log.
    std::shared_ptr<KingInfo> GetKingInfo(std::string_view name) const;
    // Null for an absent name, with the error "GetCityInfo:" + name.
    std::shared_ptr<CityInfo> GetCityInfo(std::string_view name) const;
    // Null with the error "武将不存在:" + name for an empty name, "武将不存在, name=" + name for an absent one.
    std::shared_ptr<GeneralInfo> GetGeneralInfo(std::string_view name) const;
    // Store the record under the name, replacing any record there (in its place).
    void SetKingInfo(const std::string& name, std::shared_ptr<KingInfo> king);
    void SetCityInfo(const std::string& name, std::shared_ptr<CityInfo> city);
    void SetGeneralInfo(const std::string& name, std::shared_ptr<GeneralInfo> general);

    // The list itself, not a copy.
    ArmyList& GetArmyList() { return *m_armys; }
    // Appends the army unless this same record is already listed.
    void AddArmy(const std::shared_ptr<ArmyInfo>& army);
    // Marks the army Destroy and nothing else; the world map drops such armies at the end of its frame.
    static void RemoveArmy(ArmyInfo& army);

    // The keys of the Lua formation and troop-type tables, by their records' ID ascending; equal IDs keep the
    // table's order. Empty while a table is not loaded.
    static std::vector<std::string> GetBattleList();
    static std::vector<std::string> GetForceList();
    // A random ordinary item (one without a skill) of the type: from the unique ones ("ONLYONE") when `onlyOne`,
    // else from the others. The empty text when the group is empty.
    static std::string GetItemWithType(std::string_view type, bool onlyOne);

private:
    std::shared_ptr<KingDictionary> m_kings;
    std::shared_ptr<CityDictionary> m_citys;
    std::shared_ptr<GeneralDictionary> m_generals;
    std::shared_ptr<ArmyList> m_armys;
};
