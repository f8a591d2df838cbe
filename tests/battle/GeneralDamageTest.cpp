/*
 * Checks what OnDamage does with each kind of hit: -1 for a skill, 0 for a general's blow, 1 for a
 * soldier's hit and 2 for others. The attacker's strength or intellect is read from the opposing
 * record, so tests change left to alter hits on Right(). Rolls queued in BattleDraw are consumed
 * in order, which makes parries and instant kills predictable. Field() gives both men 100 hit
 * points and cleared hit checks.
 */
#include "battle/GeneralFixture.h"
#include "data/KingInfo.h"
#include "skills/WiseControl.h"

namespace {

class GeneralDamageTest : public GeneralTest
{
protected:
    // Instant kills are on by default here; tests that need them off switch them off themselves.
    GeneralDamageTest() { GamePublic::Instance().IsSeckill = true; }
};

TEST_F(GeneralDamageTest, ASkillAddsTheIntellectGapByBandAndMayKillAtOnceOnTheBandsLowRolls)
{
    // The Left general's intellect over the Right one's 50 gives the gap; 10 points of skill damage.
    struct Case
    {
        int gap;
        int roll;
        bool seckill;
        int hpLeft;
    } cases[] = {
        {5, 0, true, 90},   {10, 6, true, 0},   {10, 7, true, 89},  {49, 6, true, 0},  {49, 7, true, 86},
        {50, 9, true, 0},   {50, 10, true, 84}, {69, 10, true, 82}, {70, 14, true, 0}, {70, 15, true, 82},
        {99, 15, true, 78}, {100, 19, true, 0}, {100, 20, true, 70}, {100, 0, false, 90}, {200, 20, true, 50},
    };
    for (const Case& c : cases) {
        Field();
        GamePublic::Instance().IsSeckill = c.seckill;
        left->Intellect = 50 + c.gap;
        BattleDraw::Queue({c.roll});
        EXPECT_TRUE(Right().OnDamage(10, -1, false)) << c.gap << " " << c.roll;
        EXPECT_EQ(right->CurHP(), c.hpLeft) << c.gap << " " << c.roll;
        // The roll is logged only when it kills.
        EXPECT_EQ(log.Contains("randSeckill: " + std::to_string(c.roll)), c.hpLeft == 0) << c.gap << " " << c.roll;
        EXPECT_TRUE(Right().m_isMagicCheck);
        War().UnInitialize();
        log.Clear();
    }
}

TEST_F(GeneralDamageTest, ASecondSkillHitIsRefusedWhileTheFirstIsNotClearedAndOnlyTheFirstMayKill)
{
    Field();
    left->Intellect = 150;
    // At gap 100 the 50 spares him and the 0 would kill. The 0 is there to show that no later
    // skill hit draws it.
    BattleDraw::Queue({50, 0});
    EXPECT_TRUE(Right().OnDamage(10, -1, false));
    EXPECT_EQ(right->CurHP(), 70);
    EXPECT_FALSE(Right().OnDamage(10, -1, false));
    EXPECT_EQ(right->CurHP(), 70);
    // Cleared by a skill, a later hit lands, but the roll for an instant kill was made with the first.
    Right().m_isHitByMagic = false;
    EXPECT_TRUE(Right().OnDamage(10, -1, false));
    // Only the bare 10 points: the intellect bonus, like the kill roll, belongs to the first hit.
    EXPECT_EQ(right->CurHP(), 60);
    EXPECT_FALSE(log.Contains("randSeckill: "));
}

TEST_F(GeneralDamageTest, AGodKingsGeneralNeverKillsAtOnce)
{
    Field();
    left->Intellect = 150;
    auto god = std::make_shared<KingInfo>();
    god->Name = "神";
    Store().Kings().Add("神", god);
    left->Status = "登";
    left->SetKing("神");
    GamePublic::Instance().ListGod().push_back("神");
    // Without the god king the checks below would test an ordinary general, so the test stops here
    // if SetKing did not take.
    ASSERT_EQ(left->King(), "神");
    BattleDraw::Queue({0});
    EXPECT_TRUE(Right().OnDamage(10, -1, false));
    // Gap 100 with a roll of 0 would kill for another king; here even the extra 20 points are
    // missing.
    EXPECT_EQ(right->CurHP(), 90);
    // Nor do his blows set the blow's check.
    left->Strength = 200;
    BattleDraw::Queue({0});
    // The skill hit above has not been cleared, yet the blow lands: that lock holds back skills
    // only.
    EXPECT_TRUE(Right().OnDamage(5, 0, false));
    EXPECT_EQ(right->CurHP(), 85);
    EXPECT_FALSE(Right().m_isCheck);
}

TEST_F(GeneralDamageTest, ABlowLandsOnRollsUpToSixtyAndTheClampedGapAndItsFirstLandingMayKill)
{
    // A blow lands on rolls up to 60 plus the strength gap, with the gap held between -20 and 20:
    // gap -30 still lands on 40, gap 25 is parried on 81. The kill needs a gap above 20: rolls
    // below 5 at gap 25, below 10 at 60 and below 20 at 120.
    struct Case
    {
        int gap;
        int parryRoll;
        int killRoll; // -1: no roll is drawn
        int hpLeft;   // 100 when parried
    } cases[] = {
        {0, 60, 99, 95},   {0, 61, -1, 100}, {-30, 40, 99, 95}, {-30, 41, -1, 100}, {20, 80, 4, 95},
        {25, 80, 4, 0},    {25, 80, 5, 95},  {25, 81, -1, 100}, {60, 80, 9, 0},     {60, 80, 10, 95},
        {120, 80, 19, 0},  {120, 80, 20, 95},
    };
    for (const Case& c : cases) {
        Field();
        left->Strength = 50 + c.gap;
        if (c.killRoll >= 0) {
            BattleDraw::Queue({c.parryRoll, c.killRoll});
        } else {
            BattleDraw::Queue({c.parryRoll});
        }
        EXPECT_EQ(Right().OnDamage(5, 0, false), c.hpLeft != 100) << c.gap << " " << c.parryRoll;
        EXPECT_EQ(right->CurHP(), c.hpLeft) << c.gap << " " << c.parryRoll;
        // Proves how many rolls were used: one for a parry, two for a first landed blow, even
        // where the gap is too small to kill.
        EXPECT_EQ(BattleDraw::Pending(), 0u) << c.gap << " " << c.parryRoll;
        EXPECT_EQ(Right().m_isCheck, c.hpLeft != 100);
        EXPECT_EQ(Right().GetStateName(), c.hpLeft == 100 ? "StatesDefense" : c.hpLeft == 0 ? "StatesDie" : "StatesHit");
        War().UnInitialize();
    }
}

TEST_F(GeneralDamageTest, TheFirstLandedBlowSetsItsCheckAlsoWithTheOptionOffAndNoLaterBlowKills)
{
    Field();
    GamePublic::Instance().IsSeckill = false;
    left->Strength = 200;
    BattleDraw::Queue({0});
    EXPECT_TRUE(Right().OnDamage(5, 0, false));
    EXPECT_TRUE(Right().m_isCheck);
    GamePublic::Instance().IsSeckill = true;
    // One roll is queued and used for the parry. A kill roll would need a second, and at gap 150 a
    // 0 would have been fatal.
    BattleDraw::Queue({0});
    EXPECT_TRUE(Right().OnDamage(5, 0, false));
    EXPECT_EQ(BattleDraw::Pending(), 0u);
    EXPECT_EQ(right->CurHP(), 90);
}

TEST_F(GeneralDamageTest, TheDefendedCityAddsItsBonusClampedByKind)
{
    // The defense is large enough to exceed both caps, so the caps alone are measured.
    auto city = std::make_shared<CityInfo>();
    city->Name = "城";
    city->Defense = 150000;
    Store().Citys().Add("城", city);
    War().WarType = WarControl::WarTypeEnum::AttackCity;
    War().LeftCity = "城";
    Field();
    // The Left side defends: a blow on the Right general gains 10 at most, a soldier's hit 3 at most.
    BattleDraw::Queue({0, 99});
    EXPECT_TRUE(Right().OnDamage(5, 0, false));
    EXPECT_EQ(right->CurHP(), 100 - 15);
    BattleDraw::Queue({99});
    EXPECT_TRUE(Right().OnDamage(0, 1, false));
    EXPECT_EQ(right->CurHP(), 85 - 4);
    // The Right side defends nothing: the Left general gains no bonus.
    BattleDraw::Queue({0, 99});
    EXPECT_TRUE(Left().OnDamage(5, 0, false));
    EXPECT_EQ(left->CurHP(), 95);
}

TEST_F(GeneralDamageTest, ASoldiersHitDealsItsGeneralsIntellectBandPlusTheBonusesWhateverItCarried)
{
    // Intellect gives 1 point at 40 and 50, 3 at 90 and 5 at 200. Strength and difficulty add
    // their own value. IsSoldier adds 3 at intellect 200 but nothing at 90, where the last row is
    // 3 + 1 + 1 = 5.
    struct Case
    {
        int intellect;
        bool isSoldier;
        int strength;
        int difficulty;
        int damage;
    } cases[] = {
        {40, false, 0, 0, 1}, {50, false, 0, 0, 1}, {90, false, 0, 0, 3},  {200, false, 0, 0, 5},
        {200, true, 0, 0, 8}, {40, false, 2, 0, 3}, {40, false, 0, 2, 3},  {90, true, 1, 1, 5},
    };
    for (const Case& c : cases) {
        Field();
        GamePublic::Instance().IsSoldier = c.isSoldier;
        GamePublic::Instance().SetDifficulty(c.difficulty);
        WiseControl::Instance().AddSoldierStrengthLeft = c.strength;
        left->Intellect = c.intellect;
        // 30 is the lowest roll that lands a soldier's hit; 29 is parried. The -50 carried by the
        // hit is ignored, otherwise it would heal.
        BattleDraw::Queue({30});
        EXPECT_TRUE(Right().OnDamage(-50, 1, false));
        EXPECT_EQ(right->CurHP(), 100 - c.damage) << c.intellect << " " << c.isSoldier;
        War().UnInitialize();
    }
}

TEST_F(GeneralDamageTest, AParryWhileFightingDoesNothingAndOtherwiseDefends)
{
    Field();
    BattleDraw::Queue({29});
    // A man who is fighting keeps his attack: the parry neither changes his state nor asks for the
    // sound.
    Right().isFighting = true;
    Right().ChangeState("StatesAttack");
    EXPECT_FALSE(Right().OnDamage(2, 1, false));
    EXPECT_EQ(Right().GetStateName(), "StatesAttack");
    EXPECT_EQ(SoundController::Instance().Sounds().count("DEFENSE"), 0u);
    Right().isFighting = false;
    Right().ChangeState("StatesIdle");
    BattleDraw::Queue({29});
    EXPECT_FALSE(Right().OnDamage(2, 1, false));
    EXPECT_EQ(Right().GetStateName(), "StatesDefense");
    EXPECT_EQ(SoundController::Instance().Sounds().count("DEFENSE"), 1u);
    EXPECT_EQ(right->CurHP(), 100);
}

TEST_F(GeneralDamageTest, AWeakGeneralsBlowCanHealTheEnemyUpToHisBase)
{
    Field();
    right->SetCurHP(98);
    // A negative blow still needs its landing roll. 98 + 3 would be 101, so the result is held at
    // 100.
    BattleDraw::Queue({0, 99});
    EXPECT_TRUE(Right().OnDamage(-3, 0, false));
    EXPECT_EQ(right->CurHP(), 100);
}

TEST_F(GeneralDamageTest, TheGateRefusesDamageWhileTheDuelEndsOrTheGeneralCastsKillsOrDies)
{
    // The amount would leave 50 hit points, so a single hit slipping through would show in the
    // check after both loops.
    Field();
    for (const char* battle : {"WarStatesDead", "WarStatesEnd"}) {
        War().m_statesManager->ChangeState(battle);
        EXPECT_FALSE(Right().OnDamage(50, 2, true)) << battle;
    }
    War().m_statesManager->ChangeState("WarStatesRunning");
    for (const char* man : {"StatesMagic", "StatesDie", "StatesMagicExtend"}) {
        Right().ChangeState(man);
        EXPECT_FALSE(Right().OnDamage(50, 2, true)) << man;
    }
    EXPECT_EQ(right->CurHP(), 100);
    EXPECT_FALSE(Right().m_fireObject);
    // Any other kind lands unchanged.
    Right().ChangeState("StatesIdle");
    EXPECT_TRUE(Right().OnDamage(50, 2, false));
    EXPECT_EQ(right->CurHP(), 50);
}

TEST_F(GeneralDamageTest, AFallenGeneralIsRebornOnceAndTheNextFallEndsTheDuel)
{
    Field();
    // The flag belongs to the side and is spent by the first fatal hit, which refills his health
    // and leaves his state as it was. OnDamage still returns true.
    WiseControl::Instance().IsRebornRight = true;
    Right().ChangeState("StatesRun");
    EXPECT_TRUE(Right().OnDamage(150, 2, false));
    EXPECT_EQ(right->CurHP(), 100);
    EXPECT_FALSE(WiseControl::Instance().IsRebornRight);
    EXPECT_EQ(Right().GetStateName(), "StatesRun");
    EXPECT_EQ(War().state(), "WarStatesRunning");

    EXPECT_TRUE(Right().OnDamage(150, 2, false));
    EXPECT_EQ(right->CurHP(), 0);
    EXPECT_EQ(Right().GetStateName(), "StatesDie");
    EXPECT_EQ(War().state(), "WarStatesDead");
    // The winner stops as well, so no more blows follow once the war is in its dead state.
    EXPECT_EQ(Left().GetStateName(), "StatesIdle");
    EXPECT_EQ(SoundController::Instance().Sounds().count("YELL03"), 1u);
}

TEST_F(GeneralDamageTest, AGeneralKilledWhileFleeingIsTurnedFirst)
{
    Field();
    Left().SetEscape();
    // The sign of the x scale is the facing, so turning him flips it and keeps the size.
    const float facing = Left().GetEntityObject()->GetTransform()->GetLocalScale().x;
    EXPECT_TRUE(Left().OnDamage(150, 2, false));
    EXPECT_FLOAT_EQ(Left().GetEntityObject()->GetTransform()->GetLocalScale().x, -facing);
    EXPECT_EQ(Left().GetStateName(), "StatesDie");
}

TEST_F(GeneralDamageTest, AnAidesFallLeavesHisSideFightingWithTheSlotFreedAndHimInactive)
{
    Field(1, 1, "左副", "右副");
    ASSERT_NE(War().m_aideRight, nullptr);
    auto& aide = General(War().m_aideRight);
    // Set to show that the aide's death does not spend it: the rebirth is kept for the main
    // general.
    WiseControl::Instance().IsRebornRight = true;
    EXPECT_TRUE(aide.OnDamage(150, 2, false));
    EXPECT_EQ(rightAide->CurHP(), 0);
    EXPECT_FALSE(rightAide->IsActive);
    EXPECT_EQ(aide.GetStateName(), "StatesDie");
    EXPECT_TRUE(WiseControl::Instance().IsRebornRight);
    EXPECT_EQ(War().state(), "WarStatesRunning");
    // Once he has bounced, faded and gone, his slot is free and the duel goes on.
    app.RunFrames(60 * 4);
    EXPECT_EQ(War().m_aideRight, nullptr);
    EXPECT_EQ(War().state(), "WarStatesRunning");
}

TEST_F(GeneralDamageTest, TheInstantKillShowsItsCircleNowAndAgainAMomentLater)
{
    Field();
    right->SetCurHP(42);
    // The return value is all the health he has left, so dealing it as damage kills him.
    EXPECT_EQ(Right().OnSecKill(), 42);
    // Without the effect table the circle is only asked for: now, and again after a fifth of a second.
    EXPECT_EQ(log.Count("魔法模型不存在! key: 18002"), 1u);
    // Half a second, comfortably past the delay of the second circle.
    app.RunFrames(30);
    EXPECT_EQ(log.Count("魔法模型不存在! key: 18002"), 2u);
}

TEST_F(GeneralDamageTest, TheRestoreFillsHpAndMp)
{
    Field();
    right->SetCurHP(3);
    right->SetCurMP(4);
    Right().OnRestore();
    EXPECT_EQ(right->CurHP(), 100);
    EXPECT_EQ(right->CurMP(), 100);
}

} // namespace
