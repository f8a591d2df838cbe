/*
 * Loads the shared config record from Lua.
 */
#include "framework/GlobalConfig.h"

#include "framework/LuaFunctionHelper.h"

void GlobalConfig::LoadConfig()
{
    // A reload replaces the pointer; whoever holds the earlier record keeps that one.
    Data = LuaFunctionHelper::GetTable<DataGlobalConfig_CS>("DataGlobalConfig", "Data", 1);
}
