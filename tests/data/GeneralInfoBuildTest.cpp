/*
 * Checks how rows of the general sheet become general records: the values read, the defaults and
 * random draws, the repairs and the seating in a city under a king. Most tests append rows to the
 * fixture's generalRows, call BuildStore and look the generals up by name, so the rows must be
 * complete before the build. The last two work on a GeneralInfo of their own and call its check
 * methods directly. Where a value is drawn at random, the tests accept a range or a set instead of
 * one value.
 */
#include "data/RecordsFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using GeneralInfoBuildTest = RecordsTest;
using Strings = std::vector<std::string>;

// One more general row after the fixture's.
void AddRow(std::string& rows, const std::string& attributes)
{
    // Each added row carries this sword and horse, so their bonuses are part of the values
    // expected below: in the first test strength goes from 95 to 100 and BaseHP from 130 to 140.
    rows += "<R " + attributes + R"( Weapon="青釭剑" Horse="的卢"/>)";
}

TEST_F(GeneralInfoBuildTest, TheSheetRowGivesTheValues)
{
    AddRow(generalRows, R"(NAME="赵云" FACE="zy" STR="95" INT="76" BaseHP="130" BaseMP="40" Spirit="7" )"
                        R"(POS="成都  许昌" BaseEXP="10" CITY="成都" Status="登" LoyalKing="刘备" BLOOD="赵" )"
                        R"(CONSTANCY="9" TYPE="2" Thing="" Description="常山" UseBattleArray="鱼鳞" )"
                        R"(BattleArray="锋矢 鱼鳞" Force="步兵 骑兵" UseForce="骑兵")");
    BuildStore();
    GeneralInfo& zhao = General("赵云");
    EXPECT_EQ(zhao.Name, "赵云");
    EXPECT_EQ(zhao.Face, "zy");
    EXPECT_EQ(zhao.Strength, 95 + 5);
    EXPECT_EQ(zhao.Intellect, 76);
    EXPECT_EQ(zhao.BaseHP, 130 + 10);
    EXPECT_EQ(zhao.CurHP(), 140);
    EXPECT_EQ(zhao.BaseMP, 40);
    EXPECT_EQ(zhao.CurMP(), 40);
    EXPECT_EQ(zhao.Spirit, 7);
    // The two spaces in POS leave an empty entry between the names: the text is split at each
    // space and empty parts are kept, so positions in the list are not closed up.
    EXPECT_EQ(zhao.Pos, Strings({"成都", "", "许昌"}));
    EXPECT_EQ(zhao.Experience, 10);
    EXPECT_EQ(zhao.LoyalKing, "刘备");
    EXPECT_EQ(zhao.Blood, "赵");
    EXPECT_EQ(zhao.Constancy, 9);
    EXPECT_EQ(zhao.Type, 2);
    EXPECT_EQ(zhao.Description, "常山");
    EXPECT_EQ(zhao.UseBattleArray, "鱼鳞");
    EXPECT_EQ(zhao.BattleArray, Strings({"锋矢", "鱼鳞"}));
    EXPECT_EQ(*zhao.Force, Strings({"步兵", "骑兵"}));
    EXPECT_EQ(zhao.UseForce, "骑兵");
    EXPECT_EQ(zhao.Morale(), 80);
    EXPECT_EQ(zhao.Tired(), 0);
    EXPECT_EQ(zhao.Escape, 0);
    EXPECT_EQ(zhao.Title, "");
    EXPECT_TRUE(zhao.IsActive);
    EXPECT_EQ(zhao.m_itemUseTimeFactor, 10);
    EXPECT_EQ(zhao.m_maxLevel, 150);
    EXPECT_EQ(zhao.Level, 2);
    EXPECT_EQ(zhao.SoldierMax, 10);
    EXPECT_EQ(zhao.SoldierCur(), 10);
    EXPECT_EQ(zhao.KnightCur(), 0);
    EXPECT_EQ(zhao.King(), "刘备");
    EXPECT_EQ(zhao.City(), "成都");
}

