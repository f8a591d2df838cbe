/*
 * The constructor tests the enemy general and records a success in its side's flag in WiseControl,
 * which then stops later attempts by that side.
 */
#include "skills/Wise032.h"

#include "battle/WarControl.h"
#include "data/GeneralInfo.h"
#include "framework/startup/GamePublic.h"

#include "skills/WiseControl.h"
#include <algorithm>

using W = WiseControl;

Wise032::Wise032(int side, int level) : WiseItemBase(side, level)
{
    bool& surrender = Own(&W::IsSurrenderLeft, &W::IsSurrenderRight);
    if (surrender) {
        return;
    }
    auto enemy = EnemyGeneral();
    m_isSuccess = enemy != nullptr && IsSurrenderSuccess(*enemy);
    if (m_isSuccess) {
        surrender = true;
    }
}

bool Wise032::IsSurrenderSuccess(const GeneralInfo& enemyInfo)
{
    const WarControl& war = WarControl::Instance();
    if (war.IsEventSolo() || war.IsSolo()) {
        return false;
    }
    const std::string& king = enemyInfo.King();
    if (king == enemyInfo.Name) {
        return false;
    }
    const std::vector<std::string>& gods = GamePublic::Instance().ListGod();
    if (!king.empty() && std::find(gods.begin(), gods.end(), king) != gods.end()) {
        return false;
    }
    // The fixed exclusions come before the rolls, so a general they rule out is refused without a
    // draw.
    if (!enemyInfo.LoyalKing.empty() || !enemyInfo.Blood.empty()) {
        return false;
    }
    // Constancy 3 refuses on any roll below 30.
    if (Roll() < enemyInfo.Constancy * 10) {
        return false;
    }
    // This is a fresh roll: loyalty 60 gives 40 / 2 + 10 = 30 as the limit.
    return Roll() < (100 - enemyInfo.Loyal()) / 2 + 10;
}
