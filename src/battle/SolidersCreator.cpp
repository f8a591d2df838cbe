/*
 * Turns a formation's name and two head counts into places on the field, and those places into
 * soldiers. The layout functions only compute: each fills a FormationCells with positions, kinds
 * and front or back flags and returns its list. Place is the one step that touches the battle,
 * making a SoldierControl for each place and entering it in WarControl's lists. The order of the
 * cells matters throughout, because foot soldiers and riders are drawn from one supply as the
 * cells are put.
 */
#include "battle/SolidersCreator.h"

#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using Layout = SolidersCreator::Layout;

// Seven tenths rounded up, while BackCount takes three tenths rounded down, so together they give
// n: 11 men make 86 / 10 = 8 in front and 33 / 10 = 3 behind. Changing one rounding alone would
// lose or add a man.
int FrontCount(int n)
{
    return (7 * n + 9) / 10;
}

int BackCount(int n)
{
    return 3 * n / 10;
}

// The square's front columns: the more men, the more columns, at most seven.
std::vector<int> SquareFrontColumns(int n)
{
    // Each limit is inclusive: 24 men still go to LeadThenRest with 4, and 25 go to EvenSplit with
    // 5. Above 48 the number of columns stays the same and they grow deeper.
    if (n <= 12) {
        return FormationCells::ColumnsOf(n, 4);
    }
    if (n <= 15) {
        return FormationCells::LeadThenRest(n, 3);
    }
    if (n <= 19) {
        return FormationCells::EvenSplit(n, 4);
    }
    if (n <= 24) {
        return FormationCells::LeadThenRest(n, 4);
    }
    if (n <= 29) {
        return FormationCells::EvenSplit(n, 5);
    }
    if (n <= 35) {
        return FormationCells::LeadThenRest(n, 5);
    }
    if (n <= 41) {
        return FormationCells::EvenSplit(n, 6);
    }
    if (n <= 48) {
        return FormationCells::LeadThenRest(n, 6);
    }
    return FormationCells::EvenSplit(n, 7);
}

// `columns` matters only from 13 men up; smaller blocks stand in fours.
std::vector<int> FoursOrEven(int n, int columns)
{
    return n <= 12 ? FormationCells::ColumnsOf(n, 4) : FormationCells::EvenSplit(n, columns);
}

// A wedge of the round and arrow formations: a staircase of four columns whose neighbours differ by at most 3.
struct Wedge
{
    std::array<int, 4> columns{};

    // Adds one cell to the first column that leads its right neighbour by less than 3, or to the
    // last column if none does. From empty the columns grow 1, 2, 3, then 3-1, 4-1, 4-2, 5-2, 5-3,
    // 6-3, and the tenth cell opens the third column with 6-3-1.
    void Deal()
    {
        size_t c = 0;
        while (c < 3 && columns[c] - columns[c + 1] >= 3) {
            ++c;
        }
        ++columns[c];
    }
    // Columns open strictly from index 0, so this count is also the index just past the last one
    // in use.
    int UsedColumns() const
    {
        return static_cast<int>(std::count_if(columns.begin(), columns.end(), [](int n) { return n > 0; }));
    }
};

