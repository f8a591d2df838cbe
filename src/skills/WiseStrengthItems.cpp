/*
 * Each constructor changes one attribute and keeps the exact amount, and UnInitialize puts that
 * amount back. The stored general also marks that a change was made: while it is null,
 * UnInitialize does nothing. It is not cleared afterwards, so UnInitialize must run once for each
 * object.
 */
#include "skills/WiseStrengthItems.h"

#include "data/GeneralInfo.h"

Wise022::Wise022(int side, int level)
    : WiseItemBase(side, level), m_generalInfo(OwnGeneral()), m_addNum(AtLevel({5, 8, 15}))
{
    if (m_generalInfo != nullptr) {
        m_generalInfo->Strength += m_addNum;
    }
}

void Wise022::UnInitialize()
{
    if (m_generalInfo != nullptr) {
        m_generalInfo->Strength -= m_addNum;
    }
}

Wise075::Wise075(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = Roll() >= 50;
    // The general is fetched only after a good roll, so a failed one leaves the pointer null and
    // nothing to undo.
    if (m_isSuccess && (m_generalInfo = EnemyGeneral()) != nullptr) {
        // Integer division rounds down: a strength of 75 loses 37, keeps 38 and gets 37 back.
        m_strength = m_generalInfo->Strength / 2;
        m_generalInfo->Strength -= m_strength;
    }
}

void Wise075::UnInitialize()
{
    if (m_generalInfo != nullptr) {
        m_generalInfo->Strength += m_strength;
    }
}

Wise080::Wise080(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = Roll() >= 33;
    if (m_isSuccess && (m_generalInfo = EnemyGeneral()) != nullptr) {
        // The cast cuts the fraction: 84 gives 16.8, so 16 is taken and 68 left.
        m_intellect = static_cast<int>(m_generalInfo->Intellect * 0.2);
        m_generalInfo->Intellect -= m_intellect;
    }
}

void Wise080::UnInitialize()
{
    if (m_generalInfo != nullptr) {
        m_generalInfo->Intellect += m_intellect;
    }
}

Wise081::Wise081(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = Roll() >= 33;
    if (m_isSuccess && (m_generalInfo = OwnGeneral()) != nullptr) {
        // An intellect of 85 gives 25.5, so 25 is added, making 110.
        m_intellect = static_cast<int>(m_generalInfo->Intellect * 0.3);
        m_generalInfo->Intellect += m_intellect;
    }
}

void Wise081::UnInitialize()
{
    if (m_generalInfo != nullptr) {
        m_generalInfo->Intellect -= m_intellect;
    }
}
