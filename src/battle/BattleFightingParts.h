#pragma once

#include "battle/BattleFightingView_CS.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "data/DataManager.h"
#include "data/DataMagic.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/XMLReadMagic.h"
#include "engine/core/GameObject.h"
#include "framework/startup/GamePublic.h"

#include <array>
#include <memory>
#include <string>

// What the HUD's controller and view both reach in the battle: the generals' records, the sub-state, the skill
// table, and the HUD's parts, each of which may be missing.
namespace BattleFightingParts {

using Control = engine::Ref<engine::GameObject> BattleFightingView_CS::*;

// The army orders: what the soldiers' count enables and what a charge or a retreat ends.
inline constexpr std::array<Control, 7> kArmyOrders{
    &BattleFightingView_CS::m_btForwardGo,       &BattleFightingView_CS::m_btForwardBack,
    &BattleFightingView_CS::m_btScatteredAround, &BattleFightingView_CS::m_btAllMiddle,
    &BattleFightingView_CS::m_btStandby,         &BattleFightingView_CS::m_btProtection,
    &BattleFightingView_CS::m_btCharge,
};

inline std::shared_ptr<GeneralInfo> Record(const std::string& name)
{
    DataManager* store = GamePublic::Instance().DataManager().get();
    return store != nullptr && !name.empty() ? store->Generals().Find(name) : nullptr;
}

inline std::shared_ptr<GeneralInfo> LeftRecord()
{
    return Record(WarControl::Instance().m_generalNameLeft);
}

inline std::shared_ptr<GeneralInfo> RightRecord()
{
    return Record(WarControl::Instance().m_generalNameRight);
}

inline bool InSubState(const char* name)
{
    return WarControl::Instance().state() == name;
}

inline void ChangeSubState(const char* name)
{
    if (const auto& states = WarControl::Instance().m_statesManager) {
        states->ChangeState(name);
    }
}

// The skill's row; a missing one is logged by the table.
inline std::shared_ptr<DataMagic> MagicRow(int id)
{
    const auto& table = LuaDataManager::Magic;
    return table ? table->GetInfoByName(std::to_string(id)) : nullptr;
}

inline void SetActive(engine::GameObject* go, bool active)
{
    if (go != nullptr) {
        go->SetActive(active);
    }
}

inline bool IsActive(const engine::GameObject* go)
{
    return go != nullptr && go->IsActiveSelf();
}

} // namespace BattleFightingParts
