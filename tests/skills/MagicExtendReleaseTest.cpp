/*
 * Checks when a general may release a special kill and which one he gets. CheckIsCanRelease first
 * applies its refusals, such as a kill already playing, the battle's end, the distance, the
 * intellect test and the cool-down, then draws a chance roll, and only on success draws the index
 * of the kill. Tests queue both draws and count how many were taken: none means refused
 * beforehand, one a failed roll, two a release. Reset or OnFinish clears the previous kill, which
 * would otherwise block the next attempt.
 */
#include "skills/SpecialKillFixture.h"

#include <algorithm>

namespace {

using ReleaseTest = SpecialKillTest;

// Whether the release asked for a roll: the draws it took from the queue.
size_t DrawsTaken(size_t queued)
{
    // The queue must have been cleared and refilled with exactly this many draws, or the unsigned
    // difference is meaningless.
    return queued - BattleDraw::Pending();
}

TEST_F(ReleaseTest, TheIntellectRuleWeighsStrengthOnlyWithoutTheIntellectOption)
{
    struct Case
    {
        const char* what;
        bool isIntellect;
        int strength, intellect, enemyStrength, enemyIntellect;
        size_t draws; // 0: refused before the roll
    };
    // The lead that sets the chance is intellect alone: 40 against 70 is -30 even where strength
    // passed the test. In the fourth case the plain sums are 210 and 200, yet it is refused, so
    // strength does not count one for one.
    const Case cases[] = {
        {"strong but dull, weighed by strength: passes the test, lead -30 gives no chance", false, 180, 40, 60, 70, 1},
        {"strong but dull, with the option: refused", true, 180, 40, 60, 70, 0},
        {"equal intellect with the option: refused", true, 50, 90, 50, 90, 0},
        {"equal weighed values without it: refused", false, 200, 10, 100, 100, 0},
        {"a lead of 30 with the option: rolled", true, 50, 80, 50, 50, 1},
    };
    AddKill({1});
    GiveGeneral("右将", {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePublic::Instance().IsIntellect = c.isIntellect;
        right->Strength = c.strength;
        right->Intellect = c.intellect;
        left->Strength = c.enemyStrength;
        left->Intellect = c.enemyIntellect;
        BattleDraw::Clear();
        // A roll of 99 fails against every chance, so the result is false in all cases and the
        // number of draws tells whether the test before the roll was passed.
        BattleDraw::Queue({99, 0});
        EXPECT_FALSE(Control().CheckIsCanRelease(2));
        EXPECT_EQ(DrawsTaken(2), c.draws);
    }
}

TEST_F(ReleaseTest, TheGeneralsMustStandWithinReachInAllThreeCoordinates)
{
    struct Case
    {
        engine::Vector3 at;
        bool released;
    };
    // The limit of 80 is inclusive and measured in a straight line: 60 along both x and z is about
    // 84.9 and too far, though neither coordinate exceeds 80 alone.
    const Case cases[] = {
        {{80, 0, 0}, true}, {{80.01f, 0, 0}, false}, {{0, 0, 80}, true}, {{60, 0, 60}, false}, {{0, 81, 0}, false},
    };
    RightLeadsWithKill(100);
    GamePublic::Instance().IsIntellect = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x + c.at.y + c.at.z);
        Left().SetPosition({0, 0, 0});
        Right().SetPosition(c.at);
        // Without the reset, a kill released in the previous case could refuse this one and hide
        // the effect of the distance.
        MagicExtendControl::Reset();
        BattleDraw::Clear();
        BattleDraw::Queue({0, 0});
        EXPECT_EQ(Control().CheckIsCanRelease(2), c.released);
        EXPECT_EQ(DrawsTaken(2), c.released ? 2u : 0u);
    }
}

