#include "skills/Wise079.h"

#include "data/GeneralInfo.h"
#include "skills/WiseControl.h"

using W = WiseControl;

Wise079::Wise079(int side, int level) : WiseItemBase(side, level)
{
    auto own = OwnGeneral();
    // Without a base there is no share of it to measure (and no number to truncate).
    if (own == nullptr || own->BaseHP <= 0) {
        m_isSuccess = false;
        return;
    }
    const int chance = static_cast<int>(50.0 - own->CurHP() * 50.0 / own->BaseHP);
    m_isSuccess = Roll() < chance;
    if (m_isSuccess) {
        Own(&W::IsRebornLeft, &W::IsRebornRight) = true;
    }
}
