#pragma once

#include "data/LuaDataField.h"

#include <span>
#include <string>

// The row shape of the Lua data table "DataGeneralShortName" (a general's full name and his
// short name); the game reads that table as Lua values without building these records.
class DataGeneralShortName
{
public:
    std::string Name;
    std::string ShortName;

    static std::span<const LuaDataField<DataGeneralShortName>> FieldTable();
};
