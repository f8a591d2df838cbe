#pragma once

#include "data/LuaDataField.h"

#include <span>
#include <string>

// The row shape of a Lua data table of messages that no loader of the game fills.
class DataMessageConfig
{
public:
    int ID = 0;
    int NextID = 0;
    int Position = 0;
    int ShowDirectly = 0;
    std::string MessageID;

    static std::span<const LuaDataField<DataMessageConfig>> FieldTable();
};
