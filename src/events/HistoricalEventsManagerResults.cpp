// What a fired event changes: its results, applied in entry order through the records' setters, with the steps
// on the map only while the world map is the current game state.
#include "events/HistoricalEventsManager.h"

#include "campaign/MyPathfinding.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "events/HistoricalEventsWorld.h"
#include "framework/UtilityGeometry.h"
#include "framework/UtilityText.h"

#include <algorithm>
#include <cmath>

using HED = HistoricalEventsDefine;
using ArmyState = ArmyControlEnums::State;

namespace {

DataManager& Store()
{
    return RecordsWorld::Data();
}

// Value minus its share r, truncated toward zero, r drawn from [0.3, 0.7] in single precision.
int Struck(int value)
{
    // For 10 and a share of 0.35 the loss 3.5 is cut to 3 and 7 remain. A value of 1 loses less
    // than one whole and stays 1, so a positive value is not struck down to zero.
    const float r = engine::Random::Range(0.3f, 0.7f);
    return value - static_cast<int>(static_cast<float>(value) * r);
}

// The road route from `from` to the city, or `fallback` when none is found; a first point already passed is
// dropped, and `position` leads.
std::vector<engine::Vector3> MarchRoute(engine::Vector3 position, engine::Vector3 from, const std::string& cityName,
                                        std::vector<engine::Vector3> fallback)
{
    // The search starts at `from`, which for a marching army is the point it is heading for rather
    // than where it stands.
    std::optional<MyPathfinding::Route> found = MyPathfinding::Instance().GetRoute(from, cityName);
    std::vector<engine::Vector3> route = found ? std::move(*found) : std::move(fallback);
    // With `from` already between the first two points, walking to the first would mean turning
    // back. Points A, B, C then become position, B, C. A route of two points is left whole.
    if (route.size() > 2 &&
        UtilityGeometry::PointInRect({from.x, from.y}, {route[0].x, route[0].y}, {route[1].x, route[1].y})) {
        route.erase(route.begin());
    }
    // Inserted after the test above, which needs the road's own first two points at the indexes 0
    // and 1.
    route.insert(route.begin(), position);
    return route;
}

} // namespace

void HistoricalEventsManager::OnEventHappn(HED::Data& eventData)
{
    // Set before the results and whatever they return: an event whose results cannot be applied
    // still counts as happened.
    eventData.IsHappen = true;
    // Each result stands alone: one that gives false does not stop those after it. The tests kept
    // in the same list fall to the default and do nothing.
    for (const HED::ConditionData& entry : eventData.ListCondition) {
        if (!entry.HasRecord()) {
            continue;
        }
        switch (static_cast<HED::ConditionType>(entry.Type)) {
        case HED::ConditionType::KingUp:
            OnKingUpHappen(*entry.Get<HED::KingUpData>());
            break;
        case HED::ConditionType::CityNature:
            OnCityNatureHappen(*entry.Get<HED::CityNatureData>());
            break;
        case HED::ConditionType::CityMorale:
            OnCityMoraleHappen(*entry.Get<HED::CityMoraleData>());
            break;
        case HED::ConditionType::GeneralStatus:
            OnGeneralStatusHappen(*entry.Get<HED::GeneralStatusData>());
            break;
        case HED::ConditionType::GeneralMarry:
            OnGeneralMarryHappen(*entry.Get<HED::GeneralMarryData>());
            break;
        case HED::ConditionType::ThingAward:
            OnThingAwardHappen(*entry.Get<HED::ThingAwardData>());
            break;
        case HED::ConditionType::KingStatus:
            OnKingStatusHappen(*entry.Get<HED::KingStatusData>());
            break;
        case HED::ConditionType::Alliance:
            OnAllianceHappen(*entry.Get<HED::AllianceData>());
            break;
        case HED::ConditionType::GeneralDead:
            OnGeneralDeadHappen(*entry.Get<HED::GeneralDeadData>());
            break;
        case HED::ConditionType::Solo:
            // The shared pointer itself is handed over, as the manager keeps this record until
            // after the duel.
            OnSoloHappen(entry.Get<HED::SoloData>());
            break;
        case HED::ConditionType::CityShow:
            OnCityShowHappen(*entry.Get<HED::CityShowData>());
            break;
        case HED::ConditionType::GeneralMove:
            OnGeneralMoveHappen(*entry.Get<HED::GeneralMoveData>());
            break;
        default:
            break;
        }
    }
}

