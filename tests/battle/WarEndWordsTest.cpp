/*
 * Plays one duel between a side of two generals and a side of one, then lets the shipped Lua
 * scripts decide what comes next. A Lua counter shows that the selection state was entered again,
 * and a C++ counter shows that the battle was handed back.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleHandBack.h"
#include "battle/WarSceneView.h"
#include "events/HistoricalEventsManager.h"
#include "framework/FadePanel.h"

#include <fstream>
#include <iterator>

namespace {

// The shipped end words of a duel choose what follows them, and the choice still holds after the battle has
// dropped every timer.
class WarEndWordsTest : public BattleTest
{
protected:
    WarEndWordsTest()
    {
        for (const char* module : {"gamelua/WarState.lua", "gamelua/BattleSelectState.lua"}) {
            std::ifstream script(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / module);
            Run(std::string(std::istreambuf_iterator<char>(script), {}));
        }
        CopyContent("Prefabs/UI/FadePanel.prefab.xml");
        FadePanel::Reset();
        CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
        Run(kSceneScripts);
        // This has to run after the shipped BattleSelectState.lua, which would otherwise put its
        // own OnEnter back over the counting one.
        Run("Selected = 0 function BattleSelectState.OnEnter() Selected = Selected + 1 end");
        for (const char* name : {"左一", "左二", "右一"}) {
            AddGeneral(name);
        }
        ArmiesMeet({"左一", "左二"}, {"右一"});
        BattleHandBack::ArmyAgainstArmy = [this](const std::shared_ptr<ArmyInfo>&, const std::shared_ptr<ArmyInfo>&) {
            ++handedBack;
        };
        HistoricalEventsManager::Reset();
    }
    ~WarEndWordsTest() override
    {
        // The hand-back function captures this fixture, so it must not outlive it.
        BattleHandBack::Reset();
        HistoricalEventsManager::Reset();
        FadePanel::Reset();
    }

    // Enters the battle with the first general of each side, reports the loser and calls the
    // script's Continue to move past the end words.
    void FightTo(int loser)
    {
        War().SetGeneralName("左一", "右一", 0, 1, "");
        States().ChangeState("WarState");
        War().OnWarResult(loser, false);
        Run("WarState.Continue()");
    }

    int handedBack = 0;
};

TEST_F(WarEndWordsTest, TheNextDuelFollowsWhileEachSideHasAnActiveGeneral)
{
    // The Left side loses its first general but still has its second, so another duel is chosen.
    FightTo(static_cast<int>(WarControl::Side::Left));
    EXPECT_EQ(Lua().Globals().Get("Selected").AsInt(), 1);
    EXPECT_EQ(States().CurrentState()->Name(), "BattleSelectState");
    EXPECT_EQ(handedBack, 0);
}

TEST_F(WarEndWordsTest, TheBattleIsHandedBackOnceASideHasNoActiveGeneral)
{
    // The Right side had one general, so his defeat ends the battle.
    FightTo(static_cast<int>(WarControl::Side::Right));
    EXPECT_EQ(Lua().Globals().Get("Selected").AsInt(), 0);
    EXPECT_EQ(handedBack, 1);
}

} // namespace