// The round ("圆", "冲") and the arrow ("锥", "箭") share their blocks and cells and differ in where the blocks stand
// and which list each joins.
Layout Wedged(int side, int sNum, int kNum, bool isArrow)
{
    const int n = sNum + kNum;
    FormationCells cells(side, sNum, kNum);
    // Two fifths rounded up for the block. For 10 men that is 4, with 7 wedge cells dealt 4 to A
    // and 3 to B; one cell of B is skipped below, so 4 + 4 + 2 = 10. A lone man gets no block and
    // stands in wedge A.
    const int blockCount = n == 1 ? 0 : (4 * n + 9) / 10;
    const std::vector<int> block = FoursOrEven(blockCount, 4);
    const int wedgeCells = 6 * n / 10 + 1;
    Wedge wedgeA;
    Wedge wedgeB;
    for (int i = 0; i < wedgeCells; ++i) {
        (i % 2 == 0 ? wedgeA : wedgeB).Deal();
    }
    const auto usedA = static_cast<float>(block.size());
    const auto usedB = static_cast<float>(wedgeB.UsedColumns());

    // The round has fixed origins. The arrow shifts its own by the columns in use, so where its
    // parts stand depends on the head count; in both, wedge B starts 48 units behind wedge A.
    const float blockFrom = isArrow ? 648 + FormationCells::STEP * usedA : 312;
    const float wedgeAFrom = isArrow ? 504 - FormationCells::STEP * usedB : 552;
    const float wedgeBFrom = isArrow ? 552 - FormationCells::STEP * usedB : 600;

    // The cells left for foot soldiers once the riders have theirs: a block of 4 with 1 rider
    // gives 3.
    int quota = blockCount - cells.Cavalry();
    for (size_t i = 0; i < block.size(); ++i) {
        for (int r = 1; r <= block[i]; ++r) {
            cells.Put(cells.X(blockFrom, static_cast<float>(i)), FormationCells::P32(r), cells.ByQuota(quota),
                      !isArrow);
        }
    }
    // Dealing starts with wedge A, so it holds the larger half of the cells, 4 of 7, and the quota
    // is worked out afresh for it.
    quota = (wedgeCells + 1) / 2 - cells.Cavalry();
    for (size_t i = 0; i < wedgeA.columns.size(); ++i) {
        for (int r = 1; r <= wedgeA.columns[i]; ++r) {
            cells.Put(cells.X(wedgeAFrom, static_cast<float>(i)), FormationCells::P32(r), cells.ByQuota(quota),
                      isArrow);
        }
    }
    for (size_t i = 0; i < wedgeB.columns.size(); ++i) {
        // The first cell of wedge B stays empty: the wedges have one cell more than the men left for them.
        for (int r = i == 0 ? 2 : 1; r <= wedgeB.columns[i]; ++r) {
            // The negative step makes wedge B grow backward while wedge A grows forward, so the
            // two stand back to back.
            cells.Put(cells.X(wedgeBFrom, -static_cast<float>(i)), FormationCells::P32(r), cells.CavalryFirst(),
                      isArrow);
        }
    }
    return std::move(cells.Places());
}

// A formation of groups dealt round-robin: group g stands at (b, c) of `offsets`, laid out in sub-columns of the
// rows `rowsOf` gives for its size, at most `room` men; the cells filled foot first.
struct GroupShape
{
    // Rows in a sub-column for a group of `count` men. This is a plain function pointer, so a
    // shape's lambdas cannot capture anything.
    int (*rowsOf)(int count);
    // Depth of row `r`, counted from 1, in a group whose offset is `c`.
    float (*depthOf)(float c, int r);
    int room;
    // Groups with an index below this join the back list, the others the front list.
    int backGroups;
};

Layout Grouped(int side, int sNum, int kNum, const std::vector<std::pair<int, int>>& offsets, const GroupShape& shape)
{
    const int n = sNum + kNum;
    FormationCells cells(side, sNum, kNum);
    const int groups = static_cast<int>(offsets.size());
    const float origin = cells.X(600, 0);
    const float step = -42 * cells.Sign();
    // The first n % groups groups take one man more: 12 men in 5 groups make 3, 3, 2, 2, 2. With
    // fewer men than groups the later ones come out empty and are skipped.
    for (int g = 0; g < groups; ++g) {
        // Men beyond a group's room are not placed.
        const int count = std::min(n / groups + (g < n % groups ? 1 : 0), shape.room);
        if (count == 0) {
            continue;
        }
        const int rows = shape.rowsOf(count);
        const auto [b, c] = offsets[static_cast<size_t>(g)];
        for (int i = 0; i < count; ++i) {
            // One sub-column is filled before the next opens: with 3 rows, i = 4 gives k = 1 and r
            // = 2.
            const int k = i / rows;
            const int r = i % rows + 1;
            cells.Put(origin + step * static_cast<float>(b + k), shape.depthOf(static_cast<float>(c), r),
                      cells.FootFirst(), g >= shape.backGroups);
        }
    }
    return std::move(cells.Places());
}

// The hook's rear block: up to 4 in columns of 2 (so fewer than 3 in one), more in three even columns.
std::vector<int> HookRearColumns(int n)
{
    if (n <= 4) {
        return FormationCells::ColumnsOf(n, 2);
    }
    return FormationCells::EvenSplit(n, 3);
}

