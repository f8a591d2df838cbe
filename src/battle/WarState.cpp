#include "battle/WarState.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleScripts.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ResourcesManager.h"

void WarState::OnEnter()
{
    WarControl& war = WarControl::Instance();
    war.Initialize();
    const bool ran = CallBattleScript("WarState.OnEnter").has_value();
    if (!ran && war.state().empty() && war.m_statesManager != nullptr) {
        engine::Log::Error("WarState: \"WarState.OnEnter\" did not run, so the battle starts in WarStatesRunning");
        war.m_statesManager->ChangeState("WarStatesRunning");
        war.SetIsPause(false);
    }
    BattleFightingControl_CS::Instance().Initialize();
}

void WarState::OnExit()
{
    // The battle's clock (stopped at a duel's end, sped up by the option) is the field's own: what follows the
    // battle runs at the normal pace.
    engine::Time::SetTimeScale(1);
    WarControl::Instance().UnInitialize();
    CallBattleScript("WarState.OnExit");
    ResourcesManager::Instance().UnloadUnusedAssets();
    BattleFightingControl_CS::Instance().UnInitialize();
}

void WarState::Update()
{
    WarControl::Instance().Update();
    BattleFightingControl_CS::Instance().Update();
}
