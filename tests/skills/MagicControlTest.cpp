/*
 * Looks effect sprites up by sequence name and checks both outcomes: a filled row, or a null
 * pointer together with one log line. The fixture decides whether the tables were loaded
 * beforehand.
 */
#include "skills/MagicControl.h"
#include "data/LoadConfigsFixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(LoadedConfigsTest, AnEffectSpriteIsFoundByItsSequenceNameWithItsFolderAndFrameScript)
{
    std::shared_ptr<DataThingsMagic> burn = MagicControl::Instance().GetThingsMagicInfo("16011");
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->Directory, "Magic/Burn");
    EXPECT_EQ(burn->Wait, "#1,b0,b1,b2,b3,@%OM_REMOVE");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoadedConfigsTest, AnEffectSpriteTheTableLacksIsLoggedAndGivesNone)
{
    EXPECT_EQ(MagicControl::Instance().GetThingsMagicInfo("99999"), nullptr);
    EXPECT_EQ(log.Count("魔法模型不存在! key: 99999"), 1u);
}

// LoadConfigsTest, unlike LoadedConfigsTest, starts with no tables, so the lookup must survive
// their absence.
TEST_F(LoadConfigsTest, BeforeTheTablesAreLoadedEveryEffectSpriteIsMissing)
{
    EXPECT_EQ(MagicControl::Instance().GetThingsMagicInfo("16011"), nullptr);
    EXPECT_EQ(log.Count("魔法模型不存在! key: 16011"), 1u);
}

} // namespace
