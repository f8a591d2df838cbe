/*
 * Gives a city an extra defender copied from one of the generals in the given army, and removes
 * such copies again. The difficulty decides whether a copy is made and who is its source. A copy
 * is known in three places, the store, the city's garrison and its king's list, and RemoveClones
 * has to clear them all.
 */
#include "campaign/GuardClone.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"

#include <algorithm>
#include <vector>

std::shared_ptr<GeneralInfo> GuardClone::AddGeneralsToComputer(const std::string& cityName, const ArmyInfo& army,
                                                               int difficulty, engine::RandomGenerator& random)
{
    DataManager& store = RecordsWorld::Data();
    std::shared_ptr<CityInfo> city = store.GetCityInfo(cityName);
    if (!city) {
        return nullptr;
    }
    // Each general goes before the first one already placed who is weaker, so equal strengths keep their order.
    std::vector<std::shared_ptr<GeneralInfo>> sorted;
    for (const std::string& name : army.Generals) {
        std::shared_ptr<GeneralInfo> general = store.Generals().Find(name);
        if (!general) {
            continue;
        }
        auto place = sorted.begin();
        // The >= steps past equals: strengths 70, 90 and a second 90 end as first 90, second 90,
        // 70.
        while (place != sorted.end() && (*place)->Strength >= general->Strength) {
            ++place;
        }
        sorted.insert(place, general);
    }
    // Reached when the army is empty or none of its names has a record; the picks below need at
    // least one entry.
    if (sorted.empty()) {
        return nullptr;
    }
    if (difficulty == 1) {
        // At this difficulty only an outnumbered garrison gets help: three against three gets
        // none. The army is counted by its names, including those without a record.
        if (city->Generals.size() >= army.Generals.size()) {
            return nullptr;
        }
        // The draw covers everyone in the list, so the sorting has no bearing on this case.
        const int pick = random.Range(0, static_cast<int>(sorted.size()));
        return AddOneGeneralToComputer(*city, *sorted[static_cast<size_t>(pick)]);
    }
    // The strongest is copied whatever the size of the garrison; among equals it is the one who
    // stands first in the army.
    if (difficulty == 2) {
        return AddOneGeneralToComputer(*city, *sorted.front());
    }
    return nullptr;
}

std::shared_ptr<GeneralInfo> GuardClone::AddOneGeneralToComputer(CityInfo& city, const GeneralInfo& source)
{
    auto clone = std::make_shared<GeneralInfo>();
    clone->IsActive = true;
    clone->Status = source.Status;
    clone->Name = kName;
    clone->Face = source.Face;
    clone->SkillLevel = source.SkillLevel;
    clone->Skill = source.Skill;
    clone->WiseSkill = source.WiseSkill;
    clone->WiseSkillLevel = source.WiseSkillLevel;
    clone->Strength = source.Strength;
    clone->Intellect = source.Intellect;
    clone->Experience = source.Experience;
    clone->Level = source.Level;
    clone->BaseHP = source.BaseHP;
    // Health, magic and troops start from the source's full values, not his current ones: a source
    // with 40 of 100 soldiers left gives a copy with 100.
    clone->SetCurHP(source.BaseHP);
    clone->BaseMP = source.BaseMP;
    clone->SetCurMP(source.BaseMP);
    clone->SoldierMax = source.SoldierMax;
    clone->SetSoldierCur(source.SoldierMax);
    clone->KnightMax = source.KnightMax;
    clone->SetKnightCur(source.KnightMax);
    clone->Weapon = source.Weapon;
    clone->Horse = source.Horse;
    clone->Thing = source.Thing;
    // The copy gets a list of its own, so a change to it does not reach the source. The source's
    // pointer must not be null here.
    clone->Force = std::make_shared<std::vector<std::string>>(*source.Force);
    clone->UseForce = source.UseForce;
    clone->BattleArray = source.BattleArray;
    clone->UseBattleArray = source.UseBattleArray;
    clone->Type = source.Type;
    clone->SetMorale(source.Morale());
    clone->BattlePosition = source.BattlePosition;
    clone->SetTired(0);
    // Stored first, so the membership setters find the record they enter in the lists.
    RecordsWorld::Data().SetGeneralInfo(kName, clone);
    // King and city come from the defended city, not from the source, which puts the copy on the
    // defender's side.
    clone->SetKing(city.King());
    clone->SetCity(city.Name);
    return clone;
}

void GuardClone::RemoveClones(CityInfo& city)
{
    DataManager& store = RecordsWorld::Data();
    // May be null, for instance for a city without a king; the garrison and the store are cleared
    // all the same.
    std::shared_ptr<KingInfo> king = store.GetKingInfo(city.King());
    std::vector<std::string> names;
    // Covers the name followed by 1 to 5 as well as the bare name that AddOneGeneralToComputer
    // uses.
    for (int i = 1; i <= 5; ++i) {
        names.push_back(kName + std::to_string(i));
    }
    names.push_back(kName);
    for (const std::string& name : names) {
        // A copy that is not in this garrison keeps its record, since it may be standing in
        // another city.
        if (std::find(city.Generals.begin(), city.Generals.end(), name) == city.Generals.end()) {
            continue;
        }
        std::erase(city.Generals, name);
        store.Generals().Remove(name);
        if (king) {
            std::erase(king->Generals, name);
        }
    }
}