bool HistoricalEventsManager::OnKingUpHappen(const HED::KingUpData& data)
{
    // The realm passes to the new name in steps: the heir joins the old realm, a record for him is
    // made unless he already rules, every reference to the old name is rewritten, and the old
    // record goes last.
    const std::string oldName = data.OldKingName.Text();
    const std::string newName = data.NewKingName.Text();
    DataManager& store = Store();
    // The same name twice would remove the record its realm still names.
    if (oldName.empty() || newName.empty() || oldName == newName || !store.Generals().Find(oldName) ||
        !store.Generals().Find(newName)) {
        return false;
    }
    std::shared_ptr<KingInfo> oldKing = store.GetKingInfo(oldName);
    if (!oldKing) {
        return false;
    }
    GeneralInfo& heir = *store.Generals().Find(newName);
    // An heir from a third realm, or from none, is first brought into the old one; the loop over
    // the generals below then renames him along with the rest.
    if (heir.King() != newName && heir.King() != oldName) {
        heir.ChangeTheKing(oldName);
    }
    if (RecordsWorld::CurrentKing.Get() == oldName) {
        RecordsWorld::CurrentKing = newName;
    }
    // Must be read before the new record is added, since from then on the lookup would succeed in
    // both cases.
    const bool absorbed = store.GetKingInfo(newName) != nullptr;
    if (!absorbed) {
        auto king = std::make_shared<KingInfo>();
        king->Name = newName;
        king->Active = true;
        // The new king takes over the old flag, selection, type and index, so the realm keeps its
        // look under the new name.
        king->FlagNum = oldKing->FlagNum;
        king->Select = oldKing->Select;
        king->Type = oldKing->Type;
        king->Index = oldKing->Index;
        // In the store before any city or general is given the new name, so that name can be
        // looked up from the first setter call on.
        store.Kings().Add(newName, king);
    }
    for (const auto& [name, city] : store.Citys()) {
        if (city->King() == oldName) {
            city->SetKing(newName);
        }
    }
    // A fresh record carries the old flag number, so the flags need no change. A king who already
    // ruled has his own flag, and the cities he gains must show it.
    if (absorbed && HistoricalEventsWorld::IsWorldMapCurrent()) {
        for (const auto& [name, city] : store.Citys()) {
            HistoricalEventsWorld::SetCityFlag(name);
        }
    }
    for (const auto& [name, general] : store.Generals()) {
        if (general->King() == oldName) {
            general->SetKing(newName);
        }
        // Tested apart from the general's own king: a prisoner can serve one king and be held by
        // another, and either name may be the old one.
        if (general->Prisoner() == oldName) {
            general->SetPrisoner(newName);
        }
    }
    for (const auto& army : store.Armys()) {
        // Destroyed armies are left with the old name.
        if (army->State != ArmyState::Destroy && army->King == oldName) {
            army->King = newName;
        }
    }
    // The record is shared, so anyone still holding it after the removal finds an inactive king
    // without cities or generals.
    oldKing->Generals.clear();
    oldKing->Citys.clear();
    oldKing->Active = false;
    store.Kings().Remove(oldName);
    return true;
}

bool HistoricalEventsManager::OnCityNatureHappen(const HED::CityNatureData& data)
{
    const std::string name = data.Name.Text();
    std::shared_ptr<CityInfo> city = name.empty() ? nullptr : Store().GetCityInfo(name);
    if (!city) {
        return false;
    }
    city->Population = Struck(city->Population);
    city->Reservist = 0;
    // A city without a king still loses population and reservists, which counts as applied; the
    // garrison part is skipped.
    if (city->King().empty()) {
        return true;
    }
    // Walks a copy of the names, so the walk stays valid even if a setter changes the city's own
    // list.
    for (const std::string& generalName : std::vector<std::string>(city->Generals)) {
        std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(generalName);
        if (!general) {
            continue;
        }
        // Each call to Struck draws its own share: the same general may lose 40 percent of his
        // morale and 60 percent of his soldiers.
        general->SetMorale(Struck(general->Morale()));
        if (general->SoldierCur() > 0) {
            general->SetSoldierCur(Struck(general->SoldierCur()));
        }
        if (general->KnightCur() > 0) {
            general->SetKnightCur(Struck(general->KnightCur()));
        }
    }
    return true;
}

