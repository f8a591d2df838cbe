#pragma once

#include "data/WorldValue.h"
#include "data/XMLDataTimesYear.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ArmyInfo;
class DataManager;

// What the general, king, city and army records read of the running game besides each other: the store they
// reach each other through, the god kings, the current year, the era years and the hidden cities, and the world
// map's redraws. The game's shared state points these at its own members; tests fill them directly.
struct RecordsWorld
{
    // The store; made empty on first use when nobody has set one.
    static inline std::shared_ptr<DataManager> Store;
    static inline WorldValue<std::vector<std::string>> ListGod;
    static inline WorldValue<int> CurrentYear;
    // The player's king.
    static inline WorldValue<std::string> CurrentKing;
    static inline WorldValue<std::shared_ptr<XMLDataTimesYear::Dictionary>> TimesYear;
    static inline WorldValue<std::vector<std::string>> ListHideCitys;
    // The generals who have won a dungeon; their faces carry the award badge.
    static inline WorldValue<std::vector<std::string>> FuBenCompleteGenerals;

    // Redraws of the world map. The map installs them; each does nothing unless the world map is the current
    // game state, so the records alone change during a battle's settlement.
    static inline std::function<void(const std::string& cityName)> SetCityFlag;
    static inline std::function<void(ArmyInfo& army)> SetArmyFlag;
    // Takes the army's entity off the map before the record leaves the store.
    static inline std::function<void(ArmyInfo& army)> DestroyArmyCtrl;

    static DataManager& Data();
    // The bandit king's name; empty before the global config is loaded.
    static std::string Thief();
    static bool IsGodKing(std::string_view kingName);
    // Back to nothing: no store, no gods, year 0, no current king, no eras, no hidden cities, no redraws; the
    // values hold their own again, pointing at nobody's members.
    static void Reset();
};
