#pragma once

#include "framework/DataGlobalConfig_CS.h"

#include <memory>

// The global config record and the fixed names the scripts read.
class GlobalConfig
{
public:
    // Null until LoadConfig; readable and replaceable by everyone.
    static inline std::shared_ptr<DataGlobalConfig_CS> Data;
    static constexpr const char* ModConfigName = "Mod.txt";
    static constexpr const char* PakConfigName = "Pak_all.txt";
    // The label the event conditions use for the player's king.
    static constexpr const char* PlayerName = "玩家所选的势力";

    // Data = the record built from row 1 of the section "Data" of the Lua table "DataGlobalConfig".
    static void LoadConfig();
};