bool HistoricalEventsManager::OnCityMoraleHappen(const HED::CityMoraleData& data)
{
    const std::string name = data.Name.Text();
    std::shared_ptr<CityInfo> city = name.empty() ? nullptr : Store().GetCityInfo(name);
    // Unlike OnCityNatureHappen, this asks for a king and at least one general; otherwise not even
    // the reservists are filled up.
    if (!city || city->King().empty() || city->Generals.empty()) {
        return false;
    }
    city->Reservist = city->ReservistMax;
    for (const std::string& generalName : std::vector<std::string>(city->Generals)) {
        std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(generalName);
        if (!general) {
            continue;
        }
        general->SetSoldierCur(general->SoldierMax);
        general->SetKnightCur(general->KnightMax);
        general->SetMorale(100);
        general->SetLoyal(100);
    }
    return true;
}

bool HistoricalEventsManager::OnGeneralStatusHappen(const HED::GeneralStatusData& data)
{
    std::string kingName = data.KingName.Text();
    // A king of type None is ignored even if it carries text; the general then joins the current
    // king.
    if (data.KingName.Is(HED::DataNameType::None) || kingName.empty()) {
        kingName = RecordsWorld::CurrentKing.Get();
    }
    const std::string name = data.Name.Text();
    if (!Store().GetKingInfo(kingName) || name.empty()) {
        return false;
    }
    std::shared_ptr<GeneralInfo> general = Store().GetGeneralInfo(name);
    if (!general) {
        return false;
    }
    general->ChangeTheKing(kingName);
    // Removes one reservation, matching the one this result added. The failing returns above keep
    // theirs, so the general stays held back.
    auto reserved = std::find(m_listGeneralStatus.begin(), m_listGeneralStatus.end(), name);
    // The event may be fired with no reservation left, and erasing the end iterator would be
    // undefined.
    if (reserved != m_listGeneralStatus.end()) {
        m_listGeneralStatus.erase(reserved);
    }
    return true;
}

bool HistoricalEventsManager::OnGeneralMarryHappen(const HED::GeneralMarryData& data)
{
    return !data.Name1.Text().empty() && !data.Name2.Text().empty();
}

bool HistoricalEventsManager::OnThingAwardHappen(const HED::ThingAwardData& data)
{
    const std::string name = data.Name.Text();
    // The entry names just the thing; the receiver is whoever is the current king.
    std::shared_ptr<KingInfo> king = name.empty() ? nullptr : Store().GetKingInfo(RecordsWorld::CurrentKing.Get());
    if (!king) {
        return false;
    }
    king->ObjectsAdd(name);
    return true;
}