// A column of the hook's front parts at `steps` from its origin, its rows at the given depths, the rest in two
// lines going forward from the next step: the first with the odd one.
void HookPart(FormationCells& cells, int p, float steps, const std::vector<float>& depths, float firstLine,
              float secondLine)
{
    // With 11 men and 8 depths, 8 fill the column and 3 are left, 2 for the first line and 1 for
    // the second. With no men, nothing is put.
    const auto inColumn = std::min(p, static_cast<int>(depths.size()));
    for (int r = 0; r < inColumn; ++r) {
        cells.Put(cells.X(552, steps), depths[static_cast<size_t>(r)], cells.FootFirst(), true);
    }
    const int rest = p - inColumn;
    for (int j = 0; j < rest / 2 + rest % 2; ++j) {
        cells.Put(cells.X(552, steps + 1 + static_cast<float>(j)), firstLine, cells.FootFirst(), true);
    }
    for (int j = 0; j < rest / 2; ++j) {
        cells.Put(cells.X(552, steps + 1 + static_cast<float>(j)), secondLine, cells.FootFirst(), true);
    }
}

} // namespace

// Goes through LayOut, which raises negative counts to zero and stops at an empty army. The
// OnFormation methods below hand their counts to a layout as they are, so they expect non-negative
// counts and at least one man.
void SolidersCreator::SoldiersCreate(const std::string& battle, int side, const std::string& forceName, int soldierNum,
                                     int cavalryNum)
{
    Place(side, forceName, LayOut(battle, side, soldierNum, cavalryNum));
}

void SolidersCreator::OnFormation1(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation1(side, sNum, kNum));
}

void SolidersCreator::OnFormation2(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation2(side, sNum, kNum));
}

void SolidersCreator::OnFormation3(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation3(side, sNum, kNum));
}

void SolidersCreator::OnFormation4(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation4(side, sNum, kNum));
}

void SolidersCreator::OnFormation5(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation5(side, sNum, kNum));
}

void SolidersCreator::OnFormation6(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation6(side, sNum, kNum));
}

void SolidersCreator::OnFormation9(int side, const std::string& forceName, int sNum, int kNum)
{
    Place(side, forceName, LayOutFormation9(side, sNum, kNum));
}

void SolidersCreator::Place(int side, const std::string& forceName, const Layout& layout)
{
    if (layout.empty()) {
        return;
    }
    // Checked once before the first soldier is made, so an unknown force costs a single log entry
    // and leaves the battle's lists as they were.
    const bool known =
        LuaDataManager::Force != nullptr && LuaDataManager::Force->Data().contains(LuaDataKey(forceName));
    if (!known) {
        engine::Log::Error("SolidersCreator: no force \"" + forceName + "\" in the force table, so none of the " +
                           std::to_string(layout.size()) + " soldiers of side " + std::to_string(side) + " is placed");
        return;
    }
    WarControl& war = WarControl::Instance();
    for (const SoldierPlace& place : layout) {
        // Held by a shared pointer, as OnDamage relies on weak_from_this. The depth goes in the
        // second component, where the constructor reads it.
        auto soldier =
            std::make_shared<SoldierControl>(forceName, side, engine::Vector3(place.x, place.z, 0), place.isCavalry);
        war.AddSolider(side, soldier);
        // Besides the side's full list, each soldier joins exactly one of the front and back
        // lists.
        if (place.isFront) {
            war.AddFrontSolider(side, soldier);
        } else {
            war.AddBackSolider(side, soldier);
        }
    }
}

