/*
 * An army whose route is empty is logged and sent to standby before its state or animation is
 * touched; otherwise both are set first and WalkOn comes last.
 */
#include "campaign/ArmyStateRunning.h"

#include "campaign/ArmyControl.h"
#include "data/ArmyInfo.h"
#include "engine/core/Log.h"

void ArmyStateRunning::OnEnter()
{
    ArmyControl* army = GetArmyControl();
    if (army == nullptr) {
        return;
    }
    ArmyInfo& info = *army->ArmyInfo();
    if (info.Route.empty()) {
        engine::Log::Error("Major:" + info.Major + ",From:" + info.CityFrom + ",to:" + info.CityTo);
        army->ChangeState("ArmyStateStandby");
        return;
    }
    info.State = ArmyControl::State::Running;
    army->PlayTroop(ArmyControl::TroopFrames::Walk, true);
    army->WalkOn();
}

void ArmyStateRunning::Update() {}
