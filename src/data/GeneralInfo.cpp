/*
 * Builds a general from his data row and keeps his links to kings, cities and captors in step with
 * the lists those records hold. The constructor fixes the status first, because SetKing and
 * SetPrisoner do nothing for a general off the map and SetCity then only notes the name. On the
 * map the setters lean on each other: SetCity turns a man whose king does not own the city into a
 * captive, and SetPrisoner with an empty name puts him back on his king's list through SetKing.
 * Clone and JoinToTheKing build on these setters.
 */
#include "data/GeneralInfo.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataGeneral.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/ScenarioLog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/TextTools.h"
#include "framework/UtilityText.h"

#include <algorithm>

namespace {

// Also false while the item table is not loaded, so that every name then counts as missing.
bool IsItem(const std::string& name)
{
    return LuaDataManager::Item && LuaDataManager::Item->Data() && LuaDataManager::Item->Data()->ContainsKey(name);
}

// A null table has no keys, so the answer is false rather than a failure.
bool IsLuaKey(const std::shared_ptr<LuaDataLoader>& table, const std::string& name)
{
    return table && table->Data().contains(LuaDataKey(name));
}

// Replaces a used entry and every listed entry that the table lacks by a random key of it; with no keys at all
// nothing can be drawn and the values stay.
void RepairAgainst(const std::shared_ptr<LuaDataLoader>& table, const char* tableName,
                   const std::vector<std::string>& keys, std::string& used, std::vector<std::string>& listed)
{
    if (keys.empty()) {
        engine::Log::Error(std::string(tableName) + " is empty: no replacement for " + used);
        return;
    }
    // The result is used as an index, so this relies on Range leaving out its upper bound: with 3
    // keys it may give 0, 1 or 2.
    auto draw = [&keys] { return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))]; };
    if (!IsLuaKey(table, used)) {
        used = draw();
    }
    // Each entry is drawn on its own, so a repaired list can hold the same key twice.
    for (std::string& entry : listed) {
        if (!IsLuaKey(table, entry)) {
            entry = draw();
        }
    }
}

int Clamp100(int value)
{
    return std::clamp(value, 0, 100);
}

// Clamped to 0..top, the lower bound winning when top is negative.
int ClampTo(int value, int top)
{
    // With value 5 and top -1, min gives -1 and max lifts it to 0. std::clamp would not do here,
    // as its behaviour is undefined when the upper bound lies below the lower.
    return std::max(std::min(value, top), 0);
}

} // namespace

