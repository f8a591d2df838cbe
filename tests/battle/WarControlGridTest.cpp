/*
 * Checks the grid of cells that tells who stands where, and the frame that rebuilds it.
 * WarControl::Update steps the men, drops the fallen from their lists and writes the living into
 * locationFlag, but only in a fitting sub-state. The cells do not own the men, so a man must be
 * held by a list or a variable to be found. The grid and the states are set up by hand, without a
 * scene.
 */
#include "battle/BattleFixture.h"
#include "battle/TestMan.h"

#include <algorithm>

namespace {

// Stands in for Initialize with the parts the frame needs: the size, the cells, the registered
// sub-states with WarStatesRunning current, and no pause.
class WarControlGridTest : public BattleTest
{
protected:
    WarControlGridTest()
    {
        War().m_maxWidth = 184;
        War().m_maxHeight = 51;
        War().locationFlag.resize(184 * 51);
        War().m_statesManager = std::make_shared<WarStatesManager>();
        War().m_statesManager->Initialize();
        War().m_statesManager->ChangeState("WarStatesRunning");
        War().SetIsPause(false);
    }

    // A soldier of the side in a cell of his own.
    std::shared_ptr<TestMan> Soldier(int side, int column, int row)
    {
        // His position stays at the origin on purpose: a soldier is entered by his locationX and
        // locationY, while generals and aides are entered by the cell of their position.
        auto man = TestMan::Make(side, {0, 0, 0});
        man->locationX = column;
        man->locationY = row;
        (side == 1 ? War().leftSoliders : War().rightSoliders)->push_back(man);
        return man;
    }
};

TEST_F(WarControlGridTest, APositionMapsToItsCellTruncatedTowardZeroAndCappedOnlyAtTheFarEdges)
{
    // The values fit (x + 1100) / 12: 0 gives 91.7 and so 91, and -1105 gives -0.4, which
    // truncates to 0 where rounding down would give -1. Far right stops at 183, but the near side
    // may go negative, so callers have to expect cells outside the grid.
    const std::pair<float, int> columns[] = {{-1120, -1}, {-1105, 0},  {-1100, 0},   {0, 91},
                                             {1087, 182}, {1200, 183}, {1e30f, 183}, {-1e30f, -1000000}};
    for (auto [x, column] : columns) {
        EXPECT_EQ(WarControl::GetLocationPositionX(x), column) << x;
    }
    // Rows fit (z + 200) / 8: 0 gives 25, and 210 gives 51.25, which is capped at the last row,
    // 50.
    const std::pair<float, int> rows[] = {{-208, -1}, {-200, 0}, {0, 25}, {210, 50}};
    for (auto [z, row] : rows) {
        EXPECT_EQ(WarControl::GetLocationPositionY(z), row) << z;
    }
}

TEST_F(WarControlGridTest, CellsOutsideTheGridAreNeverWrittenAndReadAsEmpty)
{
    auto man = TestMan::Make(2, {0, 0, 0});
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {184, 0}, {0, 51}, {-1120, 9000}};
    for (auto [x, y] : outside) {
        War().SetLocationFlag(x, y, man);
        EXPECT_EQ(War().GetLocationFlag(x, y), nullptr);
        EXPECT_EQ(War().GetLocationSide(x, y), 0);
        EXPECT_FALSE(War().GetLocationIsEnemy(1, x, y));
    }
    // The whole grid is searched because a bad cell can still hit a valid index of the flat
    // vector: with rows stored one after another, (184, 0) would be the first cell of row 1.
    EXPECT_TRUE(std::all_of(War().locationFlag.begin(), War().locationFlag.end(),
                            [](const auto& cell) { return cell.expired(); }));
    War().SetLocationFlag(183, 50, man);
    // The last valid cell, next to the refused 184 and 51.
    EXPECT_EQ(War().GetLocationFlag(183, 50), man);
    EXPECT_EQ(War().GetLocationSide(183, 50), 2);
    EXPECT_TRUE(War().GetLocationIsEnemy(1, 183, 50));
    EXPECT_FALSE(War().GetLocationIsEnemy(2, 183, 50));
}

