// WorldMapControl: the flight of a fallen city's garrison and the computer kings' troop gathering.
#include "campaign/WorldMapControl.h"

#include "campaign/ArmyControl.h"
#include "campaign/EscapeTarget.h"
#include "campaign/GarrisonEscape.h"
#include "campaign/TroopGathering.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/startup/GamePublic.h"

namespace {

// Sends the garrison of a fallen city off in groups, carries out the computer kings' gathering
// orders and connects the records to the map's objects. SetEscapeFromCity makes armies with
// controllers, which get a speed and change state, while SetEscapeFromCity1 only writes army
// records into the store. Both draw groups from GarrisonEscape until none is left and ask
// GetCityEscapeTo for a refuge for each group.
DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

} // namespace

void WorldMapControl::SetEscapeFromCity(const std::string& cityName)
{
    std::shared_ptr<CityInfo> city = Store().GetCityInfo(cityName);
    if (!city) {
        engine::Log::Error("SetEscapeFromCity: no city " + cityName);
        return;
    }
    // The loop relies on NextGroup taking the group out of the city; a group handed out again and
    // again would never let it end.
    for (std::vector<std::string> group = GarrisonEscape::NextGroup(*city); !group.empty();
         group = GarrisonEscape::NextGroup(*city)) {
        std::shared_ptr<ArmyControl> army =
            ArmyControl::Create(city->King(), cityName, {}, {}, 0, city->Pos, std::move(group), {});
        army->FindMajorWise();
        ArmyInfo& info = *army->ArmyInfo();
        info.CityTo = GetCityEscapeTo(cityName, city->King());
        if (info.CityTo.empty()) {
            // Nowhere to flee: the group stands where the city was.
            continue;
        }
        // A fleeing army gets twice its run speed: 3 becomes 6. The route is set before the state
        // changes, so ArmyStateEscape begins with its path in place.
        army->SetRoute(EscapeTarget::EscapeRoute(cityName, info.CityTo, info.Position), army->m_runSpeed * 2);
        army->ChangeState("ArmyStateEscape");
    }
}

void WorldMapControl::SetEscapeFromCity1(const std::string& cityName)
{
    std::shared_ptr<CityInfo> city = Store().GetCityInfo(cityName);
    if (!city) {
        engine::Log::Error("SetEscapeFromCity1: no city " + cityName);
        return;
    }
    for (std::vector<std::string> group = GarrisonEscape::NextGroup(*city); !group.empty();
         group = GarrisonEscape::NextGroup(*city)) {
        auto info = std::make_shared<ArmyInfo>();
        info->CityFrom = cityName;
        info->King = city->King();
        info->Position = city->Pos;
        info->NextPosition = city->Pos;
        info->Generals = std::move(group);
        // The record joins the store before a refuge is sought, so a group with nowhere to go
        // stays there too, at the city's position and without a route.
        Store().AddArmy(info);
        info->FindMajorWise();
        info->CityTo = GetCityEscapeTo(cityName, city->King());
        if (info->CityTo.empty()) {
            continue;
        }
        // With no controller to change state, the state and the route are written straight into
        // the record.
        info->State = ArmyControlEnums::State::Escape;
        info->Route = EscapeTarget::EscapeRoute(cityName, info->CityTo, info->Position);
    }
}

std::string WorldMapControl::GetCityEscapeTo(const std::string& cityName, const std::string& king)
{
    return EscapeTarget::GetCityEscapeTo(cityName, king, engine::Random::Generator());
}

void WorldMapControl::ConcentrateTroops()
{
    const GamePublic& game = GamePublic::Instance();
    // Plan only decides; each order it hands to the callback becomes a march here.
    TroopGathering::Plan(
        game.CurrentKing(), game.Difficulty(), engine::Random::Generator(), [](const TroopGathering::Order& order) {
            ArmyControl::SetArmyMove(order.fromCity, order.toCity, order.count, TroopGathering::kGroupSize);
        });
}

void WorldMapControl::InstallRecordHooks()
{
    // Redraws are skipped outside the world-map state. The state is tested before Instance() is
    // used.
    RecordsWorld::SetCityFlag = [](const std::string& cityName) {
        if (IsInWorldMapState()) {
            Instance().SetCityFlag(cityName);
        }
    };
    RecordsWorld::SetArmyFlag = [](ArmyInfo& army) {
        if (ArmyControl* control = army.ArmyCtrl.Get(); control != nullptr && IsInWorldMapState()) {
            control->SetArmyFlag();
        }
    };
    // Unlike the two redraws, this does not ask for the world-map state: a controller that still
    // exists is destroyed wherever the game is.
    RecordsWorld::DestroyArmyCtrl = [](ArmyInfo& army) {
        if (ArmyControl* control = army.ArmyCtrl.Get()) {
            control->Destroy();
        }
    };
}