TEST_F(ReleaseTest, ATitleAloneIsNoSourceButEveryTableRowOrMustKillEntryIs)
{
    struct Case
    {
        const char* what;
        void (*give)();
        bool released;
    };
    // The general carries the title and all three items in every case; what changes is which table
    // has a row for them. The title's row alone gives no candidate, so nothing is drawn.
    const Case cases[] = {
        {"none", [] {}, false},
        {"title alone", [] { GiveTitle("将军", 1); }, false},
        {"own row", [] { GiveGeneral("右将", {1}); }, true},
        {"weapon row", [] { GiveItem("宝刀", {1}); }, true},
        {"horse row", [] { GiveItem("宝马", {1}); }, true},
        {"thing row", [] { GiveItem("宝书", {1}); }, true},
        {"must-kill entry", [] { GamePublic::Instance().GeneralMustKillMagic["右将"] = 1; }, true},
    };
    AddKill({1});
    GamePublic::Instance().IsIntellect = true;
    right->Intellect = 150;
    right->Title = "将军";
    right->Weapon = "宝刀";
    right->Horse = "宝马";
    right->Thing = "宝书";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four sources are emptied so that each case is judged on the one it adds itself.
        LuaDataManager::GeneralMagicExtend->clear();
        LuaDataManager::ObjectMagicExtend->clear();
        LuaDataManager::GeneralPromotion->clear();
        GamePublic::Instance().GeneralMustKillMagic.clear();
        c.give();
        MagicExtendControl::Reset();
        BattleDraw::Clear();
        BattleDraw::Queue({0, 0});
        EXPECT_EQ(Control().CheckIsCanRelease(2), c.released);
        EXPECT_EQ(DrawsTaken(2), c.released ? 2u : 0u);
    }
}

TEST_F(ReleaseTest, TheCoolDownOnRealTimeShortensWithTheLeadAndIsOffWithTheIntellectOption)
{
    struct Case
    {
        int lead;
        bool isIntellect;
        double elapsed;
        size_t draws;
    };
    // The waits fit ten seconds less one for each whole 20 of lead, but no less than three. A lead
    // of 100 gives 10 - 5 = 5, 159 gives 10 - 7 = 3, and 160 would give 2 but stays at 3. A lead
    // of -30 truncates to -1 and lengthens the wait to 11.
    const Case cases[] = {
        {100, false, 4.9, 0},  {100, false, 5.1, 1},  {159, false, 2.9, 0},  {159, false, 3.1, 1},
        {160, false, 2.9, 0},  {160, false, 3.1, 1},  {300, false, 3.1, 1},  {21, false, 8.9, 0},
        {21, false, 9.1, 1},   {-30, false, 10.9, 0}, {-30, false, 11.1, 1}, {100, true, 0, 1},
    };
    AddKill({1});
    GiveGeneral("右将", {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lead) + " after " + std::to_string(c.elapsed));
        GamePublic::Instance().IsIntellect = c.isIntellect;
        // A negative lead passes the intellect test through the general's strength.
        right->Strength = c.lead < 0 ? 200 : 50;
        right->Intellect = 50 + c.lead;
        left->Strength = 0;
        left->Intellect = 50;
        // The last release is placed at the present moment, then the clock is moved by a tenth of
        // a second to either side of the limit, which leaves room for the float rounding.
        Control().m_releaseTime = static_cast<float>(engine::Time::realtimeSinceStartup());
        Clock().Advance(c.elapsed);
        BattleDraw::Clear();
        BattleDraw::Queue({99, 0});
        EXPECT_FALSE(Control().CheckIsCanRelease(2));
        EXPECT_EQ(DrawsTaken(2), c.draws);
    }
}

TEST_F(ReleaseTest, TheChanceGrowsByBandsOfTheLeadAndTheRollBelowItIsLogged)
{
    struct Case
    {
        int lead;
        int chance;
    };
    // Each band starts just above a multiple of ten: 20 still gives no chance, 21 gives 10
    // percent, and 100 is in the same band as 81.
    const Case cases[] = {{20, 0},   {21, 10},  {40, 10},  {41, 15},  {61, 18},  {81, 22}, {100, 22},
                          {101, 25}, {121, 28}, {131, 30}, {151, 33}, {200, 33}, {201, 35}};
    GamePublic::Instance().IsIntellect = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead);
        RightLeadsWithKill(c.lead);
        // The two rolls around the edge show that the comparison is strict: with a chance of 10, a
        // 9 releases and a 10 does not. For a chance of 0 the lower roll would be -1 and is
        // skipped.
        for (int roll : {c.chance - 1, c.chance}) {
            if (roll < 0) {
                continue;
            }
            MagicExtendControl::Reset();
            log.Clear();
            BattleDraw::Clear();
            BattleDraw::Queue({roll, 0});
            const bool released = Control().CheckIsCanRelease(2);
            EXPECT_EQ(released, roll < c.chance) << roll;
            const std::string line = std::to_string(roll) + "," + std::to_string(c.chance);
            const auto& texts = log.Texts();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), line), released ? 1 : 0);
            // Ends a kill that was released, so that it does not count as still playing on the
            // next roll.
            Control().OnFinish();
        }
    }
}

