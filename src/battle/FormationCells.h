#pragma once

#include <optional>
#include <vector>

// Where one soldier of a formation stands (x along the field, z across it), whether he rides, and whether he joins
// his side's front list or its back list.
struct SoldierPlace
{
    float x = 0;
    float z = 0;
    bool isCavalry = false;
    bool isFront = false;
};

// The pieces every formation is built from: the column splits, the depth patterns of a column's rows and the rules
// that decide who fills a cell. A formation visits its cells column by column, rows in order, and puts each filled
// cell into its layout.
class FormationCells
{
public:
    // A column step along the field.
    static constexpr float STEP = 48;

    FormationCells(int side, int foot, int cavalry);

    // Columns of `size`, the last holding the rest (10 by fours gives 4, 4, 2); no columns for 0.
    static std::vector<int> ColumnsOf(int n, int size);
    // `columns` columns of n / columns, the first n mod columns one more.
    static std::vector<int> EvenSplit(int n, int columns);
    // `lead` columns of n / lead and one more of n mod lead, which may be empty.
    static std::vector<int> LeadThenRest(int n, int lead);

    // Depth of row r (from 1): P32 0, +32, -32, +64, ...; M32 its mirror; P24 0, +24, -24, +48, ...
    static float P32(int r);
    static float M32(int r);
    static float P24(int r);

    // x of the point `magnitude` from the middle on this side's half, moved `forwardSteps` column steps toward
    // the enemy (negative: away from him).
    float X(float magnitude, float forwardSteps) const;
    // +1 on the Right side, -1 on the Left: a side-relative offset times this is a field offset.
    float Sign() const { return m_sign; }

    // Who fills the next cell: nullopt leaves it empty, else whether a cavalryman takes it.
    // A foot soldier while the block's quota lasts (the quota falls), else a cavalryman while any remain.
    std::optional<bool> ByQuota(int& quota);
    std::optional<bool> CavalryFirst();
    std::optional<bool> FootFirst();

    // Adds a filled cell to the layout; an empty one adds nothing.
    void Put(float x, float z, std::optional<bool> isCavalry, bool isFront);
    // Adds a filled cell whose list depends on who fills it.
    void Put(float x, float z, std::optional<bool> isCavalry, bool frontIfFoot, bool frontIfCavalry);

    int Cavalry() const { return m_cavalry; }
    std::vector<SoldierPlace>& Places() { return m_places; }

private:
    std::optional<bool> TakeFoot();
    std::optional<bool> TakeCavalry();

    float m_sign;
    int m_foot;
    int m_cavalry;
    std::vector<SoldierPlace> m_places;
};
