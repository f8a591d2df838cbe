/*
 * Runs Lua scripts against the strategist controller and its dialogue, checking each exchange from
 * both the C++ and the script side. The fixture loads the dialogue script into the game's Lua
 * state and attaches a probe to it, through which the tests run chunks, read expressions and
 * collect error texts. Two tests follow hidden-skill messages from the controller to the box and
 * on into the battle state. The other two check the values, calls and errors that scripts see on
 * the controller and its skill items.
 */
#include "skills/WiseFixture.h"

#include "engine/lua/LuaScriptProbe.h"
#include "framework/TimerManager.h"
#include "skills/WiseLevelItems.h"

#include <fstream>
#include <iterator>

namespace {

// The game's dialogue script over its dialogue box, the battle state's hooks empty.
class WiseBindingsTest : public WiseTest
{
protected:
    WiseBindingsTest()
    {
        CopyContent("Prefabs/UI/DialogueBox.prefab.xml");
        TimerManager::Instance()->Initialize();
        std::ifstream script(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua/DialogueControl.lua");
        Run(std::string(std::istreambuf_iterator<char>(script), {}));
        Run("WarState = {} function WarState.OnEnter() end function WarState.OnExit() end");
        probe.Attach(GamePublic::Instance().LuaManager());
    }

    // The first test asks this before the battle is entered, so a missing current state counts as
    // not in battle.
    bool InBattle() { return States().CurrentState() && States().CurrentState()->Name() == "WarState"; }

    // Globals set by one Run, such as Seen, stay readable in a later Eval.
    LuaScriptProbe probe;
};

// Three hidden skills fire; the loader's call shows the first message, each dismissal the next, and the
// dismissal of the last enters the battle.
TEST_F(WiseBindingsTest, TheScriptsDialogueShowsEachMessageAndTheLastDismissalEntersTheBattle)
{
    right->Weapon = "青釭剑";
    right->Horse = "的卢";
    WriteGeneralHidden({{kRight, {"7"}, {100}}});
    WriteObjectHidden({{"青釭剑", {"8"}, {100}}, {"的卢", {"9"}, {100}}});
    Initialize();
    Wise().ShowHiddenAttributesWord();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // The box is examined one frame after the initial call and after each dismissal.
        app.RunFrame();
        ASSERT_TRUE(probe.Eval("DialogueControl.IsShowing()").AsBool()) << i;
        EXPECT_FALSE(InBattle());
        shown.push_back(probe.Eval("DialogueControl.LastHiddenAttributes").AsText());
        probe.Run("DialogueControl.CloseTop()");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"我方武将 右将 触发隐藏技能 技7, 说明7",
                                               "我方物品 青釭剑 触发隐藏技能 技8, 说明8",
                                               "我方物品 的卢 触发隐藏技能 技9, 说明9"}));
    // No frame runs after the last CloseTop, so the dismissal itself must change the state.
    EXPECT_TRUE(InBattle());
}

// A message left alone closes itself after its few seconds.
TEST_F(WiseBindingsTest, AMessageLeftAloneClosesAfterItsSeconds)
{
    WriteGeneralHidden({{kRight, {"7"}, {100}}});
    Initialize();
    Wise().ShowHiddenAttributesWord();
    // The two runs of 120 frames bracket the closing: still open after the first, gone by frame
    // 240.
    app.RunFrames(60 * 2);
    EXPECT_TRUE(probe.Eval("DialogueControl.IsShowing()").AsBool());
    app.RunFrames(60 * 2);
    EXPECT_FALSE(probe.Eval("DialogueControl.IsShowing()").AsBool());
    EXPECT_TRUE(InBattle());
}

// The controller's library: its fields both ways, its queries, and its messages.
TEST_F(WiseBindingsTest, TheScriptsReadAndWriteTheControllersValues)
{
    rightWise->UseWiseSkill = 9;
    WriteObjectHidden({{"青釭剑", {"8"}, {100}}});
    Initialize();
    // table.concat accepts only strings and numbers, hence tostring around the booleans and the
    // nil. The three fields are written before LoadConfig, so the checks below also show that
    // loading keeps them.
    probe.Run(R"(
import("WiseControl")
local wise = WiseControl.Instance
wise.IsBaoHuZhuJiangLeft = true
wise.HeZhuDiJunRight = 2
wise.ReduceSwordLeft = -1.5
wise:LoadConfig()
Seen = table.concat({wise:GetWiseSkill(2), wise.AddSwordRight, tostring(wise.IsWiseSkillSuccessRight),
                     tostring(wise:GetObjectHiddenAttributes("青釭剑") ~= nil), tostring(wise:GetObjectHiddenAttributes("无")),
                     tostring(wise.IsHouXuanChuZhen)}, "|")
)");
    EXPECT_EQ(probe.Eval("Seen").AsText(), "9|1|true|true|nil|false");
    EXPECT_TRUE(Wise().IsBaoHuZhuJiangLeft);
    EXPECT_EQ(Wise().HeZhuDiJunRight, 2);
    EXPECT_EQ(Wise().ReduceSwordLeft, -1.5f);
    Wise().m_HiddenAttributesWords = {"一", "二"};
    // Script indexing of this list starts at 0, so [1] is the second message.
    EXPECT_EQ(probe.Eval("WiseControl.Instance.m_HiddenAttributesWords[1]").AsText(), "二");
    probe.Run("WiseControl.Instance:UnInitialize()");
    EXPECT_TRUE(Wise().m_wiseItemRight.empty());
    EXPECT_EQ(probe.Eval("WiseControl.Instance.m_HiddenAttributesWords.Count").AsNumber(), 0);
}

// The items' libraries: the scripts make a plain item and the experience skill, read them and undo them.
TEST_F(WiseBindingsTest, TheScriptsMakeAndReadStrategistSkillItems)
{
    // Seen is built after both UnInitialize calls: side, level and success must outlast them.
    probe.Run(R"(
import("WarControl")
import("WiseItemBase")
import("Wise021")
local plain = WiseItemBase.New(WarControl.Side.Left, 3)
plain:Update()
plain:UnInitialize()
Exp = Wise021.New(WarControl.Side.Right, 2)
Exp:UnInitialize()
Seen = table.concat({tostring(plain.Side == WarControl.Side.Left), plain.Level, tostring(plain.IsSuccess),
                     tostring(Exp.Side == WarControl.Side.Right), Exp.Level, tostring(Exp.IsSuccess)}, "|")
)");
    EXPECT_EQ(probe.Eval("Seen").AsText(), "true|3|true|true|2|true");
    // The experience flag and level 2 likewise remain on the controller after the item's
    // UnInitialize.
    EXPECT_TRUE(Wise().IsAddExpRight);
    EXPECT_EQ(Wise().ExpLevelRight, 2);
    EXPECT_EQ(probe.ErrorOf("Wise021.New(1)"), "invalid arguments to method: Wise021.New");
    EXPECT_EQ(probe.ErrorOf("WiseItemBase.New()"), "invalid arguments to method: WiseItemBase.New");
    // IsSuccess can be read, as above, but assigning to it raises an error.
    EXPECT_EQ(probe.ErrorOf("local i = WiseItemBase.New(WarControl.Side.Left, 1) i.IsSuccess = false"),
              "field or property IsSuccess does not exist");
}

} // namespace
