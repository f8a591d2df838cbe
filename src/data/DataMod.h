#pragma once

#include "data/LuaDataField.h"

#include <span>
#include <string>

// The row shape of a Lua data table of mods that no loader of the game fills.
class DataMod
{
public:
    int ID = 0;
    std::string Directory;
    std::string Name;

    static std::span<const LuaDataField<DataMod>> FieldTable();
};
