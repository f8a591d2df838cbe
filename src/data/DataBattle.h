#pragma once

#include "data/LuaDataField.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// A battle formation, a row of the Lua data table "DataBattle" keyed by ShortName.
class DataBattle
{
public:
    // The key: the formation's name.
    std::string ShortName;
    // The formation's number. The formation list is sorted by it, and the number of halvings that bring it
    // down to 1 or less is this formation's index in every formation's Battle array.
    int ID = 0;
    // The display name.
    std::string Name;
    // The advantage against each formation, at that formation's index.
    std::optional<std::vector<int>> Battle;

    static std::span<const LuaDataField<DataBattle>> FieldTable();
};
