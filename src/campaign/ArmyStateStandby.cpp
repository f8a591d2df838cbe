/*
 * Halts an army on entry and, on each update, checks whether a computer army can go into its goal
 * city. The goal must still belong to the army's own king, so an army whose goal has changed hands
 * keeps standing.
 */
#include "campaign/ArmyStateStandby.h"

#include "campaign/ArmyControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/RecordsWorld.h"
#include "framework/startup/GamePublic.h"

void ArmyStateStandby::OnEnter()
{
    ArmyControl* army = GetArmyControl();
    if (army == nullptr) {
        return;
    }
    army->ArmyInfo()->State = ArmyControl::State::Standby;
    army->PlayTroop(ArmyControl::TroopFrames::Win, false);
    army->ShowTroopFrame(0);
    army->Pause();
    army->StopMoving();
}

void ArmyStateStandby::Update()
{
    ArmyControl* army = GetArmyControl();
    if (army == nullptr) {
        return;
    }
    const ArmyInfo& info = *army->ArmyInfo();
    if (info.King == RecordsWorld::CurrentKing.Get() || info.CityTo.empty()) {
        return;
    }
    auto city = GamePublic::Instance().DataManager()->Citys().Find(info.CityTo);
    if (city == nullptr || city->King() != info.King) {
        return;
    }
    // The cast keeps the subtraction signed: a city with 12 generals and a GeneralMax of 10 gives
    // -2, not a huge unsigned number.
    const int room = city->GeneralMax - static_cast<int>(city->Generals.size());
    if (room > static_cast<int>(info.Generals.size())) {
        army->EnterCity(info.CityTo);
    }
}
