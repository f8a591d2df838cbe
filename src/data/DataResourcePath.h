#pragma once

#include "data/LuaDataField.h"

#include <span>
#include <string>

// A sprite path by name, a row of the Lua data table "DataResourcePath" keyed by Name.
class DataResourcePath
{
public:
    // The key ("City01" to "City04" name the sprites of the four city sizes).
    std::string Name;
    // The sprite path to use.
    std::string Path;

    static std::span<const LuaDataField<DataResourcePath>> FieldTable();
};
