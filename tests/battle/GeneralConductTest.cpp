/*
 * Checks how generals decide, run, keep their distance and flee, by calling the general_conduct
 * functions directly. The caller owns the tick and span timers and passes them by reference, so a
 * test can force a decision with a tick far above the span. Most tests call Field(), place the men
 * with PlaceAt, run a frame and then call the conduct function. Loops end each case with
 * UnInitialize() so that the next Field() starts afresh.
 */
#include "battle/GeneralConduct.h"
#include "battle/GeneralFixture.h"

namespace {

class GeneralConductTest : public GeneralTest
{
protected:
    // Gives scripts an empty function to call when a general speaks.
    GeneralConductTest() { Run("DialogueControl = {} function DialogueControl.ShowWarSingleWord() end"); }

    static float X(GeneralControl& general) { return general.GetEntityObject()->GetTransform()->GetLocalPosition().x; }
    // The frame runs before the callback, so the conduct function works with that frame's time
    // step.
    void Frames(int count, const std::function<void()>& each)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
            each();
        }
    }
};

TEST_F(GeneralConductTest, TheIdleSpanGrowsWithTheEnemysStrongerArmAndIsCappedAtAMinute)
{
    // The span is the drawn number plus the enemy's lead in strength: 100 - 70 + 5 = 35. A weaker
    // enemy adds nothing, so 50 against 70 leaves 5, and 90 + 9 is cut to 60.
    struct Case
    {
        int leftStrength;
        int rightStrength;
        int draw;
        float span;
    } cases[] = {{70, 100, 5, 35}, {70, 50, 5, 5}, {10, 100, 9, 60}};
    for (const Case& c : cases) {
        Field();
        left->Strength = c.leftStrength;
        right->Strength = c.rightStrength;
        float tick = 0;
        float span = 0;
        // Far apart, the first decision waits for the whole span; then the army is ordered to charge.
        PlaceAt(Left(), -800);
        PlaceAt(Right(), 800);
        engine::Time::SetTimeScale(1);
        BattleDraw::Queue({c.draw});
        app.RunFrame();
        general_conduct::OnGeneralIdle(Left(), tick, span);
        EXPECT_TRUE(Left().armyAssaultFlag);
        EXPECT_EQ(span, c.span) << c.leftStrength << " " << c.rightStrength;
        EXPECT_EQ(War().m_AssaultSide, 1);
        War().UnInitialize();
    }
}

TEST_F(GeneralConductTest, TheLeftGeneralFleesOnlyWeakAndAloneAgainstAStrongOrArmedEnemy)
{
    // He flees below 30 hit points and below 10 troops, if the enemy has more than 50 hit points
    // or more than 10 troops and is not fleeing himself. The rows sit on both sides of these
    // limits: 29 flees, 30 stays; 11 enemy troops suffice, 10 do not.
    struct Case
    {
        int leftHp;
        int leftTroops;
        int rightHp;
        int rightTroops;
        bool rightFleeing;
        bool flees;
    } cases[] = {
        {29, 9, 51, 0, false, true},   {30, 9, 51, 0, false, false}, {29, 10, 51, 0, false, false},
        {29, 9, 50, 11, false, true},  {29, 9, 50, 10, false, false}, {29, 9, 51, 11, true, false},
    };
    for (const Case& c : cases) {
        Field();
        // Set after Field(), which starts the men at full health. Knights are zeroed so that the
        // soldiers alone make up the troop count.
        left->SetCurHP(c.leftHp);
        left->SetSoldierCur(c.leftTroops);
        left->SetKnightCur(0);
        right->SetCurHP(c.rightHp);
        right->SetSoldierCur(c.rightTroops);
        right->SetKnightCur(0);
        if (c.rightFleeing) {
            Right().SetEscape();
        }
        // Far past the span, so this one call decides without any frames being run.
        float tick = 100;
        float span = 1;
        general_conduct::OnGeneralIdle(Left(), tick, span);
        EXPECT_EQ(Left().isEscape, c.flees) << c.leftHp << " " << c.leftTroops << " " << c.rightHp;
        EXPECT_TRUE(Left().armyAssaultFlag);
        War().UnInitialize();
    }
}

