/*
 * These constructors do the whole work of a skill: making the object applies its effect at once.
 * One kind changes the record of the own or enemy general and does nothing when there is no such
 * general. The other kind writes a WiseControl field, where Own or Enemy picks the left or right
 * member of the pair by side, so the two members must be passed in that order.
 */
#include "skills/WiseLevelItems.h"

#include "data/GeneralInfo.h"

#include "skills/WiseControl.h"
#include <algorithm>

using W = WiseControl;

Wise001::Wise001(int side, int level) : WiseItemBase(side, level)
{
    if (auto own = OwnGeneral()) {
        own->SetMorale(own->Morale() + AtLevel({15, 25, 40}));
    }
}

Wise002::Wise002(int side, int level) : WiseItemBase(side, level)
{
    if (auto enemy = EnemyGeneral()) {
        enemy->SetMorale(enemy->Morale() - AtLevel({15, 25, 40}));
    }
}

Wise004::Wise004(int side, int level) : WiseItemBase(side, level)
{
    if (auto enemy = EnemyGeneral()) {
        enemy->Spirit = std::max(enemy->Spirit - AtLevel({15, 25, 40}), 0);
        // The morale cost is the distance from 60, not the points just lost. At level 2 a spirit
        // of 70 falls to 45 and costs 15 morale; at level 1 a spirit of 50 falls to 35 and costs
        // 25.
        if (enemy->Spirit < 60) {
            enemy->SetMorale(enemy->Morale() - (60 - enemy->Spirit));
        }
    }
}

Wise005::Wise005(int side, int level) : WiseItemBase(side, level)
{
    if (auto own = OwnGeneral()) {
        own->SetTired(own->Tired() - AtLevel({15, 25, 40}));
    }
}

Wise006::Wise006(int side, int level) : WiseItemBase(side, level)
{
    auto enemy = EnemyGeneral();
    // The null test must come first, as the later tests read the record.
    if (enemy != nullptr && enemy->LoyalKing.empty() && enemy->Blood.empty() && enemy->King() != enemy->Name) {
        enemy->SetLoyal(enemy->Loyal() - AtLevel({8, 15, 25}));
    }
}

Wise007::Wise007(int side, int level) : WiseItemBase(side, level)
{
    SetAtLevel(Enemy(&W::ReduceSwordLeft, &W::ReduceSwordRight), {-1.0f, -2.0f, -3.0f});
}

Wise008::Wise008(int side, int level) : WiseItemBase(side, level)
{
    SetAtLevel(Own(&W::RetainSwordLeft, &W::RetainSwordRight), {15.0f, 25.0f, 45.0f});
}

Wise009::Wise009(int side, int level) : WiseItemBase(side, level)
{
    SetAtLevel(Own(&W::AddSwordLeft, &W::AddSwordRight), {1.0f, 2.0f, 3.0f});
}

Wise010::Wise010(int side, int level) : WiseItemBase(side, level)
{
    Own(&W::IsFeignDefeatLeft, &W::IsFeignDefeatRight) = true;
}

Wise016::Wise016(int side, int level) : WiseItemBase(side, level)
{
    Own(&W::AddSoldierStrongLeft, &W::AddSoldierStrongRight) = AtLevel({1, 2, 3});
}

Wise017::Wise017(int side, int level) : WiseItemBase(side, level)
{
    SetAtLevel(Own(&W::AddSoldierStrengthLeft, &W::AddSoldierStrengthRight), {2, 3, 5});
}

Wise021::Wise021(int side, int level) : WiseItemBase(side, level)
{
    Own(&W::IsAddExpLeft, &W::IsAddExpRight) = true;
    // The raw level is stored here, not an amount picked by it.
    Own(&W::ExpLevelLeft, &W::ExpLevelRight) = Level;
}

Wise072::Wise072(int side, int level) : WiseItemBase(side, level)
{
    if (auto own = OwnGeneral()) {
        // The amount is the same at every level.
        own->SetLoyal(own->Loyal() + 15);
    }
}

Wise073::Wise073(int side, int level) : WiseItemBase(side, level)
{
    if (auto own = OwnGeneral()) {
        own->SetSoldierCur(own->SoldierMax);
        own->SetKnightCur(own->KnightMax);
    }
}

Wise078::Wise078(int side, int level) : WiseItemBase(side, level), m_generalInfo(OwnGeneral())
{
    // The test keeps the count from going below 0.
    if (m_generalInfo != nullptr && m_generalInfo->DPLose > 0) {
        --m_generalInfo->DPLose;
    }
}
