/*
 * Resets the time scale and runs the WiseControl check before the OnEnter hook, which therefore
 * follows both.
 */
#include "framework/startup/BattleSelectState.h"

#include "engine/core/Time.h"
#include "skills/WiseControl.h"

void BattleSelectState::OnEnter()
{
    engine::Time::SetTimeScale(1);
    WiseControl::Instance().CheckHouXuanChuZhen();
    CallHook("OnEnter");
}

void BattleSelectState::OnExit()
{
    CallHook("OnExit");
}

void BattleSelectState::Update()
{
    CallHook("Update");
}
