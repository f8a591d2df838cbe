/*
 * Deals a side's foot soldiers and riders out to formation cells. The counts start at what the
 * side has, drawing a man for a cell lowers one of them, and the drawn result goes to Put, which
 * stores a place or skips an empty cell. Once both counts are zero, further draws give nullopt, so
 * a formation may visit more cells than it has men.
 */
#include "battle/FormationCells.h"

#include "battle/WarControl.h"

#include <algorithm>

// Negative counts become zero, so the draws can test for men left with a plain comparison.
FormationCells::FormationCells(int side, int foot, int cavalry)
    : m_sign(side == static_cast<int>(WarControl::Side::Left) ? -1.0f : 1.0f), m_foot(std::max(foot, 0)),
      m_cavalry(std::max(cavalry, 0))
{}

std::vector<int> FormationCells::ColumnsOf(int n, int size)
{
    std::vector<int> columns;
    for (int left = n; left > 0; left -= size) {
        columns.push_back(std::min(left, size));
    }
    return columns;
}

// 11 over 4 columns gives 3, 3, 3, 2. `columns` must not be zero, since it divides.
std::vector<int> FormationCells::EvenSplit(int n, int columns)
{
    std::vector<int> split(static_cast<size_t>(columns), n / columns);
    for (int i = 0; i < n % columns; ++i) {
        ++split[static_cast<size_t>(i)];
    }
    return split;
}

// 11 with a lead of 3 gives 3, 3, 3, 2. `lead` must not be zero.
std::vector<int> FormationCells::LeadThenRest(int n, int lead)
{
    std::vector<int> split(static_cast<size_t>(lead), n / lead);
    split.push_back(n % lead);
    return split;
}

float FormationCells::P32(int r)
{
    return static_cast<float>(r % 2 == 1 ? -16 * (r - 1) : 16 * r);
}

float FormationCells::M32(int r)
{
    return static_cast<float>(r % 2 == 1 ? 16 * (r - 1) : -16 * r);
}

float FormationCells::P24(int r)
{
    return static_cast<float>(r % 2 == 1 ? -12 * (r - 1) : 12 * r);
}

// With magnitude 100 and one step forward, Left gets -52 and Right 52: both move toward the
// middle.
float FormationCells::X(float magnitude, float forwardSteps) const
{
    return m_sign * (magnitude - STEP * forwardSteps);
}

// The quota falls before the draw, so it counts cells visited.
std::optional<bool> FormationCells::ByQuota(int& quota)
{
    if (quota > 0) {
        --quota;
        // The quota is the block's cells less the riders still to place, so foot soldiers do not run short here.
        if (std::optional<bool> foot = TakeFoot()) {
            return foot;
        }
    }
    return TakeCavalry();
}

std::optional<bool> FormationCells::CavalryFirst()
{
    std::optional<bool> taken = TakeCavalry();
    return taken ? taken : TakeFoot();
}

std::optional<bool> FormationCells::FootFirst()
{
    std::optional<bool> taken = TakeFoot();
    return taken ? taken : TakeCavalry();
}

std::optional<bool> FormationCells::TakeFoot()
{
    if (m_foot <= 0) {
        return std::nullopt;
    }
    --m_foot;
    return false;
}

// True means a rider and false a foot soldier, so callers must test has_value before reading the
// bool.
std::optional<bool> FormationCells::TakeCavalry()
{
    if (m_cavalry <= 0) {
        return std::nullopt;
    }
    --m_cavalry;
    return true;
}

void FormationCells::Put(float x, float z, std::optional<bool> isCavalry, bool isFront)
{
    Put(x, z, isCavalry, isFront, isFront);
}

void FormationCells::Put(float x, float z, std::optional<bool> isCavalry, bool frontIfFoot, bool frontIfCavalry)
{
    if (isCavalry) {
        m_places.push_back({x, z, *isCavalry, *isCavalry ? frontIfCavalry : frontIfFoot});
    }
}
