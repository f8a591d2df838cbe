/*
 * Entry refills the countdown that each update hands to WalkOnAfter, so an army entering this
 * state again waits the full time, not what was left.
 */
#include "campaign/ArmyStateVictory.h"

#include "campaign/ArmyControl.h"
#include "data/ArmyInfo.h"

void ArmyStateVictory::OnEnter()
{
    ArmyControl* army = GetArmyControl();
    if (army == nullptr) {
        return;
    }
    m_timeTick = 2;
    army->ArmyInfo()->State = ArmyControl::State::Victory;
    army->PlayTroop(ArmyControl::TroopFrames::Win, true);
    army->StopMoving();
}

void ArmyStateVictory::Update()
{
    WalkOnAfter(m_timeTick);
}
