/*
 * Follows armies on the world map from creation to arrival, pause, a change of state or battle. An
 * `ArmyControl` moves the object on the map while its `ArmyInfo` record keeps position, facing and
 * state, and the record outlives the control. Each map test starts the scenario, enters the map,
 * creates an army, gives it a route and then switches it to running, in that order. Frames do the
 * rest, and the assertions read mainly from the record and the store.
 */
#include "campaign/WorldMapFixture.h"

#include "battle/WarControl.h"
#include "campaign/ArmyMovmentComponent.h"
#include "data/GeneralInfo.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <vector>

namespace {

using Dir = ArmyControlEnums::Direction;

TEST(ArmyFacingTest, EachStepFacesOneOfSixSectors)
{
    struct Case
    {
        engine::Vector3 step;
        Dir facing;
    };
    // Straight up belongs to the left side and straight down to the right, and no step at all
    // faces right. The middle sector still holds a slope of 0.5 but no longer 0.6, which brackets
    // a border at 30 degrees.
    const Case cases[] = {
        {{-1, 0, 0}, Dir::LeftMid},     {{1, 0, 0}, Dir::RightMid},   {{0, -1, 0}, Dir::RightDown},
        {{0, 1, 0}, Dir::LeftUp},       {{1, 1, 0}, Dir::RightUp},    {{-1, -1, 0}, Dir::LeftDown},
        {{0, 0, 0}, Dir::RightMid},     {{-1, 0.6f, 0}, Dir::LeftUp}, {{-1, 0.5f, 0}, Dir::LeftMid},
        {{1, -0.5f, 0}, Dir::RightMid},
    };
    for (const Case& c : cases) {
        // The start is away from the origin, so the result must depend on the difference of the
        // two points and not on the target alone.
        EXPECT_EQ(ArmyMovmentComponent::DirectionOf({5, 5, 0}, engine::Vector3{5, 5, 0} + c.step),
                  static_cast<int>(c.facing))
            << c.step.x << "," << c.step.y;
    }
}

class ArmyOnMapTest : public WorldMapTest
{
protected:
    // Needs at least one name: the first becomes commander and the last adviser, so a single
    // general is both. The army starts at the position of 北平.
    std::shared_ptr<ArmyControl> NewArmy(std::vector<std::string> generals, int money = 100)
    {
        // Copied before the list is moved into the call, after which its elements can no longer be
        // relied on.
        const std::string commander = generals.front(), wise = generals.back();
        return ArmyControl::Create("公孙瓒", "北平", commander, wise, money, Store().Citys().Find("北平")->Pos,
                                   std::move(generals), {});
    }
};

TEST_F(ArmyOnMapTest, AnArmyWalksItsRouteTurningAtEachBendAndEntersItsOwnGoal)
{
    StartScenario();
    EnterMap();
    auto goal = Store().Citys().Find("代郡");
    // Without two free places the goal could not take in both generals, and the checks on arrival
    // would fail for the wrong reason.
    ASSERT_GE(goal->GeneralMax - static_cast<int>(goal->Generals.size()), 2);
    const int goalMoney = goal->Money();
    auto army = NewArmy({"赵云", "田楷"});
    std::shared_ptr<ArmyInfo> record = army->ArmyInfo();
    ASSERT_NE(army->GetEntityObject()->GetTransform()->Find("Flag"), nullptr);
    EXPECT_EQ(record->ArmyCtrl.Get(), army.get());

    // North-west of the town to a bend below, west along the road, then up into the goal.
    record->CityTo = "代郡";
    // The route has to be set before the army starts running. Its legs go up by 140, left by 430
    // and down by 80, which gives the three facings expected below.
    army->SetRoute({{1880, 260, 0}, {1880, 400, 0}, {1450, 400, 0}, {1450, 320, 0}}, army->m_runSpeed);
    army->ChangeState("ArmyStateRunning");
    EXPECT_EQ(record->State, ArmyControlEnums::State::Running);

    std::vector<Dir> facings;
    std::vector<float> scales;
    // This reference turns false when the object is destroyed; that ends the loop and is checked
    // afterwards.
    engine::Ref<engine::GameObject> object = army->GetEntityObject();
    // The test gives up its own share, so the control has to be kept alive by the map while it
    // walks.
    army.reset();
    // The limit ends the test even if the army never arrives. Facing and scale are recorded only
    // when the facing changes, the first time before any frame has run.
    for (int frame = 0; frame < 4000 && object; ++frame) {
        if (facings.empty() || facings.back() != record->Direction) {
            facings.push_back(record->Direction);
            scales.push_back(object->GetTransform()->GetLocalScale().x);
        }
        app.RunFrame();
    }
    EXPECT_EQ(facings, (std::vector<Dir>{Dir::LeftUp, Dir::LeftMid, Dir::RightDown}));
    // There is no separate picture for the right side: facing right is drawn by mirroring, with an
    // x scale of -1.
    EXPECT_EQ(scales, (std::vector<float>{1, 1, -1}));
    EXPECT_FALSE(object) << "the emptied army's object is gone";
    EXPECT_EQ(record->State, ArmyControlEnums::State::Destroy);
    // The store has dropped the army, but `record` still shares ownership, which is why its state
    // and position can be read here.
    EXPECT_TRUE(std::find(Store().Armys().begin(), Store().Armys().end(), record) == Store().Armys().end());
    EXPECT_EQ(Store().GetGeneralInfo("赵云")->City(), "代郡");
    EXPECT_EQ(Store().GetGeneralInfo("田楷")->City(), "代郡");
    // 100 is the default money of `NewArmy`, delivered in full to the city.
    EXPECT_EQ(goal->Money(), goalMoney + 100);
    EXPECT_EQ(record->Position.x, 1450);
    EXPECT_EQ(record->Position.y, 320);
}

TEST_F(ArmyOnMapTest, AnArmyStandsStillWhileTheMapIsPausedAndWalksOnWhenResumed)
{
    StartScenario();
    EnterMap();
    auto army = NewArmy({"赵云"});
    army->ArmyInfo()->CityTo = "代郡";
    army->SetRoute({{1880, 260, 0}, {1880, 400, 0}}, army->m_runSpeed);
    army->ChangeState("ArmyStateRunning");
    RunFrames(10);
    // A copy, not a reference, because the record's position changes as the army walks.
    const engine::Vector3 before = army->ArmyInfo()->Position;
    Map().SetIsPauseProperty(true);
    RunFrames(30);
    // Exact equality is intended: during the pause not even a small step may be taken.
    EXPECT_EQ(army->ArmyInfo()->Position.y, before.y);
    Map().SetIsPauseProperty(false);
    RunFrames(30);
    EXPECT_GT(army->ArmyInfo()->Position.y, before.y);
}

TEST_F(ArmyOnMapTest, LeavingTheMapKeepsEachArmysPositionAndTheNextVisitWalksItOn)
{
    StartScenario();
    EnterMap();
    auto army = NewArmy({"赵云"});
    std::shared_ptr<ArmyInfo> record = army->ArmyInfo();
    record->CityTo = "代郡";
    army->SetRoute({{1880, 260, 0}, {1880, 400, 0}}, army->m_runSpeed);
    army->ChangeState("ArmyStateRunning");
    army.reset();
    RunFrames(60);
    // Leaving the map destroys the control, so `ArmyCtrl` becomes null, while the record stays
    // with its last position.
    States().ChangeState("InternalAffairsState");
    RunFrames(1);
    EXPECT_EQ(record->ArmyCtrl.Get(), nullptr);
    const float left = record->Position.y;
    EXPECT_GT(left, 260);
    EnterMap();
    // Entering again must create a new control for the stored record, placed where the army
    // stopped and not at its city, and still running without a new order.
    ASSERT_NE(record->ArmyCtrl.Get(), nullptr);
    EXPECT_EQ(record->ArmyCtrl->GetEntityObject()->GetTransform()->GetLocalPosition().y, left);
    RunFrames(30);
    EXPECT_GT(record->Position.y, left);
}

TEST_F(ArmyOnMapTest, AnArmyWithoutAWayToItsGoalStaysStandingWhereItIs)
{
    StartScenario();
    EnterMap();
    auto army = NewArmy({"赵云"});
    // No route leads to this city, so the order must leave neither a goal nor a changed state
    // behind.
    army->MoveToCity("蓬莱");
    EXPECT_EQ(army->ArmyInfo()->State, ArmyControlEnums::State::Standby);
    EXPECT_EQ(army->ArmyInfo()->CityTo, "");
    RunFrames(30);
    EXPECT_EQ(army->ArmyInfo()->State, ArmyControlEnums::State::Standby);
    EXPECT_EQ(army->ArmyInfo()->Position.y, 260);
}

TEST_F(ArmyOnMapTest, AContactWithThePlayersArmyPausesTheMapAndOpensTheBattleWithThePlayerOnTheRight)
{
    // Replaces the battle dialogue with a recorder of both commanders. It is written before the
    // scenario starts so that the scripts find it there.
    Write("gamelua/ZBattleDialogue.lua", R"(
function WorldMapState.SetWarDialogueArmyToArmy(army1, army2)
    import("ArmyInfo")
    Calls[#Calls + 1] = "ArmyToArmy:" .. army1.Major .. "," .. army2.Major
end
)");
    StartScenario();
    // Makes the first army the player's, which decides the sides in the battle below.
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    EnterMap();
    auto army = NewArmy({"赵云"});
    // Stands 40 units ahead on the first leg of the route, so contact happens well before the bend
    // at y = 400.
    auto other = ArmyControl::Create("袁绍", "南皮", "颜良", "颜良", 0, {1880, 300, 0}, {"颜良"}, {});
    army->ArmyInfo()->CityTo = "代郡";
    army->SetRoute({{1880, 260, 0}, {1880, 400, 0}}, army->m_runSpeed);
    army->ChangeState("ArmyStateRunning");
    // Drops the calls made while entering the map, leaving only those caused by the walk and the
    // contact.
    ClearCalls();
    RunFrames(300);
    EXPECT_TRUE(Map().IsPause());
    // The armies meet at a distance between 9 and 10.5: the walk advances in steps, so the exact
    // stopping point is not fixed.
    EXPECT_LT(army->ArmyInfo()->Position.y, 300 - 9);
    EXPECT_GT(army->ArmyInfo()->Position.y, 300 - 10.5f);
    EXPECT_EQ(MapCalls(), "MoveOut,ArmyToArmy:赵云,颜良");
    const WarControl& war = WarControl::Instance();
    EXPECT_EQ(war.WarType, WarControl::WarTypeEnum::ArmyEncounters);
    EXPECT_EQ(war.RightArmy, army->ArmyInfo());
    EXPECT_EQ(war.LeftArmy, other->ArmyInfo());
    EXPECT_EQ(war.WarResult, WarControl::WarResultEnum::None);
    // The contact marks the generals of both armies as active, not just the player's.
    EXPECT_TRUE(Store().GetGeneralInfo("赵云")->IsActive);
    EXPECT_TRUE(Store().GetGeneralInfo("颜良")->IsActive);
}

} // namespace