Layout SolidersCreator::LayOut(const std::string& battle, int side, int soldierNum, int cavalryNum)
{
    // Clamped before the shares are worked out. An empty army must end here, because the wedge
    // layouts deal at least one cell whatever the count.
    soldierNum = std::max(soldierNum, 0);
    cavalryNum = std::max(cavalryNum, 0);
    if (soldierNum + cavalryNum == 0) {
        return {};
    }
    static const std::pair<std::string_view, Layout (*)(int, int, int)> builders[] = {
        {"方", &LayOutFormation1}, {"圆", &LayOutFormation2}, {"冲", &LayOutFormation2},
        {"雁", &LayOutFormation3}, {"玄", &LayOutFormation4}, {"鱼", &LayOutFormation5},
        {"钩", &LayOutFormation6}, {"锥", &LayOutFormation9}, {"箭", &LayOutFormation9},
    };
    // The whole text has to match; anything not in the table falls through to the square.
    for (const auto& [text, builder] : builders) {
        if (battle == text) {
            return builder(side, soldierNum, cavalryNum);
        }
    }
    return LayOutFormation1(side, soldierNum, cavalryNum);
}

Layout SolidersCreator::LayOutFormation1(int side, int sNum, int kNum)
{
    FormationCells cells(side, sNum, kNum);
    const int n = sNum + kNum;
    const int front = FrontCount(n);
    const std::vector<int> frontColumns = SquareFrontColumns(front);
    const std::vector<int> backColumns = FoursOrEven(BackCount(n), 3);
    // The foot fill the first front columns, the riders the forward ones; riders left over open the back block.
    int quota = front - cells.Cavalry();
    // With 7 foot soldiers and 3 riders the front has 7 cells and a quota of 4: four foot, then
    // three riders, which leaves three foot for the back block.
    for (size_t i = 0; i < frontColumns.size(); ++i) {
        for (int r = 1; r <= frontColumns[i]; ++r) {
            cells.Put(cells.X(552, static_cast<float>(i)), FormationCells::P32(r), cells.ByQuota(quota), true);
        }
    }
    // Steps are negative here, so further columns are added behind the first and away from the
    // front block.
    for (size_t i = 0; i < backColumns.size(); ++i) {
        for (int r = 1; r <= backColumns[i]; ++r) {
            cells.Put(cells.X(648, -static_cast<float>(i)), FormationCells::P32(r), cells.CavalryFirst(), false);
        }
    }
    return std::move(cells.Places());
}

Layout SolidersCreator::LayOutFormation2(int side, int sNum, int kNum)
{
    return Wedged(side, sNum, kNum, false);
}

Layout SolidersCreator::LayOutFormation9(int side, int sNum, int kNum)
{
    return Wedged(side, sNum, kNum, true);
}

Layout SolidersCreator::LayOutFormation3(int side, int sNum, int kNum)
{
    FormationCells cells(side, sNum, kNum);
    const int n = sNum + kNum;
    const int front = FrontCount(n);
    const int back = BackCount(n);
    // Row r of column c stands (c + (r - 1) / 2) steps forward, so the rows fan out toward the enemy in pairs.
    auto block = [&cells](int count, float origin, int quota, bool footToFront, bool cavalryToFront) {
        const std::vector<int> columns = FormationCells::ColumnsOf(count, 14);
        for (size_t c = 0; c < columns.size(); ++c) {
            // Integer division keeps rows in pairs: 1 and 2 stand level, 3 and 4 one step ahead, 5
            // and 6 two steps ahead.
            for (int r = 1; r <= columns[c]; ++r) {
                cells.Put(cells.X(origin, static_cast<float>(static_cast<int>(c) + (r - 1) / 2)),
                          FormationCells::P24(r), cells.ByQuota(quota), footToFront, cavalryToFront);
            }
        }
    };
    // The front block must be put first, since both draw on the same men. The quota is passed by
    // value, so each block counts down its own.
    block(front, 552, front - cells.Cavalry(), true, true);
    // The back block's foot soldiers join the front ranks' orders; its riders stay back.
    block(back, 744, back - cells.Cavalry(), true, false);
    return std::move(cells.Places());
}

Layout SolidersCreator::LayOutFormation4(int side, int sNum, int kNum)
{
    // The b offsets lie 6 apart, so a full group of 20, five sub-columns of 4, ends before the
    // next one begins. Five groups hold 100 men at most.
    static const std::vector<std::pair<int, int>> offsets = {{-5, 0}, {1, 0}, {1, -6}, {1, 6}, {7, 0}};
    static const GroupShape shape{
        [](int count) {
            // The smallest square that holds the group, up to 4 rows: 5 men get 3 rows, 10 get 4,
            // and 20 stay at 4 rows with more sub-columns.
            int rows = 1;
            while (rows < 4 && rows * rows < count) {
                ++rows;
            }
            return rows;
        },
        [](float c, int r) { return 24 * c + FormationCells::P24(r); },
        20,
        1,
    };
    return Grouped(side, sNum, kNum, offsets, shape);
}

