/*
 * Checks the orders WarControl gives to whole groups of soldiers: scatter, fall in, protect the
 * general, advance, fall back, stand, and flee from a frightening skill. Line fills a side's lists
 * with soldiers, some already fleeing, and each test gives an order and then reads every man's
 * state, runState and randomRunPos. Fleeing men stay in the lists but must not be sent anywhere.
 * Orders without a side argument act on the right side, except the frightening one, which acts on
 * both. Cases share one battle, so they clear the lists they fill before starting again.
 */
#include "battle/SoldierFixture.h"

#include <set>
#include <vector>

namespace {

class WarControlSoldierOrdersTest : public SoldierTest
{
protected:
    // `count` soldiers of the side in a line, those at the given places fleeing; in the front list unless
    // `back`.
    std::vector<std::shared_ptr<SoldierControl>> Line(int side, int count, std::set<int> fleeing = {},
                                                      bool back = false)
    {
        std::vector<std::shared_ptr<SoldierControl>> men;
        for (int i = 0; i < count; ++i) {
            // Each man stands 12 further left than the one before, in five rows 16 apart: place 6
            // on the right side is at 300 - 72 = 228 in row 6 % 5 = 1, at 16.
            auto man = Soldier("Foot", side, (side == kLeft ? -300.0f : 300.0f) - 12.0f * static_cast<float>(i),
                               static_cast<float>(i % 5) * 16);
            if (back) {
                War().AddBackSolider(side, man);
            } else {
                War().AddFrontSolider(side, man);
            }
            // He flees after joining the list, so he keeps his place in it.
            if (fleeing.contains(i)) {
                man->SetEscape();
            }
            men.push_back(man);
        }
        return men;
    }
    static bool Flees(const SoldierControl& man) { return man.GetStateName() == "StatesEscape"; }
    // As the tests below use it, runState is 0 for an advance, 1 for falling back and 2 for a run
    // to randomRunPos.
    static bool Runs(const SoldierControl& man, int runState)
    {
        return man.GetStateName() == "StatesRun" && man.runState == runState;
    }
    static const engine::Vector3 kUntouched;
};

// Marks a man who was given no target: the targets expected in these tests have a y of 0, so none
// can equal it.
const engine::Vector3 WarControlSoldierOrdersTest::kUntouched{-1, -1, -1};

TEST_F(WarControlSoldierOrdersTest, DisperseSendsOddPlacesToOneFlankAndEvenToTheOtherCountingFleeingMen)
{
    struct Case
    {
        std::set<int> fleeing;
        std::vector<engine::Vector3> centres; // per soldier; kUntouched for one not sent
    };
    // Places 0, 2, 4 go to z 140 and places 1, 3, 5 to -140. Each flank starts at x 200 and steps
    // back by 12. In the last case place 0 flees, so place 2 still gets 200 and place 4 gets 188.
    const Case cases[] = {
        {{}, {{200, 0, 140}, {200, 0, -140}, {188, 0, 140}, {188, 0, -140}}},
        // A fleeing man keeps his place's parity, and his flank's x steps only for men actually sent.
        {{1}, {{200, 0, 140}, kUntouched, {188, 0, 140}, {200, 0, -140}}},
        {{0, 3}, {kUntouched, {200, 0, -140}, {200, 0, 140}, kUntouched, {188, 0, 140}, {188, 0, -140}}},
    };
    for (const Case& c : cases) {
        // Men left from the case before would shift the places and their parity.
        War().rightSoliders->clear();
        auto men = Line(kRight, static_cast<int>(c.centres.size()), c.fleeing);
        for (const auto& man : men) {
            // Set after the men are made and before the order, so a changed value can come from
            // the order alone.
            man->randomRunPos = kUntouched;
        }
        War().SetArmyDisperse();
        for (size_t i = 0; i < men.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(men[i]->randomRunPos, c.centres[i]);
            if (c.fleeing.contains(static_cast<int>(i))) {
                EXPECT_TRUE(Flees(*men[i]));
            } else {
                EXPECT_TRUE(Runs(*men[i], 2));
                EXPECT_TRUE(men[i]->isOnRandomRun);
            }
        }
    }
}

TEST_F(WarControlSoldierOrdersTest, FallInAndProtectTheGeneralLineTheStandingRightSoldiersUpFrom588)
{
    using Order = void (WarControl::*)();
    // Both orders are held to the same line of targets, so one body tests them through a member
    // pointer.
    for (Order order : {&WarControl::SetArmyFallIn, &WarControl::SetArmyProtectGeneral}) {
        War().rightSoliders->clear();
        auto men = Line(kRight, 5, {2});
        auto lefts = Line(kLeft, 2);
        lefts[0]->randomRunPos = kUntouched;
        men[2]->randomRunPos = kUntouched;
        (War().*order)();
        // Each man sent stands 6 behind the last, and the fleeing man uses up no step: place 3
        // gets 576, not 570. The -1 fills his place and is not compared.
        const float xs[] = {588, 582, -1, 576, 570};
        for (size_t i = 0; i < men.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(men[i]->randomRunPos, i == 2 ? kUntouched : engine::Vector3(xs[i], 0, 0));
        }
        EXPECT_TRUE(Flees(*men[2]));
        // The left side must not be drawn into the right side's line.
        EXPECT_EQ(lefts[0]->randomRunPos, kUntouched);
        War().leftSoliders->clear();
    }
}

TEST_F(WarControlSoldierOrdersTest, TheFrontOrdersMoveTheSidesStandingFrontRanksOnly)
{
    struct Case
    {
        int side;     // the order's side
        int listSide; // the side whose lists it reaches
        bool forward;
    };
    // A side number of 3 or 0 is not rejected but reaches the right side's lists.
    const Case cases[] = {{kLeft, kLeft, true},    {kRight, kRight, true}, {kLeft, kLeft, false},
                          {kRight, kRight, false}, {3, kRight, true},      {0, kRight, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + (c.forward ? " forward" : " back"));
        // Each case puts men into front and back lists and on both sides, so all six lists are
        // emptied.
        for (const auto& list : {War().leftSoliders, War().rightSoliders, War().leftFrontSoliders,
                                 War().rightFrontSoliders, War().leftBackSoliders, War().rightBackSoliders}) {
            list->clear();
        }
        auto front = Line(c.listSide, 3, {1});
        auto back = Line(c.listSide, 2, {}, true);
        auto other = Line(c.listSide == kLeft ? kRight : kLeft, 2);
        if (c.forward) {
            War().SetFrontArmyRun(c.side);
        } else {
            War().SetFrontArmyBack(c.side);
        }
        // Places 0 and 2 run. The man fleeing at place 1 must go on fleeing, which the third check
        // shows.
        EXPECT_TRUE(Runs(*front[0], c.forward ? 0 : 1));
        EXPECT_TRUE(Runs(*front[2], c.forward ? 0 : 1));
        EXPECT_TRUE(Flees(*front[1]));
        for (const auto& man : back) {
            EXPECT_EQ(man->GetStateName(), "StatesIdle");
        }
        for (const auto& man : other) {
            EXPECT_EQ(man->GetStateName(), "StatesIdle");
        }
    }
}

TEST_F(WarControlSoldierOrdersTest, StandStopsEveryRightSoldierAndNoneOfTheLeft)
{
    auto rights = Line(kRight, 3);
    auto lefts = Line(kLeft, 2);
    // Both sides run first, so that standing still is a change and the left side's further running
    // shows it was not reached.
    War().SetFrontArmyRun(kRight);
    War().SetFrontArmyRun(kLeft);
    War().SetArmyIdle();
    for (const auto& man : rights) {
        EXPECT_EQ(man->GetStateName(), "StatesIdle");
        EXPECT_FALSE(man->isRunning);
    }
    for (const auto& man : lefts) {
        EXPECT_TRUE(Runs(*man, 0));
    }
}

TEST_F(WarControlSoldierOrdersTest, OrdersToASideWithoutSoldiersDoNothing)
{
    auto lefts = Line(kLeft, 2);
    // The right lists are empty here, so each order has to cope with an empty list and must not
    // turn to the left side instead.
    War().SetArmyIdle();
    War().SetArmyDisperse();
    War().SetArmyFallIn();
    War().SetArmyProtectGeneral();
    War().SetFrontArmyRun(kRight);
    War().SetFrontArmyBack(kRight);
    for (const auto& man : lefts) {
        EXPECT_EQ(man->GetStateName(), "StatesIdle");
    }
    EXPECT_TRUE(War().rightSoliders->empty());
}

TEST_F(WarControlSoldierOrdersTest, TheFrighteningLevelsSendOneTenthPerLevelOfTheEnemyFleeingAtLeastOne)
{
    struct Case
    {
        int rightLevel; // against the Left soldiers
        int leftLevel;  // against the Right soldiers
        int leftMen;
        int rightMen;
        int leftDraws;
        int rightDraws;
    };
    // A tenth per level is cut to a whole number: 24 men at level 2 give 4.8, so 4, and 10 men at
    // level 3 give 3. Four men at level 1 give 0.4, which is raised to 1. A side of 3 men sends
    // nobody, level 5 sends a single man, and levels 0 and -1 send none.
    const Case cases[] = {
        {2, 0, 24, 24, 4, 0}, {5, 0, 24, 24, 1, 0}, {1, 3, 30, 10, 3, 3},
        {3, 1, 3, 4, 0, 1},   {0, 0, 24, 24, 0, 0}, {-1, 2, 24, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rightLevel) + "/" + std::to_string(c.leftLevel));
        for (const auto& list :
             {War().leftSoliders, War().rightSoliders, War().leftFrontSoliders, War().rightFrontSoliders}) {
            list->clear();
        }
        auto lefts = Line(kLeft, c.leftMen);
        auto rights = Line(kRight, c.rightMen);
        // Both levels are set in each case, so none is carried over from the one before.
        WiseControl::Instance().HeZhuDiJunRight = c.rightLevel;
        WiseControl::Instance().HeZhuDiJunLeft = c.leftLevel;
        // Draws that never repeat, so every draw sends one more man, and one draw more that would show too; the
        // draws against the Left side come first.
        std::vector<int> expectedLeft;
        std::vector<int> expectedRight;
        ScriptDraws([&c, &expectedLeft, &expectedRight](engine::RandomGenerator& g) {
            // The script may be tried on more than one seed, so what a rejected try collected is
            // dropped first.
            expectedLeft.clear();
            expectedRight.clear();
            std::set<int> leftDrawn;
            std::set<int> rightDrawn;
            for (int i = 0; i < c.leftDraws; ++i) {
                expectedLeft.push_back(g.Range(0, c.leftMen));
                // A man drawn twice would flee once, and fewer men than draws would be seen, so
                // such a seed is rejected.
                if (!leftDrawn.insert(expectedLeft.back()).second) {
                    return false;
                }
            }
            if (c.rightDraws == 0) {
                // With no draws due against the right side, the extra draw is taken from the left
                // side's range. It has to name a new man, so that one draw too many would send him
                // fleeing as well.
                return leftDrawn.insert(g.Range(0, c.leftMen)).second;
            }
            // Runs once more than the expected draws. The last value must be new too, but it is
            // kept out of the expected men.
            for (int i = 0; i <= c.rightDraws; ++i) {
                const int drawn = g.Range(0, c.rightMen);
                if (!rightDrawn.insert(drawn).second) {
                    return false;
                }
                if (i < c.rightDraws) {
                    expectedRight.push_back(drawn);
                }
            }
            return true;
        });
        War().SetHeZhuDiJunRun();
        std::set<int> fledLeft;
        std::set<int> fledRight;
        for (int i = 0; i < c.leftMen; ++i) {
            if (Flees(*lefts[static_cast<size_t>(i)])) {
                fledLeft.insert(i);
            }
        }
        for (int i = 0; i < c.rightMen; ++i) {
            if (Flees(*rights[static_cast<size_t>(i)])) {
                fledRight.insert(i);
            }
        }
        // Compares the places themselves and not just their number, so a draw from the wrong range
        // or in the wrong order also fails.
        EXPECT_EQ(fledLeft, std::set<int>(expectedLeft.begin(), expectedLeft.end()));
        EXPECT_EQ(fledRight, std::set<int>(expectedRight.begin(), expectedRight.end()));
    }
}

TEST_F(WarControlSoldierOrdersTest, TheSkillsHalfSecondWaitRunsOutWithoutTouchingTheField)
{
    auto rights = Line(kRight, 2);
    log.Clear();
    War().WaitforMagicMoveToGeneral();
    // 0.6 seconds is past the half second, so the wait ends within this step.
    StepSeconds(0.6f);
    for (const auto& man : rights) {
        EXPECT_EQ(man->GetStateName(), "StatesIdle");
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

} // namespace
