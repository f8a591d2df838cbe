/*
 * Checks how a general's record keeps and derives its values: clamped stats, cloning, titles,
 * places, levels, growth, troops and items. Tests that need no other general work on a bare
 * GeneralInfo, while the cloning tests look generals up by name and so build the store first. The
 * title, growth and place tests put their own tables into the static members of LuaDataManager or
 * RecordsWorld before calling the method that depends on them. Many tests call the same record
 * several times, so later expectations build on the state left by earlier steps.
 */
#include "data/RecordsFixture.h"
#include "data/XMLDataGeneralLevelUp.h"
#include "data/XMLDataGeneralPromotion.h"
#include "data/XMLDataTimesYear.h"

#include <string>
#include <vector>

namespace {

using GeneralInfoValuesTest = RecordsTest;
using Strings = std::vector<std::string>;

TEST_F(GeneralInfoValuesTest, HundredPointValuesAreClamped)
{
    struct Case
    {
        int given;
        int stored;
    };
    // Both edges are tried exactly and from outside: 0 and 100 are stored as given, -5 becomes 0
    // and 150 becomes 100.
    const Case cases[] = {{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {150, 100}};
    for (const Case& c : cases) {
        GeneralInfo general;
        general.SetLoyal(c.given);
        general.SetMorale(c.given);
        general.SetTired(c.given);
        EXPECT_EQ(general.Loyal(), c.stored) << c.given;
        EXPECT_EQ(general.Morale(), c.stored) << c.given;
        EXPECT_EQ(general.Tired(), c.stored) << c.given;
    }
}

TEST_F(GeneralInfoValuesTest, HpAndMpStayWithinTheirBase)
{
    struct Case
    {
        int base;
        int given;
        int stored;
    };
    // The lower bound wins when the base is negative: with base -10 a given 5 is stored as 0, not
    // -10.
    const Case cases[] = {{100, 150, 100}, {100, -3, 0}, {100, 40, 40}, {-10, 5, 0}, {0, 5, 0}};
    for (const Case& c : cases) {
        GeneralInfo general;
        general.BaseHP = c.base;
        general.BaseMP = c.base;
        general.SetCurHP(c.given);
        general.SetCurMP(c.given);
        EXPECT_EQ(general.CurHP(), c.stored) << c.base << " " << c.given;
        EXPECT_EQ(general.CurMP(), c.stored) << c.base << " " << c.given;
    }
}

TEST_F(GeneralInfoValuesTest, TroopsStayWithinTheirMaximumAndAreLoweredOnReading)
{
    GeneralInfo general;
    general.SoldierMax = 50;
    general.KnightMax = 20;
    general.SetSoldierCur(70);
    general.SetKnightCur(-1);
    EXPECT_EQ(general.SoldierCur(), 50);
    EXPECT_EQ(general.KnightCur(), 0);
    // Fills the cavalry to its maximum of 20, so that lowering the maximum to 5 has something to
    // cut.
    general.SetKnightCur(20);
    general.SoldierMax = 30;
    general.KnightMax = 5;
    EXPECT_EQ(general.SoldierCur(), 30);
    EXPECT_EQ(general.KnightCur(), 5);
    // Raising the maxima again tells a lowered value from a merely masked one: the reads above
    // wrote 30 and 5 back, so the former 50 and 20 do not return.
    general.SoldierMax = 60;
    general.KnightMax = 60;
    EXPECT_EQ(general.SoldierCur(), 30);
    EXPECT_EQ(general.KnightCur(), 5);
}

TEST_F(GeneralInfoValuesTest, TheEmptyRecordHasItsDefaults)
{
    GeneralInfo general;
    EXPECT_TRUE(general.UseTime.empty());
    EXPECT_EQ(general.m_itemUseTimeFactor, 10);
    EXPECT_EQ(general.m_maxLevel, 150);
    EXPECT_EQ(general.Level, 0);
    EXPECT_FALSE(general.IsActive);
    // The list is dereferenced without a check, so a new record must own an empty list rather than
    // a null pointer.
    EXPECT_TRUE(general.Force->empty());
}

TEST_F(GeneralInfoValuesTest, CloneCopiesTheSourcesValuesAndKeepsHisOwnPlace)
{
    BuildStore();
    GeneralInfo& source = General("关羽");
    // 100 is the highest strength copied as it stands; the 101 below it is already replaced by a
    // draw.
    source.Strength = 100;
    source.Intellect = 101;
    source.LevelUpHP = 55;
    source.BaseHP = 200;
    source.SetLoyal(77);
    source.SetMorale(66);
    source.SetTired(12);
    source.Escape = 4;
    source.DPWin = 9;
    source.Title = "将军";
    GeneralInfo& clone = AddGeneral("分身");
    // Values set before cloning show which ones the clone keeps: its status, type, description and
    // own growth must survive the copy.
    clone.Status = GeneralInfo::kNotYet;
    clone.LevelUpHP = 21;
    clone.Type = 4;
    clone.Description = "影";
    clone.Clone("关羽");

    EXPECT_EQ(clone.Strength, 100);
    // The source's 101 is not copied. The clone gets a drawn value from 80 to 109, so only the
    // range can be checked.
    EXPECT_GE(clone.Intellect, 80);
    EXPECT_LE(clone.Intellect, 109);
    // Growth counts in tenths, rounded down: the source's 55 takes 5 off his 200 and the clone's
    // own 21 adds 2, giving 197. Current HP is then full at that base.
    EXPECT_EQ(clone.BaseHP, 200 - 5 + 2);
    EXPECT_EQ(clone.CurHP(), 197);
    EXPECT_EQ(clone.Loyal(), 77);
    EXPECT_EQ(clone.Morale(), 66);
    EXPECT_EQ(clone.Tired(), 12);
    EXPECT_EQ(clone.Escape, 4);
    EXPECT_EQ(clone.DPWin, 0);
    EXPECT_EQ(clone.Title, "");
    EXPECT_EQ(clone.Level, source.Level);
    EXPECT_EQ(clone.SoldierMax, source.SoldierMax);
    EXPECT_EQ(clone.SoldierCur(), source.SoldierMax);
    EXPECT_EQ(clone.Skill, source.Skill);
    EXPECT_EQ(clone.BattleArray, source.BattleArray);
    // More than one outcome is valid for the weapon, and for the thing below, so the test accepts
    // either.
    EXPECT_TRUE(clone.Weapon == "青釭剑" || clone.Weapon == "铁剑");
    EXPECT_EQ(clone.Horse, "的卢");
    EXPECT_TRUE(clone.Thing.empty() || clone.Thing == "玉玺");
    EXPECT_EQ(clone.Name, "分身");
    EXPECT_EQ(clone.Status, GeneralInfo::kNotYet);
    EXPECT_EQ(clone.Type, 4);
    EXPECT_EQ(clone.Description, "影");
    EXPECT_EQ(clone.LevelUpHP, 21);
    EXPECT_TRUE(clone.IsActive);

    // The troop kinds are the source's own list.
    clone.Force->push_back("弓兵");
    EXPECT_EQ(source.Force->back(), "弓兵");
}

TEST_F(GeneralInfoValuesTest, CloneDrawsAnOrdinaryStrongValueForALegendaryOne)
{
    BuildStore();
    General("关羽").Strength = 101;
    // Repeats the draw, since a single one could land in the range by luck. Each clone gets a name
    // of its own.
    for (int i = 0; i < 20; ++i) {
        GeneralInfo& clone = AddGeneral("分身" + std::to_string(i));
        clone.Clone("关羽");
        EXPECT_GE(clone.Strength, 80);
        EXPECT_LE(clone.Strength, 109);
    }
}

TEST_F(GeneralInfoValuesTest, CloningAnUnknownGeneralChangesNothing)
{
    BuildStore();
    GeneralInfo& clone = AddGeneral("分身", 33);
    clone.Clone("无名");
    EXPECT_EQ(clone.Strength, 33);
    EXPECT_TRUE(log.Contains("武将不存在, name=无名"));
}

TEST_F(GeneralInfoValuesTest, TheTitleIsTheFirstPromotionHeReaches)
{
    auto promotions = std::make_shared<XMLDataGeneralPromotion::Dictionary>();
    auto add = [&promotions](const std::string& title, int level, int strength, int intellect) {
        auto row = std::make_shared<XMLDataGeneralPromotion>();
        row->Title = title;
        row->Level = level;
        row->Strength = strength;
        row->Intellect = intellect;
        (*promotions)[title] = row;
    };
    add("A大将", 50, 90, 0);
    add("B校尉", 2, 0, 0);
    LuaDataManager::GeneralPromotion = promotions;
    GeneralInfo general;
    general.Level = 60;
    general.Strength = 95;
    general.GetTitle();
    EXPECT_EQ(general.Title, "A大将");
    // Strength 80 misses the 90 of the first row, so the search goes on to the second; a title can
    // therefore drop as well as rise.
    general.Strength = 80;
    general.GetTitle();
    EXPECT_EQ(general.Title, "B校尉");
    // Level 1 reaches neither row, and the title he already has stays.
    general.Level = 1;
    general.GetTitle();
    EXPECT_EQ(general.Title, "B校尉");
    LuaDataManager::GeneralPromotion.reset();
    general.Title = "";
    general.GetTitle();
    EXPECT_EQ(general.Title, "");
}

TEST_F(GeneralInfoValuesTest, ThePlacesOfThisEraComeBeforeHisCity)
{
    auto eras = std::make_shared<XMLDataTimesYear::Dictionary>();
    // The first two ranges overlap in 189 and 190, so year 190 selects two eras at once and also
    // shows that the last year counts.
    const int ranges[][2] = {{184, 190}, {189, 200}, {201, 220}};
    for (int i = 0; i < 3; ++i) {
        auto era = std::make_shared<XMLDataTimesYear>();
        era->ID = i + 1;
        era->From = ranges[i][0];
        era->To = ranges[i][1];
        (*eras)[era->ID] = era;
    }
    RecordsWorld::TimesYear = eras;
    RecordsWorld::CurrentYear = 190;
    GeneralInfo general;
    general.Pos = {"成都", "许昌"};
    general.SetCity("建业");
    EXPECT_EQ(general.GetListPos(), Strings({"成都", "许昌", "建业"}));
    // Only the third era holds 210, and the list has no third place, so the city stands alone.
    RecordsWorld::CurrentYear = 210;
    EXPECT_EQ(general.GetListPos(), Strings({"建业"}));
    // An empty place of a matching era is still listed, whereas an empty city, tested next, is
    // left out.
    general.Pos = {"", "", ""};
    EXPECT_EQ(general.GetListPos(), Strings({"", "建业"}));
    general.SetCity("");
    RecordsWorld::CurrentYear = 1;
    EXPECT_TRUE(general.GetListPos().empty());
}

TEST_F(GeneralInfoValuesTest, ExperienceThresholdsAndLevels)
{
    GeneralInfo general;
    // Apart from levels 2 and 150, the values fit 68.5·n² − 85.5·n + 17: level 3 gives 616.5 −
    // 256.5 + 17 = 377, and level 0 gives 17.
    const std::pair<int, int> thresholds[] = {{2, 200},       {3, 377},   {4, 771},    {5, 1302},
                                              {6, 1970},      {10, 6012}, {20, 25707}, {100, 676467},
                                              {150, 9999999}, {1, 0},     {0, 17}};
    for (const auto& [level, experience] : thresholds) {
        EXPECT_EQ(general.GetLevelExperience(level), experience) << level;
    }
    // The experience must exceed a threshold, not just meet it: 377 is still level 2 and 378 is
    // level 3. Level 2 is the lowest answer, even for no experience.
    EXPECT_EQ(general.GetLevel(0), 2);
    EXPECT_EQ(general.GetLevel(377), 2);
    EXPECT_EQ(general.GetLevel(378), 3);
    EXPECT_EQ(general.GetLevel(9999999), 149);
    EXPECT_EQ(general.GetLevel(10000000), 150);
}

TEST_F(GeneralInfoValuesTest, GrowthWithoutARowFollowsStrengthAndIntellect)
{
    GeneralInfo general;
    general.Name = "甲";
    general.Level = 2;
    general.Strength = 70;
    general.Intellect = 71;
    general.BaseHP = 100;
    general.BaseMP = 10;
    general.AddLevelUp(1);
    EXPECT_EQ(general.BaseHP, 101);
    EXPECT_EQ(general.BaseMP, 11);
    // A second single step shows the uneven growth: MP goes 10, 11, 13 while HP goes 100, 101,
    // 102.
    general.AddLevelUp(1);
    EXPECT_EQ(general.BaseHP, 102);
    EXPECT_EQ(general.BaseMP, 13);
    EXPECT_EQ(general.Strength, 70);
    EXPECT_EQ(general.Intellect, 71);
    EXPECT_EQ(general.Level, 4);
}

TEST_F(GeneralInfoValuesTest, GrowthFromARowStopsAtItsLifetimeCap)
{
    auto rows = std::make_shared<XMLDataGeneralLevelUp::Dictionary>();
    auto row = std::make_shared<XMLDataGeneralLevelUp>();
    row->Name = "甲";
    row->HP = 25;
    row->Strength = 10;
    (*rows)["甲"] = row;
    LuaDataManager::GeneralLevelUp = rows;
    GeneralInfo general;
    general.Name = "甲";
    general.Level = 2;
    general.BaseHP = 100;
    // From level 2 to 150 is 148 steps of 25, so 3700 is gathered and a tenth of it, 370, goes
    // onto the base. Strength gains 148 × 10 / 10 = 148.
    general.AddLevelUp(148);
    EXPECT_EQ(general.Level, 150);
    EXPECT_EQ(general.LevelUpHP, 3700);
    EXPECT_EQ(general.BaseHP, 470);
    EXPECT_EQ(general.Strength, 148);
    // At level 150 further steps add neither levels nor HP.
    general.AddLevelUp(3);
    EXPECT_EQ(general.Level, 150);
    EXPECT_EQ(general.BaseHP, 470);
}

TEST_F(GeneralInfoValuesTest, TroopsByLevelTurnFootIntoCavalry)
{
    GeneralInfo general;
    general.Level = 20;
    general.GetLevelUpSoldierNum();
    // The maximum has to be worked out first, because the setter cuts the count to it.
    general.SetSoldierCur(100);
    EXPECT_EQ(general.SoldierCur(), 100);
    general.Level = 21;
    general.GetLevelUpSoldierNum();
    // The total stays 100 while foot turns into cavalry, and the current counts follow, though the
    // test never sets the cavalry's.
    EXPECT_EQ(general.SoldierMax, 95);
    EXPECT_EQ(general.KnightMax, 5);
    EXPECT_EQ(general.SoldierCur(), 95);
    EXPECT_EQ(general.KnightCur(), 5);
    general.Level = 41;
    general.GetLevelUpSoldierNum();
    EXPECT_EQ(general.SoldierMax, 0);
    EXPECT_EQ(general.KnightMax, 100);
    EXPECT_EQ(general.SoldierCur(), 0);
    EXPECT_EQ(general.KnightCur(), 100);
}

TEST_F(GeneralInfoValuesTest, AnItemAddsItsValuesAndItsUseBonus)
{
    itemRows += R"(<R Name="灵药" TYPE="JEWEL_MISC" HP="50" Spirit="30" Loyal="-200" Tire="10"/>)";
    LoadSheets();
    GeneralInfo general;
    general.BaseHP = 100;
    general.SetCurHP(80);
    general.SetMorale(90);
    general.SetLoyal(50);
    general.SetTired(5);
    // Sums are clamped: HP 80 + 50 stops at the base of 100, morale 90 + 30 at 100 and loyalty 50
    // − 200 at 0. Tiredness is reduced by the item's value, so 5 − 10 ends at 0.
    general.AddGeneralThingProperty("灵药");
    EXPECT_EQ(general.CurHP(), 100);
    EXPECT_EQ(general.Morale(), 100);
    EXPECT_EQ(general.Loyal(), 0);
    EXPECT_EQ(general.Tired(), 0);

    // Every ten uses add one point, rounded down: 35 uses give 3 on top of the weapon's 5.
    general.UseTime["青釭剑"] = 35;
    general.AddGeneralThingProperty("青釭剑");
    EXPECT_EQ(general.Strength, 5 + 3);
    // 19 uses give 1, which goes to both base HP and base MP.
    general.UseTime["的卢"] = 19;
    general.AddGeneralThingProperty("的卢");
    EXPECT_EQ(general.BaseHP, 100 + 10 + 1);
    EXPECT_EQ(general.BaseMP, 1);
    // An empty or unknown item name must leave the record as it was, so strength is still 8.
    general.AddGeneralThingProperty("");
    general.AddGeneralThingProperty("无名");
    EXPECT_EQ(general.Strength, 8);
}

} // namespace
