/*
 * Checks where an army's men are placed, with no battle or engine running. LayOut takes a
 * formation's text, a side and the numbers of foot and cavalry, and returns one SoldierPlace per
 * man. Small armies are compared cell by cell through CellsOf and Describe, larger ones by their
 * men per column or per forward step, and the last test sweeps the formations for rules that hold
 * at every size up to 100.
 */
#include "battle/SolidersCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The same values as in SoldierTest, repeated because these tests do not use that fixture.
constexpr int kLeft = 1;
constexpr int kRight = 2;

// 'f' foot, 'k' cavalry; 'F' front list, 'B' back list.
struct Cell
{
    float x;
    float z;
    char rider;
    char list;
};

// Turns the cells into one line of text in their given order, so two layouts match only if they
// also place their men in the same order, and a failure prints both in full.
std::string Describe(const std::vector<Cell>& cells)
{
    std::ostringstream out;
    for (const Cell& c : cells) {
        out << "(" << c.x << ", " << c.z << ", " << c.rider << c.list << ") ";
    }
    return out.str();
}

std::vector<Cell> CellsOf(const SolidersCreator::Layout& layout)
{
    std::vector<Cell> cells;
    for (const SoldierPlace& p : layout) {
        cells.push_back({p.x, p.z, p.isCavalry ? 'k' : 'f', p.isFront ? 'F' : 'B'});
    }
    return cells;
}

void ExpectCells(const SolidersCreator::Layout& layout, const std::vector<Cell>& expected)
{
    EXPECT_EQ(Describe(CellsOf(layout)), Describe(expected));
}

// The men of a layout per x, for the column splits.
std::map<float, int> CountsByX(const SolidersCreator::Layout& layout, bool front)
{
    // A column without men gets no key, so an expected map must leave it out rather than hold a 0.
    std::map<float, int> counts;
    for (const SoldierPlace& p : layout) {
        if (p.isFront == front) {
            ++counts[p.x];
        }
    }
    return counts;
}

