/*
 * The constructor draws one loss from the enemy's soldiers and knights together and writes back
 * what remains.
 */
#include "skills/Wise030.h"

#include "data/GeneralInfo.h"
#include "engine/core/Random.h"

Wise030::Wise030(int side, int level) : WiseItemBase(side, level)
{
    auto enemy = EnemyGeneral();
    if (enemy == nullptr) {
        return;
    }
    const int soldiers = enemy->SoldierCur();
    const int knights = enemy->KnightCur();
    const int all = soldiers + knights;
    if (all <= 0) {
        return; // nobody to lose: the draw range would be empty
    }
    const int lost = engine::Random::Range(all / 2, all);
    if (knights >= lost) {
        enemy->SetKnightCur(knights - lost);
    } else {
        // With 30 soldiers, 10 knights and a loss of 25, the knights go and 40 - 25 = 15 soldiers
        // stay.
        enemy->SetSoldierCur(all - lost);
        enemy->SetKnightCur(0);
    }
}
