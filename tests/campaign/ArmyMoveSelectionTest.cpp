/*
 * Checks how an army is put together from a city's garrison: group sizes, sorting, the choice of
 * generals, their money and the captives they take along. `Select` changes the city, because the
 * chosen generals leave it, but money is only drawn and not deducted. Random draws come from a
 * generator passed in, so tests can accept a range or run over fixed seeds.
 */
#include "campaign/ArmyMoveSelection.h"
#include "campaign/CampaignRulesFixture.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using ArmyMoveSelectionTest = CampaignRulesTest;

TEST_F(ArmyMoveSelectionTest, ArmiesAreAskedForInGroupsOfTheLargestSizeWithTheRestLast)
{
    struct Case
    {
        int num, maxNum;
        std::vector<int> sizes;
    } cases[] = {
        {12, 5, {5, 5, 2}}, {10, 5, {5, 5}}, {4, 5, {4}}, {1, 1, {1}}, {0, 5, {}}, {-3, 5, {}}, {3, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArmyMoveSelection::GroupSizes(c.num, c.maxNum), c.sizes) << c.num << "/" << c.maxNum;
    }
}

TEST_F(ArmyMoveSelectionTest, TheStrongestHealthyGeneralsLeaveAndTheKingAndTheWornStay)
{
    AddKing("刘备");
    CityInfo& city = OwnCity("A", "刘备");
    AddGeneral("刘备", "刘备", "A", 90);
    AddGeneral("甲", "刘备", "A", 80);
    // Lowered HP keeps this general at home although his strength is above that of 丙.
    AddGeneral("乙", "刘备", "A", 70).SetCurHP(40);
    AddGeneral("丙", "刘备", "A", 60);
    city.Major = "甲";
    city.Wise = "丙";
    city.SetMoney(300);

    // Three are asked for but only two may leave, so the army is smaller than requested instead of
    // being filled up with the king or the worn general.
    const ArmyMoveSelection::Selection selection = ArmyMoveSelection::Select("A", 3, random);

    EXPECT_EQ(selection.generals, Strings({"丙", "甲"}));
    // The city's own commander and adviser are both among those leaving and keep these roles in
    // the army.
    EXPECT_EQ(selection.major, "甲");
    EXPECT_EQ(selection.wise, "丙");
    EXPECT_EQ(city.Generals, Strings({"刘备", "乙"}));
    EXPECT_EQ(General("甲").City(), "");
    // The amount is random, from 0 up to but not including the city's 300.
    EXPECT_GE(selection.money, 0);
    EXPECT_LT(selection.money, 300);
    EXPECT_EQ(city.Money(), 300) << "the city keeps its money";
}

TEST_F(ArmyMoveSelectionTest, TheGarrisonIsSortedWeakestFirstWithTheKingInFront)
{
    AddKing("刘备");
    CityInfo& city = OwnCity("A", "刘备");
    for (const auto& [name, strength] : std::vector<std::pair<std::string, int>>{
             {"刘备", 90}, {"甲", 80}, {"乙", 70}, {"丙", 60}, {"丁", 70}}) {
        AddGeneral(name, "刘备", "A", strength);
    }
    ArmyMoveSelection::SortGarrison(city);
    // The king stands in front although he is the strongest, and 乙 and 丁, equal at 70, keep their
    // earlier order.
    EXPECT_EQ(city.Generals, Strings({"刘备", "乙", "丁", "甲", "丙"}));
}

TEST_F(ArmyMoveSelectionTest, AnEmptyGarrisonOrAMissingCityGivesNoArmy)
{
    AddKing("刘备");
    OwnCity("A", "刘备").SetMoney(0);
    const ArmyMoveSelection::Selection none = ArmyMoveSelection::Select("A", 5, random);
    EXPECT_TRUE(none.generals.empty());
    EXPECT_EQ(none.money, 0);
    // An unknown city is logged and answered with an empty selection, so callers can test
    // `generals` alone.
    EXPECT_TRUE(ArmyMoveSelection::Select("无城", 5, random).generals.empty());
    EXPECT_TRUE(log.Contains("GetCityInfo:无城"));
}

TEST_F(ArmyMoveSelectionTest, TheCitysCaptivesGoAlongAllOrNone)
{
    AddKing("刘备");
    AddKing("曹操");
    OwnCity("A", "刘备");
    AddGeneral("关羽", "刘备", "A", 90);
    AddGeneral("张飞", "刘备", "A", 80);
    int along = 0;
    // Each seed gives one repeatable draw. The captives are created in the first round only, then
    // put back into the city, since a round in which they left has cleared their place.
    for (uint32_t seed = 0; seed < 30; ++seed) {
        for (const char* name : {"许褚", "典韦"}) {
            GeneralInfo& captive = Store().Generals().ContainsKey(name) ? General(name) : AddGeneral(name, "曹操", "");
            captive.SetCity("A");
        }
        // 关羽 left with the army in the previous round and has to return before the next selection.
        General("关羽").SetCity("A");
        engine::RandomGenerator draws{seed};
        const ArmyMoveSelection::Selection selection = ArmyMoveSelection::Select("A", 1, draws);
        ASSERT_EQ(selection.generals, Strings({"关羽"}));
        if (selection.prisons.empty()) {
            EXPECT_EQ(City("A").Prisons().size(), 2u);
        } else {
            ++along;
            EXPECT_EQ(selection.prisons, Strings({"许褚", "典韦"}));
            EXPECT_EQ(General("许褚").City(), "");
            // Travelling with the army does not free a captive: the city is cleared, the captor
            // stays.
            EXPECT_EQ(General("许褚").Prisoner(), "刘备");
        }
    }
    // Both outcomes must occur within the 30 seeds; otherwise one branch above would never have
    // been checked.
    EXPECT_GT(along, 0);
    EXPECT_LT(along, 30);
}

} // namespace
