/*
 * Pins down how a general's record grows: the experience table, level rises, skills, the values
 * items lend him, and the draws made when his record is built or cloned. The level tests set level
 * and experience by hand and then call one growth method, so each expected number follows from the
 * table checked first. The item tests share a small item table and follow one rule: what an item
 * lends permanently goes away with it, while what it restored stays. The last tests take entries
 * out of the tables and expect a fallback value together with a log entry. Rows must be put in
 * place before the sheets or the store are loaded from them.
 */
#include "data/RecordsFixture.h"

#include <set>

namespace {

using GeneralInfoLevelsTest = RecordsTest;

// A general made by hand at a level, without a growth row, off the map.
GeneralInfo& AtLevel(GeneralInfo& general, int level, int experience)
{
    // The fields are written directly, without SetLevel, so level and experience may disagree:
    // tests below use level 149 with 9999999 experience and level 30 with none.
    general.Level = level;
    general.Experience = experience;
    return general;
}

TEST_F(GeneralInfoLevelsTest, TheExperienceTableHasItsFixedRowsItsFormulaAndItsCap)
{
    const GeneralInfo general;
    // The rows below 150, apart from level 2, fit 68.5 * n * n - 85.5 * n + 17: level 10 gives
    // 6850 - 855 + 17 = 6012. Level 2 is a fixed 200 where the formula would give 120, and from
    // level 150 on the threshold stays at 9999999.
    const std::pair<int, int> rows[] = {{0, 17},        {1, 0},         {2, 200},      {3, 377},    {4, 771},
                                        {5, 1302},      {6, 1970},      {10, 6012},    {20, 25707}, {100, 676467},
                                        {149, 1508046}, {150, 9999999}, {151, 9999999}};
    for (const auto& [level, experience] : rows) {
        EXPECT_EQ(general.GetLevelExperience(level), experience) << level;
    }
}

TEST_F(GeneralInfoLevelsTest, AnAwardIsFiftyBelowLevelFiveAndAQuarterOfTheStepFromThere)
{
    // From level 5 the award is a quarter of the way to the next threshold, rounded down: at level
    // 5 (1970 - 1302) / 4 = 167, and at level 10 the step of 1353 gives 338. At level 2 the step
    // is only 177, and a quarter of it would be 44 rather than the flat 50.
    const std::pair<int, int> awards[] = {{2, 50}, {4, 50}, {5, 167}, {10, 338}, {50, 1708}};
    for (const auto& [level, award] : awards) {
        GeneralInfo& general = AtLevel(AddGeneral("甲" + std::to_string(level)), level, 0);
        general.AddExperience();
        EXPECT_EQ(general.Experience, award) << level;
        EXPECT_EQ(general.Level, level) << level;
    }
}

TEST_F(GeneralInfoLevelsTest, ReachingTheNextThresholdRaisesTheLevel)
{
    // 327 plus the flat award of 50 is exactly the 377 of level 3, so meeting a threshold is
    // enough to rise.
    GeneralInfo& general = AtLevel(AddGeneral("甲"), 2, 327);
    general.AddExperience();
    EXPECT_EQ(general.Experience, 377);
    EXPECT_EQ(general.Level, 3);

    // One check climbs as many levels as the experience covers: 6012 is the threshold of level 10,
    // eight levels up.
    GeneralInfo& far = AtLevel(AddGeneral("乙"), 2, 6012);
    far.CheckIsLevelUp();
    EXPECT_EQ(far.Level, 10);
    EXPECT_EQ(far.SoldierMax, 50);
}

TEST_F(GeneralInfoLevelsTest, TheTopLevelHoldsTheExperienceAtSixNines)
{
    // 9999999 just meets the threshold of level 150. On arrival the experience is cut to 999999,
    // and a further award leaves it there.
    GeneralInfo& general = AtLevel(AddGeneral("甲"), 149, 9999999);
    general.CheckIsLevelUp();
    EXPECT_EQ(general.Level, 150);
    EXPECT_EQ(general.Experience, 999999);
    general.AddExperience();
    EXPECT_EQ(general.Level, 150);
    EXPECT_EQ(general.Experience, 999999);
}

TEST_F(GeneralInfoLevelsTest, SetLevelRaisesToTheLevelsThresholdAndNeverLowers)
{
    GeneralInfo& general = AtLevel(AddGeneral("甲", 70, 71), 2, 250);
    general.BaseHP = 100;
    general.BaseMP = 50;
    // The 250 experience is lifted to the 1970 that level 6 starts at, and the four levels gained
    // bring 4 HP and 6 MP in all.
    general.SetLevel(6);
    EXPECT_EQ(general.Level, 6);
    EXPECT_EQ(general.Experience, 1970);
    EXPECT_EQ(general.BaseHP, 104);
    EXPECT_EQ(general.BaseMP, 56);
    // Asking for the level he has, or a lower one, changes neither level nor experience.
    general.SetLevel(6);
    general.SetLevel(3);
    EXPECT_EQ(general.Level, 6);
    EXPECT_EQ(general.Experience, 1970);
    // The level is capped at 150, but the experience is that level's table threshold, not the
    // 999999 that CheckIsLevelUp leaves.
    general.SetLevel(400);
    EXPECT_EQ(general.Level, 150);
    EXPECT_EQ(general.Experience, 9999999);
}

TEST_F(GeneralInfoLevelsTest, ANegativeLevelRiseLowersNothing)
{
    GeneralInfo& general = AtLevel(AddGeneral("甲"), 30, 0);
    general.GetLevelUpSoldierNum();
    general.BaseHP = 300;
    general.AddLevelUp(-5);
    EXPECT_EQ(general.Level, 30);
    EXPECT_EQ(general.BaseHP, 300);
    EXPECT_EQ(general.SoldierMax, 50);
    EXPECT_EQ(general.KnightMax, 50);
}

TEST_F(GeneralInfoLevelsTest, TheSkillsOfALevelAreThoseItAllows)
{
    GeneralInfo& general = AtLevel(AddGeneral("甲"), 10, 0);
    // SkillLevel and Skill are matched by index, and a skill counts once the level equals its
    // entry: level 10 admits the entries 1 and 10, hence skills 15 and 17. At level 30 the entry
    // 30 is met as well.
    general.SkillLevel = {1, 12, 10, 30};
    general.Skill = {15, 16, 17, 18};
    EXPECT_EQ(general.GetSkills(), (std::vector<int>{15, 17}));
    general.SetLevel(30);
    EXPECT_EQ(general.GetSkills(), (std::vector<int>{15, 16, 17, 18}));
}

// One item for each of four types, with values small enough to add up by hand. The last one has no
// values, so it shows what a type without any effect does.
class GeneralItemsTest : public RecordsTest
{
protected:
    GeneralItemsTest()
    {
        itemRows = R"(<R Name="剑" TYPE="JEWEL_WEAPON" STR="5" INT="2" Sort="1"/>)"
                   R"(<R Name="马" TYPE="JEWEL_HORSE" MaxHP="20" MaxMP="10" HP="30" Sort="2"/>)"
                   R"(<R Name="书" TYPE="JEWEL_THING" INT="4" Spirit="10" Loyal="5" Tire="20" Sort="3"/>)"
                   R"(<R Name="药" TYPE="JEWEL_MISC" Sort="4"/>)";
        LoadSheets();
    }
};

TEST_F(GeneralItemsTest, EquippingAndUnequippingAnItemPutsItsLastingValuesOnAndOff)
{
    GeneralInfo& general = AddGeneral("甲", 60, 50);
    general.BaseHP = 100;
    general.BaseMP = 40;
    general.SetCurHP(60);
    general.SetCurMP(40);
    general.SetMorale(80);
    general.SetLoyal(90);
    general.SetTired(10);

    // The sword and the book both raise intellect: 50 + 2 + 4 = 56. The horse raises the HP
    // maximum by 20 and restores 30, so current HP goes from 60 to 90. The book takes 20 off a
    // tiredness of 10, which stops at 0.
    general.AddGeneralThingProperty("剑");
    general.AddGeneralThingProperty("马");
    general.AddGeneralThingProperty("书");
    EXPECT_EQ(general.Strength, 65);
    EXPECT_EQ(general.Intellect, 56);
    EXPECT_EQ(general.BaseHP, 120);
    EXPECT_EQ(general.BaseMP, 50);
    EXPECT_EQ(general.CurHP(), 90);
    EXPECT_EQ(general.Morale(), 90);
    EXPECT_EQ(general.Loyal(), 95);
    EXPECT_EQ(general.Tired(), 0);

    general.RemoveGeneralThingProperty("剑");
    general.RemoveGeneralThingProperty("马");
    general.RemoveGeneralThingProperty("书");
    EXPECT_EQ(general.Strength, 60);
    EXPECT_EQ(general.Intellect, 50);
    EXPECT_EQ(general.BaseHP, 100);
    EXPECT_EQ(general.BaseMP, 40);
    // What the items restored stays, within the lowered maximum.
    EXPECT_EQ(general.CurHP(), 90);
    EXPECT_EQ(general.Morale(), 90);
    EXPECT_EQ(general.Loyal(), 95);
}

TEST_F(GeneralItemsTest, UnequippingLowersTheMaximumsAndFloorsTheValuesAtZero)
{
    GeneralInfo& general = AddGeneral("甲", 3, 1);
    general.BaseHP = 15;
    general.SetCurHP(15);
    // Removal subtracts without asking whether the item was ever put on: 3 - 5, 1 - 2 and 15 - 20
    // each end at 0, and current HP follows its maximum down.
    general.RemoveGeneralThingProperty("剑");
    general.RemoveGeneralThingProperty("马");
    EXPECT_EQ(general.Strength, 0);
    EXPECT_EQ(general.Intellect, 0);
    EXPECT_EQ(general.BaseHP, 0);
    EXPECT_EQ(general.CurHP(), 0);
    general.RemoveGeneralThingProperty("");
    general.RemoveGeneralThingProperty("无物");
    EXPECT_EQ(general.Strength, 0);
}

TEST_F(GeneralItemsTest, EveryTenthUseGivesAPointByTheCallersType)
{
    struct Case
    {
        int type;
        int strength;
        int hp;
        int mp;
        int intellect;
    };
    // The point follows the type the caller passes, not the item's own: the sword, a weapon, gives
    // intellect for type 3. Type 2 raises both HP and MP; type 4 raises nothing, yet the tenth use
    // still returns true.
    const Case cases[] = {{1, 51, 100, 40, 50}, {2, 50, 101, 41, 50}, {3, 50, 100, 40, 51}, {4, 50, 100, 40, 50}};
    for (const Case& c : cases) {
        GeneralInfo& general = AddGeneral("甲" + std::to_string(c.type));
        general.BaseHP = 100;
        general.BaseMP = 40;
        for (int use = 1; use < 10; ++use) {
            EXPECT_FALSE(general.AddUseTime("剑", c.type)) << use;
        }
        EXPECT_EQ(general.AddUseTime("剑", c.type), true) << c.type;
        EXPECT_EQ(general.GetUseTime("剑"), 10);
        EXPECT_EQ(general.Strength, c.strength) << c.type;
        EXPECT_EQ(general.BaseHP, c.hp) << c.type;
        EXPECT_EQ(general.BaseMP, c.mp) << c.type;
        EXPECT_EQ(general.Intellect, c.intellect) << c.type;
    }
}

TEST_F(GeneralItemsTest, UseCountsStopAtAHundred)
{
    GeneralInfo& general = AddGeneral("甲");
    EXPECT_EQ(general.GetUseTime("剑"), 0);
    int points = 0;
    for (int use = 1; use <= 100; ++use) {
        points += general.AddUseTime("剑", 1) ? 1 : 0;
    }
    EXPECT_EQ(points, 10);
    EXPECT_EQ(general.Strength, 60);
    // The count stays at 100, itself a multiple of ten, so a further use must be refused or it
    // would give a point every time.
    EXPECT_FALSE(general.AddUseTime("剑", 1));
    EXPECT_EQ(general.GetUseTime("剑"), 100);
    EXPECT_EQ(general.Strength, 60);
}

TEST_F(GeneralItemsTest, TheUseBonusFollowsTheItemOnAndOffByItsType)
{
    struct Case
    {
        const char* item;
        int strength;
        int hp;
        int intellect;
    };
    // Used 35 times: 3 points by the item's own type, on top of its lasting values.
    const Case cases[] = {{"剑", 58, 100, 52}, {"马", 50, 123, 50}, {"书", 50, 100, 57}, {"药", 50, 100, 50}};
    for (const Case& c : cases) {
        GeneralInfo& general = AddGeneral(std::string("甲") + c.item);
        general.BaseHP = 100;
        // The count is written directly because AddUseTime would already have raised the general
        // on the way. For the horse, 100 + 20 + 3 = 123, and taking it off removes the same 23, as
        // the count has not changed in between.
        general.UseTime[c.item] = 35;
        general.AddGeneralThingProperty(c.item);
        EXPECT_EQ(general.Strength, c.strength) << c.item;
        EXPECT_EQ(general.BaseHP, c.hp) << c.item;
        EXPECT_EQ(general.Intellect, c.intellect) << c.item;
        general.RemoveGeneralThingProperty(c.item);
        EXPECT_EQ(general.Strength, 50) << c.item;
        EXPECT_EQ(general.BaseHP, 100) << c.item;
        EXPECT_EQ(general.Intellect, 50) << c.item;
    }
}

// Draws described as "from A to B" reach B.
TEST_F(GeneralInfoLevelsTest, LoyaltyAndTypeDrawsReachTheirUpperBounds)
{
    for (int i = 0; i < 200; ++i) {
        // TYPE 0 leaves the type to be drawn, which is why the built records show 1 to 4 and never
        // 0.
        generalRows += "<R NAME=\"无型" + std::to_string(i) + R"(" STR="50" Status="未" TYPE="0"/>)";
    }
    BuildStore();
    std::set<int> loyal;
    std::set<int> types;
    for (int i = 0; i < 200; ++i) {
        const GeneralInfo& general = General("无型" + std::to_string(i));
        loyal.insert(general.Loyal());
        types.insert(general.Type);
    }
    // If the ten loyalties from 80 to 89 are equally likely, 200 draws miss a given one with a
    // chance of 0.9 to the power 200, below one in a billion.
    EXPECT_EQ(*loyal.begin(), 80);
    EXPECT_EQ(*loyal.rbegin(), 89);
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(GeneralInfoLevelsTest, ACloneOfALegendaryValueCanDrawUpTo109)
{
    BuildStore();
    // Set after the build, so that the clone meets a value above 100. He does not copy the 101 but
    // draws between 80 and 109, and so may come out weaker or stronger.
    General("关羽").Strength = 101;
    std::set<int> drawn;
    for (int i = 0; i < 600; ++i) {
        GeneralInfo& clone = AddGeneral("分身" + std::to_string(i));
        clone.Clone("关羽");
        drawn.insert(clone.Strength);
    }
    EXPECT_EQ(*drawn.begin(), 80);
    EXPECT_EQ(*drawn.rbegin(), 109);
}

TEST_F(GeneralInfoLevelsTest, WithoutOrdinaryItemsAGeneralIsBuiltWithoutOneAndTheGapIsLogged)
{
    // The only weapon is marked ONLYONE, so it may not be handed out as an ordinary one, and there
    // is no horse at all.
    itemRows = R"(<R Name="倚天剑" TYPE="JEWEL_WEAPON" Attrib="ONLYONE" Sort="2"/>)";
    generalRows = R"(<R NAME="刘备" STR="80" INT="85" BaseHP="100" CITY="成都" Status="登" Weapon="无" Horse=""/>)";
    BuildStore();
    EXPECT_EQ(General("刘备").Weapon, "");
    EXPECT_EQ(General("刘备").Horse, "");
    EXPECT_TRUE(log.Contains("GetItemWithType: Item has no ordinary JEWEL_WEAPON"));
    EXPECT_TRUE(log.Contains("GetItemWithType: Item has no ordinary JEWEL_HORSE"));
    EXPECT_EQ(DataManager::GetItemWithType("JEWEL_THING", true), "");
    EXPECT_TRUE(log.Contains("GetItemWithType: Item has no ONLYONE JEWEL_THING"));
}

TEST_F(GeneralInfoLevelsTest, WithEmptyFormationAndTroopTablesAGeneralKeepsHisOwnAndTheGapIsLogged)
{
    // Both tables are emptied before the build, since it is the build that looks for replacements
    // in them.
    LuaDataManager::Battle = std::make_shared<LuaDataLoader>();
    LuaDataManager::Force = std::make_shared<LuaDataLoader>();
    generalRows = R"(<R NAME="刘备" STR="80" CITY="成都" Status="登" BattleArray="锋矢" UseBattleArray="锋矢"/>)";
    BuildStore();
    EXPECT_EQ(General("刘备").UseBattleArray, "锋矢");
    EXPECT_TRUE(log.Contains("DataBattle is empty: no replacement for 锋矢"));
    EXPECT_TRUE(log.Contains("DataForce is empty: no replacement for "));
}

TEST_F(GeneralInfoLevelsTest, AnUnknownItemInAKingsStoreSortsFirstAndIsLogged)
{
    LoadSheets();
    KingInfo king;
    king.ObjectsAdd("青釭剑");
    // Added last but expected first, so the order comes from the sorting and not from insertion.
    king.ObjectsAdd("天书");
    EXPECT_EQ(king.GetSortObjects(), (std::vector<std::string>{"天书", "青釭剑"}));
    EXPECT_TRUE(log.Contains("GetSortObjects: Item has no 天书"));
}

} // namespace