bool HistoricalEventsManager::OnKingStatusHappen(const HED::KingStatusData& data)
{
    const std::string kingName = data.Name.Text();
    const std::string cityName = data.CityName.Text();
    const std::string flag = data.Flag.Text();
    DataManager& store = Store();
    // Founds a realm, so a name that already has a king record is refused rather than added a
    // second time.
    if (kingName.empty() || cityName.empty() || flag.empty() || store.GetKingInfo(kingName)) {
        return false;
    }
    std::shared_ptr<CityInfo> city = store.GetCityInfo(cityName);
    // An unknown city also leaves the founder null, so the one test below covers both lookups.
    std::shared_ptr<GeneralInfo> founder = city ? store.GetGeneralInfo(kingName) : nullptr;
    if (!founder) {
        return false;
    }
    auto king = std::make_shared<KingInfo>();
    king->Name = kingName;
    king->Active = true;
    king->FlagNum = UtilityText::GetDataInt(flag);
    // The record goes in first, because the city and its generals are about to be given this
    // king's name.
    store.Kings().Add(kingName, king);
    city->SetKing(kingName);
    city->Major = kingName;
    city->Wise = kingName;
    // The captives stay where they are and change their holder to the new king.
    for (const std::string& prisoner : city->Prisons()) {
        store.Generals().Find(prisoner)->SetPrisoner(kingName);
    }
    for (const std::string& generalName : std::vector<std::string>(city->Generals)) {
        std::shared_ptr<GeneralInfo> general = store.Generals().Find(generalName);
        if (!general) {
            continue;
        }
        // The whole garrison goes over to the founder. Clearing the prisoner name and setting the
        // city leaves each as a free general stationed here.
        general->SetKing(kingName);
        general->SetPrisoner("");
        general->SetCity(cityName);
    }
    // A founder who was in the garrison was changed by the loop; one from elsewhere still has his
    // former king and is brought over now.
    if (founder->King() != kingName) {
        founder->ChangeTheKing(kingName);
    }
    if (HistoricalEventsWorld::IsWorldMapCurrent()) {
        HistoricalEventsWorld::SetCityFlag(cityName);
    }
    return true;
}

bool HistoricalEventsManager::OnAllianceHappen(const HED::AllianceData& data)
{
    const std::string kingName = data.King.Text();
    const std::string enemyName = data.EnemyKing.Text();
    std::shared_ptr<KingInfo> king = kingName.empty() ? nullptr : Store().GetKingInfo(kingName);
    if (!king || enemyName.empty() || !Store().GetKingInfo(enemyName)) {
        return false;
    }
    // What is recorded is a war target: the second king goes on the first one's enemy list. The
    // second king's own list is not touched here.
    king->Enemy.push_back(enemyName);
    const std::string cityName = data.EnemyCity.Text();
    if (data.EnemyCity.Is(HED::DataNameType::Particular) && !cityName.empty()) {
        std::shared_ptr<CityInfo> city = Store().GetCityInfo(cityName);
        // The city becomes a target just while the named enemy holds it. If another king has taken
        // it, it is left out and the rest of the result still applies.
        if (city && city->King() == enemyName) {
            king->EnemyCity.push_back(cityName);
        }
    }
    king->OnWarCloseness(enemyName);
    return true;
}

bool HistoricalEventsManager::OnGeneralDeadHappen(const HED::GeneralDeadData& data)
{
    const std::string name = data.Name.Text();
    std::shared_ptr<GeneralInfo> general = name.empty() ? nullptr : Store().GetGeneralInfo(name);
    // A general with any other status is left alone and the result gives false.
    if (!general || general->Status != GeneralInfo::kOnMap) {
        return false;
    }
    // An empty king name takes him out of service; his record is not removed from the store here.
    general->ChangeTheKing("");
    return true;
}

bool HistoricalEventsManager::OnSoloHappen(const std::shared_ptr<HED::SoloData>& data)
{
    const std::string first = data->Name1.Text();
    const std::string second = data->Name2.Text();
    if (first.empty() || second.empty() || !Store().GetGeneralInfo(first) || !Store().GetGeneralInfo(second)) {
        return false;
    }
    // Nothing starts yet. OnPopupClosed finds the flag and the record set and starts the duel once
    // the event has been read. A later Solo result before then replaces this one.
    m_isSoloMode = true;
    // The hook may be unset, and calling an empty function would fail, so the state to return to
    // is then left empty.
    m_lastState = HistoricalEventsWorld::CurrentStateName ? HistoricalEventsWorld::CurrentStateName() : "";
    m_soloData = data;
    return true;
}

bool HistoricalEventsManager::OnCityShowHappen(const HED::CityShowData& data)
{
    const std::string name = data.Name.Text();
    if (name.empty() || data.IsShow.Type == static_cast<int32_t>(HED::DataBoolType::None)) {
        return false;
    }
    std::shared_ptr<CityInfo> city = Store().GetCityInfo(name);
    if (!city) {
        return false;
    }
    // The field stores the opposite of the entry: False hides the city, and any other type that
    // passed the test above shows it.
    city->IsHide = data.IsShow.Type == static_cast<int32_t>(HED::DataBoolType::False);
    if (HistoricalEventsWorld::IsWorldMapCurrent()) {
        HistoricalEventsWorld::ShowCity(name, !city->IsHide);
    }
    return true;
}

