/*
 * Checks the two sword gauges: how fast they fill, when they drain, and what a cast or a reduction
 * leaves in them. Time passes through Gauges, which runs a frame of the application and then
 * updates the gauges by hand. Rates are therefore compared with a small tolerance, while the
 * values set at once and the limits of 0 and 100 are exact.
 */
#include "battle/GeneralFixture.h"
#include "skills/MagicControl.h"
#include "skills/WiseControl.h"

namespace {

class SwordGaugeTest : public GeneralTest
{
protected:
    BattleFightingControl_CS& Hud() { return BattleFightingControl_CS::Instance(); }

    // Seconds of running battle in steps of a sixtieth.
    void Gauges(float seconds)
    {
        // Adding a half rounds to the nearest frame; plain truncation could lose one when the
        // product falls just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            app.RunFrame();
            Hud().Update();
        }
    }
};

TEST_F(SwordGaugeTest, ADuelStartsAtHalfAndTheBetterOfStrengthAndIntellectFillsIt)
{
    Field();
    // A leftover value that Initialize has to replace.
    Hud().m_leftGeneralSword = 7;
    Hud().Initialize();
    EXPECT_EQ(Hud().m_leftGeneralSword, 50);
    EXPECT_EQ(Hud().m_rightGeneralSword, 50);
    left->Strength = 30;
    left->Intellect = 90;
    right->Strength = 500;
    Gauges(5);
    // 25 more in five seconds is 5 a second, earned by the intellect of 90; the strength of 30
    // plays no part.
    EXPECT_NEAR(Hud().m_leftGeneralSword, 75, 0.2);
    // The cap of 180 gives 8 a second.
    EXPECT_NEAR(Hud().m_rightGeneralSword, 90, 0.2);
    Gauges(5);
    EXPECT_EQ(Hud().m_leftGeneralSword, 100);
    EXPECT_EQ(Hud().GetLeftGeneralSword(), 100);
    // At 8 a second the right gauge would have passed 100 long ago, and the left one has just
    // reached it; a further second shows that it stays there.
    Gauges(1);
    EXPECT_EQ(Hud().m_leftGeneralSword, 100);
}

TEST_F(SwordGaugeTest, AFleeingGeneralsGaugeDrainsUnlessTheRightOneIsCalledBack)
{
    Field();
    Hud().m_leftGeneralSword = 6;
    Left().isEscape = true;
    Gauges(1);
    EXPECT_NEAR(Hud().m_leftGeneralSword, 3, 0.05);
    // The drain is 3 a second, so two more seconds would take 3 down to -3; the gauge stops at 0.
    Gauges(2);
    EXPECT_EQ(Hud().m_leftGeneralSword, 0);

    Right().isEscape = true;
    // Being called back outweighs the flight: the gauge rises although isEscape is still set.
    Right().m_isRunBack = true;
    Gauges(1);
    EXPECT_GT(Hud().m_rightGeneralSword, 50);
    Right().m_isRunBack = false;
    const float before = Hud().m_rightGeneralSword;
    Gauges(1);
    EXPECT_NEAR(Hud().m_rightGeneralSword, before - 3, 0.05);
}

TEST_F(SwordGaugeTest, TheGaugesStandStillOutsideTheFightAndTheCast)
{
    Field();
    War().m_statesManager->ChangeState("WarStatesMenu");
    Gauges(1);
    EXPECT_EQ(Hud().m_leftGeneralSword, 50);
    War().m_statesManager->ChangeState("WarStatesMagic");
    Gauges(1);
    // The cast state counts as fighting time, unlike the menu.
    EXPECT_GT(Hud().m_leftGeneralSword, 50);
}

TEST_F(SwordGaugeTest, ACastLeavesTheRetainedGaugeAndTheReductionKeepsAFloor)
{
    Field();
    WiseControl::Instance().RetainSwordRight = 45;
    Hud().SetRightSwordReset();
    EXPECT_EQ(Hud().m_rightGeneralSword, 45);
    Hud().SetLeftSwordReset();
    EXPECT_EQ(Hud().m_leftGeneralSword, 0);
    Hud().m_leftGeneralSword = 30;
    // The argument names the side, 1 for left and 3 for right. A reduction takes 50, as from 80 to
    // 30, but leaves at least 5, so 30 becomes 5.
    MagicControl::Instance().ReduceGeneralSword(1);
    EXPECT_EQ(Hud().m_leftGeneralSword, 5);
    Hud().m_rightGeneralSword = 80;
    MagicControl::Instance().ReduceGeneralSword(3);
    EXPECT_EQ(Hud().m_rightGeneralSword, 30);
}

} // namespace
