/*
 * Starts the game and lets a script work on the GamePublic singleton through its Lua library,
 * while the checks read the same singleton natively. The fixture's constructor starts the game,
 * attaches the probe to its Lua state and leaves the globals gp and join for the tests. The tests
 * cover loading an era, options that are written to Settings, lists shared between both sides, and
 * queries about alliances and dungeons.
 */
#include "framework/StartUpFixture.h"

#include "data/DataManager.h"
#include "engine/core/Settings.h"
#include "engine/lua/LuaScriptProbe.h"
#include "framework/startup/GamePublic.h"

#include <string>

using namespace engine;

namespace {

// The game started over the demo content; a script drives the game half of GamePublic through its library.
class GamePublicRoundTripTest : public StartUpTest
{
protected:
    GamePublicRoundTripTest()
    {
        StartUp();
        probe.Attach(&Lua());
        // The imports come before the first use of GamePublic because a library's global exists
        // only once it has been imported. tostring in join is needed since table.concat accepts
        // only strings and numbers.
        probe.Run("import('GamePublic') import('List_string') import('DataManager') import('Dictionary_string_int') gp = GamePublic.Instance "
                  "function join(l) local t = {} for i = 0, l.Count - 1 do t[#t + 1] = tostring(l[i]) end "
                  "return table.concat(t, ',') end");
    }
    static GamePublic& Game() { return GamePublic::Instance(); }

