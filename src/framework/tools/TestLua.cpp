/*
 * Loads the battle table through a loader that lives only for the call, keeping just a one-line
 * summary to log.
 */
#include "framework/tools/TestLua.h"

#include "data/DataBattle.h"
#include "data/LuaDataLoader.h"
#include "engine/core/Log.h"

std::string TestLua::Load()
{
    LuaDataLoader loader(LuaDataRecordTypeOf<DataBattle>(), "DataBattle");
    return "LuaDataLoader " + loader.LuaName() + " of " + loader.Type()->name + ": " +
           std::to_string(loader.Data().size()) + " rows";
}

void TestLua::Start()
{
    engine::Log::Info(Load());
}
