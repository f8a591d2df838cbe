// ArmyControl: the settlement of a fight, after automatic duels or after a battle of the player.
#include "campaign/ArmyControl.h"

#include "campaign/AwardItem.h"
#include "campaign/EscapeTarget.h"
#include "campaign/GuardClone.h"
#include "campaign/LoserRecovery.h"
#include "campaign/SettlementParties.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>

namespace {

constexpr int kGodAwardChance = 20;

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

const std::string& PlayerKing()
{
    return GamePublic::Instance().CurrentKing();
}

// Null when the world map is not showing, when the record has no controller yet, or when the
// controller has no scene object. Callers then work on the record alone.
ArmyControl* MapEntity(const ArmyInfo& army)
{
    if (!WorldMapControl::IsInWorldMapState()) {
        return nullptr;
    }
    ArmyControl* control = army.ArmyCtrl.Get();
    return control != nullptr && control->GetEntityObject() != nullptr ? control : nullptr;
}

void GiveLoot(const std::string& kingName, const std::string& item)
{
    if (item.empty()) {
        return;
    }
    if (auto king = Store().GetKingInfo(kingName)) {
        king->ObjectsAdd(item);
    }
}

// The player's loot of an ordinary fight, shown on the next entry into the map.
void OrdinaryLoot(const std::string& kingName)
{
    const std::string item = ArmyControl::GetAwardItem(50, 100);
    if (item.empty()) {
        return;
    }
    WorldMapControl& map = WorldMapControl::Instance();
    map.IsShowDialog = true;
    map.m_awardString = "获得战利品 " + item;
    GiveLoot(kingName, item);
}

void MakeTougher(const ArmyInfo& army)
{
    LoserRecovery::MakeTougher(army.Generals, army.King, PlayerKing(), GamePublic::Instance().Difficulty());
}

} // namespace

// Removes a beaten or settled army by the route that fits where it lives: through its controller,
// through the map's sweep, or straight out of the store's list. Callers hand over its money and
// captives first, as the record is finished afterwards.
void ArmyControl::ArmyGoes(::ArmyInfo& army)
{
    if (ArmyControl* control = MapEntity(army)) {
        control->UnInitialize();
    } else if (WorldMapControl::IsInWorldMapState()) {
        // A record the map has not built yet: the walk sweeps it at the end of its frame.
        DataManager::RemoveArmy(army);
    } else {
        // Compares addresses, not contents, so only this very record leaves the list. The list may
        // hold one of its last references, and the copy of the pointer held in WarResult keeps the
        // army valid until the settlement returns.
        auto& armys = Store().Armys();
        std::erase_if(armys, [&army](const std::shared_ptr<::ArmyInfo>& listed) { return listed.get() == &army; });
    }
}

// Expects CityTo to name the refuge already, which RetreatFrom sees to. An army with a controller
// starts walking at once; any other only has the route stored in its record.
void ArmyControl::Retreat(::ArmyInfo& army)
{
    if (ArmyControl* control = MapEntity(army)) {
        control->EscapeBackCity(army.CityTo);
        return;
    }
    std::vector<engine::Vector3> route = RouteFrom(army, army.Position, army.CityTo);
    if (route.size() < 2) {
        route = EscapeTarget::EscapeRoute(army.CityFrom, army.CityTo, army.Position);
    }
    army.Route = std::move(route);
}

// Picks the refuge and starts the flight. False means there is nowhere to go, and the caller then
// dissolves the army and passes on what it carried.
bool ArmyControl::RetreatFrom(::ArmyInfo& army, const std::string& origin)
{
    if (army.CityFrom.empty() || army.CityFrom == army.CityTo) {
        // An army that set out from no city flees from the city nearest to where it stands.
        const std::string from =
            origin.empty() ? EscapeTarget::NearestCity(army.Position, std::string(), std::string()) : origin;
        army.CityTo =
            from.empty() ? std::string() : EscapeTarget::GetCityEscapeTo(from, army.King, engine::Random::Generator());
    } else {
        // An army with a real origin simply turns round: one that marched from A to B now flees
        // from B to A.
        std::swap(army.CityFrom, army.CityTo);
    }
    if (army.CityTo.empty()) {
        engine::Log::Error("WarResult: the beaten army of " + army.Major + " has no city to retreat to");
        return false;
    }
    // For an army without a controller this is the one place where the flight is recorded, because
    // Retreat then stores only a route.
    army.State = State::Escape;
    Retreat(army);
    return true;
}

