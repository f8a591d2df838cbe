/*
 * Runs whole settlements through ArmyControl::WarResult on a started scenario and checks what
 * becomes of cities, armies and kings. Most tests work off the map, where plain records are enough
 * and changes take effect at once. News for the player, such as a fallen king or the end of the
 * game, then waits until EnterMap hands it to the scripts. The last test plays on the map itself,
 * with a real army object. Each test starts the scenario and sets the player's king before it
 * creates armies, since the records come from that scenario.
 */
#include "campaign/WorldMapFixture.h"

#include "data/GeneralInfo.h"
#include "data/KingInfo.h"

#include <algorithm>

namespace {

using State = ArmyControlEnums::State;

// The demo's first era; the end of the game is recorded by the script.
class SettlementTest : public WorldMapTest
{
protected:
    SettlementTest()
    {
        // The script replaces ChangeGameState with a recorder, so the end of a game leaves a line
        // in Calls that the tests can search for instead of changing the state. It is written in
        // the constructor to be in place before a test starts its scenario.
        Write("gamelua/ZEndHook.lua", R"(
function WorldMapState.ChangeGameState(state)
    Calls[#Calls + 1] = "ChangeGameState:" .. state
end
)");
    }

    // A record of the king's army standing at the city, in the store but without a map object: the settlement
    // after a battle of the player works on such records.
    std::shared_ptr<ArmyInfo> Record(const std::string& king, const std::string& city,
                                     std::vector<std::string> generals)
    {
        auto army = std::make_shared<ArmyInfo>();
        army->King = king;
        army->CityFrom = city;
        army->Position = Store().GetCityInfo(city)->Pos;
        army->NextPosition = army->Position;
        army->Generals = std::move(generals);
        for (const std::string& name : army->Generals) {
            // A marching general must not also count as garrison, so each one leaves his city
            // before the army enters the store.
            Store().GetGeneralInfo(name)->SetCity({});
        }
        // The leaders are picked from the army's generals, so the list has to be filled by now.
        army->FindMajorWise();
        Store().AddArmy(army);
        return army;
    }
    bool Listed(const std::shared_ptr<ArmyInfo>& army)
    {
        // Compares pointers, so another army with the same king and generals would not count as
        // this one.
        return std::find(Store().Armys().begin(), Store().Armys().end(), army) != Store().Armys().end();
    }
};

TEST_F(SettlementTest, APlayersConquestAfterHisBattleChangesTheRecordsAloneAndTheGarrisonFleesAsRecords)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    // Guards the premise of the test: on the map the same call would work with map objects too.
    ASSERT_NE(CurrentStateName(), "WorldMapState");
    // A copy, because the conquest replaces the city's own list and the old size is needed at the
    // end.
    const std::vector<std::string> garrison = Store().GetCityInfo("南皮")->Generals;
    ASSERT_FALSE(garrison.empty());
    auto army = Record("公孙瓒", "北平", {"赵云"});
    army->CityTo = "南皮";
    army->Money = 40;
    const int money = Store().GetCityInfo("南皮")->Money();

    ArmyControl::WarResult(army, "南皮", true);

    auto city = Store().GetCityInfo("南皮");
    EXPECT_EQ(city->King(), "公孙瓒");
    EXPECT_EQ(city->Generals, std::vector<std::string>{"赵云"});
    EXPECT_EQ(city->Major, "赵云");
    EXPECT_EQ(city->Money(), money + 40);
    EXPECT_FALSE(Listed(army)) << "off the map the army's record leaves the list at once";
    size_t fled = 0;
    for (const auto& other : Store().Armys()) {
        // The conquering army set out from 北平, so this filter leaves just the armies that fled
        // from 南皮.
        if (other->CityFrom != "南皮") {
            continue;
        }
        EXPECT_EQ(other->King, "袁绍");
        EXPECT_EQ(other->State, State::Escape);
        EXPECT_LE(other->Generals.size(), 5u);
        EXPECT_FALSE(other->CityTo.empty());
        // An assertion that stops the test, since front() on an empty route would be undefined.
        // Two points are the least that make a way out of the city.
        ASSERT_GE(other->Route.size(), 2u);
        EXPECT_EQ(other->Route.front(), city->Pos);
        fled += other->Generals.size();
    }
    // The garrison is split into armies of at most five, and the sum shows that no general was
    // lost or put into two of them.
    EXPECT_EQ(fled, garrison.size());
    EXPECT_EQ(MapCalls().find("ChangeGameState"), std::string::npos);
}

TEST_F(SettlementTest, ThePlayersKingCapturedInHisBattleEndsTheGameWhenTheMapIsNextEntered)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("刘备");
    auto attacker = Record("袁绍", "南皮", {"颜良"});
    attacker->CityTo = "平原";
    // The battle was lost and 刘备 taken in it.
    Store().GetGeneralInfo("刘备")->SetPrisoner("袁绍");

