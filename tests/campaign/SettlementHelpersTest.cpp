/*
 * Checks three small steps around the end of a battle: the recovery of beaten generals, the choice
 * of a strategist's skill and the removal of guard clones. Each test sets up kings and generals
 * through the shared fixture, calls one static helper and reads the changed records back. The
 * first two run tables of cases, with a fresh general for each row so that no row inherits values.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/ComputerWiseSkill.h"
#include "campaign/GuardClone.h"
#include "campaign/LoserRecovery.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using SettlementHelpersTest = CampaignRulesTest;

TEST_F(SettlementHelpersTest, TheComputersBeatenGeneralsRecoverToHalfOnlyOnTheHardestDifficulty)
{
    AddKing("刘备");
    AddKing("曹操");
    struct Case
    {
        int difficulty;
        const char* king;
        int hpBefore, mpBefore;
        int hpAfter, mpAfter;
    } cases[] = {
        {2, "曹操", 10, 3, 50, 20}, {2, "曹操", 70, 30, 70, 30}, {2, "曹操", 49, 19, 50, 20},
        {1, "曹操", 10, 3, 10, 3},  {2, "刘备", 10, 3, 10, 3},
    };
    int n = 0;
    // Half is a floor and not a fixed result: with 101 and 41 as the full values it is 50 and 20
    // in whole numbers. 49 and 19 are lifted to it, while 70 and 30 stay. Difficulty 1 and the
    // player's own king leave everything as it was.
    for (const Case& c : cases) {
        GeneralInfo& general = AddGeneral("将" + std::to_string(n++), c.king, "", 50, 101);
        general.BaseMP = 41;
        general.SetCurHP(c.hpBefore);
        general.SetCurMP(c.mpBefore);
        // No general is called 无名, so the list also shows that an unknown name does not stop the
        // others from recovering.
        LoserRecovery::MakeTougher({general.Name, "无名"}, c.king, "刘备", c.difficulty);
        EXPECT_EQ(general.CurHP(), c.hpAfter) << n;
        EXPECT_EQ(general.CurMP(), c.mpAfter) << n;
    }
}

TEST_F(SettlementHelpersTest, TheComputersStrategistTakesTheHighestUnlockedSkill)
{
    AddKing("曹操");
    struct Case
    {
        int level;
        int use;
        std::vector<int> levels, skills;
        int after;
    } cases[] = {
        {10, 0, {1, 5, 20}, {3, 7, 9}, 7},
        {30, 0, {1, 5, 20}, {3, 7, 9}, 9},
        {10, 8, {1, 5, 20}, {3, 7, 9}, 8},   // a higher one already set stays
        {0, 2, {1, 5}, {3, 7}, 2},           // nothing unlocked
        {10, 0, {1, 5, 6}, {3, 7}, 7},       // a short skill list ends the walk
        {10, 0, {5, 1}, {7, 3}, 7},
    };
    int n = 0;
    // At level 10 the thresholds 1 and 5 are met and 20 is not, which gives skill 7. The last row
    // meets both thresholds and still yields 7 rather than the later 3, so the largest id counts,
    // not the last one unlocked.
    for (const Case& c : cases) {
        GeneralInfo& general = AddGeneral("谋" + std::to_string(n++), "曹操", "");
        general.Level = c.level;
        general.UseWiseSkill = c.use;
        general.WiseSkillLevel = c.levels;
        general.WiseSkill = c.skills;
        ComputerWiseSkill::Apply(general.Name);
        EXPECT_EQ(general.UseWiseSkill, c.after) << n;
    }
    // An empty or unknown name must simply return, as there is no record to change.
    ComputerWiseSkill::Apply("");
    ComputerWiseSkill::Apply("无名");
}

TEST_F(SettlementHelpersTest, TheGuardClonesLeaveTheCityTheStoreAndTheKingAfterTheBattle)
{
    AddKing("曹操");
    CityInfo& city = OwnCity("A", "曹操");
    AddGeneral("许褚", "曹操", "A");
    for (const char* name : {"禁卫军", "禁卫军2", "禁卫军5", "禁卫军6"}) {
        AddGeneral(name, "曹操", "A");
    }
    AddGeneral("禁卫军1", "曹操", "");  // not in the garrison: stays
    GuardClone::RemoveClones(city);
    // 禁卫军6 shares the prefix and still stays, so a clone is not known by its prefix alone.
    EXPECT_EQ(city.Generals, Strings({"许褚", "禁卫军6"}));
    for (const char* name : {"禁卫军", "禁卫军2", "禁卫军5"}) {
        EXPECT_FALSE(Store().Generals().ContainsKey(name)) << name;
        EXPECT_EQ(std::count(King("曹操").Generals.begin(), King("曹操").Generals.end(), name), 0) << name;
    }
    EXPECT_TRUE(Store().Generals().ContainsKey("禁卫军1"));
    EXPECT_TRUE(Store().Generals().ContainsKey("禁卫军6"));
}

} // namespace
