// ArmyControl: retreats, the computer kings' armies and the entry into a dungeon.
#include "campaign/ArmyControl.h"

#include "campaign/ArmyMoveSelection.h"
#include "campaign/EscapeTarget.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/XMLDataFuben.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/MessageBox.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/StartupSteps.h"

namespace {

constexpr int kFubenKingFlag = 27;
constexpr const char* kRenamedSuffix = "01";

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

void ResumeMap()
{
    WorldMapControl::Instance().SetIsPauseProperty(false);
}

} // namespace

// Both the map's own retreats and Retreat end up here. CityTo is written first, so the record
// already names the new goal when the route is worked out from where the army stands.
void ArmyControl::EscapeBackCity(const std::string& cityName)
{
    ::ArmyInfo& info = *m_armyInfo;
    info.CityTo = cityName;
    std::vector<engine::Vector3> route = RouteFrom(info, info.Position, cityName);
    if (route.size() < 2) {
        // Without a road the army walks straight home rather than stand on a route of one point.
        route = EscapeTarget::EscapeRoute(info.CityFrom, cityName, info.Position);
    }
    // A fleeing army walks at twice its running speed. Entering the escape state then marks the
    // record as escaping, which this method does not do itself.
    SetRoute(std::move(route), 2 * m_runSpeed);
    ChangeState("ArmyStateEscape");
}

// Each group is picked from what the groups before it left in the city, so a late group can find
// nobody fit to go and then forms no army.
void ArmyControl::SetArmyMove(const std::string& fromCity, const std::string& toCity, int num, int maxNum)
{
    for (int size : ArmyMoveSelection::GroupSizes(num, maxNum)) {
        SetArmyMoveToCity(fromCity, toCity, size);
    }
}

void ArmyControl::SetArmyMoveToCity(const std::string& fromCity, const std::string& toCity, int num)
{
    std::shared_ptr<CityInfo> city = Store().GetCityInfo(fromCity);
    if (!city) {
        engine::Log::Error("SetArmyMoveToCity: no city " + fromCity);
        return;
    }
    ArmyMoveSelection::Selection selection = ArmyMoveSelection::Select(fromCity, num, engine::Random::Generator());
    // Nobody fit to march means no army is built. The garrison may have been reordered by then,
    // but no general, captive or officer post has changed.
    if (selection.generals.empty()) {
        return;
    }
    std::shared_ptr<ArmyControl> army = Create(city->King(), fromCity, selection.major, selection.wise, selection.money,
                                               city->Pos, std::move(selection.generals), std::move(selection.prisons));
    // The selection fills in a leader or adviser only when the city's own governor or strategist
    // is among those taken, so the army has to settle both posts before it sets out.
    army->FindMajorWise();
    army->MoveToCity(toCity);
}

void ArmyControl::OnFubenTipsOK()
{
    ResumeMap();
}

void ArmyControl::OnFubenEnterCancel()
{
    ResumeMap();
}

void ArmyControl::OnFubenEnterOK()
{
    std::shared_ptr<GeneralInfo> major = Store().GetGeneralInfo(m_armyInfo->Major);
    // Used up before the backup is written, so that the campaign the dungeon returns to no longer holds it.
    const std::string thing = major ? major->Thing : std::string();
    if (major) {
        major->Thing.clear();
    }
    // The success callback calls a member through the plain pointer, so it first locks the weak
    // one: an army that is gone by then is skipped. The failure callback needs no army, only the
    // general and the item it holds by value.
    std::weak_ptr<Entity> self = weak_from_this();
    StartupSteps::SaveFubenBackup(
        [self, this] {
            if (auto alive = self.lock()) {
                OnEnterFuben();
            }
        },
        [major, thing] {
            // No backup, no dungeon: the item is given back and the campaign goes on.
            if (major) {
                major->Thing = thing;
            }
            MessageBox::Show("存档失败, 无法进入副本!", [] { ResumeMap(); });
        });
}

void ArmyControl::OnEnterFuben()
{
    std::shared_ptr<XMLDataFuben> row;
    // A table that was not loaded and a city without an entry both leave the row null and share
    // one way out.
    if (LuaDataManager::Fuben) {
        if (auto found = LuaDataManager::Fuben->find(m_attackCity); found != LuaDataManager::Fuben->end()) {
            row = found->second;
        }
    }
    if (!row) {
        engine::Log::Error("OnEnterFuben: no dungeon at " + m_attackCity);
        ResumeMap();
        return;
    }
    // Everything the dungeon needs from the campaign is taken out before the scenario loads: the
    // names as copies, the generals as shared pointers that keep the records alive even if the
    // store lets go of them.
    std::string kingName = m_armyInfo->Major;
    const std::vector<std::string> names = m_armyInfo->Generals;
    std::vector<std::shared_ptr<GeneralInfo>> carried;
    for (const std::string& name : names) {
        if (auto general = Store().GetGeneralInfo(name)) {
            carried.push_back(general);
        }
    }
    GamePublic& game = GamePublic::Instance();
    // The backup index is carried across the load and put back afterwards, so the way back to the
    // campaign survives whatever the load does to that field.
    const int backup = game.FuBenBackupIndex;
    if (!game.LoadTimesInfo(row->Index)) {
        engine::Log::Error("OnEnterFuben: the dungeon's scenario " + std::to_string(row->Index) + " did not load");
        StartupSteps::LoadFubenBackup();
        return;
    }
    game.FuBenID = row->Index;
    game.FuBenBackupIndex = backup;
    game.FuBenGenerals = names;
    DataManager& store = Store();
    // A carried general whose name the dungeon already uses gets the suffix: a second "A" enters
    // as "A01". If he leads the army, the king's name changes with him, so king and general still
    // match. FuBenGenerals keeps the names from before the renaming.
    for (const std::shared_ptr<GeneralInfo>& general : carried) {
        if (store.Generals().ContainsKey(general->Name)) {
            if (kingName == general->Name) {
                kingName += kRenamedSuffix;
            }
            general->Name += kRenamedSuffix;
        }
        store.SetGeneralInfo(general->Name, general);
    }
    // The army's leader becomes a king of his own for the dungeon. His record is stored before the
    // city and the generals are put under that name.
    auto king = std::make_shared<KingInfo>();
    king->Name = kingName;
    king->Active = true;
    king->FlagNum = kFubenKingFlag;
    store.SetKingInfo(kingName, king);
    if (auto city = store.GetCityInfo(row->ToCity)) {
        city->SetKing(kingName);
        city->Major = kingName;
        city->Wise = kingName;
    } else {
        engine::Log::Error("OnEnterFuben: the dungeon has no city " + row->ToCity);
    }
    for (const std::shared_ptr<GeneralInfo>& general : carried) {
        general->SetKing(kingName);
        general->SetCity(row->ToCity);
    }
    game.SetCurrentKing(kingName);
    game.SetIsFirstEnter(true);
    game.GameStatesManager()->ChangeState("InternalAffairsState");
}
