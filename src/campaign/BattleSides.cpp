/*
 * Maps a meeting that involves the player onto the left and right inputs of the battle. Both forms
 * start from an empty Sides and fill it only once a party's king matches the player's, so a
 * missing army, an empty player king or two foreign parties return it untouched. The armies are
 * handed back as the same shared objects that came in.
 */
#include "campaign/BattleSides.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/RecordsWorld.h"

BattleSides::Sides BattleSides::ForCity(const std::string& cityName, const std::shared_ptr<ArmyInfo>& army,
                                        const std::string& playerKing)
{
    Sides sides;
    if (!army || playerKing.empty()) {
        return sides;
    }
    std::shared_ptr<CityInfo> city = RecordsWorld::Data().Citys().Find(cityName);
    // The city's owner is tested before the army's, so if both belong to the player the meeting
    // counts as his city being attacked.
    if (city && city->King() == playerKing) {
        sides.withPlayer = true;
        sides.warType = kCityBeAttacked;
        sides.leftArmy = army;
        sides.rightCity = cityName;
        sides.computerWise = army->Wise;
    } else if (army->King == playerKing) {
        sides.withPlayer = true;
        sides.warType = kAttackCity;
        sides.rightArmy = army;
        sides.leftCity = cityName;
        sides.computerWise = city ? city->Wise : std::string();
    }
    return sides;
}

BattleSides::Sides BattleSides::ForArmies(const std::shared_ptr<ArmyInfo>& army1,
                                          const std::shared_ptr<ArmyInfo>& army2, const std::string& playerKing)
{
    Sides sides;
    if (!army1 || !army2 || playerKing.empty()) {
        return sides;
    }
    const bool firstIsPlayers = army1->King == playerKing;
    if (!firstIsPlayers && army2->King != playerKing) {
        return sides;
    }
    sides.withPlayer = true;
    sides.warType = kArmyEncounters;
    // If both armies are the player's, the first one goes right.
    sides.rightArmy = firstIsPlayers ? army1 : army2;
    sides.leftArmy = firstIsPlayers ? army2 : army1;
    sides.computerWise = sides.leftArmy->Wise;
    return sides;
}
