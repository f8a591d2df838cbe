/*
 * Drives the battle controller and its related classes from Lua and compares what the scripts see
 * with the state on the C++ side. The fixture prepares a scene, two generals and an encounter;
 * each test then runs Lua that stores its results in globals, which are read back through
 * Lua().Globals(). Tests that call Initialize also call UnInitialize at their end.
 */
#include "battle/BattleFixture.h"
#include "battle/HumanEntity.h"
#include "battle/WarSceneView.h"

namespace {

// Sets up a battle between one general on each side and imports the bindings the scripts use.
class BattleBindingsTest : public BattleTest
{
protected:
    BattleBindingsTest()
    {
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        AddGeneral("左将");
        AddGeneral("右将");
        ArmiesMeet({"左将"}, {"右将"});
        // The battle's libraries bring their bases with them.
        Run("import('WarControl') import('WarState_wrap') import('Vector3')");
    }

    // Works for expressions only, since the text is placed behind an assignment. The global
    // Result_ is shared with ErrorOf, so the value has to be read before the next call replaces
    // it.
    engine::Value Eval(const std::string& expression)
    {
        Run("Result_ = " + expression);
        return Lua().Globals().Get("Result_");
    }
    // The message a Lua statement raises, without its place.
    std::string ErrorOf(const std::string& statement)
    {
        // pcall catches the error, and the pattern removes the shortest prefix ending in a line
        // number, so "chunk:1: invalid arguments" becomes "invalid arguments". An empty text means
        // that the statement raised nothing. gsub also returns a count, but the "or" keeps just
        // its first result.
        Run("local ok, message = pcall(function() " + statement +
            " end) "
            "Result_ = ok and '' or tostring(message):gsub('^.-:%d+: ', '')");
        return Lua().Globals().Get("Result_").AsText();
    }
};

// Covers static constants, instance properties, methods and nested objects in one script, then
// checks that the C++ object has followed. The pause flag drives the engine's time scale: 1 while
// the battle runs and 0 once the script sets IsPause again.
TEST_F(BattleBindingsTest, AScriptChoosesAPairReadsTheClampsChangesTheSubStateAndEndsThePause)
{
    Run(R"(
local war = WarControl.Instance
war:SetGeneralName("左将", "右将", 0, 1, "")
war:Initialize()
MaxX = WarControl.CAMERA_POS_MAX_X
StepZ = WarControl.LOCATION_STEP_Z
war.m_statesManager:ChangeState("WarStatesRunning")
war.IsPause = false
State = war.state
Left = war.m_generalNameLeft
Column = war:GetLocationPositionX(-1105)
Scene = war.m_warScene ~= nil
)");
    EXPECT_EQ(Lua().Globals().Get("MaxX").AsNumber(), 1000);
    EXPECT_EQ(Lua().Globals().Get("StepZ").AsNumber(), 8);
    EXPECT_EQ(Lua().Globals().Get("State").AsText(), "WarStatesRunning");
    EXPECT_EQ(Lua().Globals().Get("Left").AsText(), "左将");
    EXPECT_EQ(Lua().Globals().Get("Column").AsNumber(), 0);
    EXPECT_TRUE(Lua().Globals().Get("Scene").AsBool());
    EXPECT_EQ(War().state(), "WarStatesRunning");
    EXPECT_FALSE(War().IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Run("WarControl.Instance.IsPause = true");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    War().UnInitialize();
}

// Enumerations cross into Lua as plain numbers: writing 1 to WarType selects ArmyEncounters, and
// reading it gives 1 again. Side 3 doesn't exist, so that query returns nil and leaves a log line
// instead of raising an error.
TEST_F(BattleBindingsTest, TheInputsAndTheQueriesReachTheScriptsAsNumbersTextsAndLists)
{
    Run("local war = WarControl.Instance war.WarType = 1 war.Terrain = 4 war.LeftCity = '' "
        "Generals = war:GetGenerals(1) Kind = war.WarType Nothing = war:GetGenerals(3)");
    EXPECT_EQ(War().WarType, WarControl::WarTypeEnum::ArmyEncounters);
    EXPECT_EQ(War().Terrain, 4);
    EXPECT_EQ(Lua().Globals().Get("Kind").AsNumber(), 1);
    EXPECT_TRUE(Lua().Globals().Get("Nothing").IsNil());
    EXPECT_TRUE(log.Contains("Function GetGenerals, side:3"));
    // The list may give its length through the # operator or through a Length member; either form
    // with one general passes.
    EXPECT_EQ(Eval("#Generals == 1 or Generals.Length == 1").AsBool(), true);
}

// Follows references through several objects: controller to scene view to root, and controller to
// state manager to a single state.
TEST_F(BattleBindingsTest, TheSceneViewTheSubStatesAndTheMenReachTheScripts)
{
    War().Initialize();
    EXPECT_TRUE(Eval("WarControl.Instance.m_warScene.m_manRoot ~= nil").AsBool());
    EXPECT_EQ(Eval("WarControl.Instance.m_statesManager.WarStatesMenu.Name").AsText(), "WarStatesMenu");
    // The man is copied from a local to the global Man because the local ends with this chunk,
    // while later statements still need the same object. Its clip name is empty even though its
    // state is StatesRun.
    Run("local man = HumanEntity.New() man:Initialize() man:SetRun() Man = man man.locationX = 7 "
        "ManState = man:GetStateName() ManClip = man:GetCurrentAnimationName()");
    EXPECT_EQ(Lua().Globals().Get("ManState").AsText(), "StatesRun");
    EXPECT_EQ(Lua().Globals().Get("ManClip").AsText(), "");
    EXPECT_EQ(Eval("Man.locationX").AsNumber(), 7);
    // The side and the kind are enumeration values of the controller.
    Run("Man.side = WarControl.Side.Right");
    Run("Man.manType = WarControl.ManType.Soldier");
    // Comparing with Left as well shows that the two sides are distinct values in Lua, not merely
    // that an assignment can be read back.
    EXPECT_TRUE(Eval("Man.side == WarControl.Side.Right and Man.side ~= WarControl.Side.Left").AsBool());
    EXPECT_TRUE(Eval("Man.manType == WarControl.ManType.Soldier").AsBool());
    EXPECT_EQ(Eval("WarState_wrap.New().Name").AsText(), "WarState");
    War().UnInitialize();
}

// The texts are compared in full, so scripts can rely on their wording. The cases cover a class
// without a constructor, an argument of the wrong type, too many arguments, and a constructor
// given an argument it doesn't take.
TEST_F(BattleBindingsTest, AMemberCalledWronglyRaisesTheBindersFixedTexts)
{
    struct Case
    {
        const char* statement;
        const char* error;
    };
    const Case cases[] = {
        {"WarSceneView_wrap.New()", "WarSceneView class does not have a constructor function"},
        {"WarControl.Instance:SetCameraMoveToCS(Vector3.New(0, 0, 0), 'soon')",
         "invalid arguments to method: WarControl.SetCameraMoveToCS"},
        {"WarControl.Instance:SetCameraMoveToCS(Vector3.New(0, 0, 0), 1, 2, 3)",
         "invalid arguments to method: WarControl.SetCameraMoveToCS"},
        {"WarControl.New(1)", "invalid arguments to method: WarControl.New"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.statement), c.error) << c.statement;
    }
    // A failed call leaves the camera as it was.
    EXPECT_FALSE(War().m_isCameraMoving);
}

// The first callback adds 1 and the second adds 3 * 4 = 12, so 13 means that both ran once. It
// also shows that the values behind the Lua function are passed on to it, and that starting a
// second move doesn't drop the first one's callback.
TEST_F(BattleBindingsTest, ACameraMoveTakesALuaFunctionAndItsArguments)
{
    War().Initialize();
    Run("Done = 0 WarControl.Instance:SetCameraMoveToCS(Vector3.New(100, 0, 0), 0.1, function() Done = Done + 1 end) "
        "WarControl.Instance:SetCameraMoveToLua(Vector3.New(0, 0, 50), function(a, b) Done = Done + a * b end, 3, 4)");
    // The callbacks fire as the moves end, so frames have to pass before Done is read.
    app.RunFrames(30);
    EXPECT_EQ(Lua().Globals().Get("Done").AsNumber(), 13);
    War().UnInitialize();
}

} // namespace