// Settles an attack on a city. A win leads to Conquer, a defeat to Repulse, and a player's win
// over a god's city to loot followed by Repulse.
void ArmyControl::WarResult(const std::shared_ptr<::ArmyInfo>& armyInfo, const std::string& cityName, bool isWin)
{
    // Holds its own reference, since the argument may be an entry of the very list that ArmyGoes
    // erases from.
    const std::shared_ptr<::ArmyInfo> keep = armyInfo;
    if (!keep) {
        return;
    }
    std::shared_ptr<CityInfo> city = SettlementParties::City(*keep, cityName);
    if (!city) {
        return;
    }
    ::ArmyInfo& army = *keep;
    // Must come before Conquer, which puts the winner in the place of the king whose feelings
    // change here. Cities without a king, and those of thieves or gods, have nobody to take
    // offence.
    if (isWin && !city->King().empty() && city->King() != RecordsWorld::Thief() &&
        !RecordsWorld::IsGodKing(city->King())) {
        if (auto king = Store().GetKingInfo(city->King())) {
            king->OnWarCloseness(army.King);
        }
    }
    // Done before either outcome, because both go on to loop over the city's generals.
    if (army.King == PlayerKing()) {
        GuardClone::RemoveClones(*city);
    }
    if (!isWin) {
        Repulse(army, *city, false);
        return;
    }
    if (army.King == PlayerKing() && !city->King().empty()) {
        if (RecordsWorld::IsGodKing(city->King())) {
            // A god's city is never taken: the player is paid in loot and turned back.
            WorldMapControl& map = WorldMapControl::Instance();
            map.IsShowDialog = true;
            engine::RandomGenerator& random = engine::Random::Generator();
            // A draw below 20 picks from the god's own pool, any other asks for an ordinary item.
            // If either comes back empty, a second request with a lower second argument follows.
            std::string item = random.Range(0, 100) < kGodAwardChance
                                   ? AwardItem::Pick(AwardItem::GodAwardPool(*city), random)
                                   : GetAwardItem(100, 100);
            if (item.empty()) {
                item = GetAwardItem(100, 20);
            }
            map.m_awardString = "击败了 " + city->King() + " , 获得战利品 " + item;
            GiveLoot(army.King, item);
            // Clears the capture marks of the player's generals. Repulse takes out those marked as
            // prisoners of the city's king, so without this step some would stay behind after a
            // won fight.
            for (const std::string& name : std::vector(army.Generals)) {
                if (auto general = Store().GetGeneralInfo(name)) {
                    general->SetPrisoner({});
                }
            }
            RestoreInFull(city->Generals);
            GamePublic::Instance().SetDefeatGodNum(GamePublic::Instance().DefeatGodNum() + 1);
            Repulse(army, *city, true);
            return;
        }
        OrdinaryLoot(army.King);
    }
    Conquer(army, *city);
}