TEST_F(GeneralConductTest, OnceChargedTheNextDecisionSendsHimAndHisAideRunning)
{
    Field(1, 1, "左副");
    // With the charge already ordered, the decision moves on to the general himself instead of
    // ordering the army again.
    Left().armyAssaultFlag = true;
    float tick = 100;
    float span = 1;
    general_conduct::OnGeneralIdle(Left(), tick, span);
    EXPECT_EQ(Left().GetStateName(), "StatesRun");
    EXPECT_EQ(War().m_aideLeft->GetStateName(), "StatesRun");
    EXPECT_EQ(tick, 0);
    // The Right general and the aides never decide.
    tick = 100;
    general_conduct::OnGeneralIdle(Right(), tick, span);
    general_conduct::OnGeneralIdle(General(War().m_aideLeft), tick, span);
    // The tick is neither advanced nor reset, so both calls left the timer alone.
    EXPECT_EQ(tick, 100);
}

TEST_F(GeneralConductTest, TheMainGeneralsKeepTheirDuelingGap)
{
    // Men too close or past each other are set 16 to either side of their midpoint. For 0 and 20
    // the midpoint is 10, giving -6 and 26; for 0 and -50 it is -25, giving -41 and -9. A gap of
    // 33 is left as it is.
    struct Case
    {
        float gap;
        float leftAfter;
        float rightAfter;
    } cases[] = {{20, -6, 26}, {33, 0, 33}, {-50, -41, -9}};
    for (const Case& c : cases) {
        Field();
        PlaceAt(Left(), 0);
        PlaceAt(Right(), c.gap);
        app.RunFrame();
        general_conduct::OnGeneralRun(Left());
        EXPECT_FLOAT_EQ(X(Left()), c.leftAfter) << c.gap;
        EXPECT_FLOAT_EQ(X(Right()), c.rightAfter) << c.gap;
        War().UnInitialize();
    }
    // 36 apart each closes in at his horse's speed.
    Field();
    PlaceAt(Left(), 0);
    PlaceAt(Right(), 36);
    app.RunFrame();
    general_conduct::OnGeneralRun(Right());
    EXPECT_LT(X(Right()), 36);
    // The call above moved the Right general, so the gap is restored before the Left one is tried.
    PlaceAt(Right(), 36);
    general_conduct::OnGeneralRun(Left());
    EXPECT_GT(X(Left()), 0);
}

TEST_F(GeneralConductTest, TheHorsesSpeedLevelSetsTheAdvanceAndAMissingHorseRunsAtTheFirstLevel)
{
    Field();
    EXPECT_EQ(Left().HorseSpeedLevel(), 1);
    PlaceAt(Left(), -500);
    PlaceAt(Right(), 500);
    // Sixty frames make one second, so he covers RUN_SPEED units. The enemy is 1000 away, too far
    // for the dueling gap to interfere.
    Frames(60, [&] { general_conduct::OnGeneralRun(Left()); });
    EXPECT_NEAR(X(Left()), -500 + GeneralControl::RUN_SPEED, 0.5);
}

TEST_F(GeneralConductTest, TheOneOfAPairBehindTheOtherByLessThanSixtyWaits)
{
    Field(1, 1, "左副", "右副");
    auto& leftAideMan = General(War().m_aideLeft);
    auto& rightAideMan = General(War().m_aideRight);
    // Ahead means nearer the enemy: larger x for the Left pair, smaller x for the Right. The
    // general at -300 waits for an aide at -250, who is 50 ahead, but not for one at -240, who is
    // exactly 60 ahead.
    struct Case
    {
        GeneralControl* man;
        float generalX;
        float aideX;
        bool waits;
    } cases[] = {
        {&Left(), -300, -250, true},        {&Left(), -300, -240, false},     {&Left(), -300, -350, false},
        {&leftAideMan, -300, -350, true},  {&leftAideMan, -300, -250, false}, {&Right(), 300, 250, true},
        {&rightAideMan, 300, 350, true},   {&rightAideMan, 300, 250, false},
    };
    for (const Case& c : cases) {
        const bool leftPair = c.man->side == 1;
        PlaceAt(leftPair ? Left() : Right(), c.generalX);
        PlaceAt(leftPair ? leftAideMan : rightAideMan, c.aideX);
        // Keeps the enemy general far off, so that only the distance within the pair can hold a
        // man back.
        PlaceAt(leftPair ? Right() : Left(), leftPair ? 800 : -800);
        const float before = X(*c.man);
        app.RunFrame();
        general_conduct::OnGeneralRun(*c.man);
        // Exact comparison is right here, because a man who waits is not moved at all.
        EXPECT_EQ(X(*c.man) == before, c.waits) << c.generalX << " " << c.aideX;
    }
}

