/*
 * Starts the whole program with a script that names the battle as the first scene, and checks that
 * two generals, the sub-states and the test script are all in place.
 */
#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "framework/StartUpFixture.h"

namespace {

using WarSceneStartUpTest = StartUpTest;

// The scripts' first scene is the battle itself, entered without a chosen pair (a developer's start).
TEST_F(WarSceneStartUpTest, EnteringTheBattleFirstDrawsARandomPairOfTheScenarioAndCallsTheTestScript)
{
    Write("gamelua/EnterScene.lua", "EnterScene = {} function EnterScene.EnterScene() return 'WarScene' end");
    Write("gamelua/TestWarSceneProbe.lua", "TestWarScene = {} Tested = 0 "
                                           "function TestWarScene.Test() Tested = Tested + 1 end");
    // The control is a shared instance, so a pair chosen by an earlier test could otherwise pass
    // for a drawn one.
    WarControl::Reset();
    StartUp();
    EXPECT_EQ(CurrentStateName(), "WarState");
    const WarControl& war = WarControl::Instance();
    DataManager& store = *GamePublic::Instance().DataManager();
    // A name found in the loaded store shows that the pair was drawn from the scenario's generals.
    EXPECT_NE(store.Generals().Find(war.m_generalNameLeft), nullptr) << war.m_generalNameLeft;
    EXPECT_NE(store.Generals().Find(war.m_generalNameRight), nullptr) << war.m_generalNameRight;
    EXPECT_EQ(Lua().Globals().Get("Tested").AsNumber(), 1);
    EXPECT_NE(war.m_statesManager, nullptr);
    WarControl::Reset();
}

} // namespace
