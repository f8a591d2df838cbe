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

int value(const std::string& text)
{
    return UtilityText::GetDataInt(text);
}

// The item of the name; null for an empty name or one the item table lacks.
std::shared_ptr<DataItem> FindItem(const std::string& itemName)
{
    if (itemName.empty() || !LuaDataManager::Item || !LuaDataManager::Item->Data()) {
        return nullptr;
    }
    return LuaDataManager::Item->Data()->Find(itemName);
}

} // namespace

// Thresholds are running totals, not steps: the table serves levels 2 to 4 and a quadratic the
// others, giving 0 at level 1, 1302 at level 5 and 1970 at level 6. The product is a multiple of
// two neighbouring whole numbers, so halving it loses nothing.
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

// Whole points are the difference of two truncated totals, so no fraction is lost: with add 15 the
// carry goes 0, 15, 30 and the base gains 1, then 2. The carry changes through the reference but
// the base through the return value, so a caller has to store the result.
int GeneralInfo::OnDataLevelUp(int add, int baseInfo, int& levelUpInfo) const
{
    if (levelUpInfo >= add * (m_maxLevel - 2)) {
        return baseInfo;
    }
    const int old = levelUpInfo;
    levelUpInfo = old + add;
    return baseInfo + (old + add) / 10 - old / 10;
}

void GeneralInfo::SetLevel(int lv)
{
    lv = std::clamp(lv, 0, m_maxLevel);
    if (lv <= Level) {
        return;
    }
    // AddLevelUp leaves the experience alone, so it is set afterwards: going from level 3 to 5
    // takes two growth steps and stores 1302.
    AddLevelUp(lv - Level);
    Experience = GetLevelExperience(Level);
}

void GeneralInfo::AddExperience()
{
    if (Level < 5) {
        Experience += 50;
    } else {
        // At level 5 the award is (1970 - 1302) / 4 = 167, so four awards make a level. At the
        // highest level both thresholds are equal and nothing is added.
        Experience += (GetLevelExperience(Level + 1) - GetLevelExperience(Level)) / 4;
    }
    CheckIsLevelUp();
}

void GeneralInfo::CheckIsLevelUp()
{
    // Experience is not spent on a level, so one award may pass several thresholds. AddLevelUp
    // caps the level, and without the second test a general whom SetLevel took to the top would
    // keep this loop running forever.
    while (Experience >= GetLevelExperience(Level + 1) && Level < m_maxLevel) {
        AddLevelUp(1);
    }
    if (Level >= m_maxLevel) {
        Experience = 999999;
    }
}

std::vector<int> GeneralInfo::GetSkills() const
{
    std::vector<int> skills;
    for (size_t i = 0; i < Skill.size() && i < SkillLevel.size(); ++i) {
        if (SkillLevel[i] <= Level) {
            skills.push_back(Skill[i]);
        }
    }
    return skills;
}

void GeneralInfo::AddLevelUp(int level)
{
    // Scripts may pass any count; a negative one would lower the level without taking its growth back.
    level = std::max(level, 0);
    Level = std::min(Level + level, m_maxLevel);
    std::shared_ptr<XMLDataGeneralLevelUp> row;
    if (LuaDataManager::GeneralLevelUp && level > 0) {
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
        // Strength and intellect do not grow in this branch, so rates read once hold for every
        // step.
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

// Foot soldiers and knights share a total of at most 100: level 20 allows 100 foot, level 30
// allows 50 of each, and above 40 there are knights only.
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
    // Trimmed to the old maximum before the new one is set, so that only troops he could lead
    // until now mount up. From level 20 to 21 with 100 foot, the maximum falls to 95 and 5 become
    // knights.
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
    std::shared_ptr<DataItem> item = FindItem(itemName);
    if (!item) {
        return;
    }
    // The maximums change before anything is restored, so healing can fill the new room: at 100 of
    // 100, an item with MaxHP 20 and HP 20 gives 120 of 120.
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
    // Tire is recovery and is subtracted: 30 takes a tiredness of 50 down to 20.
    m_tired = item->Tire.empty() ? std::max(m_tired, 0) : std::clamp(m_tired - value(item->Tire), 0, 100);
    AddUseBonus(*item, 1);
}

void GeneralInfo::RemoveGeneralThingProperty(const std::string& itemName)
{
    std::shared_ptr<DataItem> item = FindItem(itemName);
    if (!item) {
        return;
    }
    Strength = std::max(Strength - value(item->STR), 0);
    Intellect = std::max(Intellect - value(item->INT), 0);
    BaseHP = std::max(BaseHP - value(item->MaxHP), 0);
    m_curHP = std::min(m_curHP, BaseHP);
    BaseMP = std::max(BaseMP - value(item->MaxMP), 0);
    m_curMP = std::min(m_curMP, BaseMP);
    AddUseBonus(*item, -1);
}

// Points earned through AddUseTime are covered by the same quotient, so taking the item off
// withdraws them and putting it on again returns them: with a factor of 10, 37 uses make 3 points.
void GeneralInfo::AddUseBonus(const DataItem& item, int sign)
{
    auto used = UseTime.find(item.Name);
    if (used == UseTime.end()) {
        return;
    }
    // A factor of 0 or less (only a damaged save gives one) grants nothing rather than dividing by it.
    const int bonus = sign * (m_itemUseTimeFactor > 0 ? used->second / m_itemUseTimeFactor : 0);
    if (item.TYPE == "JEWEL_WEAPON") {
        Strength += bonus;
    } else if (item.TYPE == "JEWEL_HORSE") {
        BaseHP += bonus;
        BaseMP += bonus;
    } else if (item.TYPE == "JEWEL_THING") {
        Intellect += bonus;
    }
}

bool GeneralInfo::AddUseTime(const std::string& itemName, int type)
{
    // Creates the count at 0 on the first use; the reference writes straight into the map.
    int& count = UseTime[itemName];
    if (count >= 100) {
        return false;
    }
    ++count;
    // The use is already counted here, and testing the factor first keeps the remainder from
    // dividing by 0.
    if (m_itemUseTimeFactor <= 0 || count % m_itemUseTimeFactor != 0) {
        return false;
    }
    switch (type) {
    case 1:
        ++Strength;
        break;
    case 2:
        ++BaseHP;
        ++BaseMP;
        break;
    case 3:
        ++Intellect;
        break;
    // Another type gains no point, yet the call still answers true.
    default:
        break;
    }
    return true;
}

int GeneralInfo::GetUseTime(const std::string& itemName) const
{
    auto it = UseTime.find(itemName);
    return it == UseTime.end() ? 0 : it->second;
}