TEST(SolidersCreatorLayoutTest, TheFormationsPlaceTheirExampleArmiesCellByCell)
{
    struct Case
    {
        const char* battle;
        int side;
        int foot;
        int cavalry;
        std::vector<Cell> cells;
    };
    // The order in a case is the order of placing: a column starts in the middle and grows
    // outward, as in 0, 32, -32, 64. Ten men in the square split into 7 in front, in columns of 4
    // and 3 from -552 toward the middle, and 3 behind at -648. The Right has the same cells with
    // the sign of x turned and z kept.
    const Case cases[] = {
        {"方",
         kLeft,
         10,
         0,
         {{-552, 0, 'f', 'F'},
          {-552, 32, 'f', 'F'},
          {-552, -32, 'f', 'F'},
          {-552, 64, 'f', 'F'},
          {-504, 0, 'f', 'F'},
          {-504, 32, 'f', 'F'},
          {-504, -32, 'f', 'F'},
          {-648, 0, 'f', 'B'},
          {-648, 32, 'f', 'B'},
          {-648, -32, 'f', 'B'}}},
        // The front's foot quota is 1: the riders take the forward cells.
        {"方",
         kRight,
         4,
         6,
         {{552, 0, 'f', 'F'},
          {552, 32, 'k', 'F'},
          {552, -32, 'k', 'F'},
          {552, 64, 'k', 'F'},
          {504, 0, 'k', 'F'},
          {504, 32, 'k', 'F'},
          {504, -32, 'k', 'F'},
          {648, 0, 'f', 'B'},
          {648, 32, 'f', 'B'},
          {648, -32, 'f', 'B'}}},
        // Wedge B's first cell (depth 0 at -600) stays empty.
        {"圆",
         kLeft,
         10,
         0,
         {{-312, 0, 'f', 'F'},
          {-312, 32, 'f', 'F'},
          {-312, -32, 'f', 'F'},
          {-312, 64, 'f', 'F'},
          {-552, 0, 'f', 'B'},
          {-552, 32, 'f', 'B'},
          {-552, -32, 'f', 'B'},
          {-504, 0, 'f', 'B'},
          {-600, 32, 'f', 'B'},
          {-600, -32, 'f', 'B'}}},
        {"箭",
         kLeft,
         10,
         0,
         {{-696, 0, 'f', 'B'},
          {-696, 32, 'f', 'B'},
          {-696, -32, 'f', 'B'},
          {-696, 64, 'f', 'B'},
          {-456, 0, 'f', 'F'},
          {-456, 32, 'f', 'F'},
          {-456, -32, 'f', 'F'},
          {-408, 0, 'f', 'F'},
          {-504, 32, 'f', 'F'},
          {-504, -32, 'f', 'F'}}},
        // The back block's foot soldiers join the front list.
        {"雁",
         kLeft,
         6,
         4,
         {{-552, 0, 'f', 'F'},
          {-552, 24, 'f', 'F'},
          {-504, -24, 'f', 'F'},
          {-504, 48, 'k', 'F'},
          {-456, -48, 'k', 'F'},
          {-456, 72, 'k', 'F'},
          {-408, -72, 'k', 'F'},
          {-744, 0, 'f', 'F'},
          {-744, 24, 'f', 'F'},
          {-696, -24, 'f', 'F'}}},
        // Groups of 2, 2, 1, 1, 1 at their offsets; the rear group is the back list.
        {"玄",
         kLeft,
         5,
         2,
         {{-810, 0, 'f', 'B'},
          {-810, 24, 'f', 'B'},
          {-558, 0, 'f', 'F'},
          {-558, 24, 'f', 'F'},
          {-558, -144, 'f', 'F'},
          {-558, 144, 'k', 'F'},
          {-306, 0, 'k', 'F'}}},
        // Twenty groups: the first gets the odd man; the fifth group of the rear line is a front one.
        {"鱼", kRight, 21, 0, {{726, 0, 'f', 'B'},    {726, 20, 'f', 'B'},   {726, 80, 'f', 'B'},
                               {726, -80, 'f', 'B'},  {726, 160, 'f', 'B'},  {726, -160, 'f', 'F'},
                               {558, 0, 'f', 'F'},    {558, 80, 'f', 'F'},   {558, -80, 'f', 'F'},
                               {558, 160, 'f', 'F'},  {558, -160, 'f', 'F'}, {390, 0, 'f', 'F'},
                               {390, 80, 'f', 'F'},   {390, -80, 'f', 'F'},  {390, 160, 'f', 'F'},
                               {390, -160, 'f', 'F'}, {222, 0, 'f', 'F'},    {222, 80, 'f', 'F'},
                               {222, -80, 'f', 'F'},  {222, 160, 'f', 'F'},  {222, -160, 'f', 'F'}}},
        // Rear 3 in columns of 2 and 1, the foot first; the front's 7 in one column and two arms.
        {"钩",
         kRight,
         4,
         6,
         {{648, 0, 'f', 'B'},
          {648, -32, 'f', 'B'},
          {696, 0, 'f', 'B'},
          {552, 0, 'f', 'F'},
          {552, -32, 'k', 'F'},
          {552, 32, 'k', 'F'},
          {504, -48, 'k', 'F'},
          {456, -48, 'k', 'F'},
          {504, 32, 'k', 'F'},
          {456, 32, 'k', 'F'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        ExpectCells(SolidersCreator::LayOut(c.battle, c.side, c.foot, c.cavalry), c.cells);
    }
}

TEST(SolidersCreatorLayoutTest, OneManStandsAloneInTheFirstCellOfEachFormation)
{
    // The formation decides which list a lone man joins: 圆, 玄 and 鱼 put him in the back list, the
    // others here in the front list.
    const std::pair<const char*, Cell> cases[] = {
        {"方", {-552, 0, 'f', 'F'}}, {"圆", {-552, 0, 'f', 'B'}}, {"雁", {-552, 0, 'f', 'F'}},
        {"玄", {-810, 0, 'f', 'B'}}, {"鱼", {-726, 0, 'f', 'B'}}, {"钩", {-552, 0, 'f', 'F'}},
        {"锥", {-504, 0, 'f', 'F'}},
    };
    for (const auto& [battle, cell] : cases) {
        SCOPED_TRACE(battle);
        ExpectCells(SolidersCreator::LayOut(battle, kLeft, 1, 0), {cell});
        EXPECT_TRUE(SolidersCreator::LayOut(battle, kLeft, 0, 0).empty());
    }
}

TEST(SolidersCreatorLayoutTest, AnUnknownOrEmptyTextAndTheAliasesGiveTheirFormations)
{
    // An empty or unknown text falls back to the square, and a longer text that begins with a
    // formation's sign gives that formation.
    const std::pair<const char*, const char*> same[] = {
        {"", "方"}, {"X", "方"}, {"方阵", "方"}, {"冲", "圆"}, {"锥", "箭"},
    };
    for (const auto& [text, formation] : same) {
        SCOPED_TRACE(text);
        // A mixed army makes the comparison cover the split of riders and the front and back
        // lists, not just the places.
        EXPECT_EQ(Describe(CellsOf(SolidersCreator::LayOut(text, kRight, 17, 9))),
                  Describe(CellsOf(SolidersCreator::LayOut(formation, kRight, 17, 9))));
    }
}

TEST(SolidersCreatorLayoutTest, TheSquaresColumnsGrowByItsTable)
{
    struct Case
    {
        int men;
        std::vector<int> front; // front columns from -552 forward; an empty last column places nobody
        std::vector<int> back;  // back columns from -648 backward
    };
    // The front takes 70 percent of the men, rounded up: 33 men give 23.1, so 24 stand in front
    // and 9 behind. The column height does not rise steadily with the army; 21 men stand five deep
    // in front, but 22 only four.
    const Case cases[] = {
        {18, {4, 4, 4, 1}, {4, 1}},            // front 13
        {21, {5, 5, 5}, {4, 2}},               // front 15: the fourth column empty
        {22, {4, 4, 4, 4}, {4, 2}},            // front 16
        {28, {5, 5, 5, 5}, {4, 4}},            // front 20: the fifth column empty
        {33, {6, 6, 6, 6}, {4, 4, 1}},         // front 24
        {40, {6, 6, 6, 5, 5}, {4, 4, 4}},      // front 28
        {60, {7, 7, 7, 7, 7, 7}, {6, 6, 6}},   // front 42: the seventh column empty
        {70, {7, 7, 7, 7, 7, 7, 7}, {7, 7, 7}} // front 49
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.men);
        const SolidersCreator::Layout layout = SolidersCreator::LayOut("方", kLeft, c.men, 0);
        std::map<float, int> front;
        std::map<float, int> back;
        for (size_t i = 0; i < c.front.size(); ++i) {
            // Whole numbers of this size are exact in a float, so the keys can be compared for
            // equality. The fourth front column, for example, is at -552 + 144 = -408.
            front[-552 + 48 * static_cast<float>(i)] = c.front[i];
        }
        for (size_t i = 0; i < c.back.size(); ++i) {
            back[-648 - 48 * static_cast<float>(i)] = c.back[i];
        }
        EXPECT_EQ(CountsByX(layout, true), front);
        EXPECT_EQ(CountsByX(layout, false), back);
    }
}

TEST(SolidersCreatorLayoutTest, TheHooksFrontGrowsItsThreePartsByItsCount)
{
    // Depths per forward step from the front origin (-552 on the Left), for a front of d men.
    using Steps = std::map<int, std::multiset<float>>;
    // Ten men cannot stand evenly about the middle, so the column reaches -160 on one side and 128
    // on the other. The two arms go forward from these outermost depths.
    const std::multiset<float> column10 = {0, -32, 32, -64, 64, -96, 96, -128, 128, -160};
    const std::multiset<float> arms = {-160, 128};
    struct Case
    {
        int men;
        int front;
        Steps steps;
    };
    // Adds the full first part to the steps a case passes in: a column of 10 and two arms of 10
    // steps, 30 men in all. A case then lists only the men beyond these.
    auto part0 = [&](Steps steps) {
        steps[0] = column10;
        for (int s = 1; s <= 10; ++s) {
            steps[s].insert(arms.begin(), arms.end());
        }
        return steps;
    };
    // The second part lies inside the first: a column of 8 at step 1 and two arms over steps 2 to
    // 9, which is 8 + 16 = 24 men and fills the front up to 54. The 31st man opens this part and
    // the 55th opens the third, each at depth 0.
    const Case cases[] = {
        {42, 30, part0({})},
        {44, 31, part0({{1, {0}}})},
        {77, 54,
         [&] {
             Steps steps = part0({{1, {0, -32, 32, -64, 64, -96, 96, -128}}});
             for (int s = 2; s <= 9; ++s) {
                 steps[s].insert({-128, 96});
             }
             return steps;
         }()},
        {78, 55,
         [&] {
             Steps steps = part0({{1, {0, -32, 32, -64, 64, -96, 96, -128}}, {2, {0}}});
             for (int s = 2; s <= 9; ++s) {
                 steps[s].insert({-128, 96});
             }
             return steps;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        Steps steps;
        int front = 0;
        for (const SoldierPlace& p : SolidersCreator::LayOut("钩", kLeft, c.men, 0)) {
            if (p.isFront) {
                ++front;
                // Front columns on the Left lie at -552 plus a multiple of 48, so the division is
                // exact: -504 gives step 1. The multiset keeps two men at the same depth apart, so
                // a doubled place would show.
                steps[static_cast<int>((p.x + 552) / 48)].insert(p.z);
            }
        }
        EXPECT_EQ(front, c.front);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(SolidersCreatorLayoutTest, TheGroupedFormationsPlaceNoMoreThanTheirGroupsHold)
{
    struct Case
    {
        const char* battle;
        int men;
        int placed;
        std::map<float, int> rearGroup; // men per sub-column of the first group, on the Left
    };
    // 玄 has 5 groups of at most 20 men and 鱼 has 20 groups of at most 6, so they hold 100 and 120
    // and leave the rest out. Smaller armies are shared evenly with the odd men going to the first
    // groups: 12 men in 玄 make 3, 3, 2, 2, 2, and the rear group's 3 stand in sub-columns of 2 and
    // 1.
    const Case cases[] = {
        {"玄", 100, 100, {{-810, 4}, {-768, 4}, {-726, 4}, {-684, 4}, {-642, 4}}},
        {"玄", 105, 100, {{-810, 4}, {-768, 4}, {-726, 4}, {-684, 4}, {-642, 4}}},
        {"玄", 12, 12, {{-810, 2}, {-768, 1}}},
        {"玄", 50, 50, {{-810, 4}, {-768, 4}, {-726, 2}}},
        {"鱼", 120, 120, {{-726, 2}, {-684, 2}, {-642, 2}}},
        {"鱼", 130, 120, {{-726, 2}, {-684, 2}, {-642, 2}}},
        {"鱼", 45, 45, {{-726, 2}, {-684, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.battle) + " " + std::to_string(c.men));
        // The cavalry gets the remainder, so an odd army keeps its full number: 45 becomes 22 and
        // 23.
        const SolidersCreator::Layout layout = SolidersCreator::LayOut(c.battle, kLeft, c.men / 2, c.men - c.men / 2);
        EXPECT_EQ(static_cast<int>(layout.size()), c.placed);
        std::map<float, int> rear;
        // In 鱼 the rear line holds several groups of the back list, 80 apart in depth. The band
        // from -50 to 50 cuts out the neighbours, whose nearest men stand at 80 and -60.
        for (const SoldierPlace& p : layout) {
            // The first group is the one of the back list in the middle of the field's depth.
            if (!p.isFront && p.z > -50 && p.z < 50) {
                ++rear[p.x];
            }
        }
        EXPECT_EQ(rear, c.rearGroup);
    }
}

TEST(SolidersCreatorLayoutTest, EveryFormationPlacesEveryManOnASpotOfHisOwn)
{
    for (const char* battle : {"方", "圆", "雁", "玄", "鱼", "钩", "箭"}) {
        for (int side : {kLeft, kRight}) {
            for (int tenths : {0, 3, 5, 10}) {
                // 100 is as many as 玄 can hold; beyond that the check for one place per man would
                // no longer apply to it.
                for (int men = 0; men <= 100; ++men) {
                    // Rounds down, so small armies also get uneven mixes: 9 men at three tenths
                    // have 2 riders and 7 on foot.
                    const int cavalry = men * tenths / 10;
                    SCOPED_TRACE(std::string(battle) + " side " + std::to_string(side) + " men " + std::to_string(men) +
                                 " cavalry " + std::to_string(cavalry));
                    const SolidersCreator::Layout layout =
                        SolidersCreator::LayOut(battle, side, men - cavalry, cavalry);
                    // An assertion and not an expectation: a wrong number of men ends the sweep at
                    // the first case instead of repeating the failure through thousands of
                    // layouts.
                    ASSERT_EQ(static_cast<int>(layout.size()), men);
                    EXPECT_EQ(std::count_if(layout.begin(), layout.end(), [](auto& p) { return p.isCavalry; }),
                              cavalry);
                    std::set<std::pair<float, float>> spots;
                    for (const SoldierPlace& p : layout) {
                        // The set refuses a pair it already holds, which reveals two men on the
                        // same spot even when they belong to different lists.
                        EXPECT_TRUE(spots.emplace(p.x, p.z).second) << "(" << p.x << ", " << p.z << ") twice";
                        // Every man stands on his own half, facing the enemy across the middle.
                        EXPECT_TRUE(side == kLeft ? p.x < 0 : p.x > 0) << p.x;
                    }
                }
            }
        }
    }
}

} // namespace
