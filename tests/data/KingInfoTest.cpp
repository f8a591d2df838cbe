/*
 * Exercises the diplomacy, item store and totals of a king against a small world built from sheet
 * rows. Rows are added to the fixture's text before BuildStore turns it into linked kings, cities
 * and generals, which the tests then look up by name. Diplomacy calls made on one king can also
 * change the records of others, so several tests check each side. The item store needs no world
 * and is tested on a bare KingInfo.
 */
#include "data/RecordsFixture.h"

#include <string>
#include <vector>

namespace {

using KingInfoTest = RecordsTest;
using Strings = std::vector<std::string>;

TEST_F(KingInfoTest, TheSheetBuildsTheKingAndTheBanditTakesTheGlobalFlag)
{
    // The FLAGNUM of 1 in this row is overridden: the bandit ends up with 9.
    kingRows += R"(<R NAME="黄巾" FLAGNUM="1" SELECT="0" Type="0"/>)";
    BuildStore();
    const KingInfo& liu = King("刘备");
    EXPECT_TRUE(liu.Active);
    EXPECT_EQ(liu.FlagNum, 3);
    EXPECT_EQ(liu.Select, 1);
    EXPECT_EQ(liu.Type, 2);
    EXPECT_EQ(liu.Index, 0);
    EXPECT_EQ(King("孙权").Index, 2);
    EXPECT_EQ(King(kThief).FlagNum, 9);
    EXPECT_EQ(King(kThief).Index, 3);
    EXPECT_EQ(liu.Citys, Strings({"成都"}));
    EXPECT_EQ(liu.Generals, Strings({"刘备", "关羽", "张飞"}));
}

TEST_F(KingInfoTest, ClosenessOnWarFollowsItsSteps)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    liu.OnWarCloseness("曹操");
    EXPECT_EQ(liu.GetCloseness("曹操"), -100);
    // A positive closeness is not merely lowered, which by a step of 100 would give -50, but falls
    // straight to -100. From -950 the result stops at the floor of -999.
    liu.Closeness["孙权"] = 50;
    liu.OnWarCloseness("孙权");
    EXPECT_EQ(liu.GetCloseness("孙权"), -100);
    liu.Closeness["孙权"] = -950;
    liu.OnWarCloseness("孙权");
    EXPECT_EQ(liu.GetCloseness("孙权"), -999);
}

TEST_F(KingInfoTest, AFirstAddedClosenessIsStoredAsGivenAndLaterSumsAreClamped)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    liu.AddCloseness("曹操", 5000);
    EXPECT_EQ(liu.GetCloseness("曹操"), 5000);
    liu.AddCloseness("曹操", 1);
    EXPECT_EQ(liu.GetCloseness("曹操"), 999);
    liu.AddCloseness("孙权", -20);
    liu.AddCloseness("孙权", -2000);
    EXPECT_EQ(liu.GetCloseness("孙权"), -999);
    liu.Closeness["孙权"] = 2147483000;
    // The true sum, 4294966000, does not fit a 32-bit int and would wrap to -1296, so the clamp to
    // 999 has to work on a sum that cannot overflow.
    liu.AddCloseness("孙权", 2147483000);
    EXPECT_EQ(liu.GetCloseness("孙权"), 999);
}

TEST_F(KingInfoTest, ClosenessIgnoresHimselfTheBanditsGodsAndNoName)
{
    BuildStore();
    RecordsWorld::ListGod = {"孙权"};
    KingInfo& liu = King("刘备");
    // Written straight into the map to get past the checks in AddCloseness; the getter still
    // answers 0 for a god and leaves the stored 300 alone.
    liu.Closeness["孙权"] = 300;
    EXPECT_EQ(liu.GetCloseness("孙权"), 0);
    for (const std::string& name : {std::string("刘备"), std::string(kThief), std::string("孙权"), std::string()}) {
        liu.AddCloseness(name, 10);
        liu.OnWarCloseness(name);
        EXPECT_EQ(liu.GetCloseness(name), 0) << name;
    }
    // One entry left means that the ignored calls, the getter included, created no entries for the
    // names they refused.
    EXPECT_EQ(liu.Closeness.size(), 1u);
    EXPECT_EQ(liu.Closeness.at("孙权"), 300);
}

