#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct DataItem;

// The record of one general of the current game: whom he serves, where he is, whether he is a captive, his values,
// troops, skills, items, title and condition. Kings, cities and captors are named; the membership setters keep
// the Generals lists of KingInfo and CityInfo in step for generals on the map ("登"). Every value Lua may set goes
// through the property setters below, which clamp where the record says.
class GeneralInfo
{
public:
    // On the map: serves a king or is held captive.
    static constexpr const char* kOnMap = "登";
    static constexpr const char* kNotYet = "未";
    static constexpr const char* kFree = "野";
    static constexpr const char* kExecuted = "斩";

    // An empty record, filled by the save reader.
    GeneralInfo() = default;
    // The general of the current scenario's general sheet; the store's kings and cities must exist.
    explicit GeneralInfo(const std::string& name);

    const std::string& King() const { return m_king; }
    const std::string& City() const { return m_city; }
    const std::string& Prisoner() const { return m_prisoner; }
    // Only for generals on the map: leaves the old king's Generals (losing the title on a change of king) and
    // joins the new one's unless a captive; a name that is no king of the store leaves him without one.
    void SetKing(const std::string& kingName);
    // Leaves the old city's garrison and joins the new one's; a city of another king makes him its captive; a name
    // that is no city of the store frees him. Off the map only the name is stored.
    void SetCity(const std::string& cityName);
    // Only for generals on the map. An empty name releases him back into his king's Generals.
    void SetPrisoner(const std::string& kingName);

    int Loyal() const { return m_loyal; }
    void SetLoyal(int value);
    int CurHP() const { return m_curHP; }
    void SetCurHP(int value);
    int CurMP() const { return m_curMP; }
    void SetCurMP(int value);
    // A stored value above the maximum is lowered to it (and kept) on reading.
    int SoldierCur();
    void SetSoldierCur(int value);
    int KnightCur();
    void SetKnightCur(int value);
    int Morale() const { return m_morale; }
    void SetMorale(int value);
    int Tired() const { return m_tired; }
    void SetTired(int value);

private:
    std::string m_king;
    std::string m_city;
    std::string m_prisoner;
    int m_loyal = 0;

public:
    int Strength = 0;
    int Intellect = 0;
    int BaseHP = 0;

private:
    int m_curHP = 0;

public:
    int BaseMP = 0;

private:
    int m_curMP = 0;
    int m_soldierCur = 0;
    int m_knightCur = 0;
    int m_morale = 0;
    int m_tired = 0;

public:
    bool IsActive = false;
    // Uses of each item by this general.
    std::map<std::string, int> UseTime;
    // Uses per bonus point.
    int m_itemUseTimeFactor = 10;
    int m_maxLevel = 150;
    // Growth accumulators, in tenths of a point.
    int LevelUpHP = 0;
    int LevelUpMP = 0;
    int LevelUpStr = 0;
    int LevelUpInt = 0;
    std::string Status;
    std::string Name;
    std::string Face;
    int Spirit = 0;
    // A city per era, in the order of the era table.
    std::vector<std::string> Pos;
    // The level each general skill needs, parallel to Skill.
    std::vector<int> SkillLevel;
    std::vector<int> Skill;
    int UseWiseSkill = 0;
    std::vector<int> WiseSkillLevel;
    std::vector<int> WiseSkill;
    std::string Title;
    int Experience = 0;
    int Level = 0;
    int SoldierMax = 0;
    int KnightMax = 0;
    std::string Weapon;
    std::string Horse;
    std::string Thing;
    // Shared: a clone leads the same troop kinds list as its source.
    std::shared_ptr<std::vector<std::string>> Force = std::make_shared<std::vector<std::string>>();
    std::string UseForce;
    std::vector<std::string> BattleArray;
    std::string UseBattleArray;
    std::string LoyalKing;
    std::string Blood;
    int Constancy = 0;
    int Type = 0;
    int Escape = 0;
    int DPWin = 0;
    int DPLose = 0;
    int BattlePosition = 0;
    bool IsMarried = false;
    std::string Description;

    // A formation not in the Lua formation table becomes a random one of them; likewise each known formation.
    void CheckBattleData();
    // The same for the troop kinds against the Lua troop-type table.
    void CheckForceData();
    // Copies another general's values onto this record; identity, place and status stay.
    void Clone(const std::string& srcGeneralName);
    // Joins the king (loyalty 80, seated in the king's city) or, toward no king or the bandit king, goes free.
    void JoinToTheKing(const std::string& kingName);
    // Changes sides; a king who does so hands his faction to a successor or dissolves it. Toward no king or the
    // bandit king he is executed.
    void ChangeTheKing(const std::string& kingName);
    // The first promotion whose level, strength and intellect he reaches.
    void GetTitle();
    // The places of this era, then his city.
    std::vector<std::string> GetListPos() const;

    // Levels, growth and items.
    int GetLevelExperience(int lv) const;
    int GetLevel(int exp) const;
    // Raises the level to lv (within 0..150) with its growth and sets the experience to its threshold; never
    // lowers it.
    void SetLevel(int lv);
    // Raises the level by that many steps with growth; a negative count raises nothing.
    void AddLevelUp(int level);
    // One award of experience: 50 below level 5, a quarter of the step to the next level from there.
    void AddExperience();
    // Raises the level while the experience reaches the next threshold; at the top level the experience stays
    // at 999999.
    void CheckIsLevelUp();
    // The general skills his level allows, in list order.
    std::vector<int> GetSkills() const;
    // One growth step of a value: `add` tenths, the fraction carried in `levelUpInfo`, at most add * 148 in all.
    int OnDataLevelUp(int add, int baseInfo, int& levelUpInfo) const;
    void GetLevelUpSoldierNum();
    void AddGeneralThingProperty(const std::string& itemName);
    // Takes an item's lasting values and its use bonus off again; what it restored (HP, MP, morale, loyalty,
    // tiredness) stays.
    void RemoveGeneralThingProperty(const std::string& itemName);
    // Counts one use of the item (at most 100); every tenth use gives a point by `type` (1 strength, 2 HP and
    // MP, 3 intellect) and answers true.
    bool AddUseTime(const std::string& itemName, int type);
    int GetUseTime(const std::string& itemName) const;

private:
    // Takes him out of the city, army or prison where he is, as a change of sides does.
    void LeavePlace();
    // A king changing sides: his faction passes to a successor or, when he is its only general, dissolves.
    void HandOverFaction();
    void ReadSkills(const std::string& text, bool wise);
    // The item's use bonus by its type, added (sign 1) or taken off (sign -1).
    void AddUseBonus(const DataItem& item, int sign);
};