// Runs to the end even for a name without a row: a default-built row then stands in. Kings and
// cities must be in the store beforehand, since status and links are worked out from them.
GeneralInfo::GeneralInfo(const std::string& name) : Name(name)
{
    std::shared_ptr<DataGeneral> row = LuaDataManager::General ? LuaDataManager::General->GetInfoByName(name) : nullptr;
    const DataGeneral empty;
    const DataGeneral& r = row ? *row : empty;
    DataManager& store = RecordsWorld::Data();

    Face = r.FACE;
    Strength = UtilityText::GetDataInt(r.STR);
    Intellect = UtilityText::GetDataInt(r.INT);
    BaseHP = UtilityText::GetDataInt(r.BaseHP);
    BaseMP = UtilityText::GetDataInt(r.BaseMP);
    // The sheet's loyalty is not read: every general starts a game fairly loyal.
    m_loyal = engine::Random::Range(80, 90);
    Spirit = UtilityText::GetDataInt(r.Spirit);
    Pos = engine::TextTools::SplitToStrings(r.POS, ' ');
    Experience = UtilityText::GetDataInt(r.BaseEXP);
    Status = r.Status;
    Weapon = r.Weapon;
    Horse = r.Horse;
    Thing = r.Thing;
    Description = r.Description.value_or(std::string());

    BattleArray = engine::TextTools::SplitToStrings(r.BattleArray, ' ');
    UseBattleArray = r.UseBattleArray;
    *Force = engine::TextTools::SplitToStrings(r.Force, ' ');
    UseForce = r.UseForce;
    CheckBattleData();
    CheckForceData();

    LoyalKing = r.LoyalKing;
    Blood = r.BLOOD;
    Constancy = UtilityText::GetDataInt(r.CONSTANCY);
    Type = UtilityText::GetDataInt(r.TYPE);
    // A type of 0, or of 100 and above, is replaced by a random one; 7 would stay 7.
    if (Type == 0 || Type >= 100) {
        Type = engine::Random::Range(1, 5);
    }

    ReadSkills(r.SKILL, false);
    ReadSkills(r.WISESKILL, true);

    // A king counts as on the map whatever his row says, though the city checks below can still
    // take him off it.
    if (store.GetKingInfo(Name)) {
        Status = kOnMap;
    }
    if (Status == kOnMap) {
        if (r.CITY.empty()) {
            Status = kNotYet;
        } else if (std::shared_ptr<CityInfo> city = store.Citys().Find(r.CITY)) {
            // The king must be set before the city: SetCity compares the two, and with no king yet
            // it would make him a captive instead of adding him to the garrison.
            SetKing(city->King());
            SetCity(city->Name);
        } else {
            Status = kNotYet;
            engine::Log::Error("City not found: " + r.CITY);
        }
    }
    // A city without a king cannot keep him. He leaves the city while still on the map, because
    // with any other status SetCity would change the name but leave him in the garrison list.
    if (Status == kOnMap && !m_city.empty() && m_prisoner.empty()) {
        std::shared_ptr<CityInfo> city = store.Citys().Find(m_city);
        if (city && city->King().empty()) {
            SetCity({});
            SetKing({});
            Status = kNotYet;
        }
    }

    // A named item the item table lacks is a fault of the sheet; an empty one only asks for a random item.
    for (auto [field, item] : {std::pair{"Weapon", &Weapon}, std::pair{"Horse", &Horse}, std::pair{"Thing", &Thing}}) {
        if (row && !item->empty() && !IsItem(*item)) {
            ScenarioLog::Missing("General", Name, field, *item);
        }
    }
    // A missing weapon or horse is replaced by a drawn one, while a missing Thing is simply left
    // blank.
    if (!IsItem(Weapon)) {
        Weapon = DataManager::GetItemWithType("JEWEL_WEAPON", false);
    }
    if (!IsItem(Horse)) {
        Horse = DataManager::GetItemWithType("JEWEL_HORSE", false);
    }
    if (!IsItem(Thing)) {
        Thing.clear();
    }
    // Called once the three names are final, so a replaced item counts and the faulty name from
    // the sheet does not.
    AddGeneralThingProperty(Weapon);
    AddGeneralThingProperty(Thing);
    AddGeneralThingProperty(Horse);

    Escape = 0;
    DPWin = 0;
    DPLose = 0;
    SetMorale(80);
    SetTired(0);
    Title.clear();
    IsActive = true;
    m_curHP = std::max(BaseHP, 0);
    m_curMP = std::max(BaseMP, 0);

    // The row's values stand for level 2, so only levels above that are added: an experience worth
    // level 7 adds 5, one worth level 1 or 2 adds none.
    Level = 2;
    const int level = GetLevel(Experience);
    if (level > 2) {
        AddLevelUp(level - 2);
    }
    GetLevelUpSoldierNum();
    // Troops start at full strength, read only after the level steps above; a negative maximum
    // counts as 0.
    m_soldierCur = std::max(SoldierMax, 0);
    m_knightCur = std::max(KnightMax, 0);
}

