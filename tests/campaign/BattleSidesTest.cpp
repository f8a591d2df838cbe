/*
 * Checks how a meeting is turned into left and right sides for a battle. BattleSides looks up the
 * owner of a city or the kings of two armies, compares them with the player's king, and puts the
 * player on the right whoever attacked. It also picks the strategist who advises the computer's
 * side.
 */
#include "campaign/BattleSides.h"
#include "campaign/CampaignRulesFixture.h"

#include <string>

namespace {

class BattleSidesTest : public CampaignRulesTest
{
protected:
    BattleSidesTest()
    {
        AddKing("刘备");
        AddKing("曹操");
        // Both cities and both armies have a different Wise, so the expected name shows which one
        // was used: the army's own 郭嘉 when it marches, the city's 荀彧 when it is attacked.
        OwnCity("A", "刘备").Wise = "诸葛亮";
        OwnCity("C", "曹操").Wise = "荀彧";
        players = AddArmy("刘备", {"关羽"});
        players->Wise = "庞统";
        computers = AddArmy("曹操", {"许褚"});
        computers->Wise = "郭嘉";
    }
    std::shared_ptr<ArmyInfo> players;
    std::shared_ptr<ArmyInfo> computers;
};

TEST_F(BattleSidesTest, EachMeetingPutsThePlayerOnTheRight)
{
    // The warType is 1 for two armies, 2 when the player attacks a city and 3 when the player's
    // city is attacked.
    struct Case
    {
        const char* meeting;
        BattleSides::Sides sides;
        int warType;
        std::shared_ptr<ArmyInfo> left, right;
        std::string leftCity, rightCity, wise;
    } cases[] = {
        {"computer army at the player's city", BattleSides::ForCity("A", computers, "刘备"), 3, computers, nullptr,
         "", "A", "郭嘉"},
        {"player's army at a computer city", BattleSides::ForCity("C", players, "刘备"), 2, nullptr, players, "C", "",
         "荀彧"},
        {"player's army at a kingless city", BattleSides::ForCity("K", players, "刘备"), 2, nullptr, players, "K", "",
         ""},
        {"player's army meets a computer army", BattleSides::ForArmies(players, computers, "刘备"), 1, computers,
         players, "", "", "郭嘉"},
        {"computer army meets the player's", BattleSides::ForArmies(computers, players, "刘备"), 1, computers, players,
         "", "", "郭嘉"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meeting);
        EXPECT_TRUE(c.sides.withPlayer);
        EXPECT_EQ(c.sides.warType, c.warType);
        EXPECT_EQ(c.sides.leftArmy, c.left);
        EXPECT_EQ(c.sides.rightArmy, c.right);
        EXPECT_EQ(c.sides.leftCity, c.leftCity);
        EXPECT_EQ(c.sides.rightCity, c.rightCity);
        EXPECT_EQ(c.sides.computerWise, c.wise);
    }
}

TEST_F(BattleSidesTest, AMeetingWithoutThePlayerHasNoSides)
{
    auto other = AddArmy("曹操", {"张辽"});
    // In turn: a computer army at its own king's city, two computer armies, a missing second army,
    // and no player king at all.
    EXPECT_FALSE(BattleSides::ForCity("C", computers, "刘备").withPlayer);
    EXPECT_FALSE(BattleSides::ForArmies(computers, other, "刘备").withPlayer);
    EXPECT_FALSE(BattleSides::ForArmies(players, nullptr, "刘备").withPlayer);
    EXPECT_FALSE(BattleSides::ForCity("A", computers, "").withPlayer);
}

} // namespace