TEST_F(ReleaseTest, TheCandidatesFollowTheTablesInOrderAndADuplicateCountsTwice)
{
    for (int id : {1, 2, 3, 4, 5}) {
        AddKill({id, 2, 1, 0, 0, 0, 0, 0, 10, "0,0", "杀" + std::to_string(id)});
    }
    right->Weapon = "宝刀";
    right->Horse = "宝马";
    right->Thing = "宝书";
    right->Title = "将军";
    // Zeros are empty slots and are dropped. The general's row gives 1 and 2, the weapon 2 again,
    // the horse nothing, the thing 3, the must-kill entry 4 and the title 5. The title counts here
    // because other sources exist. Keeping the duplicate makes kill 2 twice as likely, two picks
    // in six.
    GiveGeneral("右将", {1, 0, 2});
    GiveItem("宝刀", {2});
    GiveItem("宝马", {0});
    GiveItem("宝书", {3});
    GamePublic::Instance().GeneralMustKillMagic["右将"] = 4;
    GiveTitle("将军", 5);
    EXPECT_EQ(Control().Candidates(*right), (std::vector<int>{1, 2, 2, 3, 4, 5}));

    // The pick is an index into that list.
    GamePublic::Instance().IsIntellect = true;
    right->Intellect = 300;
    const std::string picked[] = {"杀1", "杀2", "杀2", "杀3", "杀4", "杀5"};
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        MagicExtendControl::Reset();
        BattleDraw::Clear();
        BattleDraw::Queue({0, index});
        ASSERT_TRUE(Control().CheckIsCanRelease(2));
        EXPECT_EQ(Tip(), "我方必杀技: " + picked[index]);
        Control().OnFinish();
    }
}

TEST_F(ReleaseTest, CandidatesWithoutARowAreLeftOutWithOneLineEachAndNoneLeftMeansNoKill)
{
    GiveGeneral("右将", {7, 8, 7});
    GamePublic::Instance().IsIntellect = true;
    right->Intellect = 300;
    // The second attempt runs into the same missing rows but must add no lines, since each id is
    // reported once until Reset.
    for (int attempt = 0; attempt < 2; ++attempt) {
        BattleDraw::Clear();
        BattleDraw::Queue({0, 0});
        EXPECT_FALSE(Control().CheckIsCanRelease(2));
        EXPECT_FALSE(Control().IsRunning());
    }
    EXPECT_EQ(Lines("MagicExtendControl: no MagicExtend row for special kill 7"), 1u);
    EXPECT_EQ(Lines("MagicExtendControl: no MagicExtend row for special kill 8"), 1u);

    // A new duel logs them again.
    AddKill({9});
    GiveGeneral("右将", {7, 9});
    MagicExtendControl::Reset();
    EXPECT_EQ(Control().Candidates(*right), std::vector<int>{9});
    EXPECT_EQ(Lines("MagicExtendControl: no MagicExtend row for special kill 7"), 2u);
}

TEST_F(ReleaseTest, OneSpecialKillPlaysAtATimeAcrossBothSidesAndNoneOnceTheBattleEnds)
{
    GamePublic::Instance().IsIntellect = true;
    AddKill({1, 2, 1, 0, 0, 0});
    AddAnimation(1, "f0,f1,f2,f3,f4,f5");
    (*LuaDataManager::MagicExtend)[1]->Release = 1;
    GiveGeneral("右将", {1});
    GiveGeneral("左将", {1});
    right->Intellect = 300;
    BattleDraw::Queue({0, 0});
    ASSERT_TRUE(Control().CheckIsCanRelease(2));
    EXPECT_TRUE(Control().IsRunning());
    // The other side, now leading, is refused before any roll while the first plays.
    right->Intellect = 0;
    left->Intellect = 300;
    BattleDraw::Clear();
    BattleDraw::Queue({0, 0});
    EXPECT_FALSE(Control().CheckIsCanRelease(1));
    EXPECT_EQ(DrawsTaken(2), 0u);
    RunToFinish();
    ASSERT_FALSE(Control().IsRunning());
    // The generals may have moved while the kill played out, so they are put 70 apart again,
    // within the reach of 80.
    PlaceAt(Left(), 0);
    PlaceAt(Right(), 70);
    BattleDraw::Clear();
    BattleDraw::Queue({0, 0});
    EXPECT_TRUE(Control().CheckIsCanRelease(1));
    // The kill is finished here so that the refusals below can come only from the battle's state.
    Control().OnFinish();

    for (const char* state : {"WarStatesDead", "WarStatesEnd"}) {
        War().m_statesManager->ChangeState(state);
        BattleDraw::Clear();
        BattleDraw::Queue({0, 0});
        EXPECT_FALSE(Control().CheckIsCanRelease(1)) << state;
        EXPECT_EQ(DrawsTaken(2), 0u) << state;
    }
}

} // namespace