// Reads pairs of level and skill number into two lists that stay equal in length: "3,12,1,40"
// gives levels 3 and 1 for skills 12 and 40, provided the table knows both.
void GeneralInfo::ReadSkills(const std::string& text, bool wise)
{
    std::vector<int>& levels = wise ? WiseSkillLevel : SkillLevel;
    std::vector<int>& ids = wise ? WiseSkill : Skill;
    if (!text.empty()) {
        const std::vector<std::string_view> pieces = engine::TextTools::Split(text, ',');
        for (size_t i = 0; i < pieces.size(); i += 2) {
            // An odd count leaves a level without a skill: "3,12,5" keeps the first pair, logs the
            // fault and stops.
            if (i + 1 >= pieces.size()) {
                engine::Log::Info(std::string(wise ? "军师技配置错误:" : "武将技配置错误:") + Name);
                break;
            }
            const std::string_view level = pieces[i];
            const std::string id(engine::TextTools::TrimWhiteSpace(pieces[i + 1]));
            const bool known = wise ? LuaDataManager::Wise && LuaDataManager::Wise->Data() &&
                                          LuaDataManager::Wise->Data()->ContainsKey(id)
                                    : LuaDataManager::Magic && LuaDataManager::Magic->Data() &&
                                          LuaDataManager::Magic->Data()->ContainsKey(id);
            if (!level.empty() && !pieces[i + 1].empty() && known) {
                levels.push_back(UtilityText::GetDataInt(level));
                ids.push_back(UtilityText::GetDataInt(id));
            } else if (!id.empty() && !known) {
                // An unknown skill is reported and skipped, and reading goes on with the next
                // pair.
                ScenarioLog::Missing("General", Name, wise ? "WISESKILL" : "SKILL", id);
            }
        }
    }
    // With no usable pair he gets skill 11 at level 1, which also guarantees that front() below
    // has an element to return.
    if (ids.empty()) {
        levels = {1};
        ids = {11};
    }
    if (wise) {
        UseWiseSkill = WiseSkill.front();
    }
}

// Moves him from the old king's list to the new one's. Calling it with his present king is useful
// too: it puts him back on the list and keeps his title.
void GeneralInfo::SetKing(const std::string& kingName)
{
    if (Status != kOnMap) {
        return;
    }
    DataManager& store = RecordsWorld::Data();
    if (!m_king.empty()) {
        if (std::shared_ptr<KingInfo> old = store.GetKingInfo(m_king)) {
            std::erase(old->Generals, Name);
        }
        if (m_king != kingName) {
            Title.clear();
        }
    }
    m_king = kingName;
    // A captive keeps his king's name but stays off the list until he is released.
    if (m_king.empty() || !m_prisoner.empty()) {
        return;
    }
    std::shared_ptr<KingInfo> king = store.GetKingInfo(m_king);
    if (!king) {
        m_king.clear();
        return;
    }
    auto& members = king->Generals;
    if (std::find(members.begin(), members.end(), Name) != members.end()) {
        return;
    }
    // The king himself goes to the front of his own list, the others to the back.
    if (king->Name == Name) {
        members.insert(members.begin(), Name);
    } else {
        members.push_back(Name);
    }
}

void GeneralInfo::SetCity(const std::string& cityName)
{
    // Off the map the city is only a note of where he is; no garrison list is touched.
    if (Status != kOnMap) {
        m_city = cityName;
        return;
    }
    DataManager& store = RecordsWorld::Data();
    if (!m_city.empty()) {
        if (std::shared_ptr<CityInfo> old = store.Citys().Find(m_city)) {
            std::erase(old->Generals, Name);
        }
    }
    m_city = cityName;
    if (m_city.empty()) {
        return;
    }
    std::shared_ptr<CityInfo> city = store.Citys().Find(m_city);
    if (!city) {
        // Free means serving nobody: he leaves his king's list and any captor too, or the stale links would keep
        // him out of the lists of the king he joins next.
        m_city.clear();
        SetKing({});
        m_prisoner.clear();
        // Comes after SetKing, which would ignore him once he is no longer on the map.
        Status = kFree;
        return;
    }
    // A city of another king takes him captive, and he does not join its garrison. A man already
    // held passes to the king of the new city.
    if (m_king != city->King() || !m_prisoner.empty()) {
        SetPrisoner(city->King());
        return;
    }
    auto& garrison = city->Generals;
    if (std::find(garrison.begin(), garrison.end(), Name) != garrison.end()) {
        return;
    }
    // The city's Major is placed first in the garrison.
    if (city->Major == Name) {
        garrison.insert(garrison.begin(), Name);
    } else {
        garrison.push_back(Name);
    }
}

