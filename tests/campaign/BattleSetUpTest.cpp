/*
 * Checks what happens between an army reaching its target on the world map and the battle
 * starting. An attack pauses the map, fills the shared WarControl inputs and then calls the Lua
 * battle dialogue, unless a paid skip settles the fight first. The dialogue is replaced by a
 * script that writes its arguments to Calls, so the tests can compare what was handed over and in
 * which order. Start must run before an army is made, because it loads the scenario the armies and
 * cities come from.
 */
#include "campaign/WorldMapFixture.h"

#include "battle/WarControl.h"
#include "data/GeneralInfo.h"

#include <filesystem>

namespace {

using WarType = WarControl::WarTypeEnum;

// The demo's first era with 公孙瓒 as the player; the battle dialogue's script records each meeting it is handed.
class BattleSetUpTest : public WorldMapTest
{
protected:
    BattleSetUpTest()
    {
        // The recorded text names the city and the army's Major, or both Majors with the attacker
        // first, which lets a test tell who met whom from MapCalls alone.
        Write("gamelua/ZBattleDialogue.lua", R"(
function WorldMapState.SetWarDialogueCityToArmy(city, army)
    import("ArmyInfo")
    Calls[#Calls + 1] = "CityToArmy:" .. city .. "," .. army.Major
end
function WorldMapState.SetWarDialogueArmyToArmy(army1, army2)
    import("ArmyInfo")
    Calls[#Calls + 1] = "ArmyToArmy:" .. army1.Major .. "," .. army2.Major
end
)");
        UseMessageBoxes();
    }

    void Start()
    {
        // The calls are cleared last, so whatever entering the map recorded does not show up in a
        // test's expectations.
        StartScenario(2560);
        GamePublic::Instance().SetCurrentKing("公孙瓒");
        GamePublic::Instance().SetDifficulty(0);
        EnterMap();
        ClearCalls();
    }

    // An army of the king standing at the city, off its roads' ends so that it meets nothing by itself.
    std::shared_ptr<ArmyControl> Army(const std::string& king, const std::string& city,
                                      std::vector<std::string> generals, int money = 100)
    {
        // The first general commands. His name is copied out before the call below moves the
        // vector, since the order in which arguments are evaluated is not fixed. The list must not
        // be empty, as front() needs an element.
        const std::string commander = generals.front();
        auto army = ArmyControl::Create(king, city, commander, commander, money, Store().GetCityInfo(city)->Pos,
                                        std::move(generals), {});
        return army;
    }
};

TEST_F(BattleSetUpTest, EachMeetingWithThePlayerFillsTheBattleInputsWithThePlayerOnTheRight)
{
    Start();
    auto mine = Army("公孙瓒", "北平", {"赵云"});
    auto theirs = Army("袁绍", "南皮", {"颜良"});
    struct Case
    {
        const char* name;
        std::function<void()> meet;
        WarType type;
        std::shared_ptr<ArmyInfo> left;
        std::shared_ptr<ArmyInfo> right;
        std::string leftCity;
        std::string rightCity;
        std::string call;
    };
    // The armies swap roles as attacker between cases, but the player's army or city stays on the
    // right. Only the recorded call keeps the attacker first, as the last two cases show: same
    // sides, reversed names.
    const Case cases[] = {
        {"a computer army at the player's city", [&] { theirs->Attack("北平", false); }, WarType::CityBeAttacked,
         theirs->ArmyInfo(), nullptr, "", "北平", "CityToArmy:北平,颜良"},
        {"the player's army at a computer city", [&] { mine->Attack("南皮", false); }, WarType::AttackCity, nullptr,
         mine->ArmyInfo(), "南皮", "", "CityToArmy:南皮,赵云"},
        {"the player's army meets an army", [&] { mine->Attack(theirs->ArmyInfo(), false); }, WarType::ArmyEncounters,
         theirs->ArmyInfo(), mine->ArmyInfo(), "", "", "ArmyToArmy:赵云,颜良"},
        {"an army meets the player's army", [&] { theirs->Attack(mine->ArmyInfo(), false); }, WarType::ArmyEncounters,
         theirs->ArmyInfo(), mine->ArmyInfo(), "", "", "ArmyToArmy:颜良,赵云"},
    };
    for (const Case& c : cases) {
        // The case before left the map paused, so it is released here; otherwise the pause check
        // below would prove nothing.
        Map().SetIsPauseProperty(false);
        WarControl& war = WarControl::Instance();
        // Stale values are planted on purpose. The checks below then show that a meeting resets
        // the result and the right general's name and draws a terrain from 0 to 11, instead of
        // keeping what an earlier battle left.
        war.WarResult = WarControl::WarResultEnum::Win;
        war.m_generalNameRight = "someone";
        war.Terrain = -1;
        ClearCalls();
        c.meet();
        EXPECT_TRUE(Map().IsPause()) << c.name;
        EXPECT_EQ(MapCalls(), "MoveOut," + c.call) << c.name;
        EXPECT_EQ(war.WarType, c.type) << c.name;
        EXPECT_EQ(war.LeftArmy, c.left) << c.name;
        EXPECT_EQ(war.RightArmy, c.right) << c.name;
        EXPECT_EQ(war.LeftCity, c.leftCity) << c.name;
        EXPECT_EQ(war.RightCity, c.rightCity) << c.name;
        EXPECT_EQ(war.WarResult, WarControl::WarResultEnum::None) << c.name;
        EXPECT_EQ(war.m_generalNameRight, "") << c.name;
        EXPECT_GE(war.Terrain, 0) << c.name;
        EXPECT_LT(war.Terrain, 12) << c.name;
    }
    EXPECT_TRUE(Store().GetGeneralInfo("公孙瓒")->IsActive) << "the defenders of 北平 are called up";
}

TEST_F(BattleSetUpTest, APaidSkipSettlesTheMeetingAndTheMapRunsOnWhileCancelOrTooLittleMoneyLeadsToTheBattle)
{
    Start();
    GamePublic::Instance().IsBattleSkip = true;
    struct Case
    {
        int money;
        bool ok;
        bool settled;
    };
    // A skip costs 50. With 100 and OK the army keeps 50 and no battle is shown; with 10 and OK it
    // cannot pay, keeps its 10 and fights; with 100 and cancel nothing is taken and the battle
    // follows.
    const Case cases[] = {{100, true, true}, {10, true, false}, {100, false, false}};
    for (const Case& c : cases) {
        Map().SetIsPauseProperty(false);
        auto mine = Army("公孙瓒", "北平", {"赵云"}, c.money);
        mine->ArmyInfo()->CityTo = "南皮";
        ClearCalls();
        mine->Attack("南皮", false);
        EXPECT_TRUE(Map().IsPause());
        EXPECT_EQ(Answer(c.ok), "我军赵云部队攻击南皮城! 是否花费50金币直接跳过战斗?");
        const auto state = mine->ArmyInfo()->State;
        if (c.settled) {
            EXPECT_FALSE(Map().IsPause()) << c.money;
            EXPECT_EQ(mine->ArmyInfo()->Money, c.money - 50);
            EXPECT_EQ(MapCalls().find("CityToArmy"), std::string::npos) << MapCalls();
            // The settled fight may go either way for the army, so both end states are accepted.
            EXPECT_TRUE(state == ArmyControlEnums::State::Destroy || state == ArmyControlEnums::State::Escape);
        } else {
            EXPECT_TRUE(Map().IsPause()) << c.money;
            EXPECT_EQ(mine->ArmyInfo()->Money, c.money);
            EXPECT_NE(MapCalls().find("CityToArmy:南皮,赵云"), std::string::npos) << MapCalls();
        }
    }
}

TEST_F(BattleSetUpTest, InsideADungeonACityBattleSkipsThePromptWhileABattleOfTwoArmiesStillShowsIt)
{
    Start();
    GamePublic::Instance().IsBattleSkip = true;
    // A FuBenID other than 0 stands for being inside a dungeon; here the city battle goes straight
    // to the dialogue even though skipping is switched on.
    GamePublic::Instance().FuBenID = 1;
    auto mine = Army("公孙瓒", "北平", {"赵云"});
    auto theirs = Army("袁绍", "南皮", {"颜良"});
    mine->Attack("南皮", false);
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(MapCalls(), "MoveOut,CityToArmy:南皮,赵云");
    Map().SetIsPauseProperty(false);
    ClearCalls();
    mine->Attack(theirs->ArmyInfo(), false);
    EXPECT_EQ(Answer(false), "我军赵云部队遭遇颜良军, 发生战斗! 是否花费50金币直接跳过战斗?");
    EXPECT_EQ(MapCalls(), "MoveOut,ArmyToArmy:赵云,颜良");
    // GamePublic is a shared instance, so the dungeon id is put back.
    GamePublic::Instance().FuBenID = 0;
}

} // namespace
