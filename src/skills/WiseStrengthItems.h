#pragma once

#include "skills/WiseItemBase.h"

// The strategist skills that change a general's strength or intellect for the duel and give it back at its end.

// Own general's strength +5 / +8 / +15.
class Wise022 : public WiseItemBase
{
public:
    Wise022(int side, int level);
    void UnInitialize() override;

    std::shared_ptr<GeneralInfo> m_generalInfo;
    int m_addNum = 0;
};

// The enemy general loses half his strength, on a roll of 50 or more.
class Wise075 : public WiseItemBase
{
public:
    Wise075(int side, int level);
    void UnInitialize() override;

    std::shared_ptr<GeneralInfo> m_generalInfo;
    int m_strength = 0;
};

// The enemy general loses a fifth of his intellect, on a roll of 33 or more.
class Wise080 : public WiseItemBase
{
public:
    Wise080(int side, int level);
    void UnInitialize() override;

    std::shared_ptr<GeneralInfo> m_generalInfo;
    int m_intellect = 0;
};

// The own general gains three tenths of his intellect, on a roll of 33 or more.
class Wise081 : public WiseItemBase
{
public:
    Wise081(int side, int level);
    void UnInitialize() override;

    std::shared_ptr<GeneralInfo> m_generalInfo;
    int m_intellect = 0;
};