void GeneralInfo::SetPrisoner(const std::string& kingName)
{
    if (Status != kOnMap) {
        return;
    }
    // Set before anything else, because on release SetKing adds him to the list only if no captor
    // is named.
    m_prisoner = kingName;
    if (m_prisoner.empty()) {
        // A copy, since SetKing takes a reference and rewrites m_king itself.
        const std::string king = m_king;
        SetKing(king);
        return;
    }
    if (m_king.empty()) {
        return;
    }
    // Only the list entry goes; m_king stays, so that a release can return him to the same king.
    if (std::shared_ptr<KingInfo> king = RecordsWorld::Data().GetKingInfo(m_king)) {
        std::erase(king->Generals, Name);
    }
}

void GeneralInfo::SetLoyal(int value)
{
    m_loyal = Clamp100(value);
}

void GeneralInfo::SetCurHP(int value)
{
    m_curHP = ClampTo(value, BaseHP);
}

void GeneralInfo::SetCurMP(int value)
{
    m_curMP = ClampTo(value, BaseMP);
}

// Reading also corrects the stored count if the maximum has dropped since: 500 under a maximum of
// 300 becomes 300, and stays so when the maximum rises again.
int GeneralInfo::SoldierCur()
{
    if (m_soldierCur > SoldierMax) {
        m_soldierCur = SoldierMax;
    }
    return m_soldierCur;
}

void GeneralInfo::SetSoldierCur(int value)
{
    m_soldierCur = ClampTo(value, SoldierMax);
}

int GeneralInfo::KnightCur()
{
    // Same rule as for the soldiers, with the knights' own maximum.
    if (m_knightCur > KnightMax) {
        m_knightCur = KnightMax;
    }
    return m_knightCur;
}

void GeneralInfo::SetKnightCur(int value)
{
    m_knightCur = ClampTo(value, KnightMax);
}

void GeneralInfo::SetMorale(int value)
{
    m_morale = Clamp100(value);
}

void GeneralInfo::SetTired(int value)
{
    m_tired = Clamp100(value);
}

void GeneralInfo::CheckBattleData()
{
    RepairAgainst(LuaDataManager::Battle, "DataBattle", DataManager::GetBattleList(), UseBattleArray, BattleArray);
}

void GeneralInfo::CheckForceData()
{
    RepairAgainst(LuaDataManager::Force, "DataForce", DataManager::GetForceList(), UseForce, *Force);
}

// Overwrites this record with another general's qualities but keeps its own name, king, city and
// status. An unknown source leaves everything unchanged.
void GeneralInfo::Clone(const std::string& srcGeneralName)
{
    std::shared_ptr<GeneralInfo> source = RecordsWorld::Data().GetGeneralInfo(srcGeneralName);
    if (!source) {
        return;
    }
    const GeneralInfo& s = *source;
    Face = s.Face;
    SetPrisoner({});
    SetLoyal(s.m_loyal);
    Spirit = s.Spirit;
    Pos = s.Pos;
    SkillLevel = s.SkillLevel;
    Skill = s.Skill;
    WiseSkillLevel = s.WiseSkillLevel;
    WiseSkill = s.WiseSkill;
    UseWiseSkill = s.UseWiseSkill;
    Title.clear();

    // A copy of a legendary value is an ordinary strong one.
    Strength = s.Strength > 100 ? engine::Random::Range(80, 110) : s.Strength;
    Intellect = s.Intellect > 100 ? engine::Random::Range(80, 110) : s.Intellect;
    Experience = s.Experience;
    Level = s.Level;

    // The source's own growth is taken off and this record's put on.
    BaseHP = s.BaseHP - s.LevelUpHP / 10 + LevelUpHP / 10;
    m_curHP = std::max(BaseHP, 0);
    // If the source has BaseMP 100 and LevelUpMP 50, and this record has LevelUpMP 20, the result
    // is 100 - 5 + 2 = 97.
    BaseMP = s.BaseMP - s.LevelUpMP / 10 + LevelUpMP / 10;
    m_curMP = std::max(BaseMP, 0);
    SoldierMax = s.SoldierMax;
    m_soldierCur = std::max(SoldierMax, 0);
    KnightMax = s.KnightMax;
    m_knightCur = std::max(KnightMax, 0);

    // Items are drawn anew rather than copied, and a Thing is drawn only about half the time.
    Weapon = DataManager::GetItemWithType("JEWEL_WEAPON", false);
    Horse = DataManager::GetItemWithType("JEWEL_HORSE", false);
    Thing = engine::Random::Range(0, 100) < 50 ? std::string() : DataManager::GetItemWithType("JEWEL_THING", false);

    Force = s.Force;
    UseForce = s.UseForce;
    BattleArray = s.BattleArray;
    UseBattleArray = s.UseBattleArray;

    LoyalKing.clear();
    Blood.clear();
    Constancy = s.Constancy;
    Escape = s.Escape;
    DPWin = 0;
    DPLose = 0;
    SetMorale(s.m_morale);
    SetTired(s.m_tired);
    IsActive = true;
}