TEST_F(GeneralInfoBuildTest, LoyaltyAndAMissingTypeAreDrawn)
{
    for (const char* type : {"0", "100", "250", ""}) {
        // The type is part of the name, giving T0, T100, T250 and T, so that each general can be
        // found again after the build. None of the four types is usable, and each must be replaced
        // by one from 1 to 4.
        AddRow(generalRows, std::string(R"(NAME="T)") + type + R"(" STR="50" Status="未" TYPE=")" + type + "\"");
    }
    BuildStore();
    std::set<int> loyal;
    for (const auto& [name, general] : Store().Generals()) {
        EXPECT_GE(general->Loyal(), 80) << name;
        EXPECT_LE(general->Loyal(), 89) << name;
        loyal.insert(general->Loyal());
    }
    // More than one distinct value shows that loyalty is drawn for each general and is not a
    // constant within 80 to 89.
    EXPECT_GT(loyal.size(), 1u);
    for (const char* name : {"T0", "T100", "T250", "T"}) {
        EXPECT_GE(General(name).Type, 1) << name;
        EXPECT_LE(General(name).Type, 4) << name;
    }
    EXPECT_EQ(General("孙权").Type, 4);
}

TEST_F(GeneralInfoBuildTest, SkillPairsAreReadAgainstTheSkillTables)
{
    struct Case
    {
        const char* skill;
        std::vector<int> levels;
        std::vector<int> ids;
        bool logged;
    };
    // The text is read as level,id pairs. In "3,15,7" the pair 3,15 is kept, the leftover 7 is
    // dropped and an error is logged. An unknown id such as 99, or a pair with an empty half, is
    // dropped without that error. When no pair survives, skill 11 at level 1 is given, so "2,99"
    // ends as {1} and {11}, while "1,15,2,99" keeps its good pair and needs no default.
    const Case cases[] = {
        {"3,15,7", {3}, {15}, true},
        {"", {1}, {11}, false},
        {"2,99", {1}, {11}, false},
        {"4, 16 ,6,15", {4, 6}, {16, 15}, false},
        {",15,5,", {1}, {11}, false},
        {"1,15,2,99", {1}, {15}, false},
        // A full-width space around an id is as blank as an ASCII one.
        {"4,\u300016\u3000", {4}, {16}, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        AddRow(generalRows, "NAME=\"S" + std::to_string(index++) + "\" Status=\"未\" SKILL=\"" + c.skill + "\"");
    }
    BuildStore();
    // Numbering starts again so that the names S0 to S6 meet the same cases as when the rows were
    // added.
    index = 0;
    for (const Case& c : cases) {
        const std::string name = "S" + std::to_string(index++);
        EXPECT_EQ(General(name).SkillLevel, c.levels) << c.skill;
        EXPECT_EQ(General(name).Skill, c.ids) << c.skill;
        EXPECT_EQ(log.Contains("武将技配置错误:" + name), c.logged) << c.skill;
    }
}

TEST_F(GeneralInfoBuildTest, StrategistSkillsDefaultAndGiveTheSkillInUse)
{
    AddRow(generalRows, R"(NAME="甲" Status="未" WISESKILL="5, 22 ,1,21")");
    AddRow(generalRows, R"(NAME="乙" Status="未" WISESKILL="5,15")");
    AddRow(generalRows, R"(NAME="丙" Status="未" WISESKILL="5")");
    BuildStore();
    EXPECT_EQ(General("甲").WiseSkillLevel, std::vector<int>({5, 1}));
    EXPECT_EQ(General("甲").WiseSkill, std::vector<int>({22, 21}));
    // The first pair that was kept gives the skill in use: 22 here, from 5,22 and 1,21. For 乙 the
    // id 15, which passes as a general's skill in the test above, is refused as a strategist's, so
    // the default 11 is also the one in use.
    EXPECT_EQ(General("甲").UseWiseSkill, 22);
    EXPECT_EQ(General("乙").WiseSkill, std::vector<int>({11}));
    EXPECT_EQ(General("乙").WiseSkillLevel, std::vector<int>({1}));
    EXPECT_EQ(General("乙").UseWiseSkill, 11);
    EXPECT_TRUE(log.Contains("军师技配置错误:丙"));
}

TEST_F(GeneralInfoBuildTest, AKingIsOnTheMapWhateverTheSheetSays)
{
    BuildStore();
    EXPECT_EQ(General("刘备").Status, GeneralInfo::kOnMap);
    // A king is listed among his own generals and those of his city, and stands first in both.
    EXPECT_EQ(King("刘备").Generals.front(), "刘备");
    EXPECT_EQ(City("成都").Generals.front(), "刘备");
}

TEST_F(GeneralInfoBuildTest, AGeneralWhoCannotBeSeatedHasNotAppeared)
{
    // Three ways to fail a seat: a city that exists but takes no one, an empty city name, and a
    // name that no city has, which is also logged. Status "登" then falls back to kNotYet with king
    // and city empty. 丁 differs: "野" makes him free, and the city in his row is not taken over.
    AddRow(generalRows, R"(NAME="甲" STR="50" CITY="荒城" Status="登")");
    AddRow(generalRows, R"(NAME="乙" STR="50" CITY="" Status="登")");
    AddRow(generalRows, R"(NAME="丙" STR="50" CITY="天宫" Status="登")");
    AddRow(generalRows, R"(NAME="丁" STR="50" CITY="成都" Status="野")");
    BuildStore();
    for (const char* name : {"甲", "乙", "丙"}) {
        EXPECT_EQ(General(name).Status, GeneralInfo::kNotYet) << name;
        EXPECT_EQ(General(name).King(), "") << name;
        EXPECT_EQ(General(name).City(), "") << name;
    }
    EXPECT_TRUE(log.Contains("City not found: 天宫"));
    EXPECT_TRUE(City("荒城").Generals.empty());
    EXPECT_EQ(General("丁").Status, GeneralInfo::kFree);
    EXPECT_EQ(General("丁").City(), "");
    EXPECT_EQ(std::count(City("成都").Generals.begin(), City("成都").Generals.end(), "丁"), 0);
}

TEST_F(GeneralInfoBuildTest, UnknownItemsAreReplacedAndTheirBonusesAdded)
{
    AddRow(generalRows,
           R"(NAME="甲" STR="50" INT="50" BaseHP="10" Status="未" Weapon="魔剑" Horse="木马" Thing="玉玺")");
    AddRow(generalRows, R"(NAME="乙" STR="50" Status="未" Thing="石头")");
    BuildStore();
    const GeneralInfo& a = General("甲");
    EXPECT_TRUE(a.Weapon == "青釭剑" || a.Weapon == "铁剑") << a.Weapon;
    EXPECT_EQ(a.Horse, "的卢");
    EXPECT_EQ(a.Thing, "玉玺");
    // Either sword may end up in the slot, so the expected strength follows the one held: 55 with
    // 青釭剑, 50 with 铁剑.
    EXPECT_EQ(a.Strength, 50 + (a.Weapon == "青釭剑" ? 5 : 0));
    EXPECT_EQ(a.Intellect, 53);
    EXPECT_EQ(a.BaseHP, 20);
    EXPECT_EQ(General("乙").Thing, "");
}

TEST_F(GeneralInfoBuildTest, WithoutOrdinaryItemsTheSlotsStayEmpty)
{
    // This replaces the fixture's items before the build, so the sword and horse that AddRow names
    // are unknown and nothing ordinary can stand in for them. The one weapon left is marked
    // ONLYONE and is not handed out, though the direct lookup with true still finds it.
    itemRows = R"(<R Name="倚天剑" TYPE="JEWEL_WEAPON" Attrib="ONLYONE"/>)";
    AddRow(generalRows, R"(NAME="甲" STR="50" Status="未")");
    BuildStore();
    EXPECT_EQ(General("甲").Weapon, "");
    EXPECT_EQ(General("甲").Horse, "");
    EXPECT_EQ(DataManager::GetItemWithType("JEWEL_WEAPON", true), "倚天剑");
}

TEST_F(GeneralInfoBuildTest, ExperienceGivesTheStartingLevelAndTroops)
{
    AddRow(generalRows, R"(NAME="甲" STR="50" INT="50" BaseHP="100" BaseMP="10" Status="未" BaseEXP="377")");
    AddRow(generalRows, R"(NAME="乙" STR="50" INT="71" BaseHP="100" BaseMP="10" Status="未" BaseEXP="378")");
    AddRow(generalRows, R"(NAME="丙" STR="50" INT="50" BaseHP="100" BaseMP="10" Status="未" BaseEXP="28431")");
    BuildStore();
    // 377 and 378 lie on either side of a threshold: the first is still level 2, the second is
    // level 3. Level 3 also raises BaseMP from 10 to 11 and adds 1 to BaseHP on top of the 10 from
    // the items.
    EXPECT_EQ(General("甲").Level, 2);
    EXPECT_EQ(General("甲").SoldierCur(), 10);
    const GeneralInfo& b = General("乙");
    EXPECT_EQ(b.Level, 3);
    EXPECT_EQ(b.BaseMP, 11);
    EXPECT_EQ(b.LevelUpMP, 15);
    EXPECT_EQ(b.BaseHP, 100 + 10 + 1);
    GeneralInfo& c = General("丙");
    EXPECT_EQ(c.Level, 21);
    EXPECT_EQ(c.SoldierMax, 95);
    EXPECT_EQ(c.KnightMax, 5);
    EXPECT_EQ(c.SoldierCur(), 95);
    EXPECT_EQ(c.KnightCur(), 5);
}

TEST_F(GeneralInfoBuildTest, UnknownFormationsAndTroopsAreRepairedInPlace)
{
    BuildStore();
    GeneralInfo general;
    general.UseBattleArray = "长蛇";
    general.BattleArray = {"锋矢", "长蛇", ""};
    *general.Force = {"水兵", "骑兵"};
    general.UseForce = "水兵";
    general.CheckBattleData();
    general.CheckForceData();
    // A replacement may be any known name, so the repaired entries are tested for membership.
    // Known entries must keep their value and place, and the empty third formation is filled, not
    // removed.
    const std::set<std::string> battles = {"锋矢", "鱼鳞"};
    const std::set<std::string> forces = {"步兵", "骑兵"};
    EXPECT_TRUE(battles.contains(general.UseBattleArray));
    ASSERT_EQ(general.BattleArray.size(), 3u);
    EXPECT_EQ(general.BattleArray[0], "锋矢");
    EXPECT_TRUE(battles.contains(general.BattleArray[1]));
    EXPECT_TRUE(battles.contains(general.BattleArray[2]));
    EXPECT_TRUE(forces.contains(general.UseForce));
    EXPECT_TRUE(forces.contains((*general.Force)[0]));
    EXPECT_EQ((*general.Force)[1], "骑兵");
}

TEST_F(GeneralInfoBuildTest, FormationListsFollowTheirIds)
{
    EXPECT_EQ(DataManager::GetBattleList(), Strings({"鱼鳞", "锋矢"}));
    EXPECT_EQ(DataManager::GetForceList(), Strings({"步兵", "骑兵"}));
    // With the table gone there is nothing to check a name against or to choose from, so the list
    // is empty and CheckBattleData leaves even an unknown formation as it was.
    LuaDataManager::Battle.reset();
    EXPECT_TRUE(DataManager::GetBattleList().empty());
    GeneralInfo general;
    general.UseBattleArray = "长蛇";
    general.CheckBattleData();
    EXPECT_EQ(general.UseBattleArray, "长蛇");
}

} // namespace
