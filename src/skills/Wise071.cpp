/*
 * The constructor picks one general and one of three boosts at random, applies it at once and
 * remembers what it added; UnInitialize later takes that back from the same general.
 */
#include "skills/Wise071.h"

#include "data/GeneralInfo.h"
#include "engine/core/Random.h"

Wise071::Wise071(int side, int level) : WiseItemBase(side, level)
{
    const bool own = Roll() <= 50;
    m_generalInfo = own ? OwnGeneral() : EnemyGeneral();
    m_index = engine::Random::Range(0, 3);
    if (m_generalInfo == nullptr) {
        return;
    }
    GeneralInfo& g = *m_generalInfo;
    if (m_index == 2) {
        m_addStrength = own ? 100 : 50;
        g.Strength += m_addStrength;
    } else if (m_index == 1) {
        g.SetCurMP(own ? 50 : 25);
    } else {
        const double factor = own ? 2.0 : 1.5;
        const int baseHP = g.BaseHP;
        const int baseMP = g.BaseMP;
        g.BaseHP = static_cast<int>(factor * g.BaseHP);
        // The base is raised first because the setter holds the current points to it.
        g.SetCurHP(static_cast<int>(factor * g.CurHP()));
        g.BaseMP = static_cast<int>(factor * g.BaseMP);
        g.SetCurMP(static_cast<int>(factor * g.CurMP()));
        // The gain is stored as a difference, since the cast drops fractions: 101 at 1.5 becomes
        // 151, so 50 is taken back.
        m_addBaseHP = g.BaseHP - baseHP;
        m_addBaseMP = g.BaseMP - baseMP;
    }
}

void Wise071::UnInitialize()
{
    if (m_generalInfo == nullptr) {
        return;
    }
    GeneralInfo& g = *m_generalInfo;
    // Index 1 has no branch here: the magic points it set stay as they are.
    if (m_index == 2) {
        g.Strength -= m_addStrength;
    } else if (m_index == 0) {
        g.BaseHP -= m_addBaseHP;
        g.BaseMP -= m_addBaseMP;
        // The setters lower the points to the restored bases.
        g.SetCurHP(g.CurHP());
        g.SetCurMP(g.CurMP());
    }
}
