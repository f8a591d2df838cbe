/*
 * Ties the pause to the menu: entering sets both, and leaving by any route undoes both.
 */
#include "battle/WarStatesMenu.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"

void WarStatesMenu::OnEnter()
{
    WarControl::Instance().SetIsPause(true);
    BattleFightingControl_CS::Instance().ShowMenu(true);
}

void WarStatesMenu::OnExit()
{
    WarControl::Instance().SetIsPause(false);
    BattleFightingControl_CS::Instance().ShowMenu(false);
}
