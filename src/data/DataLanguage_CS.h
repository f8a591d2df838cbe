#pragma once

#include "data/LuaDataField.h"

#include <span>
#include <string>

// A text by name, a row of the Lua data table "DataLanguage" keyed by Name; only the scripts read it.
class DataLanguage_CS
{
public:
    std::string Name;
    std::string Content;

    static std::span<const LuaDataField<DataLanguage_CS>> FieldTable();
};
