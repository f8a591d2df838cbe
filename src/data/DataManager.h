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

    // Builds the store for the scenario whose sheets the config holder has: kings, cities, generals, no armies,
    // then the consistency pass.
    void InitDataManager();
    // The bandit king is added when the king sheet has none.
    void InitKingsInfo();
    // Adds the bandit king (active, the global troop flag, Index the number of kings before him) when the store
    // has none.
    void AddThiefKing();
    void InitCitysInfo();
    void InitGeneralsInfo();
    void InitArmysInfo();
    // Repairs the store into a consistent state: drops kings whose namesake general is not on the map, unseats
    // kings of cities without them or without a garrison, picks and seats governors and strategists, frees
    // generals of absent kings or kingless cities.
    void CheckData();
    // Four new empty containers, for a save to fill.
    void Reset();

    // Name lists; each call makes a new list. Kings come active, without the bandit and the god kings, by Index.
    std::vector<std::string> GetKingList() const;
    // The same without the kings the player may not choose.
    std::vector<std::string> GetCheakerKingList() const;
    std::vector<std::string> GetCityList() const;
    // Cities that no god king holds.
    std::vector<std::string> GetNormalCityList() const;
    std::vector<std::string> GetAllGeneralList() const;
    // Generals of no god king.
    std::vector<std::string> GetGeneralList() const;
    // The same without the generals the player may not choose.
    std::vector<std::string> GetCheakerGeneralList() const;
    // Generals off the map, of no god king, not held back by a pending event.
    std::vector<std::string> GetSearchGeneralList() const;
    // Captives on the map.
    std::vector<std::string> GetPrisons() const;

    void ResetGeneralActive();
    // The highest level among the current king's generals; 0 when he has none or is no king of the store.
    int GetMaxLevel() const;
    // Lets generals of the current era come of age and join their loyal king or their relative's king, each
    // with an even chance; the current king's new generals, in store order.
    std::vector<std::string> CheckGeneralGrowUp();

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
    // else from the others. The empty text, logged, when the group is empty.
    static std::string GetItemWithType(std::string_view type, bool onlyOne);

    // The first formation or troop type in table order with that ID; the empty text for 0 or when none has it.
    static std::string FindBattleName(int id);
    static std::string FindForceName(int id);
    // How often the value halves while above 1: 1 gives 0, 2 and 3 give 1, 8 gives 3; 0 for 0 and below.
    static int GetBinaryIndex(int value);
    // Troop type force1's advantage against force2; 0 for an empty or unknown name or a position outside the list.
    static int GetForceAgainst(const std::string& force1, const std::string& force2);
    // Formation battle1's advantage against battle2; 0 for an unknown name or a position outside the list.
    static int GetBattleAgainst(const std::string& battle1, const std::string& battle2);
    // The general's description with his hidden strategist skills and special kills; empty for no general.
    static std::string GetGeneralDescript(const std::string& generalName);
    // The item's level of use with its hidden strategist skills and special kills.
    static std::string GetItemProperty(const std::string& itemName);
    // The description of a strategist skill; the empty text when it has none.
    std::string GetWiseDescription(int wiseId) const;

private:
    // Logs every name of the scenario's sheets that names nothing, before the consistency pass repairs it.
    void LogScenarioFaults() const;
    std::vector<std::string> SortedByIndex(std::vector<std::string> kings) const;

    std::shared_ptr<KingDictionary> m_kings;
    std::shared_ptr<CityDictionary> m_citys;
    std::shared_ptr<GeneralDictionary> m_generals;
    std::shared_ptr<ArmyList> m_armys;
};