TEST_F(KingInfoTest, AnAllianceGivesBothSidesATimeAndOnlyTheAllyTheEnemies)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    KingInfo& sun = King("孙权");
    KingInfo& cao = King("曹操");
    // A time of 0 is stored as 1 on both sides. The enemy and his city go to the ally alone, while
    // closeness moves for all three: the partners gain 100 with each other, and each stands at
    // -100 with the enemy, both ways.
    liu.AddAlliance(0, "孙权", "曹操", "许昌");
    EXPECT_EQ(liu.Alliance, Strings({"孙权"}));
    EXPECT_EQ(liu.AllianceTime, std::vector<int>({1}));
    EXPECT_EQ(sun.Alliance, Strings({"刘备"}));
    EXPECT_EQ(sun.AllianceTime, std::vector<int>({1}));
    EXPECT_EQ(sun.Enemy, Strings({"曹操"}));
    EXPECT_EQ(sun.EnemyCity, Strings({"许昌"}));
    EXPECT_TRUE(liu.Enemy.empty());
    EXPECT_EQ(liu.GetCloseness("孙权"), 100);
    EXPECT_EQ(liu.GetCloseness("曹操"), -100);
    EXPECT_EQ(sun.GetCloseness("刘备"), 100);
    EXPECT_EQ(sun.GetCloseness("曹操"), -100);
    EXPECT_EQ(cao.GetCloseness("刘备"), -100);
    EXPECT_EQ(cao.GetCloseness("孙权"), -100);

    // Each king counts his own copy of the timer: this takes sun from 1 to 0 and ends the alliance
    // for him, while liu keeps his entry.
    sun.CheckAllianceTime();
    EXPECT_FALSE(sun.CheckIsAlliance("刘备"));
    EXPECT_TRUE(sun.Enemy.empty());
    EXPECT_TRUE(sun.EnemyCity.empty());
    EXPECT_TRUE(liu.CheckIsAlliance("孙权"));
}

TEST_F(KingInfoTest, AnAllianceWithAKingOutsideTheStoreDoesNothing)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    liu.AddAlliance(5, "董卓", "曹操", "");
    EXPECT_TRUE(liu.Alliance.empty());
    EXPECT_TRUE(liu.Closeness.empty());
    // The caller has to be in the store as well, not just the ally.
    KingInfo stray;
    stray.Name = "董卓";
    stray.AddAlliance(5, "刘备", "曹操", "");
    EXPECT_TRUE(liu.Alliance.empty());
}

TEST_F(KingInfoTest, AllianceTimersCountDownFromTheLast)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    liu.Alliance = {"孙权", "曹操", "黄巾"};
    liu.AllianceTime = {3, 1, 2};
    liu.Enemy = {"x"};
    // The times become 2, 0 and 1, so the middle ally goes. Walking from the last entry keeps a
    // removal from shifting entries not yet visited. The enemies are cleared although two
    // alliances remain.
    liu.CheckAllianceTime();
    EXPECT_EQ(liu.Alliance, Strings({"孙权", "黄巾"}));
    EXPECT_EQ(liu.AllianceTime, std::vector<int>({2, 1}));
    EXPECT_TRUE(liu.Enemy.empty());
    liu.CheckAllianceTime();
    EXPECT_EQ(liu.Alliance, Strings({"孙权"}));
}

TEST_F(KingInfoTest, AllianceListsOfDifferentLengthsAreCutToTheShorter)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    liu.Alliance = {"孙权", "曹操"};
    liu.AllianceTime = {5};
    liu.CheckAllianceTime();
    EXPECT_EQ(liu.Alliance, Strings({"孙权"}));
    EXPECT_EQ(liu.AllianceTime, std::vector<int>({4}));
}

TEST_F(KingInfoTest, RemovingAnAllianceOnOneSideEndsItOnBoth)
{
    BuildStore();
    KingInfo& liu = King("刘备");
    liu.AddAlliance(6, "孙权", "曹操", "");
    liu.AddAlliance(6, "孙权", "曹操", "");
    liu.RemoveAlliance("孙权");
    EXPECT_FALSE(liu.CheckIsAlliance("孙权"));
    EXPECT_FALSE(King("孙权").CheckIsAlliance("刘备"));
    EXPECT_TRUE(liu.AllianceTime.empty());
    EXPECT_TRUE(King("孙权").AllianceTime.empty());
    liu.RemoveAlliance("");
}

