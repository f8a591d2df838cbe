/*
 * Gives skill scripts their common data, the timed release of the caster, a routine for fixed
 * combinations and the way back to MagicControl. Init has to come first, because the later steps
 * pass on the id and side it stores.
 */
#include "skills/MagicItemBase.h"

#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/UtilityText.h"
#include "skills/MagicControl.h"

#include <algorithm>

void MagicItemBase::Init(const std::string& magicID, int side)
{
    const WarControl& war = WarControl::Instance();
    m_magicID = magicID;
    m_side = side;
    m_enemySide = MagicControl::GetEnemySide(side);
    const auto& table = LuaDataManager::Magic;
    // The table, its data or the row may be missing; the info is then null and the attack 0.
    m_magicInfo = table && table->Data() ? std::shared_ptr<DataMagic>(table->Data()->Find(magicID)) : nullptr;
    m_magicAttack = m_magicInfo ? UtilityText::GetDataInt(m_magicInfo->ATTACK) : 0;
    m_generalControl = side == 1 ? war.leftGeneral : war.rightGeneral;
    m_enemyGeneralControl = side == 1 ? war.rightGeneral : war.leftGeneral;
    MagicControl::Instance().m_isCheckGeneral = false;
}

void MagicItemBase::UnInitialize()
{
    MagicControl::Instance().OnMagicOver(m_magicID);
}

void MagicItemBase::OnGeneralMagicOver()
{
    StartRoutine(OnGeneralMagicOverIenum());
}

engine::Routine MagicItemBase::OnGeneralMagicOverIenum()
{
    co_await engine::WaitForSeconds(GetMagicTime());
    MagicControl& control = MagicControl::Instance();
    control.m_isCheckGeneral = true;
    control.ReleaseCaster();
}

// The list is taken by value so that the routine owns it across its waits. Waits add up: 0.5 and 1
// start the members at 0.5 and 1.5 seconds.
engine::Routine MagicItemBase::StartInTurn(std::vector<Member> members)
{
    for (const Member& member : members) {
        co_await engine::WaitForSeconds(member.wait);
        MagicControl::Instance().SetMagic(member.magicID, Side());
    }
    UnInitialize();
}

size_t MagicItemBase::Level(size_t count) const
{
    // A count of 4 allows 0 to 3, so level 5 becomes 3 and -1 becomes 0. The count must be at
    // least 1, or the clamp has no valid range.
    const int last = static_cast<int>(count) - 1;
    if (m_level >= 0 && m_level <= last) {
        return static_cast<size_t>(m_level);
    }
    if (!m_levelReported) {
        m_levelReported = true;
        engine::GameObject* go = GetGameObject();
        engine::Log::Error("MagicItemBase: level " + std::to_string(m_level) + " outside 0.." + std::to_string(last) +
                           " in template \"" + (go != nullptr ? go->GetName() : std::string()) + "\"");
    }
    return static_cast<size_t>(std::clamp(m_level, 0, last));
}
