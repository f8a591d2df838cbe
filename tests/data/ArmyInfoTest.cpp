/*
 * Checks the army record against a small store of kings and generals: how its commander and
 * strategist are settled, how soldiers are summed and how the store keeps armies. Settling the
 * posts also reorders the army's list, since the commander has to stand first.
 */
#include "data/RecordsFixture.h"

#include <string>
#include <vector>

namespace {

using ArmyInfoTest = RecordsTest;
using Strings = std::vector<std::string>;

TEST_F(ArmyInfoTest, TheEnumerationsHaveTheirNumbers)
{
    using S = ArmyControlEnums::State;
    using D = ArmyControlEnums::Direction;
    // Scripts see these values as plain numbers: an army on the march reads as 1 and one that has
    // entered its goal city as 4. Renumbering would break such comparisons.
    EXPECT_EQ(static_cast<int>(S::Standby), 0);
    EXPECT_EQ(static_cast<int>(S::Running), 1);
    EXPECT_EQ(static_cast<int>(S::Victory), 2);
    EXPECT_EQ(static_cast<int>(S::Escape), 3);
    EXPECT_EQ(static_cast<int>(S::Destroy), 4);
    EXPECT_EQ(static_cast<int>(D::LeftUp), 0);
    EXPECT_EQ(static_cast<int>(D::LeftMid), 1);
    EXPECT_EQ(static_cast<int>(D::LeftDown), 2);
    EXPECT_EQ(static_cast<int>(D::RightDown), 3);
    EXPECT_EQ(static_cast<int>(D::RightMid), 4);
    EXPECT_EQ(static_cast<int>(D::RightUp), 5);
    ArmyInfo army;
    EXPECT_EQ(army.State, S::Standby);
    EXPECT_TRUE(army.ArmyCtrl == engine::Ref<ArmyControl>());
}

TEST_F(ArmyInfoTest, TheCommanderMovesToTheFrontAndTheOthersKeepTheirOrder)
{
    BuildStore();
    auto army = AddArmy("刘备", {"关羽", "张飞", "刘备"});
    army->Major = "刘备";
    army->Wise = "关羽";
    army->FindMajorWise();
    // Only the commander moves; the other two keep their relative order. The strategist is still
    // in the army and so keeps his post.
    EXPECT_EQ(army->Generals, Strings({"刘备", "关羽", "张飞"}));
    EXPECT_EQ(army->Wise, "关羽");
}

TEST_F(ArmyInfoTest, ALostCommanderAndStrategistAreRepicked)
{
    BuildStore();
    auto army = AddArmy("刘备", {"张飞", "关羽"});
    // This general is not in the army, so both posts count as vacant. One man may fill both, and
    // the new commander is moved to the front.
    army->Major = "赵云";
    army->Wise = "赵云";
    army->FindMajorWise();
    EXPECT_EQ(army->Major, "关羽");
    EXPECT_EQ(army->Generals, Strings({"关羽", "张飞"}));
    EXPECT_EQ(army->Wise, "关羽");
}

TEST_F(ArmyInfoTest, AnArmyWithoutGeneralsKeepsItsCommander)
{
    ArmyInfo army;
    army.Major = "关羽";
    army.FindMajorWise();
    // With nobody to choose from, the old name stays instead of being blanked.
    EXPECT_EQ(army.Major, "关羽");
    EXPECT_TRUE(army.Generals.empty());
}

TEST_F(ArmyInfoTest, SoldierNumSumsTheArmysGenerals)
{
    BuildStore();
    auto army = AddArmy("刘备", {"关羽", "张飞", "无名"});
    // The third name adds nothing to the sum and does no harm.
    EXPECT_EQ(army->SoldierNum(), General("关羽").SoldierCur() + General("关羽").KnightCur() +
                                      General("张飞").SoldierCur() + General("张飞").KnightCur());
}

TEST_F(ArmyInfoTest, TheStoreAddsAnArmyOnceAndRemovingOnlyMarksIt)
{
    auto army = AddArmy("刘备", {"关羽"});
    Store().AddArmy(army);
    EXPECT_EQ(Store().GetArmyList().size(), 1u);
    DataManager::RemoveArmy(*army);
    EXPECT_EQ(army->State, ArmyControlEnums::State::Destroy);
    // Removal leaves the entry in the list, so code that walks the list must check for the Destroy
    // state.
    EXPECT_EQ(Store().GetArmyList().size(), 1u);
}

} // namespace
