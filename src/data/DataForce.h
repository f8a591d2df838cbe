#pragma once

#include "data/LuaDataField.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// A troop type, a row of the Lua data table "DataForce" keyed by ShortName.
class DataForce
{
public:
    // The key: the troop type's name.
    std::string ShortName;
    // The sort order of the troop-type list.
    int ID = 0;
    // The 1-based position of this type in every type's Force array.
    int Index = 0;
    // The display name.
    std::string Name;
    std::string Sprite;
    // A troop of women.
    bool IsWoman = false;
    // The soldiers shoot.
    bool IsArchers = false;
    // Sequence ids in "Things_Soldier" of the foot soldiers of the right side (the player's) and of
    // the left side, then of the cavalry.
    int BlueID = 0;
    int RedID = 0;
    int BlueCavalryID = 0;
    int RedCavalryID = 0;
    // Sequence ids in "Things_DeadHorse" of the cavalry's fallen horses, right and left side.
    int BlueDeadHorseID = 0;
    int RedDeadHorseID = 0;
    // The sequence id in "Things_ThrownWeapon" of the projectile; 0 for none.
    int ThrownWeaponID = 0;
    // Seconds between two attacks of one soldier.
    float AttackSpeed = 0;
    // The bonus against each type, at that type's Index - 1.
    std::optional<std::vector<int>> Force;

    static std::span<const LuaDataField<DataForce>> FieldTable();
};
