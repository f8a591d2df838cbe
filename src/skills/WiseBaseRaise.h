#pragma once

#include "skills/WiseItemBase.h"

// The strategist skills that fill the own general's HP or MP by a part of its base, raising the base for the duel
// where the points go past it; the raise is taken back at the end.
class WiseBaseRaise : public WiseItemBase
{
public:
    void UnInitialize() override;

    // The raise of the base value.
    int m_add = 0;

protected:
    WiseBaseRaise(int side, int level, bool hp, std::initializer_list<float> factors);

private:
    std::shared_ptr<GeneralInfo> m_generalInfo;
    bool m_hp;
};

// MP by 0.25 / 0.4 / 0.6 of its base.
class Wise013 : public WiseBaseRaise
{
public:
    Wise013(int side, int level);
};

// HP by 0.2 / 0.35 / 0.5 of its base.
class Wise014 : public WiseBaseRaise
{
public:
    Wise014(int side, int level);
};

// HP by 0.2 / 0.35 / 0.5 of its base (0.5 at any other level) and MP by 0.25 / 0.4 / 0.6 of its base, within
// the bases.
class Wise068 : public WiseItemBase
{
public:
    Wise068(int side, int level);
};