TEST_F(KingInfoTest, TheItemStoreCountsAndDropsEmptiedEntries)
{
    KingInfo king;
    king.ObjectsAdd("玉玺", 3);
    king.ObjectsAdd("玉玺");
    EXPECT_EQ(king.GetObjectsNum("玉玺"), 4);
    for (int i = 0; i < 4; ++i) {
        king.ObjectsRemove("玉玺");
    }
    EXPECT_FALSE(king.ObjectsDic.contains("玉玺"));
    EXPECT_EQ(king.GetObjectsNum("玉玺"), 0);
    king.ObjectsRemove("无");
    EXPECT_TRUE(king.ObjectsDic.empty());
}

TEST_F(KingInfoTest, ItemsSortByTypeThenSortKey)
{
    LoadSheets();
    const auto items = LuaDataManager::Item->Data();
    EXPECT_EQ(KingInfo::GetItemSort(*items->Find("青釭剑")), 900);
    EXPECT_EQ(KingInfo::GetItemSort(*items->Find("的卢")), 1005);
    EXPECT_EQ(KingInfo::GetItemSort(*items->Find("玉玺")), 10000);
    EXPECT_EQ(KingInfo::GetItemSort(*items->Find("丹药")), 100003);
    DataItem odd;
    odd.Sort = "7x";
    EXPECT_EQ(KingInfo::GetItemSort(odd), 0);

    KingInfo king;
    // Added in exactly the reverse of the expected order, so insertion order cannot pass for a
    // sort.
    for (const char* name : {"丹药", "玉玺", "的卢", "青釭剑", "铁剑", "无名"}) {
        king.ObjectsAdd(name);
    }
    EXPECT_EQ(king.GetSortObjects(), Strings({"无名", "铁剑", "青釭剑", "的卢", "玉玺", "丹药"}));
}

TEST_F(KingInfoTest, TotalsSumOverHisCitysAndGenerals)
{
    // The new city's 20 and 1000 join the 500 and 300000 of his other one, yet the city count
    // below stays at 1.
    cityRows += R"(<R NAME="江州" KING="刘备" POPULATION="1000" MONEY="20" RATE="1"/>)";
    BuildStore();
    const KingInfo& liu = King("刘备");
    EXPECT_EQ(liu.TotalCitys(), 1);
    EXPECT_EQ(liu.TotalLevel(), 1);
    EXPECT_EQ(liu.TotalMoney(), 520);
    EXPECT_EQ(liu.TotalPopulation(), 301000);
    int soldiers = 0;
    for (const std::string& name : liu.Generals) {
        soldiers += General(name).SoldierCur() + General(name).KnightCur();
    }
    EXPECT_GT(soldiers, 0);
    EXPECT_EQ(liu.TotalSoldier(), soldiers);
}

TEST_F(KingInfoTest, PrisonsListsHisCaptivesAndHandsOverOnesInAnotherKingsCity)
{
    BuildStore();
    GeneralInfo& guan = General("关羽");
    guan.SetCity("许昌");
    ASSERT_EQ(guan.Prisoner(), "曹操");
    EXPECT_EQ(King("曹操").Prisons(), Strings({"关羽"}));

    GeneralInfo& zhang = General("张辽");
    zhang.SetCity("成都");
    ASSERT_EQ(zhang.Prisoner(), "刘备");
    zhang.SetCity("建业");
    ASSERT_EQ(zhang.Prisoner(), "孙权");
    zhang.SetCity("成都");
    // Held by 刘备 in 成都 now; force a stale captor to see the repair.
    zhang.SetPrisoner("曹操");
    log.Clear();
    // Asking for the list also repairs it: 张辽 stands in 成都, so he is left out here and handed to
    // its king 刘备. The captor is therefore checked after this call.
    EXPECT_EQ(King("曹操").Prisons(), Strings({"关羽"}));
    EXPECT_EQ(zhang.Prisoner(), "刘备");
    EXPECT_TRUE(log.Contains("King Prisons: generalInfo.Prisoner != cityInfo.King, generalName: 张辽, prisons: 曹操"));
}

} // namespace
