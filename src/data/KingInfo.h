#pragma once

#include "data/InsertionOrderedMap.h"

#include <map>
#include <string>
#include <vector>

struct DataItem;

// The record of one king, that is one faction, of the current game: his cities and serving generals, his item
// store and his diplomacy. His Name is also the name of the general who is the king.
class KingInfo
{
public:
    // An empty record, filled by the save reader or by a faction passing to a successor.
    KingInfo() = default;
    // The king of the current scenario's king sheet; the bandit king takes the global bandit flag.
    explicit KingInfo(const std::string& name);

    std::vector<std::string> Alliance;
    // Remaining time of each alliance, at the same index as Alliance.
    std::vector<int> AllianceTime;
    // Kings and cities an alliance asks this king to attack; cleared on every alliance tick.
    std::vector<std::string> Enemy;
    std::vector<std::string> EnemyCity;
    // Within -999..999, except a first entry made by AddCloseness.
    std::map<std::string, int> Closeness;
    std::vector<std::string> Marry;
    bool Active = false;
    std::string Name;
    int FlagNum = 0;
    // Nonzero when the player may choose this king at the start of a game.
    int Select = 0;
    int Type = 0;
    // Lists of kings are sorted by it.
    int Index = 0;
    // In the order he gained them; kept by CityInfo SetKing.
    std::vector<std::string> Citys;
    // Serving generals who are not captives, the king himself at index 0; kept by the general's setters.
    std::vector<std::string> Generals;
    // Item counts in the order the items were first stored.
    InsertionOrderedMap<std::string, int> ObjectsDic;

    // His captives, in the store's order. A captive of his held in another king's city is handed to that king
    // (with an error log) and not listed.
    std::vector<std::string> Prisons();
    // Cities whose Rate is above 2.
    int TotalCitys() const;
    // Cities whose Rate is 0 or 1.
    int TotalLevel() const;
    int TotalMoney() const;
    int TotalPopulation() const;
    int TotalSoldier() const;

    void ObjectsAdd(const std::string& itemName, int num = 1);
    // One fewer; the entry goes when the count becomes exactly 0.
    void ObjectsRemove(const std::string& itemName);
    int GetObjectsNum(const std::string& itemName) const;
    std::vector<std::string> GetObjects() const;
    // Ascending by GetItemSort; equal keys keep the store's order.
    std::vector<std::string> GetSortObjects() const;
    // The item's Sort, raised by 1000 for horses, 10000 for things and 100000 for miscellany.
    static int GetItemSort(const DataItem& item);

    // Closeness calls toward an empty name, himself, the bandit king or a god king do nothing (or give 0).
    int GetCloseness(const std::string& kingName) const;
    void OnWarCloseness(const std::string& kingName);
    void AddCloseness(const std::string& kingName, int value);

    // An alliance of `time` ticks (at least 1) with kingName against enemyKing; the ally is asked to attack
    // enemyKing and enemyCity. Both kings must be in the store.
    void AddAlliance(int time, const std::string& kingName, const std::string& enemyKing, const std::string& enemyCity);
    bool CheckIsAlliance(const std::string& kingName) const;
    // Ends the alliance on both sides, however often it was made.
    void RemoveAlliance(const std::string& allianceKing);
    // Clears the enemy lists and counts this king's alliances down by one, ending those that run out.
    void CheckAllianceTime();

    static constexpr int kClosenessLimit = 999;

private:
    bool IgnoresCloseness(const std::string& kingName) const;
    // Removes every entry of kingName, with the time at its index, from this king's alliance lists.
    void DropAlliance(const std::string& kingName);
};