TEST_F(WarControlGridTest, TheFrameRebuildsTheGridWithRightSoldiersOverLeftOverAidesOverGeneralsAndDropsTheFallen)
{
    // -600 falls in column 41 ((1100 - 600) / 12 = 41.7), as does the aide's -598, and 120 falls
    // in column 101.
    War().leftGeneral = TestMan::Make(1, {-600, 0, 0});
    War().rightGeneral = TestMan::Make(2, {120, 0, 0});
    // The Left aide stands in the Left general's cell.
    War().m_aideLeft = TestMan::Make(1, {-598, 0, 0});
    auto left = Soldier(1, 40, 25);
    // Both sides claim cell (50, 20), where the Right soldier has to win.
    auto shared = Soldier(1, 50, 20);
    auto right = Soldier(2, 50, 20);
    auto fallen = Soldier(2, 150, 30);
    fallen->GetStateManager()->ChangeState("StatesDie");
    // A stale man somewhere is cleared.
    War().SetLocationFlag(3, 3, left);

    War().Update();
    EXPECT_EQ(War().GetLocationFlag(50, 20), right);
    EXPECT_EQ(War().GetLocationFlag(41, 25), War().m_aideLeft);
    EXPECT_EQ(War().GetLocationFlag(101, 25), War().rightGeneral);
    EXPECT_EQ(War().GetLocationFlag(40, 25), left);
    EXPECT_EQ(War().GetLocationFlag(3, 3), nullptr);
    EXPECT_EQ(War().GetLocationFlag(150, 30), nullptr);
    EXPECT_EQ(*War().rightSoliders, WarControl::ManList{right});
    // The foremost marks take in generals and aides: the Left's smallest column is the soldier's
    // 40, and the Right's largest is its general's 101, as the fallen man at 150 no longer counts.
    EXPECT_EQ(War().soliderMinPosLeft, 40);
    EXPECT_EQ(War().soliderMaxPosRight, 101);
    // Everyone was stepped once, generals and aides first.
    EXPECT_EQ(left->steps, 1);
    EXPECT_EQ(std::static_pointer_cast<TestMan>(War().leftGeneral)->steps, 1);
}

TEST_F(WarControlGridTest, AManLeavingHisListMidWalkNeitherSkipsTheNextNorStepsOneWhoHasLeft)
{
    auto first = Soldier(1, 10, 10);
    auto second = Soldier(1, 11, 10);
    auto third = Soldier(1, 12, 10);
    auto fourth = Soldier(1, 13, 10);
    auto& list = *War().leftSoliders;
    // Erases from the very list that Update is walking.
    auto leave = [&list](const std::shared_ptr<TestMan>& man) { list.erase(std::find(list.begin(), list.end(), man)); };
    // The first leaves by himself; the second sends the third away before his turn.
    first->onStep = [&] { leave(first); };
    second->onStep = [&] { leave(third); };
    // A plain index walk would go wrong at once: after the first man leaves, index 1 holds the
    // third, and the second is passed over. A walk over a copy must still check that the third is
    // in the list before stepping him.
    War().Update();
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(second->steps, 1);
    EXPECT_EQ(third->steps, 0);
    EXPECT_EQ(fourth->steps, 1);
    EXPECT_EQ(list, (WarControl::ManList{second, fourth}));
}

TEST_F(WarControlGridTest, WithoutACurrentSubStateTheFrameRunsNoBattleLogic)
{
    // A new manager has its states registered but none current, unlike the fixture's.
    War().m_statesManager = std::make_shared<WarStatesManager>();
    War().m_statesManager->Initialize();
    auto soldier = Soldier(1, 10, 10);
    War().Update();
    EXPECT_EQ(soldier->steps, 0);
    // The grid is not rebuilt either, so the soldier's cell stays empty.
    EXPECT_EQ(War().GetLocationFlag(10, 10), nullptr);
    War().m_statesManager->ChangeState("WarStatesMenu");
    War().Update();
    EXPECT_EQ(soldier->steps, 0);
}

} // namespace
