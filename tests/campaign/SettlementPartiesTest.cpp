/*
 * Checks the gate before a settlement: both sides must still be in the game, otherwise the lookup
 * yields null or false and logs who is missing. The two armies start out valid, and the later
 * steps take away one condition at a time.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/SettlementParties.h"

namespace {

using SettlementPartiesTest = CampaignRulesTest;

TEST_F(SettlementPartiesTest, AVanishedArmyOrCityIsLoggedAndNotSettled)
{
    AddKing("刘备");
    OwnCity("A", "刘备");
    auto army = AddArmy("刘备", {});
    army->Major = "关羽";
    auto enemy = AddArmy("刘备", {});
    enemy->Major = "张辽";
    EXPECT_EQ(SettlementParties::City(*army, "A"), Store().Citys().Find("A"));
    EXPECT_TRUE(SettlementParties::Armies(*army, *enemy));

    EXPECT_EQ(SettlementParties::City(*army, "无城"), nullptr);
    EXPECT_TRUE(log.Contains("WarResult: city 无城 is no longer in the game; nothing is settled"));

    // The record has not been taken out of the store here; the Destroy state alone makes the army
    // count as gone.
    enemy->State = ArmyControlEnums::State::Destroy;
    EXPECT_FALSE(SettlementParties::Armies(*army, *enemy));
    EXPECT_TRUE(log.Contains("WarResult: army 张辽 is no longer in the game; nothing is settled"));

    // This army is a local record never added to the store, so it fails even though city A and the
    // other army are valid.
    ArmyInfo stray;
    stray.Major = "曹仁";
    EXPECT_EQ(SettlementParties::City(stray, "A"), nullptr);
    EXPECT_FALSE(SettlementParties::Armies(stray, *army));
    EXPECT_TRUE(log.Contains("WarResult: army 曹仁 is no longer in the game; nothing is settled"));
}

} // namespace