    // The captured king falls as part of this settlement, so his record is already gone when the
    // call returns, while the end of the game is still pending.
    ArmyControl::WarResult(attacker, "平原", true);
    EXPECT_EQ(Store().GetKingInfo("刘备"), nullptr) << "the player's faction has fallen";
    EXPECT_EQ(Store().GetCityInfo("平原")->King(), "袁绍");
    EXPECT_EQ(MapCalls().find("ChangeGameState"), std::string::npos) << "no end is handed on off the map";

    EnterMap();
    EXPECT_NE(MapCalls().find("ChangeGameState:GameOver"), std::string::npos) << MapCalls();
}

TEST_F(SettlementTest, AComputerKingsFallOffTheMapIsAnnouncedOnTheNextEntryAndTheSuccessorTakesHisArmies)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    // This army takes no part in the battle. It is there to show that armies on the march pass to
    // the new king as well.
    auto marching = Record("袁绍", "邺", {"文丑"});
    marching->CityTo = "平原";
    auto mine = Record("公孙瓒", "北平", {"赵云"});
    Store().GetGeneralInfo("袁绍")->SetPrisoner("公孙瓒");

    ArmyControl::WarResult(mine, "南皮", true);
    ASSERT_EQ(Store().GetKingInfo("袁绍"), nullptr);
    // The successor's name is not fixed by the test, so it is read from the army he inherited and
    // used in the checks below.
    const std::string successor = marching->King;
    EXPECT_NE(successor, "袁绍");
    ASSERT_NE(Store().GetKingInfo(successor), nullptr);
    EXPECT_EQ(Map().m_awardString, "袁绍 势力覆灭，新君主 " + successor + "登基");

    EnterMap();
    EXPECT_NE(MapCalls().find("Award:袁绍 势力覆灭，新君主 " + successor + "登基"), std::string::npos) << MapCalls();
    // Only the announcement may appear: the fall of a computer king does not end the player's
    // game.
    EXPECT_EQ(MapCalls().find("ChangeGameState"), std::string::npos) << MapCalls();
}

TEST_F(SettlementTest, ABeatenArmyThatSetOutFromNoCityRetreatsFromTheCityNearestToIt)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    auto winner = Record("公孙瓒", "北平", {"赵云"});
    auto loser = Record("袁绍", "南皮", {"颜良", "文丑"});
    // Without a home or a target the army has just its position, that of 南皮, from which a retreat
    // can be worked out.
    loser->CityFrom.clear();
    loser->CityTo.clear();

    ArmyControl::WarResult(winner, loser);

    EXPECT_EQ(winner->State, State::Victory);
    EXPECT_EQ(loser->State, State::Escape);
    EXPECT_FALSE(loser->CityTo.empty());
    EXPECT_GE(loser->Route.size(), 2u);
    EXPECT_TRUE(Listed(loser));
}

TEST_F(SettlementTest, ASettlementOfAnArmyThatLeftTheStoreLogsAndChangesNothing)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("公孙瓒");
    auto gone = Record("公孙瓒", "北平", {"赵云"});
    auto other = Record("袁绍", "南皮", {"颜良"});
    // The local pointer keeps the record alive, so the calls below receive a valid army that the
    // store no longer lists.
    Store().Armys().erase(std::find(Store().Armys().begin(), Store().Armys().end(), gone));
    // Drops the messages from the set-up, so that the check at the end can only be met by the two
    // settlements.
    log.Clear();

    ArmyControl::WarResult(gone, "南皮", true);
    ArmyControl::WarResult(gone, other);
    EXPECT_EQ(Store().GetCityInfo("南皮")->King(), "袁绍");
    EXPECT_EQ(other->State, State::Standby);
    EXPECT_FALSE(log.Texts().empty());
}

TEST_F(SettlementTest, OnTheMapAComputerArmyTakesAKinglessCityAtOnceAndItsFlagIsDrawn)
{
    StartScenario(2560);
    GamePublic::Instance().SetCurrentKing("刘备");
    EnterMap();
    ASSERT_TRUE(Store().GetCityInfo("辽东")->King().empty());
    auto army =
        ArmyControl::Create("公孙瓒", "北平", "赵云", "赵云", 30, Store().GetCityInfo("北平")->Pos, {"赵云"}, {});
    // Holding the record keeps it readable after the army has gone into the city.
    std::shared_ptr<ArmyInfo> record = army->ArmyInfo();
    army->Attack("辽东", false);
    EXPECT_EQ(Store().GetCityInfo("辽东")->King(), "公孙瓒");
    EXPECT_EQ(record->State, State::Destroy);
    engine::GameObject* city = Map().CityObject("辽东");
    ASSERT_NE(city, nullptr);
    EXPECT_NE(city->GetTransform()->Find("Flag"), nullptr);
    // On the map the army is first marked as destroyed and leaves the list only in a later frame,
    // unlike the record off the map.
    RunFrames(2);
    EXPECT_FALSE(Listed(record));
}

} // namespace
