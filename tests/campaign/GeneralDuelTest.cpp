/*
 * Checks the duel rules: the value a fighter brings, the damage the winner absorbs, the loser's
 * escape or capture, and the records that Settle updates. Random results are predicted by a second
 * generator with the same seed that makes the same draw, so these tests depend on the number and
 * order of draws in the rules.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/GeneralDuel.h"

#include <string>
#include <vector>

namespace {

using GeneralDuelTest = CampaignRulesTest;

// Sets a general's troops, health and magic and hands back the same record, so it can wrap
// AddGeneral. Maxima are written before current values, so a cap at the maximum would not cut
// them. BaseHP is only ever raised, which lets a wounded fighter keep his larger maximum.
GeneralInfo& Fighter(GeneralInfo& general, int soldiers, int knights, int hp, int mp)
{
    general.SoldierMax = soldiers;
    general.SetSoldierCur(soldiers);
    general.KnightMax = knights;
    general.SetKnightCur(knights);
    general.BaseHP = std::max(hp, general.BaseHP);
    general.SetCurHP(hp);
    general.BaseMP = mp;
    general.SetCurMP(mp);
    return general;
}

TEST_F(GeneralDuelTest, TheDuelValueAddsTroopsStrengthHealthHalfTheMagicAndADrawBelowTwenty)
{
    AddKing("刘备");
    // A soldier counts 3, a knight 4, a point of strength 2, a point of health 1 and magic half,
    // rounded down. The second case is 10 * 3 + 5 * 4 + 80 * 2 + 100 + 31 / 2 = 325; in the third,
    // 1 / 2 adds nothing.
    struct Case
    {
        int soldiers, knights, strength, hp, mp, base;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {10, 5, 80, 100, 31, 30 + 20 + 160 + 100 + 15},
        {200, 100, 99, 150, 1, 600 + 400 + 198 + 150},
    };
    for (const Case& c : cases) {
        GeneralInfo& general = Fighter(AddGeneral("关羽" + std::to_string(c.base), "刘备", "", c.strength), c.soldiers,
                                       c.knights, c.hp, c.mp);
        // Both generators stay in step only while DuelValue makes exactly one draw per call. The
        // upper bound 20 is excluded, so the draw adds 0 to 19.
        engine::RandomGenerator twin{kSeed};
        engine::RandomGenerator draws{kSeed};
        for (int round = 0; round < 50; ++round) {
            const int value = GeneralDuel::DuelValue(general, draws);
            EXPECT_EQ(value, c.base + twin.Range(0, 20)) << c.base;
            EXPECT_GE(value - c.base, 0);
            EXPECT_LT(value - c.base, 20);
        }
    }
}

TEST_F(GeneralDuelTest, TheWinnerTakesTheDamageOnKnightsSoldiersMagicThenHealth)
{
    AddKing("刘备");
    // A knight absorbs 6 points of damage, a soldier 3 and a point of magic one half; only what is
    // left reaches health. Division drops the remainder, so 59 damage costs 59 / 6 = 9 knights and
    // leaves one.
    struct Case
    {
        int damager, knights, soldiers, mp, hp;
        int knightsAfter, soldiersAfter, mpAfter, hpAfter;
    } cases[] = {
        {100, 10, 20, 30, 100, 0, 7, 30, 100},   // 60 on knights, 40 / 3 = 13 soldiers
        {200, 0, 0, 40, 100, 0, 0, 0, 15},       // 100 + 20 - 200 held at 15
        {60, 10, 20, 30, 100, 0, 20, 30, 100},   // knights alone take all: 10 - 60 / 6
        {59, 10, 20, 30, 100, 1, 20, 30, 100},   // 10 - 59 / 6 = 1
        {61, 10, 20, 30, 100, 0, 20, 30, 100},   // one point on soldiers: 1 / 3 = 0 lost
        {20, 0, 0, 40, 100, 0, 0, 0, 100},       // magic takes it at half a point: 40 - 40
        {21, 0, 0, 40, 100, 0, 0, 0, 99},        // 100 + 20 - 21
        {50, 0, 0, 0, 60, 0, 0, 0, 15},          // 60 - 50 = 10, held at 15
        {30, 0, 0, 0, 60, 0, 0, 0, 30},
    };
    int n = 0;
    for (const Case& c : cases) {
        GeneralInfo& winner = Fighter(AddGeneral("张飞" + std::to_string(n++), "刘备", ""), c.soldiers, c.knights,
                                      c.hp, c.mp);
        GeneralDuel::AbsorbDamage(winner, c.damager);
        EXPECT_EQ(winner.KnightCur(), c.knightsAfter) << c.damager;
        EXPECT_EQ(winner.SoldierCur(), c.soldiersAfter) << c.damager;
        EXPECT_EQ(winner.CurMP(), c.mpAfter) << c.damager;
        EXPECT_EQ(winner.CurHP(), c.hpAfter) << c.damager;
    }
}

TEST_F(GeneralDuelTest, TheLoserIsCapturedWhenTheDrawIsAboveTheEscapeThreshold)
{
    AddKing("刘备");
    AddKing("曹操");
    OwnCity("A", "曹操");
    SetItems(R"(<R Name="赤兔" TYPE="JEWEL_HORSE" Speed="3"/><R Name="的卢" TYPE="JEWEL_HORSE" Speed="5"/>)");
    // The thresholds fit 50 + 10 * speed - 20 * earlier escapes: 典韦 has 50 + 30 - 40 = 40, and the
    // king 50 + 60 - 20 = 90. Without a usable horse the speed is 0.
    struct Case
    {
        const char* name;
        const char* king;
        const char* horse;
        int escape;
        int threshold;
    } cases[] = {
        {"许褚", "曹操", "赤兔", 0, 80},  // speed 3
        {"典韦", "曹操", "赤兔", 2, 40},
        {"张辽", "曹操", "", 0, 50},      // no horse
        {"徐晃", "曹操", "白马", 0, 50},  // a horse the table lacks
        {"曹操", "曹操", "赤兔", 1, 90},  // a king with a city flees at 6
    };
    AddGeneral("关羽", "刘备", "");
    for (const Case& c : cases) {
        int captured = 0;
        int escaped = 0;
        for (uint32_t seed = 0; seed < 120; ++seed) {
            GeneralInfo& loser = Store().Generals().ContainsKey(c.name) ? General(c.name)
                                                                        : AddGeneral(c.name, c.king, "");
            // Settle changes the captor and the escape count, so each seed starts again from the
            // values of the case.
            loser.SetPrisoner({});
            loser.Horse = c.horse;
            loser.Escape = c.escape;
            engine::RandomGenerator twin{seed};
            engine::RandomGenerator draws{seed};
            // The comparison is strict: a draw equal to the threshold still escapes. Capture sets
            // the count to 0, while an escape adds one and so makes the next escape harder.
            const bool expectCapture = twin.Range(0, 100) > c.threshold;
            GeneralDuel::Settle(General("关羽"), loser, 0, draws);
            if (expectCapture) {
                ++captured;
                EXPECT_EQ(loser.Prisoner(), "刘备") << c.name << " seed " << seed;
                EXPECT_EQ(loser.Escape, 0);
            } else {
                ++escaped;
                EXPECT_EQ(loser.Prisoner(), "") << c.name << " seed " << seed;
                EXPECT_EQ(loser.Escape, c.escape + 1);
            }
        }
        EXPECT_GT(captured, 0) << c.name;
        EXPECT_GT(escaped, 0) << c.name;
    }
}

TEST_F(GeneralDuelTest, AKingWithoutCitiesFleesOnHisHorse)
{
    AddKing("孙权");
    SetItems(R"(<R Name="赤兔" TYPE="JEWEL_HORSE" Speed="3"/>)");
    GeneralInfo& king = AddGeneral("孙权", "孙权", "");
    king.Horse = "赤兔";
    EXPECT_EQ(GeneralDuel::EscapeSpeed(king), 3);
    // Holding a city is what gives a king kKingSpeed; his horse is unchanged and no longer
    // decides.
    OwnCity("B", "孙权");
    EXPECT_EQ(GeneralDuel::EscapeSpeed(king), GeneralDuel::kKingSpeed);
}

TEST_F(GeneralDuelTest, AGodKingsGeneralIsNeverCapturedAndKeepsHisCount)
{
    AddKing("刘备");
    AddKing("神");
    RecordsWorld::ListGod = std::vector<std::string>{"神"};
    AddGeneral("关羽", "刘备", "");
    GeneralInfo& god = AddGeneral("天兵", "神", "");
    // With three escapes and no horse an ordinary general would have the threshold 50 - 60 = -10,
    // below every draw, so only the god king's exemption keeps this one free.
    god.Escape = 3;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        engine::RandomGenerator draws{seed};
        GeneralDuel::Settle(General("关羽"), god, 0, draws);
        EXPECT_EQ(god.Prisoner(), "");
        EXPECT_EQ(god.Escape, 3);
    }
}

TEST_F(GeneralDuelTest, TheDuelCountsBreaksTheLoserAndGivesTheWinnerHalfALevel)
{
    AddKing("刘备");
    AddKing("曹操");
    GeneralInfo& winner = Fighter(AddGeneral("关羽", "刘备", ""), 0, 10, 100, 0);
    winner.Level = 2;
    winner.Experience = 200;
    GeneralInfo& loser = Fighter(AddGeneral("许褚", "曹操", ""), 50, 20, 90, 40);
    // The 30 damage costs the winner 30 / 6 = 5 of his 10 knights. The loser's troops drop to 0
    // and his health and magic to 2, whatever they were before.
    GeneralDuel::Settle(winner, loser, 30, random);
    EXPECT_EQ(winner.DPWin, 1);
    EXPECT_EQ(loser.DPLose, 1);
    EXPECT_EQ(loser.SoldierCur(), 0);
    EXPECT_EQ(loser.KnightCur(), 0);
    EXPECT_EQ(loser.CurHP(), 2);
    EXPECT_EQ(loser.CurMP(), 2);
    // Half the gap up to 377 is added: 177 / 2 = 88, which gives 288 and leaves the level at 2.
    EXPECT_EQ(winner.Experience, 200 + (377 - 200) / 2);
    EXPECT_EQ(winner.Level, 2);
    EXPECT_EQ(winner.KnightCur(), 5);
}

} // namespace
