/*
 * The constructor does all the work: it looks at its side's slot in WiseControl, rolls, and on
 * success stores the level there.
 */
#include "skills/Wise020.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "framework/startup/GamePublic.h"

#include "skills/WiseControl.h"
#include <algorithm>

using W = WiseControl;

Wise020::Wise020(int side, int level) : WiseItemBase(side, level)
{
    int& heZhu = Own(&W::HeZhuDiJunLeft, &W::HeZhuDiJunRight);
    auto own = OwnGeneral();
    // The slot is tested before the roll, so a failed try leaves it at 0.
    m_isSuccess = heZhu == 0 && own != nullptr && CheckIsSuccess(own->Name);
    if (!m_isSuccess) {
        return;
    }
    heZhu = Level;
    if (auto enemy = EnemyGeneral()) {
        enemy->SetMorale(enemy->Morale() - 10 * Level);
    }
}

bool Wise020::CheckIsSuccess(const std::string& generalName)
{
    const std::shared_ptr<DataManager>& store = GamePublic::Instance().DataManager();
    std::shared_ptr<GeneralInfo> general = store != nullptr ? store->GetGeneralInfo(generalName) : nullptr;
    const int strength = general != nullptr ? general->Strength : 0;
    // Halving is integral: strength 45 gives 22 + 20 = 42. An unknown general counts as strength
    // 0.
    return Roll() < std::min(strength / 2, 30) + 20;
}