TEST_F(GeneralConductTest, TheRightGeneralCalledBackStandsAtAThousandAndOtherwiseLeavesAndLoses)
{
    Run("WarState = {} function WarState.ShowEndWord() end");
    Field();
    Right().m_isRunBack = true;
    Right().SetEscape();
    PlaceAt(Right(), 990);
    // The guard stops the calls once he has turned back; the upper bound of 1002 then shows that
    // he halts within a step of 1000.
    Frames(20, [&] {
        if (Right().isEscape) {
            general_conduct::OnGeneralRetreat(Right());
        }
    });
    EXPECT_GE(X(Right()), 1000);
    EXPECT_LT(X(Right()), 1002);
    EXPECT_FALSE(Right().isEscape);
    EXPECT_FALSE(Right().isRunning);
    EXPECT_FALSE(Right().m_isRunBack);
    EXPECT_EQ(Right().GetStateName(), "StatesIdle");
    EXPECT_EQ(War().state(), "WarStatesRunning");

    // Called back and then the army retreats: he leaves after all.
    Right().m_isRunBack = true;
    Right().SetEscape();
    // This order overrides the call back, so he runs past 1000 and off the field.
    War().SetArmyEscape(2);
    Frames(90, [&] {
        // Leaving the field ends the war, and the retreat must not be driven any further after
        // that.
        if (War().state() == "WarStatesRunning") {
            general_conduct::OnGeneralRetreat(Right());
        }
    });
    EXPECT_EQ(War().state(), "WarStatesEnd");
    EXPECT_GE(X(Right()), 1088);
    EXPECT_FALSE(Right().IsShow());
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Lose);
    EXPECT_TRUE(War().IsEscape);
}

TEST_F(GeneralConductTest, AStoppedFugitiveWaitsAndTheLeftOneLosesAtHisEdge)
{
    Run("WarState = {} function WarState.ShowEndWord() end");
    Field();
    Left().SetEscape();
    PlaceAt(Left(), -1080);
    // Holds him in place although he is fleeing, so he cannot reach his edge and end the war.
    Left().isStopped = true;
    Frames(30, [&] { general_conduct::OnGeneralRetreat(Left()); });
    EXPECT_FLOAT_EQ(X(Left()), -1080);
    Left().isStopped = false;
    Frames(30, [&] {
        if (War().state() == "WarStatesRunning") {
            general_conduct::OnGeneralRetreat(Left());
        }
    });
    EXPECT_EQ(War().WarResult, WarControl::WarResultEnum::Win);
    EXPECT_EQ(War().state(), "WarStatesEnd");
}

TEST_F(GeneralConductTest, TheCoolDownFallsWithStrengthAndTheLeftGeneralInAFightCharges)
{
    left->Strength = 60;
    Field();
    EXPECT_FLOAT_EQ(general_conduct::AttackCoolDown(Left()), 0.25f);
    left->Strength = 120;
    EXPECT_FLOAT_EQ(general_conduct::AttackCoolDown(Left()), 0);

    // With a span of half a second, 31 frames are just enough to pass it. The queued 7 becomes the
    // next span, and the charge takes him out of his attack into idle.
    float tick = 0;
    float span = 0.5f;
    BattleDraw::Queue({7});
    Left().ChangeState("StatesAttack");
    Frames(31, [&] { general_conduct::LeftAssaultTimer(Left(), tick, span); });
    EXPECT_TRUE(Left().armyAssaultFlag);
    EXPECT_EQ(span, 7);
    EXPECT_EQ(Left().GetStateName(), "StatesIdle");
    EXPECT_EQ(War().m_AssaultSide, 1);
}

} // namespace
