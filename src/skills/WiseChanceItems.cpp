/*
 * Each constructor makes one roll from 0 to 99, stores the outcome and applies its effect at once.
 * The flag skills write WiseControl through Own or Enemy, which pick the Left or Right member from
 * the item's side. The others change the enemy general's record or the battle itself, and only
 * Wise015 undoes something later.
 */
#include "skills/WiseChanceItems.h"

#include "battle/WarControl.h"
#include "data/GeneralInfo.h"
#include "skills/WiseControl.h"

using W = WiseControl;

Wise015::Wise015(int side, int level) : WiseItemBase(side, level)
{
    if (Roll() <= 49) {
        m_isSuccess = false;
        return;
    }
    // At level 2 the enemy general loses 20 morale. A level outside 1 to 3, or a missing general,
    // skips this loss but still sets the flag below.
    if (auto enemy = EnemyGeneral(); enemy != nullptr && Level >= 1 && Level <= 3) {
        enemy->SetMorale(enemy->Morale() - 10 * Level);
    }
    Own(&W::IsArmyChaosLeft, &W::IsArmyChaosRight) = true;
}

void Wise015::UnInitialize()
{
    Own(&W::IsArmyChaosLeft, &W::IsArmyChaosRight) = false;
}

Wise023::Wise023(int side, int level) : WiseItemBase(side, level)
{
    SucceedAndSet(Roll() >= 50, Own(&W::IsBiJinDiJunLeft, &W::IsBiJinDiJunRight));
}

Wise026::Wise026(int side, int level) : WiseItemBase(side, level)
{
    SucceedAndSet(Roll() >= 50, Own(&W::IsBaoWeiDiJunLeft, &W::IsBaoWeiDiJunRight));
}

Wise029::Wise029(int side, int level) : WiseItemBase(side, level)
{
    SucceedAndSet(Roll() >= 50, Own(&W::IsTaiGongZhenLeft, &W::IsTaiGongZhenRight));
}

Wise031::Wise031(int side, int level) : WiseItemBase(side, level)
{
    SucceedAndSet(Roll() >= 50, Own(&W::IsTaiGongZhenLeft, &W::IsTaiGongZhenRight));
}

Wise033::Wise033(int side, int level) : WiseItemBase(side, level)
{
    // The flag means what its name says for the scripts that read it.
    SucceedAndSet(Roll() <= 49, Own(&W::IsEasyEscapeLeft, &W::IsEasyEscapeRight));
}

Wise059::Wise059(int side, int level) : WiseItemBase(side, level)
{
    // Enemy picks the opposite member: an item of the Left side sets IsSealMagicRight.
    SucceedAndSet(Roll() <= 49, Enemy(&W::IsSealMagicLeft, &W::IsSealMagicRight));
}

Wise070::Wise070(int side, int level) : WiseItemBase(side, level)
{
    // Rolls 0 to 39 pass, which is 40 %.
    m_isSuccess = Roll() <= 39;
    if (m_isSuccess) {
        WarControl::Instance().SetSolo(true);
    }
}

Wise076::Wise076(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = Roll() >= 50;
    // The general is looked up only after a passing roll. If there is none, the item still counts
    // as a success.
    if (m_isSuccess && (m_generalInfo = EnemyGeneral()) != nullptr) {
        m_generalInfo->SetCurHP(m_generalInfo->CurHP() / 2);
    }
}

Wise077::Wise077(int side, int level) : WiseItemBase(side, level)
{
    m_isSuccess = Roll() >= 50;
    if (m_isSuccess && (m_generalInfo = EnemyGeneral()) != nullptr) {
        m_generalInfo->SetCurMP(m_generalInfo->CurMP() / 2);
    }
}
