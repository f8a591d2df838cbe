#pragma once

#include "data/LuaDataField.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The row shape of a Lua data table of test battles that no loader of the game fills.
class DataTestWar
{
public:
    int ID = 0;
    std::string King;
    std::string Major;
    std::string Wise;
    int Money = 0;
    std::optional<std::vector<std::string>> Generals;

    static std::span<const LuaDataField<DataTestWar>> FieldTable();
};
