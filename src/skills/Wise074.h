#pragma once

#include "skills/WiseItemBase.h"

// The exchange, on a roll of 50 or more: a second roll takes up to 30 intellect from the own general or the
// enemy, and the own general gains 30 strength; all of it is given back at the end of the duel.
class Wise074 : public WiseItemBase
{
public:
    Wise074(int side, int level);
    void UnInitialize() override;

    std::shared_ptr<GeneralInfo> m_generalInfo;
    std::shared_ptr<GeneralInfo> m_enemyGeneralInfo;
    int m_enemyInt = 0;
    int m_myInt = 0;
};
