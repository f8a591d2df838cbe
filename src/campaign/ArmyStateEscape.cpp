/*
 * One state object serves every flight of its army, so entering it restarts the countdown that
 * Update then runs down.
 */
#include "campaign/ArmyStateEscape.h"

#include "campaign/ArmyControl.h"
#include "data/ArmyInfo.h"

void ArmyStateEscape::OnEnter()
{
    ArmyControl* army = GetArmyControl();
    if (army == nullptr) {
        return;
    }
    m_timeTick = 2;
    army->ArmyInfo()->State = ArmyControl::State::Escape;
    army->PlayTroop(ArmyControl::TroopFrames::Lose, true);
}

void ArmyStateEscape::Update()
{
    WalkOnAfter(m_timeTick);
}
