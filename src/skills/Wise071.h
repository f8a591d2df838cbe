#pragma once

#include "skills/WiseItemBase.h"

// The gamble: the first roll chooses the own general (51 %) or the enemy, a second draw the prize (strength,
// MP set, or every base and point value multiplied), the own general's prize the larger.
class Wise071 : public WiseItemBase
{
public:
    Wise071(int side, int level);
    void UnInitialize() override;

    std::shared_ptr<GeneralInfo> m_generalInfo;
    int m_index = 0;
    int m_addBaseHP = 0;
    int m_addBaseMP = 0;
    int m_addStrength = 0;
};