// Puts him in a king's service, or sets him free when the name is empty, unknown or the thief's.
// In service he goes to the king's own city, else to a random one of the king's, else into the
// army that the king marches with.
void GeneralInfo::JoinToTheKing(const std::string& kingName)
{
    SetPrisoner({});
    if (Status != kOnMap) {
        // A captor means nothing off the map; kept, it would make him a captive of the king he joins.
        m_prisoner.clear();
    }
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<KingInfo> king = kingName.empty() ? nullptr : store.GetKingInfo(kingName);
    if (!king || kingName == RecordsWorld::Thief()) {
        // Done before the status becomes kFree, or SetKing would return early and keep the old
        // king.
        SetKing({});
        // He still names the city where he can be found, but a garrison holds only its king's men.
        if (std::shared_ptr<CityInfo> city = m_city.empty() ? nullptr : store.Citys().Find(m_city)) {
            std::erase(city->Generals, Name);
        }
        Status = kFree;
        return;
    }
    // The status comes first, because SetKing ignores a man who is not on the map.
    Status = kOnMap;
    SetKing(kingName);
    SetLoyal(80);

    std::shared_ptr<GeneralInfo> own = store.Generals().Find(kingName);
    std::string city = own ? own->City() : std::string();
    if (city.empty()) {
        if (king->Citys.empty()) {
            for (const std::shared_ptr<ArmyInfo>& army : store.Armys()) {
                if (army->King == kingName &&
                    std::find(army->Generals.begin(), army->Generals.end(), kingName) != army->Generals.end()) {
                    army->Generals.push_back(Name);
                }
            }
            return;
        }
        city = king->Citys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(king->Citys.size())))];
    }
    // By now his king is set, so a city of that king takes him into the garrison and not as a
    // captive.
    SetCity(city);
}

void GeneralInfo::GetTitle()
{
    if (!LuaDataManager::GeneralPromotion) {
        return;
    }
    for (const auto& [key, row] : *LuaDataManager::GeneralPromotion) {
        // The first row he qualifies for wins, so the order of the table decides between several.
        // If none fits, the present title stays.
        if (row && row->Level <= Level && row->Strength <= Strength && row->Intellect <= Intellect) {
            Title = key;
            return;
        }
    }
}

// Pairs the places in Pos with the eras by position and keeps those whose era covers the current
// year, both ends included. With eras 190-200, 195-210 and 211-220 and the year 198, the first two
// places are returned, followed by his present city if he has one.
std::vector<std::string> GeneralInfo::GetListPos() const
{
    std::vector<std::string> places;
    if (RecordsWorld::TimesYear.Get()) {
        size_t i = 0;
        for (const auto& [id, era] : *RecordsWorld::TimesYear.Get()) {
            if (i >= Pos.size()) {
                break;
            }
            if (era && era->From <= RecordsWorld::CurrentYear && RecordsWorld::CurrentYear <= era->To) {
                places.push_back(Pos[i]);
            }
            // Counts eras that do not match as well, or the later places would be paired with the
            // wrong era.
            ++i;
        }
    }
    if (!m_city.empty()) {
        places.push_back(m_city);
    }
    return places;
}