    LuaScriptProbe probe;
};

TEST_F(GamePublicRoundTripTest, AScriptReadsTheErasLoadsTheFirstListsItsKingsAndReadsTheNewGame)
{
    // The eras are read before any is loaded; the kings and the date are read after
    // LoadTimesInfo(1), since they describe the loaded game.
    probe.Run("eras = join(gp.TimesList) "
              "loaded = gp:LoadTimesInfo(1) "
              "kings = join(gp.DataManager:GetKingList()) "
              "now = gp.CurrentKing .. '/' .. gp.CurrentYear .. '/' .. gp.CurrentMonth .. '/' .. gp.CurrentTimes "
              "  .. '/' .. gp.CanShowAD");
    EXPECT_EQ(probe.Eval("eras").AsText(), "群雄割据");
    EXPECT_TRUE(probe.Eval("loaded").AsBool());
    std::string kings;
    // The expected text is built from the native list, so the test does not depend on which kings
    // the demo content has.
    for (const std::string& name : Game().DataManager()->GetKingList()) {
        kings += (kings.empty() ? "" : ",") + name;
    }
    // Two empty texts would compare equal, so an empty list has to stop the test here.
    ASSERT_FALSE(kings.empty());
    EXPECT_EQ(probe.Eval("kings").AsText(), kings);
    // The fixed tail /0/1/1 is month 0, era 1 and CanShowAD 1. CanShowAD has to arrive as a
    // number, because Lua cannot concatenate a boolean.
    EXPECT_EQ(probe.Eval("now").AsText(), Game().CurrentKing() + "/" + std::to_string(Game().CurrentYear()) + "/0/1/1");
    EXPECT_EQ(probe.Eval("gp.RecordID").AsText(), Game().RecordID());
    EXPECT_FALSE(Game().RecordID().empty());
}

TEST_F(GamePublicRoundTripTest, AnOptionSetByAScriptIsStoredAndReadBackAndTheForcedOnesStayOff)
{
    // The setter, the field and the stored key are listed apart because they do not follow one
    // pattern: SetSpeedUp changes IsSpeedUp and is stored as SpeedUp.
    struct Case
    {
        const char* setter;
        const char* field;
        const char* key;
    };
    const Case cases[] = {
        {"SetSpeedUp", "IsSpeedUp", "SpeedUp"},
        {"SetIsScene", "IsShowScene", "IsShowScene"},
        {"SetIsHelper", "IsHelper", "IsHelper"},
        {"SetIsAutoSave", "IsAutoSave", "IsAutoSave"},
    };
    for (const Case& c : cases) {
        // Flips the option from whatever it was, so the test holds for either starting value.
        const std::string flip = std::string("before = gp.") + c.field + " gp:" + c.setter + "(not before) after = gp." +
                                 c.field;
        probe.Run(flip);
        EXPECT_NE(probe.Eval("before").AsBool(), probe.Eval("after").AsBool()) << c.setter;
        // The setting is stored as the text True or False. The empty default equals neither, so a
        // key that was not written fails.
        EXPECT_EQ(Settings::GetString(c.key, ""), probe.Eval("after").AsBool() ? "True" : "False") << c.key;
    }
    probe.Run("gp:SetIsBattleSkip(true) gp:SetIsAddGeneral(true)");
    // The expression is false only if both fields stayed false after being set to true.
    EXPECT_FALSE(probe.Eval("gp.IsBattleSkip or gp.IsAddGeneral").AsBool());
    // Assigning the field changes this run only.
    probe.Run("gp.IsSoldier = true");
    EXPECT_TRUE(Game().IsSoldier);
    // The default comes back, which shows that no entry was written for the key.
    EXPECT_EQ(Settings::GetString("IsSoldier", "absent"), "absent");
}

TEST_F(GamePublicRoundTripTest, TheGamesListsReachAScriptAsTheListsThemselves)
{
    // Two kinds of write are tried: Add on a list changes the game's own list in place, and
    // assigning a Lua table replaces the whole list with its elements.
    probe.Run("gp.ListGod:Add('左慈') gp.FuBenGenerals:Add('关羽') gp.GeneralMustKillMagic:Add('张飞', 7) "
              "gp.m_listHideCitys = {'建业'} gp.FuBenCompleteGenerals = {'赵云', '马超'}");
    EXPECT_EQ(Game().ListGod().back(), "左慈");
    EXPECT_EQ(Game().FuBenGenerals, std::vector<std::string>{"关羽"});
    EXPECT_EQ(Game().GeneralMustKillMagic.at("张飞"), 7);
    EXPECT_EQ(Game().ListHideCitys(), std::vector<std::string>{"建业"});
    // The hidden cities are also visible through RecordsWorld, so the field and that entry must
    // stay one list.
    EXPECT_EQ(RecordsWorld::ListHideCitys.Get(), std::vector<std::string>{"建业"});
    EXPECT_EQ(Game().FuBenCompleteGenerals(), (std::vector<std::string>{"赵云", "马超"}));
    EXPECT_EQ(probe.Eval("join(gp.ListHideCitys)").AsText(), "建业");
    EXPECT_FALSE(probe.Eval("gp.IsRecharge").AsBool());
    // These lists can be changed through their methods but not replaced, so an assignment reports
    // the field as missing.
    EXPECT_EQ(probe.ErrorOf("gp.ListGod = {}"), "field or property ListGod does not exist");
    EXPECT_EQ(probe.ErrorOf("gp.TimesList = {}"), "field or property TimesList does not exist");
    // Clear empties the dungeon state and the fixed special kills.
    probe.Run("gp.FuBenID = 3 gp:Clear()");
    EXPECT_EQ(Game().FuBenID, 0);
    EXPECT_TRUE(Game().FuBenGenerals.empty());
    EXPECT_TRUE(Game().GeneralMustKillMagic.empty());
}

TEST_F(GamePublicRoundTripTest, AllianceAndDungeonQueriesAnswerAScript)
{
    // The era is loaded first so that there are kings to ask about.
    probe.Run("gp:LoadTimesInfo(1) kingList = gp.DataManager:GetKingList() a = kingList[0] b = kingList[1]");
    // Unknown names are answered with false instead of raising an error.
    EXPECT_FALSE(probe.Eval("gp:CheckIsAlliance(a, 'no such king')").AsBool());
    EXPECT_FALSE(probe.Eval("gp:CheckIsFuben('no such city')").AsBool());
    // Only the kind is checked: the answer has to be text, not nil.
    EXPECT_EQ(probe.Eval("gp:GetGodSoloGeneral('')").GetKind(), Value::Kind::Text);
}

} // namespace
