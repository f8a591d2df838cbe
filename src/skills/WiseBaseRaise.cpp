/*
 * Adds a level-dependent share of base HP or MP to the own general's current points. WiseBaseRaise
 * may lift the base as well and remembers the lift in m_add for UnInitialize to subtract; Wise013
 * and Wise014 only choose the value and the factors. Wise068 leaves the bases alone and has
 * nothing to undo.
 */
#include "skills/WiseBaseRaise.h"

#include "data/GeneralInfo.h"

WiseBaseRaise::WiseBaseRaise(int side, int level, bool hp, std::initializer_list<float> factors)
    : WiseItemBase(side, level), m_generalInfo(OwnGeneral()), m_hp(hp)
{
    if (m_generalInfo == nullptr) {
        return;
    }
    GeneralInfo& g = *m_generalInfo;
    int& base = hp ? g.BaseHP : g.BaseMP;
    // With a base of 1000, 800 points and factor 0.5, v is 1300. The base must rise by 300 first,
    // because the setter caps the points at the base.
    const int v = (hp ? g.CurHP() : g.CurMP()) + static_cast<int>(static_cast<float>(base) * AtLevel(factors));
    if (v > base) {
        m_add = v - base;
        base = v;
    }
    hp ? g.SetCurHP(v) : g.SetCurMP(v);
}

void WiseBaseRaise::UnInitialize()
{
    if (m_generalInfo == nullptr) {
        return;
    }
    GeneralInfo& g = *m_generalInfo;
    // The setters lower the points to the restored base.
    if (m_hp) {
        g.BaseHP -= m_add;
        g.SetCurHP(g.CurHP());
    } else {
        g.BaseMP -= m_add;
        g.SetCurMP(g.CurMP());
    }
}

Wise013::Wise013(int side, int level) : WiseBaseRaise(side, level, false, {0.25f, 0.4f, 0.6f}) {}

Wise014::Wise014(int side, int level) : WiseBaseRaise(side, level, true, {0.2f, 0.35f, 0.5f}) {}

Wise068::Wise068(int side, int level) : WiseItemBase(side, level)
{
    if (auto own = OwnGeneral()) {
        // Level 3 has no entry in the HP list and takes the fallback 0.5.
        own->SetCurHP(own->CurHP() + static_cast<int>(static_cast<float>(own->BaseHP) * AtLevel({0.2f, 0.35f}, 0.5f)));
        own->SetCurMP(own->CurMP() + static_cast<int>(static_cast<float>(own->BaseMP) * AtLevel({0.25f, 0.4f, 0.6f})));
    }
}
