/*
 * Checks city records built from sheet rows: their fields, size limits, owner, governor,
 * strategist and captives. Rows and the hidden-city list are prepared first, then the store is
 * built, and the tests change cities through their setters. Ownership is held twice, in the city
 * and in the king's list, and the setter keeps the two in step. Some getters and searches also
 * write to records, so the order of checks matters.
 */
#include "data/RecordsFixture.h"

#include <string>
#include <vector>

namespace {

using CityInfoTest = RecordsTest;
using Strings = std::vector<std::string>;

TEST_F(CityInfoTest, TheSheetBuildsTheCity)
{
    // Set before the store is built, since the build decides which cities are hidden.
    RecordsWorld::ListHideCitys = {"建业"};
    BuildStore();
    const CityInfo& chengdu = City("成都");
    EXPECT_EQ(chengdu.King(), "刘备");
    EXPECT_EQ(chengdu.Major, "刘备");
    EXPECT_EQ(chengdu.Population, 300000);
    EXPECT_EQ(chengdu.Defense, 80);
    EXPECT_EQ(chengdu.Money(), 500);
    EXPECT_EQ(chengdu.Pos.x, 100);
    EXPECT_EQ(chengdu.Pos.y, 200);
    EXPECT_EQ(chengdu.FlagPos.x, 110);
    EXPECT_EQ(chengdu.Rate, 3);
    EXPECT_EQ(chengdu.Flags, 1);
    EXPECT_EQ(chengdu.SHAPE, "城");
    EXPECT_EQ(chengdu.Reservist, 0);
    EXPECT_EQ(chengdu.AutonomyType, 0);
    EXPECT_FALSE(chengdu.IsHide);
    EXPECT_TRUE(City("建业").IsHide);
    EXPECT_EQ(City("许昌").Money(), 0);
    EXPECT_EQ(chengdu.Generals, Strings({"刘备", "关羽", "张飞"}));
}

TEST_F(CityInfoTest, AKingOutsideTheStoreLeavesTheCityWithoutOne)
{
    cityRows += R"(<R NAME="洛阳" KING="董卓" POPULATION="5000"/>)";
    BuildStore();
    // An unknown king's name is dropped instead of being kept as a dangling reference.
    EXPECT_EQ(City("洛阳").King(), "");
    EXPECT_EQ(City("荒城").King(), "");
}

TEST_F(CityInfoTest, SizeTablesFollowPopulationAndRate)
{
    struct Case
    {
        int rate;
        int population;
        int generalMax;
        int reservistMax;
        int level;
    };
    // The rows sit on either side of the limits. The general limit is 20 up to 30000 people, 30
    // below 240000, 40 below 520000, then 50; rate 0 holds it at 20 and the level at 0. The
    // reservist limit ignores the rate: 100 up to 10000 people, 150 up to 150000, then population
    // / 1000 rounded down and capped at 500, so 239999 gives 239.
    const Case cases[] = {
        {0, 600000, 20, 500, 0}, {1, 30000, 20, 150, 1},   {1, 30001, 30, 150, 1},  {1, 239999, 30, 239, 1},
        {1, 240000, 40, 240, 2}, {1, 519999, 40, 500, 2},  {1, 520000, 50, 500, 3}, {1, 10000, 20, 100, 1},
        {1, 10001, 20, 150, 1},  {1, 150000, 30, 150, 1},  {1, 500999, 40, 500, 2}, {1, 501000, 40, 500, 2},
        {2, 0, 20, 100, 1},      {3, 2000000, 50, 500, 3},
    };
    for (const Case& c : cases) {
        CityInfo city;
        city.Rate = c.rate;
        city.Population = c.population;
        city.CheckGeneralMax();
        EXPECT_EQ(city.GeneralMax, c.generalMax) << c.rate << " " << c.population;
        EXPECT_EQ(CityInfo::ReservistMaxFor(c.population), c.reservistMax) << c.population;
        EXPECT_EQ(city.GetCityLevel(), c.level) << c.rate << " " << c.population;
    }
}

TEST_F(CityInfoTest, MovingACityKeepsBothKingsListsInStep)
{
    BuildStore();
    CityInfo& chengdu = City("成都");
    chengdu.SetKing("曹操");
    EXPECT_EQ(King("刘备").Citys, Strings());
    EXPECT_EQ(King("曹操").Citys, Strings({"许昌", "成都"}));
    // Setting the same king again must not list the city twice.
    chengdu.SetKing("曹操");
    EXPECT_EQ(King("曹操").Citys, Strings({"许昌", "成都"}));
    // A king the store does not know leaves the city ownerless, yet it still has to leave the old
    // king's list. Garrison and governor are untouched by a change of owner.
    chengdu.SetKing("董卓");
    EXPECT_EQ(chengdu.King(), "");
    EXPECT_EQ(King("曹操").Citys, Strings({"许昌"}));
    EXPECT_EQ(chengdu.Generals, Strings({"刘备", "关羽", "张飞"}));
    EXPECT_EQ(chengdu.Major, "刘备");
}

TEST_F(CityInfoTest, MoneyNeverGoesBelowZero)
{
    CityInfo city;
    city.SetMoney(-1);
    EXPECT_EQ(city.Money(), 0);
    city.SetMoney(42);
    EXPECT_EQ(city.Money(), 42);
}

TEST_F(CityInfoTest, AGarrisonOfOneIsBothGovernorAndStrategist)
{
    BuildStore();
    CityInfo& jianye = City("建业");
    // Both posts are emptied so that the search has to fill them.
    jianye.Major = "";
    jianye.Wise = "";
    jianye.FindMajorWise();
    EXPECT_EQ(jianye.Major, "孙权");
    EXPECT_EQ(jianye.Wise, "孙权");
}

TEST_F(CityInfoTest, TheKingWinsTheGovernorshipUntilAStrongerOneFollowsHim)
{
    BuildStore();
    AddGeneral("甲", 90, 60);
    AddGeneral("丙", 70, 90);
    AddGeneral("丁", 65, 90);
    General("刘备").Strength = 60;
    CityInfo city;
    city.Name = "试城";
    city.SetKing("刘备");
    // The king takes the post although the general before him is stronger, 90 against 60.
    city.Generals = {"甲", "刘备"};
    city.FindMajorWise();
    EXPECT_EQ(city.Major, "刘备");

    city.Major = "";
    // The search goes through the list in order: the king displaces the first general, then the
    // third beats the king with 70 against 60. The 90 is not looked at again, so the order of the
    // garrison decides. Unlike an army's list, this one is not rearranged.
    city.Generals = {"甲", "刘备", "丙"};
    city.FindMajorWise();
    EXPECT_EQ(city.Major, "丙");
    EXPECT_EQ(city.Generals, Strings({"甲", "刘备", "丙"}));
}

TEST_F(CityInfoTest, TheCleverestIsStrategistAndTiesKeepTheEarlier)
{
    BuildStore();
    AddGeneral("甲", 90, 60);
    AddGeneral("丙", 70, 90);
    AddGeneral("丁", 65, 90);
    CityInfo city;
    city.Name = "试城";
    city.SetKing("刘备");
    // The last two tie at 90 for cleverness, and the earlier one wins.
    city.Generals = {"甲", "丙", "丁"};
    city.FindMajorWise();
    EXPECT_EQ(city.Major, "甲");
    EXPECT_EQ(city.Wise, "丙");
    // A strategist who is still in the garrison keeps the post, even though a fresh search would
    // choose the other.
    city.Wise = "丁";
    city.FindMajorWise();
    EXPECT_EQ(city.Wise, "丁");
}

TEST_F(CityInfoTest, FindingAGovernorNeedsAKingAndAGarrison)
{
    BuildStore();
    CityInfo& wild = City("荒城");
    // Without a king the search stops before it looks at the garrison.
    wild.Generals = {"隐士"};
    wild.FindMajorWise();
    EXPECT_EQ(wild.Major, "");
    CityInfo& jianye = City("建业");
    jianye.Generals.clear();
    // This name belongs to nobody in the garrison, but with the garrison empty it is left as it
    // is.
    jianye.Major = "无";
    jianye.FindMajorWise();
    EXPECT_EQ(jianye.Major, "无");
}

TEST_F(CityInfoTest, PrisonsHandsACaptiveToTheCitysKing)
{
    BuildStore();
    GeneralInfo& zhang = General("张辽");
    zhang.SetCity("成都");
    ASSERT_EQ(zhang.Prisoner(), "刘备");
    // The captive now names a king who does not own the city he is held in.
    zhang.SetPrisoner("孙权");
    // Reading the list is what repairs this: it hands the captive to the city's king. The check of
    // the captive's holder below therefore has to come after this call.
    EXPECT_EQ(City("成都").Prisons(), Strings({"张辽"}));
    EXPECT_EQ(zhang.Prisoner(), "刘备");
    EXPECT_EQ(City("许昌").Prisons(), Strings());
}

TEST_F(CityInfoTest, TotalSoldierSumsTheGarrison)
{
    BuildStore();
    int sum = 0;
    // These three are the garrison the sheet gives the city; soldiers and knights both count.
    for (const char* name : {"刘备", "关羽", "张飞"}) {
        sum += General(name).SoldierCur() + General(name).KnightCur();
    }
    EXPECT_EQ(City("成都").TotalSoldier(), sum);
}

} // namespace
