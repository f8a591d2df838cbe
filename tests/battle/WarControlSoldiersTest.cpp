/*
 * Checks how soldiers choose targets, take flight and are struck by blows, skills and arrows, on a
 * field of cells 12 units wide and 8 deep. Tests place men by cell, run a pass through Retarget or
 * call a WarControl check directly, then read the target or state of the men they still hold. The
 * soldier lists on War() outlive a round of a loop, so loops that place men clear them between
 * rounds. A man's cell follows from his position, while the grid is filled by a pass or by hand
 * with SetLocationFlag.
 */
#include "battle/RangedWeapon.h"
#include "battle/RangedWeaponCreator.h"
#include "battle/SoldierFixture.h"
#include "battle/TestMan.h"

namespace {

class WarControlSoldiersTest : public SoldierTest
{
protected:
    // One retargeting pass without anybody moving.
    void Retarget()
    {
        // The pause holds everybody still while the preset tick makes the pass fall due in this
        // single step.
        War().SetIsPause(true);
        War().m_updateTick = 1;
        Step();
        War().SetIsPause(false);
    }
    // The x of the middle of a column.
    static float XOf(int column) { return static_cast<float>(12 * column - 1100 + 6); }
    // Row 25 spans 0 to 8 with its middle at 4; in the same way column 90 spans -20 to -8 with its
    // middle at -14.
    static float ZOf(int row) { return static_cast<float>(8 * row - 200 + 4); }
    std::shared_ptr<SoldierControl> At(const char* force, int side, int column, int row, bool listed = true)
    {
        return Soldier(force, side, XOf(column), ZOf(row), false, listed);
    }
    // Makes a man of type 1 and refreshes his cell from his position. He joins no soldier list;
    // the caller has to assign him to a general or aide field of War().
    std::shared_ptr<TestMan> General(int side, int column, int row)
    {
        auto man = TestMan::Make(side, {XOf(column), 0, ZOf(row)}, War().m_warScene->m_manRoot.Get());
        man->manType = 1;
        man->CheckLocationState();
        return man;
    }
    static bool Dead(const SoldierControl& man) { return man.GetStateName() == "StatesDie"; }
};

// The held enemy stands in the soldier's own row, which the search skips, and another man stands
// much closer, one column behind. At 95.9 the held one is kept all the same; at 96.0 the search
// runs and finds the closer man.
TEST_F(WarControlSoldiersTest, ATargetNearerThan96IsKeptAndAFartherOneSearchedAfresh)
{
    for (float distance : {95.9f, 96.0f}) {
        SCOPED_TRACE(distance);
        War().rightSoliders->clear();
        auto s = Soldier("Foot", kLeft, 0, 0);
        auto held = Soldier("Foot", kRight, distance, 0);
        auto nearby = At("Foot", kRight, s->locationX - 1, s->locationY + 1);
        s->SetRun();
        s->SetTargetEnemy(held, false);
        Retarget();
        EXPECT_EQ(s->targetEnemy, distance < 96 ? held : nearby);
        War().leftSoliders->clear();
    }
}

TEST_F(WarControlSoldiersTest, AGeneralTargetIsDroppedWhileEnemySoldiersRemain)
{
    auto s = At("Foot", kLeft, 90, 25);
    auto enemy = At("Foot", kRight, 120, 26);
    // The general is 24 units away and the enemy soldier 360, so nearness alone would keep the
    // general.
    auto general = General(kRight, 92, 25);
    War().rightGeneral = general;
    s->SetRun();
    s->SetTargetEnemy(general, true);
    // Within 96 he stays without a target until the next pass.
    Retarget();
    EXPECT_EQ(s->targetEnemy, nullptr);
    EXPECT_FALSE(s->isEnemyGeneral);
    Retarget();
    EXPECT_EQ(s->targetEnemy, enemy);
    // With no soldier left the aide is aimed at, else the general; with neither the target stays.
    War().rightSoliders->clear();
    auto aide = General(kRight, 100, 30);
    War().m_aideRight = aide;
    Retarget();
    EXPECT_EQ(s->targetEnemy, aide);
    EXPECT_TRUE(s->isEnemyGeneral);
    // The dying aide stays in m_aideRight, so it is his state, not an empty field, that sends the
    // pass on to the general.
    aide->ChangeState("StatesDie");
    Retarget();
    EXPECT_EQ(s->targetEnemy, general);
    War().m_aideRight = nullptr;
    War().rightGeneral = nullptr;
    Retarget();
    EXPECT_EQ(s->targetEnemy, general);
}

// Behind means lower columns for a Left soldier and higher ones for a Right soldier. In the first
// case the man at column 85, row 30 is taken before the one at column 91, row 26, although the
// latter is much closer.
TEST_F(WarControlSoldiersTest, TheSearchLooksBehindFirstThenAheadRowByRow)
{
    struct Place
    {
        int dx;
        int dy;
    };
    struct Case
    {
        const char* what;
        int side;
        std::vector<Place> enemies;
        int found; // index into enemies
    };
    const Case cases[] = {
        {"five columns behind before the next column ahead", kLeft, {{1, 1}, {-5, 5}}, 1},
        {"nearest column behind first", kLeft, {{-3, 1}, {-1, -5}}, 1},
        {"row y+1 before y-1", kLeft, {{-1, -1}, {-1, 1}}, 1},
        {"row y-1 before y+2", kLeft, {{-1, 2}, {-1, -1}}, 1},
        {"a Right soldier's behind is higher columns", kRight, {{-1, 1}, {2, 1}}, 1},
        {"ahead, nearest first", kRight, {{-9, 1}, {-7, -4}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = At("Foot", c.side, 90, 25);
        std::vector<std::shared_ptr<SoldierControl>> enemies;
        for (const Place& p : c.enemies) {
            // The two sides' values add up to 3, so the subtraction yields the opposite side.
            enemies.push_back(At("Foot", 3 - c.side, 90 + p.dx, 25 + p.dy));
        }
        s->SetRun();
        Retarget();
        EXPECT_EQ(s->targetEnemy, enemies[static_cast<size_t>(c.found)]);
        War().leftSoliders->clear();
        War().rightSoliders->clear();
    }
}

TEST_F(WarControlSoldiersTest, TheLastColumnAndRowAndARightSoldiersColumnZeroAreNeverTaken)
{
    struct Case
    {
        const char* what;
        int side;
        int column;
        int row;
        int enemyColumn;
        int enemyRow;
        bool taken;
    };
    const Case cases[] = {
        {"column 183", kLeft, 170, 25, 183, 26, false},
        {"column 182", kLeft, 170, 25, 182, 26, true},
        {"row 50", kLeft, 90, 45, 91, 50, false},
        {"row 49", kLeft, 90, 45, 91, 49, true},
        {"column 0 for a Right soldier", kRight, 10, 25, 0, 26, false},
        {"column 1 for a Right soldier", kRight, 10, 25, 1, 26, true},
        {"column 0 behind a Left soldier", kLeft, 3, 25, 0, 26, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = At("Foot", c.side, c.column, c.row);
        // A held target in his own row, which no search looks at: kept when nothing is found.
        auto held = At("Foot", 3 - c.side, c.side == kLeft ? 60 : 120, c.row);
        // At 700 or -700 the held man is at least 246 units from the soldier (column 170 has its
        // middle at 946), so the limit of 96 does not keep him and the search has to run.
        held->SetPosition({c.side == kLeft ? 700.0f : -700.0f, 0, ZOf(c.row)});
        held->CheckLocationState();
        auto enemy = Soldier("Foot", 3 - c.side, c.enemyColumn == 183 ? 1150 : XOf(c.enemyColumn),
                             c.enemyRow == 50 ? 210 : ZOf(c.enemyRow));
        s->SetRun();
        s->SetTargetEnemy(held, false);
        Retarget();
        EXPECT_EQ(s->targetEnemy, c.taken ? enemy : held);
        War().leftSoliders->clear();
        War().rightSoliders->clear();
    }
}

TEST_F(WarControlSoldiersTest, WithoutAFindATargetlessSoldierTakesARandomEnemy)
{
    auto s = At("Foot", kLeft, 90, 25);
    auto a = At("Foot", kRight, 150, 25);
    auto b = At("Foot", kRight, 160, 25);
    auto c = At("Foot", kRight, 170, 25);
    s->SetRun();
    War().SetIsPause(true);
    War().m_updateTick = 1;
    // Retarget is not used here, because the draws have to be scripted between the frame and the
    // update that consumes them. The enemies stand in the soldier's own row, so the search misses
    // them, and a draw of 2 picks the third in the list.
    app.RunFrame();
    ScriptDraws([](engine::RandomGenerator& g) { return g.Range(0, 3) == 2; });
    War().Update();
    EXPECT_EQ(s->targetEnemy, c);
    EXPECT_FALSE(s->isEnemyGeneral);
}

TEST_F(WarControlSoldiersTest, TheRushRuleTurnsEveryLeftSoldierButOnlyRunningRightSoldiers)
{
    auto leftGeneral = General(kLeft, 80, 25);
    auto rightGeneral = General(kRight, 100, 25);
    War().leftGeneral = leftGeneral;
    War().rightGeneral = rightGeneral;
    auto idleLeft = At("Foot", kLeft, 95, 25);
    auto idleRight = At("Foot", kRight, 85, 25);
    auto runningRight = At("Foot", kRight, 86, 30);
    auto farLeft = At("Foot", kLeft, 20, 25);
    auto farRight = At("Foot", kRight, 170, 25);
    runningRight->SetRun();
    for (const auto& man : {idleLeft, idleRight, runningRight}) {
        man->SetTargetEnemy(man->side == kLeft ? farRight : farLeft, false);
    }
    // Targets are not set again between the two passes, so difficulty 0, under which nobody
    // rushes, has to go first.
    for (int difficulty : {0, 1}) {
        SCOPED_TRACE(difficulty);
        GamePublic::Instance().SetDifficulty(difficulty);
        Retarget();
        EXPECT_EQ(idleLeft->targetEnemy == rightGeneral, difficulty == 1);
        EXPECT_EQ(idleRight->targetEnemy, farLeft);
        // The running one was retargeted to a nearby enemy first; the rush then takes the nearer general.
        EXPECT_EQ(runningRight->targetEnemy == leftGeneral, difficulty == 1);
        EXPECT_EQ(runningRight->isEnemyGeneral, difficulty == 1);
    }
}

// From a countdown of zero, morale 59 draws at checks 1, 11 and 21, thus one in ten; 30 draws one
// in eight, 0 at each check and 60 not at all.
TEST_F(WarControlSoldiersTest, MoraleBelow60GivesFlightChancesOnEachSidesOwnCountdown)
{
    struct Case
    {
        int morale;
        std::vector<int> chances; // the checks (from 1) that draw
    };
    const Case cases[] = {
        {60, {}},
        {59, {1, 11, 21}},
        {30, {1, 9, 17, 25}},
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.morale);
        War().m_moralEscapeLeft = 0;
        left->SetMorale(c.morale);
        auto man = Soldier("Foot", kLeft, -200);
        std::vector<int> chances;
        for (int check = 1; check <= 25; ++check) {
            // The number comes from a copy, so the game's own generator does not advance; if the
            // same peek differs after the check, the check has drawn.
            const uint32_t before = engine::RandomGenerator(engine::Random::Generator()).NextUInt();
            War().CheckArmyMorale(kLeft);
            if (engine::RandomGenerator(engine::Random::Generator()).NextUInt() != before) {
                chances.push_back(check);
            }
        }
        EXPECT_EQ(chances, c.chances);
        War().leftSoliders->clear();
    }
    // A draw above 50 sends one soldier into flight; 50 does not.
    left->SetMorale(0);
    auto man = Soldier("Foot", kLeft, -200);
    for (int roll : {50, 51}) {
        War().m_moralEscapeLeft = 0;
        NextRoll(roll);
        War().CheckArmyMorale(kLeft);
        EXPECT_EQ(man->GetStateName(), roll == 51 ? "StatesEscape" : "StatesIdle");
    }
    // The Right countdown is its own, and neither is reset by a new field.
    War().m_moralEscapeLeft = 0;
    War().m_moralEscapeRight = 0;
    left->SetMorale(59);
    right->SetMorale(0);
    auto foe = Soldier("Foot", kRight, 200);
    for (int i = 0; i < 3; ++i) {
        War().CheckArmyMorale(kLeft);
        War().CheckArmyMorale(kRight);
    }
    // At morale 59 the first check sets the countdown to 10 and two more bring it to 8. At morale
    // 0 it is set back to 1 each time.
    EXPECT_FLOAT_EQ(War().m_moralEscapeLeft, 8);
    EXPECT_FLOAT_EQ(War().m_moralEscapeRight, 1);
    War().UnInitialize();
    War().Initialize();
    EXPECT_FLOAT_EQ(War().m_moralEscapeLeft, 8);
}

TEST_F(WarControlSoldiersTest, ABlowFindsAnEnemyInItsStretchAndStrikesEveryoneWhoseCellIsInIt)
{
    // A skill's force is never parried, so every man reached falls.
    const int row = 25;
    std::vector<std::shared_ptr<SoldierControl>> men;
    for (int column : {96, 97, 98, 99, 100, 101}) {
        men.push_back(At("Foot", kLeft, column, row));
    }
    auto twin = At("Foot", kLeft, 98, row);
    auto otherRow = At("Foot", kLeft, 98, row + 1);
    // Only the man in column 99 shows on the grid.
    War().SetLocationFlag(99, row, men[3]);
    // A blow toward negative x with range 3 from column 100 covers columns 97 to 100. The grid
    // decides whether there is anyone to hit, here the man in column 99; the victims are then
    // chosen by their own cells, so the twin in column 98 falls too.
    EXPECT_TRUE(War().OnSoliderHitChecking(kRight, "-1", kLeft, 3, 100, row));
    const bool expected[] = {false, true, true, true, true, false};
    for (size_t i = 0; i < men.size(); ++i) {
        EXPECT_EQ(Dead(*men[i]), expected[i]) << "column " << 96 + i;
    }
    EXPECT_TRUE(Dead(*twin));
    EXPECT_FALSE(Dead(*otherRow));
    // Toward positive x the stretch is the column and the ones ahead; an empty stretch strikes nobody.
    EXPECT_FALSE(War().OnSoliderHitChecking(kRight, "-1", kRight, 3, 102, row));
    EXPECT_FALSE(Dead(*otherRow));
    // The attacker's own side is never struck.
    War().SetLocationFlag(98, row + 1, otherRow);
    EXPECT_FALSE(War().OnSoliderHitChecking(kLeft, "-1", kRight, 1, 98, row + 1));
}

TEST_F(WarControlSoldiersTest, ASkillSquareStrikesEveryEnemyInItsCellsWithAFreshDirectionPerRow)
{
    std::vector<std::pair<std::shared_ptr<SoldierControl>, bool>> men;
    for (int column = 89; column <= 93; ++column) {
        for (int row = 22; row <= 27; ++row) {
            // A square of side 25 around the origin runs from -12.5 to 12.5. In x, 1087.5 / 12 =
            // 90.6 and 1112.5 / 12 = 92.7 give columns 90 to 92; in z, 187.5 / 8 = 23.4 and 212.5
            // / 8 = 26.6 give rows 23 to 26.
            const bool inside = column >= 90 && column <= 92 && row >= 23 && row <= 26;
            men.emplace_back(At("Foot", kRight, column, row), inside);
        }
    }
    auto friendly = At("Foot", kLeft, 91, 24);
    // Each row draws its direction, then its three men their rolls: rows 23 and 25 are struck toward negative x.
    ScriptDraws([](engine::RandomGenerator& g) {
        // Each row uses four draws. The values of the three rolls do not matter, but they must be
        // drawn so that the next Range(1, 3) lines up with the next row's direction.
        for (int dir : {1, 2, 1, 2}) {
            if (g.Range(1, 3) != dir) {
                return false;
            }
            for (int i = 0; i < 3; ++i) {
                g.Range(0, 100);
            }
        }
        return true;
    });
    EXPECT_TRUE(War().OnMagicHitChecking(kLeft, 10, engine::Vector3(0, 0, 0), 25, false));
    for (const auto& [man, inside] : men) {
        EXPECT_EQ(Dead(*man), inside) << man->locationX << "," << man->locationY;
        if (inside) {
            // A blow toward negative x leaves him facing positive x.
            EXPECT_EQ(man->FacesPositiveX(), man->locationY % 2 == 1) << man->locationY;
        }
    }
    EXPECT_FALSE(Dead(*friendly));
    EXPECT_FALSE(War().OnMagicHitChecking(kLeft, 10, engine::Rect{500, 100, 20, 20}, false));
}

TEST_F(WarControlSoldiersTest, TheGridKeepsTheRightSoldierWhenBothSidesShareACell)
{
    auto l = At("Foot", kLeft, 90, 25);
    auto r = At("Foot", kRight, 90, 25);
    // The pass enters both men in the same cell and the Right one remains; the Left man is still
    // reached through his list, as the centre and the random pick show.
    Retarget();
    EXPECT_EQ(War().GetLocationFlag(90, 25), r);
    EXPECT_EQ(War().GetArmyCentrePoint(kLeft), engine::Vector3(XOf(90), 0, ZOf(25)));
    EXPECT_EQ(War().GetSoldierPoints(kRight).size(), 1u);
    EXPECT_TRUE(War().GetSoldierPoints(0).empty());
    EXPECT_EQ(War().GetRandomSolider(kLeft), l);
    War().rightSoliders->clear();
    EXPECT_EQ(War().GetRandomSolider(kRight), nullptr);
}

TEST_F(WarControlSoldiersTest, ArrowsFlyToTheirRangeOrTheEdgeAndPassFriends)
{
    struct Case
    {
        float from;
        float goneAfter;
    };
    // Both arrows fly toward positive x: the one from -600 has room for its whole range, while the
    // one from 100 meets the edge 0.2 seconds sooner.
    for (const Case& c : {Case{100, 1.8f}, Case{-600, 2.0f}}) {
        SCOPED_TRACE(c.from);
        RangedWeapon* arrow = RangedWeaponCreator::Instance().SetRangedWeapon(
            WarControl::Side::Left, WarControl::Side::Right, "Bow", nullptr, {c.from, 0, 0});
        // The reference turns false once the object is destroyed, which is how the end of the
        // flight is seen.
        engine::Ref<engine::GameObject> shot = arrow->GetGameObject();
        EXPECT_EQ(shot->GetName(), "Bow_Arrow");
        EXPECT_EQ(shot->GetTransform()->GetChild(0)->GetLocalPosition(), engine::Vector3(-20, 50, 0));
        EXPECT_EQ(shot->GetTransform()->GetLocalScale(), WarControl::SCALE_LEFT());
        StepSeconds(c.goneAfter - 0.05f);
        EXPECT_TRUE(shot);
        StepSeconds(0.1f);
        EXPECT_FALSE(shot);
    }
    // A friend in the path is flown through; an enemy farther on is struck.
    auto friendly = At("Foot", kLeft, 100, 25);
    auto enemy = At("Foot", kRight, 110, 25);
    RangedWeaponCreator::Instance().SetRangedWeapon(WarControl::Side::Left, WarControl::Side::Right, "-1", nullptr,
                                                    {XOf(95), 0, ZOf(25)});
    StepSeconds(0.5f);
    EXPECT_FALSE(Dead(*friendly));
    EXPECT_TRUE(Dead(*enemy));
}

TEST_F(WarControlSoldiersTest, TwoArrowsOnOneEnemyInOneFrameEachStrike)
{
    auto rider = Soldier("Horse", kRight, XOf(100), ZOf(25), true);
    for (int i = 0; i < 2; ++i) {
        RangedWeaponCreator::Instance().SetRangedWeapon(WarControl::Side::Left, WarControl::Side::Right, "-1", nullptr,
                                                        {XOf(98), 0, ZOf(25)});
    }
    Retarget();
    War().SetIsPause(false);
    StepSeconds(0.1f);
    EXPECT_TRUE(Dead(*rider));
}

TEST_F(WarControlSoldiersTest, AnEnemyInACellCrossedBetweenTwoFramesOfTheSpeedUpIsStruck)
{
    // At 1.5 times a frame carries the arrow 12.5 units: from 111.75 it lands at 124.25, past all of column 101.
    auto enemy = At("Foot", kRight, 101, 25);
    Retarget();
    engine::Time::SetTimeScale(1.5f);
    RangedWeaponCreator::Instance().SetRangedWeapon(WarControl::Side::Left, WarControl::Side::Right, "-1", nullptr,
                                                    {99.25f, 0, ZOf(25)});
    // The first step ends at 111.75, just short of column 101, which spans 112 to 124. The second
    // ends beyond it, so the man falls only if the cells passed in between are checked too.
    Step();
    EXPECT_FALSE(Dead(*enemy));
    Step();
    EXPECT_TRUE(Dead(*enemy));
}

TEST_F(WarControlSoldiersTest, AWalkOfAListSurvivesAFugitiveLeavingAndABlowKillingTheNextMan)
{
    auto first = TestMan::Make(kLeft, {-200, 0, 0});
    // So close to the edge the fugitive leaves the field within one step, and the list shrinks
    // while it is being walked. He is created unlisted so that he can be inserted between the two
    // men who count their steps.
    auto fugitive = Soldier("Foot", kLeft, -1087.9f, 0, false, false);
    auto last = TestMan::Make(kLeft, {-300, 0, 0});
    War().leftSoliders->push_back(first);
    War().leftSoliders->push_back(fugitive);
    War().leftSoliders->push_back(last);
    fugitive->SetEscape();
    Step();
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(last->steps, 1);
    EXPECT_EQ(fugitive->GetEntityObject(), nullptr);
    EXPECT_EQ(War().leftSoliders->size(), 2u);

    War().leftSoliders->clear();
    auto victim = At("Foot", kLeft, 60, 25, false);
    auto beside = At("Foot", kLeft, 60, 25, false);
    War().leftSoliders->push_back(first);
    War().leftSoliders->push_back(victim);
    War().leftSoliders->push_back(beside);
    War().leftSoliders->push_back(last);
    // The blow covers just column 60, row 25, and lands during the first man's step, so the next
    // two in the list die in the middle of the walk and the last must still get his turn.
    first->onStep = [&] { War().CheckDamage(kRight, 2, 1, "-1", kLeft, 60, 60, 25, false); };
    Step();
    EXPECT_EQ(first->steps, 2);
    EXPECT_EQ(last->steps, 2);
    EXPECT_TRUE(Dead(*victim));
    EXPECT_TRUE(Dead(*beside));
    EXPECT_EQ(War().leftSoliders->size(), 2u);
}

} // namespace
