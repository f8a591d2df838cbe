#include "data/DataManager.h"
#include "engine/lua/LuaState.h"
#include "framework/StartUpFixture.h"
#include "framework/startup/GamePublic.h"

#include <string>

using namespace engine;

namespace {

// A script starts a game on its own over the real content (the demo era, Config/kq02/Times1_*): it reads the era
// list, loads the first era, lists its kings and takes one.
class NewGameLuaTest : public RealContentTest
{
protected:
    NewGameLuaTest() { StartToTheMenu(); }
    Value Eval(const std::string& expression)
    {
        LuaState& lua = *GamePublic::Instance().LuaManager();
        lua.DoChunk("Result = " + expression, "test");
        return lua.Globals().Get("Result");
    }
    void Run(const std::string& code) { GamePublic::Instance().LuaManager()->DoChunk(code, "test"); }
};

TEST_F(NewGameLuaTest, AScriptReadsTheErasLoadsOneListsItsKingsAndTakesOne)
{
    ASSERT_EQ(CurrentState(), "StartMenuState");
    Run("import('GamePublic') import('DataManager') import('List_string') game = GamePublic.Instance");
    EXPECT_EQ(Eval("game.TimesList.Count").AsInt(), 1);
    EXPECT_EQ(Eval("game.TimesList[0]").AsText(), "群雄割据");
    EXPECT_TRUE(Eval("game:LoadTimesInfo(1)").AsBool());
    EXPECT_EQ(Eval("game.CurrentTimes").AsInt(), 1);
    // The load took the first king; the script lists them and takes the third.
    Run("kings = game.DataManager:GetKingList()");
    EXPECT_EQ(Eval("kings.Count").AsInt(),
              static_cast<int>(GamePublic::Instance().DataManager()->GetKingList().size()));
    EXPECT_EQ(Eval("game.CurrentKing").AsText(), Eval("kings[0]").AsText());
    Run("game.CurrentKing = kings[2]");
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), GamePublic::Instance().DataManager()->GetKingList().at(2));
    // An era that does not exist leaves the game as it was.
    EXPECT_FALSE(Eval("game:LoadTimesInfo(9)").AsBool());
    EXPECT_EQ(Eval("game.CurrentTimes").AsInt(), 1);
    EXPECT_EQ(Eval("game.CurrentKing").AsText(), GamePublic::Instance().DataManager()->GetKingList().at(2));
}

TEST_F(NewGameLuaTest, AScriptSetsTheOptionsThroughTheirSetters)
{
    Run("import('GamePublic') game = GamePublic.Instance");
    EXPECT_TRUE(Eval("game.IsHelper").AsBool());
    Run("game:SetIsHelper(false) game:SetIsAutoSave(true)");
    EXPECT_FALSE(GamePublic::Instance().IsHelper);
    EXPECT_TRUE(GamePublic::Instance().IsAutoSave);
    // The field alone changes this run only; the setter's value is what the next run reads.
    Run("game.IsAutoSave = false");
    EXPECT_FALSE(GamePublic::Instance().IsAutoSave);
    GamePublic::Instance().GetSetting();
    EXPECT_TRUE(GamePublic::Instance().IsAutoSave);
    EXPECT_FALSE(GamePublic::Instance().IsHelper);
}

} // namespace