Layout SolidersCreator::LayOutFormation5(int side, int sNum, int kNum)
{
    static const std::vector<std::pair<int, int>> offsets = [] {
        std::vector<std::pair<int, int>> list;
        // Four b values by five c values make 20 groups of up to 6, so at most 120 men are placed.
        // The inner loop runs over c, so an army too small for all groups fills b = -3 across its
        // depth before b = 1 gets anyone.
        for (int b : {-3, 1, 5, 9}) {
            for (int c : {0, 4, -4, 8, -8}) {
                list.emplace_back(b, c);
            }
        }
        return list;
    }();
    // A full group is 2 rows by 3 sub-columns and the b offsets lie 4 apart, which leaves one
    // column free between neighbours.
    static const GroupShape shape{
        [](int count) { return count == 1 ? 1 : 2; },
        [](float c, int r) { return 20 * c + (r == 1 ? 0.0f : 20.0f); },
        6,
        4,
    };
    return Grouped(side, sNum, kNum, offsets, shape);
}

Layout SolidersCreator::LayOutFormation6(int side, int sNum, int kNum)
{
    FormationCells cells(side, sNum, kNum);
    const int n = sNum + kNum;
    // The rear block goes first, so the foot soldiers fill it.
    const std::vector<int> rear = HookRearColumns(BackCount(n));
    for (size_t i = 0; i < rear.size(); ++i) {
        for (int r = 1; r <= rear[i]; ++r) {
            cells.Put(cells.X(648, -static_cast<float>(i)), FormationCells::M32(r), cells.FootFirst(), false);
        }
    }

    const int d = FrontCount(n);
    // The front men go into up to three hooks: 30 in the first, the next 24 in the second and the
    // rest in the third. 40 split into 30, 10 and 0, and 70 into 30, 24 and 16, so the parts
    // always add up to d.
    const int part0 = std::min(d, 30);
    const int part1 = d >= 55 ? 24 : std::max(d - 30, 0);
    const int part2 = std::max(d - 54, 0);

    if (part0 <= 4) {
        for (int r = 1; r <= part0; ++r) {
            cells.Put(cells.X(552, 0), FormationCells::M32(r), cells.FootFirst(), true);
        }
    } else {
        // A column with the hook's two arms reaching forward from its ends.
        int h0 = part0 / 3;
        // Thirds for the column and its two arms. One man over lengthens the column, two over
        // lengthen both arms so they stay equal: 7 men give 3, 2, 2 and 8 give 2, 3, 3.
        int h1 = h0;
        int h2 = h0;
        if (part0 % 3 == 1) {
            ++h0;
        } else if (part0 % 3 == 2) {
            ++h1;
            ++h2;
        }
        for (int r = 1; r <= h0; ++r) {
            cells.Put(cells.X(552, 0), FormationCells::M32(r), cells.FootFirst(), true);
        }
        for (int j = 1; j <= h1; ++j) {
            // The arm depths follow the column's length: ten men in it put the arms at -160 and
            // 128.
            cells.Put(cells.X(552, static_cast<float>(j)), static_cast<float>(-16 * h0), cells.FootFirst(), true);
        }
        for (int j = 1; j <= h2; ++j) {
            cells.Put(cells.X(552, static_cast<float>(j)), static_cast<float>(32 * ((h0 - 1) / 2)), cells.FootFirst(),
                      true);
        }
    }
    // The second and third hooks start one and two steps further forward. Their arms, at -128 and
    // 96, then at -96 and 64, lie inside those of the full first hook, so the three nest without
    // sharing a line.
    HookPart(cells, part1, 1, {0, -32, 32, -64, 64, -96, 96, -128}, -128, 96);
    HookPart(cells, part2, 2, {0, -32, 32, -64, 64, -96}, -96, 64);
    return std::move(cells.Places());
}
