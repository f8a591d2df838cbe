#include "skills/MagicControl.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"

std::shared_ptr<DataThingsMagic> MagicControl::GetThingsMagicInfo(const std::string& sequeue)
{
    if (!LuaDataManager::ThingsMagic) {
        // Before the tables are loaded every name is missing, with the same line as a name the table lacks.
        engine::Log::Error("魔法模型不存在! key: " + sequeue);
        return nullptr;
    }
    return LuaDataManager::ThingsMagic->GetInfoByName(sequeue);
}

void MagicControl::SetMagic(const std::string& magicID, int side)
{
    const auto& table = LuaDataManager::Magic;
    std::shared_ptr<DataMagic> magic =
        !magicID.empty() && table != nullptr && table->Data() != nullptr ? table->Data()->Find(magicID) : nullptr;
    if (magic == nullptr) {
        return;
    }
    WarControl& war = WarControl::Instance();
    m_side = side;
    m_magicInfo = magic;
    m_script = magic->SCRIPT;
    m_hitSoldier = 0;
    const bool isLeft = side == static_cast<int>(WarControl::Side::Left);
    m_maxSoldier = static_cast<int>((isLeft ? war.rightSoliders : war.leftSoliders)->size());
    engine::Log::Info("MagicControl SetMagic: skill " + magicID + " \"" + magic->NAME + "\" for side " +
                      std::to_string(side) + " ends at once: no skill plays yet");
    if (war.m_statesManager != nullptr) {
        war.m_statesManager->ChangeState("WarStatesMagic");
    }
    BattleFightingControl_CS& hud = BattleFightingControl_CS::Instance();
    isLeft ? hud.SetLeftSwordReset() : hud.SetRightSwordReset();
    if (war.m_statesManager != nullptr) {
        war.m_statesManager->ChangeState("WarStatesRunning");
    }
}

void MagicControl::ReduceGeneralSword(int side)
{
    BattleFightingControl_CS::Instance().ReduceGeneralSword(side);
}
