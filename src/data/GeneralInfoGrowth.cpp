// Levels from experience, growth per level, troops by level and item bonuses of a general.
#include "data/DataItem.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "framework/UtilityText.h"

#include <algorithm>

namespace {

// Tenths of a point gained per level by a general without a growth row of his own.
int DefaultGrowth(int value)
{
    if (value <= 70) {
        return 10;
    }
    if (value <= 89) {
        return 15;
    }
    if (value <= 99) {
        return 20;
    }
    return value <= 109 ? 25 : 30;
}

} // namespace

int GeneralInfo::GetLevelExperience(int lv) const
{
    static constexpr int kFirst[] = {200, 377, 771};
    if (lv >= 2 && lv <= 4) {
        return kFirst[lv - 2];
    }
    if (lv >= m_maxLevel) {
        return 9999999;
    }
    return 531 * lv + (lv - 5) * (137 * lv - 548) / 2 - 1353;
}

int GeneralInfo::GetLevel(int exp) const
{
    for (int level = 2; level < 150; ++level) {
        if (exp <= GetLevelExperience(level + 1)) {
            return level;
        }
    }
    return 150;
}

int GeneralInfo::OnDataLevelUp(int add, int baseInfo, int& levelUpInfo) const
{
    if (levelUpInfo >= add * (m_maxLevel - 2)) {
        return baseInfo;
    }
    const int old = levelUpInfo;
    levelUpInfo = old + add;
    return baseInfo + (old + add) / 10 - old / 10;
}

void GeneralInfo::AddLevelUp(int level)
{
    Level = std::min(Level + level, m_maxLevel);
    std::shared_ptr<XMLDataGeneralLevelUp> row;
    if (LuaDataManager::GeneralLevelUp) {
        auto it = LuaDataManager::GeneralLevelUp->find(Name);
        if (it != LuaDataManager::GeneralLevelUp->end()) {
            row = it->second;
        }
    }
    if (row) {
        for (int i = 0; i < level; ++i) {
            BaseMP = OnDataLevelUp(row->MP, BaseMP, LevelUpMP);
            BaseHP = OnDataLevelUp(row->HP, BaseHP, LevelUpHP);
            Strength = OnDataLevelUp(row->Strength, Strength, LevelUpStr);
            Intellect = OnDataLevelUp(row->Intellect, Intellect, LevelUpInt);
        }
    } else {
        const int mp = DefaultGrowth(Intellect);
        const int hp = DefaultGrowth(Strength);
        for (int i = 0; i < level; ++i) {
            BaseMP = OnDataLevelUp(mp, BaseMP, LevelUpMP);
            BaseHP = OnDataLevelUp(hp, BaseHP, LevelUpHP);
        }
    }
    BaseMP = std::clamp(BaseMP, 0, 9999);
    BaseHP = std::clamp(BaseHP, 0, 9999);
    GetLevelUpSoldierNum();
}

void GeneralInfo::GetLevelUpSoldierNum()
{
    const int level = Level;
    if (level <= 20) {
        SoldierMax = 5 * level;
        m_knightCur = 0;
        KnightMax = 0;
        m_soldierCur = std::min(m_soldierCur, SoldierMax);
        return;
    }
    m_soldierCur = std::min(m_soldierCur, SoldierMax);
    if (level <= 40) {
        SoldierMax = 200 - 5 * level;
        KnightMax = 5 * level - 100;
        if (m_soldierCur > SoldierMax) {
            // Foot soldiers beyond the new maximum mount up; what does not fit is lost.
            const int excess = m_soldierCur - SoldierMax;
            m_knightCur = std::clamp(std::min(m_knightCur, KnightMax) + excess, 0, KnightMax);
            m_soldierCur = SoldierMax;
        }
        m_knightCur = std::clamp(m_knightCur, 0, KnightMax);
        return;
    }
    SoldierMax = 0;
    KnightMax = 100;
    m_knightCur = std::min(m_knightCur, 100);
    m_knightCur = std::clamp(m_knightCur + m_soldierCur, 0, 100);
    m_soldierCur = 0;
}

void GeneralInfo::AddGeneralThingProperty(const std::string& itemName)
{
    if (itemName.empty() || !LuaDataManager::Item || !LuaDataManager::Item->Data()) {
        return;
    }
    std::shared_ptr<DataItem> item = LuaDataManager::Item->Data()->Find(itemName);
    if (!item) {
        return;
    }
    auto value = [](const std::string& text) { return UtilityText::GetDataInt(text); };
    Strength += value(item->STR);
    Intellect += value(item->INT);
    BaseHP += value(item->MaxHP);
    BaseMP += value(item->MaxMP);
    if (!item->HP.empty()) {
        m_curHP = std::clamp(m_curHP + value(item->HP), 0, std::max(BaseHP, 0));
    }
    if (m_curHP > BaseHP) {
        m_curHP = std::max(BaseHP, 0);
    }
    if (!item->MP.empty()) {
        m_curMP = std::clamp(m_curMP + value(item->MP), 0, std::max(BaseMP, 0));
    }
    if (m_curMP > BaseMP) {
        m_curMP = std::max(BaseMP, 0);
    }
    m_morale = item->Spirit.empty() ? std::min(m_morale, 100) : std::clamp(m_morale + value(item->Spirit), 0, 100);
    m_loyal = item->Loyal.empty() ? std::min(m_loyal, 100) : std::clamp(m_loyal + value(item->Loyal), 0, 100);
    m_tired = item->Tire.empty() ? std::max(m_tired, 0) : std::clamp(m_tired - value(item->Tire), 0, 100);
    auto used = UseTime.find(itemName);
    if (used == UseTime.end()) {
        return;
    }
    // A factor of 0 or less (only a damaged save gives one) grants nothing rather than dividing by it.
    const int bonus = m_itemUseTimeFactor > 0 ? used->second / m_itemUseTimeFactor : 0;
    if (item->TYPE == "JEWEL_WEAPON") {
        Strength += bonus;
    } else if (item->TYPE == "JEWEL_HORSE") {
        BaseHP += bonus;
        BaseMP += bonus;
    } else if (item->TYPE == "JEWEL_THING") {
        Intellect += bonus;
    }
}