bool HistoricalEventsManager::OnGeneralMoveHappen(const HED::GeneralMoveData& data)
{
    const std::string name = data.Name.Text();
    const std::string target = data.CityName.Text();
    DataManager& store = Store();
    if (name.empty() || data.CityName.Is(HED::DataNameType::None)) {
        return false;
    }
    std::shared_ptr<GeneralInfo> general = store.GetGeneralInfo(name);
    // Being a prisoner refuses the move just when the status is not kOnMap; either one alone does
    // not.
    if (!general || !store.GetCityInfo(target) ||
        (general->Status != GeneralInfo::kOnMap && !general->Prisoner().empty())) {
        return false;
    }
    const bool onMap = HistoricalEventsWorld::IsWorldMapCurrent();
    // A general without a city is looked for in the armies. There the whole army is sent to the
    // new target, together with the other generals in it.
    if (general->City().empty()) {
        auto army = std::find_if(store.Armys().begin(), store.Armys().end(), [&](const auto& candidate) {
            return std::find(candidate->Generals.begin(), candidate->Generals.end(), name) != candidate->Generals.end();
        });
        if (army == store.Armys().end()) {
            return false;
        }
        // With the map on screen the army is turned by the map's own call; otherwise the record is
        // edited here.
        if (onMap) {
            HistoricalEventsWorld::MoveArmyToCity(**army, target);
            return true;
        }
        ArmyInfo& record = **army;
        record.CityTo = target;
        // The new route leads on from the next point of the march, with the present position in
        // front. If no road is found from there, the old route stays.
        record.Route = MarchRoute(record.Position, record.NextPosition, target, record.Route);
        record.State = ArmyState::Running;
        return true;
    }
    std::shared_ptr<CityInfo> city = store.GetCityInfo(general->City());
    // The general and the city must agree: he names the city and must also be in its list before
    // he is taken out of it.
    if (!city || std::find(city->Generals.begin(), city->Generals.end(), name) == city->Generals.end()) {
        return false;
    }
    // Without a road the army could not march, so he stays.
    if (!MyPathfinding::Instance().GetRoute(city->Pos, target)) {
        engine::Log::Error("GeneralMove: no road leads " + name + " from " + city->Name + " to " + target);
        return false;
    }
    // King, position and `last` are read before he leaves. Read after the SetCity call, the count
    // could already be without him and a city with one general would not be seen as emptied.
    const std::string kingName = city->King();
    const engine::Vector3 position = city->Pos;
    const bool last = city->Generals.size() == 1;
    general->SetCity("");
    auto army = std::make_shared<ArmyInfo>();
    army->King = kingName;
    army->CityFrom = city->Name;
    army->CityTo = target;
    army->Major = name;
    army->Wise = name;
    army->Generals = {name};
    army->Position = position;
    army->NextPosition = position;
    // The last general gives up the city: its prisoners march with him and it is left without a
    // king.
    if (last) {
        for (const std::string& prisoner : city->Prisons()) {
            store.Generals().Find(prisoner)->SetCity("");
            army->Prisons.push_back(prisoner);
        }
        // The city keeps its own money too.
        army->Money = city->Money();
        // Comes after the king's name was copied for the army, which would otherwise march without
        // one.
        city->SetKing("");
        if (onMap) {
            HistoricalEventsWorld::SetCityFlag(city->Name);
        }
    } else {
        // He may have been the city's major or wise, so the posts are filled again from those who
        // stay.
        city->FindMajorWise();
    }
    army->State = ArmyState::Running;
    army->Direction = ArmyControlEnums::Direction::LeftUp;
    // The army still stands in the city, so both starting points are the same. The empty fallback
    // is enough because a road between these two places was found above.
    army->Route = MarchRoute(position, position, target, {});
    // Stored with its route and state complete, and before the map is asked to create its army for
    // it.
    store.AddArmy(army);
    if (onMap) {
        HistoricalEventsWorld::CreateMapArmy(army, target);
    }
    return true;
}
