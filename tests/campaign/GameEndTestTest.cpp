/*
 * Checks how the end of a campaign is judged: "GameOver" when the player's king has no active
 * record, "End" when no rival king counts any more, and an empty string while the game goes on.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/GameEndTest.h"

#include <string>
#include <vector>

namespace {

using GameEndTestTest = CampaignRulesTest;

TEST_F(GameEndTestTest, ThePlayersFallIsGameOverAndTheLastKingStandingIsTheEnd)
{
    AddKing("刘备");
    AddKing("曹操");
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        EXPECT_EQ(GameEndTest::Check("刘备", difficulty), "");
        EXPECT_EQ(GameEndTest::Check("孙权", difficulty), "GameOver") << "no record";
    }
    King("曹操").Active = false;
    EXPECT_EQ(GameEndTest::Check("刘备", 0), "End");
    EXPECT_EQ(GameEndTest::Check("曹操", 0), "GameOver") << "an inactive record";
}

TEST_F(GameEndTestTest, AtDifficultyTwoTheGodKingsBecomeOrdinaryKingsOnce)
{
    AddKing("刘备");
    AddKing("神");
    RecordsWorld::ListGod = std::vector<std::string>{"神"};
    EXPECT_EQ(GameEndTest::Check("刘备", 0), "End") << "difficulty 0 ignores the gods";
    // This check empties ListGod as a side effect, so 神 is a rival from here on, even for later
    // calls, and the end comes only once his record is inactive.
    EXPECT_EQ(GameEndTest::Check("刘备", 2), "");
    EXPECT_TRUE(RecordsWorld::ListGod.Get().empty());
    EXPECT_EQ(GameEndTest::Check("刘备", 2), "") << "the god king now counts";
    King("神").Active = false;
    EXPECT_EQ(GameEndTest::Check("刘备", 2), "End");
}

} // namespace
