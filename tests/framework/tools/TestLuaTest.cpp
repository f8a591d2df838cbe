#include "framework/tools/TestLua.h"
#include "data/LoadConfigsFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(LoadConfigsTest, TheLuaTableToolLoadsDataBattleKeyedByIdAsBattleRecords)
{
    RunScripts();
    // A table of our own in place of the game's, whose formations are keyed by their short name rather than ID.
    Lua().DoChunk("DataBattle = { Data = {"
                  "  [1] = { ShortName = '方', Name = '方阵', Battle = { 0, -5 } },"
                  "  [2] = { ShortName = '圆', Name = '圆阵', Battle = { 5, 0 } } } }",
                  "table");
    EXPECT_EQ(TestLua::Load(), "LuaDataLoader DataBattle of DataBattle: 2 rows");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(LoadConfigsTest, TheLuaTableToolWithoutTheTableLogsItAndLoadsNothing)
{
    EXPECT_EQ(TestLua::Load(), "LuaDataLoader DataBattle of DataBattle: 0 rows");
    EXPECT_EQ(log.Count("Function:LoadLuaFile, luaName:DataBattle,sectionName:Data"), 1u);
}

} // namespace