// Hands the city over in a fixed order: captured defenders leave its list, the rest flee, the king
// changes, and then the army's generals, captives and money move in. The army itself is removed
// only after that.
void ArmyControl::Conquer(::ArmyInfo& army, CityInfo& city)
{
    // Copies, because the king is replaced further down while the former one is still needed for
    // the log and the final check.
    const std::string cityName = city.Name;
    const std::string formerKing = city.King();
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (size_t i = city.Generals.size(); i-- > 0;) {
        auto general = Store().GetGeneralInfo(city.Generals[i]);
        if (general && general->Prisoner() == army.King) {
            city.Generals.erase(city.Generals.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const std::string& name : city.Prisons()) {
        if (auto prisoner = Store().GetGeneralInfo(name)) {
            prisoner->SetPrisoner(army.King);
        }
    }
    // Whoever is left was not captured and has to flee. This comes before the change of king,
    // while the city still belongs to their own side.
    if (!city.Generals.empty()) {
        LoserRecovery::MakeTougher(city.Generals, formerKing, PlayerKing(), GamePublic::Instance().Difficulty());
        WorldMapControl& map = WorldMapControl::Instance();
        if (WorldMapControl::IsInWorldMapState()) {
            map.SetEscapeFromCity(cityName);
        } else {
            map.SetEscapeFromCity1(cityName);
        }
    }
    city.SetKing(army.King);
    if (WorldMapControl::IsInWorldMapState()) {
        WorldMapControl::Instance().SetCityFlag(cityName);
    }
    // Goes through a copy of the list, so a setter that edits the army's own list cannot disturb
    // the loop.
    for (const std::string& name : std::vector(army.Generals)) {
        if (auto general = Store().GetGeneralInfo(name)) {
            general->SetPrisoner({});
            general->SetCity(cityName);
            general->Escape = 0;
            general->AddExperience();
        }
    }
    city.Major = army.Major;
    city.Wise = army.Wise;
    for (const std::string& name : std::vector(army.Prisons)) {
        if (auto prisoner = Store().GetGeneralInfo(name)) {
            prisoner->SetCity(cityName);
        }
    }
    // The army's funds are added to the city's: 300 in the city and 120 with the army make 420.
    city.SetMoney(city.Money() + army.Money);
    ArmyGoes(army);
    engine::Log::Info("WarResult: " + army.King + " takes " + cityName +
                      (formerKing.empty() ? "" : " from " + formerKing));
    // Asked last, when the city already counts for its new owner.
    WorldMapControl::Instance().CheckIsKingOver(formerKing);
}

// Settles an attack that did not take the city. The army flees with whoever was not captured; if
// nobody is left or no refuge exists, its captives and money fall to the city.
void ArmyControl::Repulse(::ArmyInfo& army, CityInfo& city, bool afterGodCity)
{
    const std::string cityName = city.Name;
    // The player's loot for a successful defence is given only off the map, and never after a
    // fight for a god's city, which has already paid out.
    if (city.King() == PlayerKing() && !WorldMapControl::IsInWorldMapState() && !afterGodCity) {
        OrdinaryLoot(city.King());
    }
    for (const std::string& name : std::vector(city.Generals)) {
        if (auto general = Store().GetGeneralInfo(name)) {
            general->SetPrisoner({});
            general->AddExperience();
        }
    }
    // Free generals carry an empty captor name, which would equal the empty king of an ownerless
    // city. Without this check such a city would capture all of them.
    if (!city.King().empty()) {
        for (size_t i = army.Generals.size(); i-- > 0;) {
            auto general = Store().GetGeneralInfo(army.Generals[i]);
            if (general && general->Prisoner() == city.King()) {
                army.Generals.erase(army.Generals.begin() + static_cast<std::ptrdiff_t>(i));
                general->SetCity(cityName);
            }
        }
    }
    WorldMapControl::Instance().CheckIsKingOver(army.King);
    if (!army.Generals.empty()) {
        MakeTougher(army);
        // The leader or adviser may be among those just captured, so both posts are filled again
        // before the flight.
        if (ArmyControl* control = MapEntity(army)) {
            control->FindMajorWise();
        } else {
            army.FindMajorWise();
        }
        // A fleeing army keeps its money and captives, so the handover below is skipped.
        if (RetreatFrom(army, cityName)) {
            return;
        }
    }
    for (const std::string& name : std::vector(army.Prisons)) {
        if (auto prisoner = Store().GetGeneralInfo(name)) {
            prisoner->SetPrisoner(city.King());
            prisoner->SetCity(cityName);
        }
    }
    city.SetMoney(city.Money() + army.Money);
    ArmyGoes(army);
}

// Settles a fight between two armies. The winner takes the loser's captured generals as captives,
// and the loser either flees with the rest or is dissolved into the winner.
void ArmyControl::WarResult(const std::shared_ptr<::ArmyInfo>& winnerArg, const std::shared_ptr<::ArmyInfo>& loserArg)
{
    // The arguments may be entries of the store's army list, which fleeing garrisons grow.
    const std::shared_ptr<::ArmyInfo> winner = winnerArg;
    const std::shared_ptr<::ArmyInfo> loser = loserArg;
    if (!winner || !loser || !SettlementParties::Armies(*winner, *loser)) {
        return;
    }
    if (!loser->King.empty() && loser->King != RecordsWorld::Thief()) {
        if (auto king = Store().GetKingInfo(loser->King)) {
            king->OnWarCloseness(winner->King);
        }
    }
    if (winner->King == PlayerKing()) {
        const std::string item = GetAwardItem(50, 100);
        if (!item.empty()) {
            WorldMapControl::Instance().m_awardString = "获得战利品 " + item;
            GiveLoot(winner->King, item);
        }
    }
    WorldMapControl::Instance().CheckIsKingOver(loser->King);
    // On the map the victory goes through the state machine; elsewhere only the record's field
    // changes.
    if (ArmyControl* control = MapEntity(*winner)) {
        control->ChangeState("ArmyStateVictory");
    } else {
        winner->State = State::Victory;
    }
    for (const std::string& name : std::vector(winner->Generals)) {
        if (auto general = Store().GetGeneralInfo(name)) {
            general->SetPrisoner({});
            general->AddExperience();
        }
    }
    // Walking from the back keeps the indexes valid but appends the captives in reverse: if A and
    // C of A, B, C were caught, the winner's list gains C, then A, and B stays.
    for (size_t i = loser->Generals.size(); i-- > 0;) {
        auto general = Store().GetGeneralInfo(loser->Generals[i]);
        if (general && general->Prisoner() == winner->King) {
            winner->Prisons.push_back(loser->Generals[i]);
            loser->Generals.erase(loser->Generals.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!loser->Generals.empty()) {
        MakeTougher(*loser);
        if (ArmyControl* control = MapEntity(*loser)) {
            control->FindMajorWise();
        } else {
            loser->FindMajorWise();
        }
        // The origin passed here matters only when the loser's start and goal are the same city or
        // the start is empty; otherwise RetreatFrom just swaps the two.
        if (RetreatFrom(*loser, loser->CityFrom)) {
            return;
        }
    }
    for (const std::string& name : loser->Prisons) {
        if (auto prisoner = Store().GetGeneralInfo(name)) {
            prisoner->SetPrisoner(winner->King);
        }
        winner->Prisons.push_back(name);
    }
    // The captives now stand in the winner's list, so the loser's is emptied before its record
    // goes.
    loser->Prisons.clear();
    winner->Money += loser->Money;
    ArmyGoes(*loser);
}
