/*
 * Checks what WarOverResult does when a whole battle ends: which army or city is handed the
 * result, that the generals become active again, and that a fade leads to the map. The hand-back
 * functions are replaced by recorders that append a line of text to calls. As that line includes
 * the current state's name, it also shows whether the settlement ran before or after the change of
 * state.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleHandBack.h"
#include "battle/WarSceneView.h"
#include "campaign/WorldMapControl.h"
#include "framework/FadePanel.h"
#include "framework/UIManager.h"

#include <vector>

namespace {

using WT = WarControl::WarTypeEnum;
using WR = WarControl::WarResultEnum;

// The battle's end over two armies and two cities, each named after its side; the settlement is recorded, with
// the name of the state current when it ran.
class WarOverResultTest : public BattleTest
{
protected:
    WarOverResultTest()
    {
        CopyContent("Prefabs/UI/FadePanel.prefab.xml");
        FadePanel::Reset();
        UIManager::Reset();
        WorldMapControl::Reset();
        for (const char* name : {"左一", "左二", "右一", "右二"}) {
            // The generals start inactive so that AllActive can tell whether the settlement has
            // made them active again.
            AddGeneral(name)->IsActive = false;
        }
        leftArmy->Major = "左军";
        leftArmy->Generals = {"左一", "左二"};
        rightArmy->Major = "右军";
        rightArmy->Generals = {"右一", "右二"};
        auto leftCity = std::make_shared<CityInfo>();
        leftCity->Generals = {"左一", "左二"};
        Store().Citys().Add("左城", leftCity);
        auto rightCity = std::make_shared<CityInfo>();
        rightCity->Generals = {"右一", "右二"};
        Store().Citys().Add("右城", rightCity);
        War().LeftArmy = leftArmy;
        War().RightArmy = rightArmy;
        War().LeftCity = "左城";
        War().RightCity = "右城";
        BattleHandBack::ArmyAgainstCity = [this](const std::shared_ptr<ArmyInfo>& army, const std::string& city,
                                                 bool isWin) {
            calls.push_back(army->Major + " against " + city + (isWin ? " won" : " lost") + " in " + StateName());
        };
        BattleHandBack::ArmyAgainstArmy = [this](const std::shared_ptr<ArmyInfo>& winner,
                                                 const std::shared_ptr<ArmyInfo>& loser) {
            calls.push_back(winner->Major + " beat " + loser->Major + " in " + StateName());
        };
    }
    ~WarOverResultTest() override
    {
        // The recorders capture this fixture, so they have to be dropped before it goes.
        BattleHandBack::Reset();
        FadePanel::Reset();
        UIManager::Reset();
        WorldMapControl::Reset();
    }

    std::string StateName()
    {
        return States().CurrentState() != nullptr ? States().CurrentState()->Name() : "none";
    }
    bool AllActive()
    {
        for (const char* name : {"左一", "左二", "右一", "右二"}) {
            if (!Store().Generals().Find(name)->IsActive) {
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<ArmyInfo> leftArmy = std::make_shared<ArmyInfo>();
    std::shared_ptr<ArmyInfo> rightArmy = std::make_shared<ArmyInfo>();
    std::vector<std::string> calls;
};

TEST_F(WarOverResultTest, TheSettlementFollowsTheKindOfBattleAndTheLastDuelsResult)
{
    struct Case
    {
        WT type;
        WR result;
        std::vector<std::string> calls;
    };
    // The result is read from the Right side: Win in an encounter means that the Right army beat
    // the Left. When a city is attacked by the Left army, Win therefore reaches the hand-back as a
    // lost attack, and Lose as a won one. None hands nothing over.
    const Case cases[] = {
        {WT::ArmyEncounters, WR::Win, {"右军 beat 左军 in none"}},
        {WT::ArmyEncounters, WR::Lose, {"左军 beat 右军 in none"}},
        {WT::ArmyEncounters, WR::None, {}},
        {WT::AttackCity, WR::Win, {"右军 against 左城 won in none"}},
        {WT::AttackCity, WR::Lose, {"右军 against 左城 lost in none"}},
        {WT::AttackCity, WR::None, {}},
        {WT::CityBeAttacked, WR::Win, {"左军 against 右城 lost in none"}},
        {WT::CityBeAttacked, WR::Lose, {"左军 against 右城 won in none"}},
        {WT::CityBeAttacked, WR::None, {}},
    };
    for (const Case& c : cases) {
        // The trace number holds the type in its tens and the result in its units.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.result));
        calls.clear();
        for (const char* name : {"左一", "左二", "右一", "右二"}) {
            // The previous round has made them active, so they are set back or the check below
            // would prove nothing.
            Store().Generals().Find(name)->IsActive = false;
        }
        War().WarType = c.type;
        War().WarResult = c.result;
        War().WarOverResult();
        EXPECT_EQ(calls, c.calls);
        // This holds for the None results too: the generals are released even when no result is
        // handed over.
        EXPECT_TRUE(AllActive());
        // WarOverResult has started a fade, which must not run on into the next case.
        FadePanel::Reset();
    }
}

TEST_F(WarOverResultTest, ABattleWithoutInputsHandsNothingOverAndStillFadesToTheMap)
{
    // With no type of battle there is no settlement, so the generals stay inactive, yet the fade
    // must still take the player out.
    War().WarType = WT::None;
    War().WarResult = WR::Win;
    War().WarOverResult();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AllActive());
    EXPECT_TRUE(FadePanel::Instance().IsFading());
    app.Advance(1.1);
    EXPECT_EQ(StateName(), "WorldMapState");
}

TEST_F(WarOverResultTest, TheFieldIsTornDownAfterTheSettlementWhenTheFadeEndsInRealTime)
{
    CopyContent("Prefabs/WarScene/WarScene.prefab.xml");
    Run(kSceneScripts);
    War().WarType = WT::ArmyEncounters;
    War().SetGeneralName("左一", "右一", 0, 1, "");
    States().ChangeState("WarState");
    ASSERT_TRUE(War().m_warScene);
    // The Left side is the loser here, which is why the Right army is the recorded winner.
    War().OnWarResult(static_cast<int>(WarControl::Side::Left), false);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    War().WarOverResult();
    EXPECT_EQ(calls, std::vector<std::string>{"右军 beat 左军 in WarState"});
    // The time scale is still 0, so a fade on game time would never end. At 0.9 seconds the scene
    // must still stand, and at 1.1 in total it must be gone.
    app.Advance(0.9);
    EXPECT_EQ(StateName(), "WarState");
    EXPECT_TRUE(War().m_warScene);
    app.Advance(0.2);
    EXPECT_EQ(StateName(), "WorldMapState");
    EXPECT_FALSE(War().m_warScene);
}

} // namespace
