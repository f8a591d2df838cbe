/*
 * Makes a two-roll trade in the constructor and reverses it in UnInitialize. The amount really
 * taken is kept in m_myInt or m_enemyInt, so the reversal adds back exactly that.
 */
#include "skills/Wise074.h"

#include "data/GeneralInfo.h"

namespace {

// Up to 30 intellect taken; what was taken.
int TakeIntellect(GeneralInfo* general)
{
    if (general == nullptr) {
        return 0;
    }
    // A general with 20 intellect gives 20 and ends at 0; one with 80 gives 30 and keeps 50.
    const int taken = general->Intellect <= 30 ? general->Intellect : 30;
    general->Intellect -= taken;
    return taken;
}

} // namespace

Wise074::Wise074(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = Roll() >= 50;
    if (!m_isSuccess) {
        return;
    }
    m_generalInfo = OwnGeneral();
    m_enemyGeneralInfo = EnemyGeneral();
    if (Roll() <= 50) {
        m_myInt = TakeIntellect(m_generalInfo.get());
    } else {
        m_enemyInt = TakeIntellect(m_enemyGeneralInfo.get());
    }
    if (m_generalInfo != nullptr) {
        m_generalInfo->Strength += 30;
    }
}

void Wise074::UnInitialize()
{
    if (!m_isSuccess) {
        return;
    }
    // One roll picks one payer, so the other general's amount is still 0 here.
    if (m_enemyGeneralInfo != nullptr) {
        m_enemyGeneralInfo->Intellect += m_enemyInt;
    }
    if (m_generalInfo != nullptr) {
        m_generalInfo->Intellect += m_myInt;
        m_generalInfo->Strength -= 30;
    }
}
