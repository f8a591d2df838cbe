#pragma once

#include <memory>
#include <string>

class ArmyInfo;

// Which side each party of a meeting with the player takes in the battle: the player always on the right. Called by
// WorldMapControl SetWarDialogueShow (both forms), which writes the sides into the battle's inputs and hands the
// computer's strategist to SetComputerWiseSkill.
struct BattleSides
{
    // The battle kinds, numbered as the battle numbers them.
    static constexpr int kArmyEncounters = 1;
    static constexpr int kAttackCity = 2;
    static constexpr int kCityBeAttacked = 3;

    struct Sides
    {
        // False when neither party is the player's: the caller logs the meeting and keeps the old inputs.
        bool withPlayer = false;
        int warType = 0;
        std::shared_ptr<ArmyInfo> leftArmy;
        std::shared_ptr<ArmyInfo> rightArmy;
        std::string leftCity;
        std::string rightCity;
        std::string computerWise;
    };
    // The player's city attacked: the army on the left. The player's army attacking: the city on the left. A city
    // the store lacks counts as kingless.
    static Sides ForCity(const std::string& cityName, const std::shared_ptr<ArmyInfo>& army,
                         const std::string& playerKing);
    // The player's army on the right, whichever of the two it is.
    static Sides ForArmies(const std::shared_ptr<ArmyInfo>& army1, const std::shared_ptr<ArmyInfo>& army2,
                           const std::string& playerKing);
};
