/*
 * Runs one army on the world map from creation to removal, with the shared ArmyInfo record as its
 * only lasting state. Both Create overloads point the record at the new controller, run Initialize
 * to build the sprite, flag and state machine, and only then let Adopt hand ownership to the scene
 * object. A march order goes through MoveToCity, RouteFrom and SetRoute, after which the movement
 * component eats up the record's route. On the way CheckMovePoint looks for contacts, and the end
 * of the walk reaches OnPathOver, which either enters the goal or attacks it.
 */
#include "campaign/ArmyControl.h"

#include "campaign/ArmyEntityOwner.h"
#include "campaign/ArmyFSM.h"
#include "campaign/ArmyMovmentComponent.h"
#include "campaign/MyPathfinding.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/MessageBox.h"
#include "framework/Utility.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTroopSequence = "53";

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

// Null while the table is not loaded or lacks the row. CreateEntityObject then falls back to empty
// strings, and PlayTroop leaves the running animation alone.
std::shared_ptr<DataThingsTroop> TroopRecord()
{
    if (LuaDataManager::ThingsTroop == nullptr) {
        return nullptr;
    }
    return LuaDataManager::ThingsTroop->Data()->Find(kTroopSequence);
}

std::shared_ptr<CityInfo> FindCity(const std::string& name)
{
    return Store().Citys().Find(name);
}

// A missing configuration counts as a small map, and so does a width of exactly 3000.
bool IsBigMap()
{
    return GlobalConfig::Data && GlobalConfig::Data->MapSizeX > 3000;
}

} // namespace

// Indexed by the offset OnAnimationIndexChange computes: running, escape and standby stay on slots
// 0, 3 and 6, while victory starts at slot 5 and moves on with the troop's frame.
const std::array<engine::Vector3, 18> ArmyControl::m_flagPos = {{
    {-7, 22, 0}, {-5, 25, 0}, {0, 25, 0}, {-7, 17, 0}, {-11, 20, 0}, {0, 17, 0},
    {-7, 25, 0}, {-5, 30, 0}, {-2, 32, 0}, {-5, 30, 0}, {-8, 25, 0}, {-5, 30, 0},
    {-5, 32, 0}, {-6, 30, 0}, {-3, 25, 0}, {-2, 30, 0}, {0, 32, 0}, {-2, 30, 0},
}};

// Does no more than store the record. The sprite and its handlers wait for Initialize, because
// weak_from_this yields nothing until a shared_ptr owns the controller.
ArmyControl::ArmyControl(std::shared_ptr<::ArmyInfo> armyInfo) : engine::Object("ArmyControl"), m_armyInfo(std::move(armyInfo))
{
}

ArmyControl::~ArmyControl() = default;

// Going through the weak pointer gives null instead of an exception when no shared_ptr owns the
// controller.
std::shared_ptr<const void> ArmyControl::KeepAlive() const
{
    return weak_from_this().lock();
}

// Destroy has to come first: it compares the record's ArmyCtrl with this controller, which needs a
// handle that still resolves.
void ArmyControl::DestroyNow()
{
    Destroy();
    InvalidateHandle();
}

// Must follow Initialize, which makes the object. With no object nothing is attached, and the
// controller then lives only as long as the pointer Create returns.
void ArmyControl::Adopt(const std::shared_ptr<ArmyControl>& army)
{
    if (engine::GameObject* go = army->GetEntityObject()) {
        go->AddComponent<ArmyEntityOwner>()->m_army = army;
    }
}

std::shared_ptr<ArmyControl> ArmyControl::Create(const std::string& kingName, const std::string& cityName,
                                                 const std::string& commander, const std::string& wise, int money,
                                                 engine::Vector3 position, std::vector<std::string> generals,
                                                 std::vector<std::string> prisons)
{
    auto info = std::make_shared<::ArmyInfo>();
    info->King = kingName;
    info->CityFrom = cityName;
    info->Major = commander;
    info->Wise = wise;
    info->Money = money;
    info->Position = position;
    info->NextPosition = position;
    info->State = State::Standby;
    info->Direction = Direction::LeftMid;
    info->Generals = std::move(generals);
    info->Prisons = std::move(prisons);
    // The commander always leads the list, whether or not the caller put him in it: {A, B, C} with
    // commander B becomes {B, A, C}, and {A, C} becomes {B, A, C} as well.
    if (!commander.empty()) {
        std::erase(info->Generals, commander);
        info->Generals.insert(info->Generals.begin(), commander);
    }
    std::shared_ptr<ArmyControl> army(new ArmyControl(info));
    // Set before the record joins the store, so whoever finds the record there also finds its
    // controller.
    info->ArmyCtrl = army.get();
    // An army without generals is only logged; it is still stored and put on the map.
    if (info->Generals.empty()) {
        engine::Log::Error("ArmyControl Error, generals == 0");
    }
    Store().AddArmy(info);
    army->Initialize();
    Adopt(army);
    return army;
}

// Unlike the other overload this one leaves the store alone, since the record is already in it. A
// null record gives a null army.
std::shared_ptr<ArmyControl> ArmyControl::Create(std::shared_ptr<::ArmyInfo> armyInfo)
{
    if (armyInfo == nullptr) {
        return nullptr;
    }
    std::shared_ptr<ArmyControl> army(new ArmyControl(armyInfo));
    armyInfo->ArmyCtrl = army.get();
    army->Initialize();
    Adopt(army);
    // A stored route holds just the points still ahead, so the army's own position goes in front:
    // at P with {A, B} left it walks {P, A, B}. Initialize has already fixed the run speed by now,
    // so an escape goes at 40 on a small map and at 80 on a big one.
    if (armyInfo->State == State::Escape || armyInfo->State == State::Running) {
        std::vector<engine::Vector3> route = armyInfo->Route;
        route.insert(route.begin(), armyInfo->Position);
        army->SetRoute(std::move(route), armyInfo->State == State::Escape ? 2 * army->m_runSpeed : army->m_runSpeed);
    }
    return army;
}

void ArmyControl::Initialize()
{
    Entity::Initialize();
    if (engine::GameObject* go = GetEntityObject()) {
        go->GetTransform()->SetLocalPosition(m_armyInfo->Position);
    }
    SetDirection(static_cast<int>(m_armyInfo->Direction));
    // The record's State value is used as the index, so these names must stay in the order of that
    // enum. A value outside 0 to 3 is logged and no state is entered.
    static const char* const kStates[] = {"ArmyStateStandby", "ArmyStateRunning", "ArmyStateVictory",
                                          "ArmyStateEscape"};
    const int state = static_cast<int>(m_armyInfo->State);
    if (state >= 0 && state < 4) {
        ChangeState(kStates[state]);
    } else {
        engine::Log::Error("Army State Error! state = " + std::to_string(state) + ",king:" + m_armyInfo->King);
    }
    if (IsBigMap()) {
        m_runSpeed = 40;
    }
}

void ArmyControl::UnInitialize()
{
    DataManager::RemoveArmy(*m_armyInfo);
}

void ArmyControl::Destroy()
{
    // The record may already belong to a newer controller, as Create overwrites ArmyCtrl; that one
    // must not be cleared by the old one's end.
    if (m_armyInfo->ArmyCtrl.Get() == this) {
        m_armyInfo->ArmyCtrl.Reset();
    }
    engine::GameObject* go = GetEntityObject();
    // The place goes back into the record so that a later Create from it puts the army where it
    // stood.
    if (go != nullptr && GetMovmentComponent() != nullptr) {
        m_armyInfo->Position = go->GetTransform()->GetLocalPosition();
    }
    if (go != nullptr) {
        // The handlers for troop and flag are registered with the input manager separately, so
        // both are taken out before their objects go.
        InputManager::Instance().RemoveClickEvent(go);
        if (engine::GameObject* flag = m_flagAnim ? m_flagAnim->GetGameObject() : nullptr) {
            InputManager::Instance().RemoveClickEvent(flag);
        }
        engine::Object::Destroy(go);
    }
    // With the object forgotten, a second call finds nothing left to write back or destroy.
    SetEntityObject(nullptr);
}

void ArmyControl::InitStatesManager()
{
    auto fsm = std::make_shared<ArmyFSM>();
    SetStateManager(fsm);
    fsm->Initialize(this);
}

void ArmyControl::CreateEntityObject()
{
    auto troop = TroopRecord();
    const std::string directory = troop ? troop->Directory : std::string();
    const std::string walk = troop ? troop->Walk : std::string();
    AnimationComponent* anim =
        Utility::AddAnimationObject(WorldMapControl::Instance().MapSceneRoot(), directory, walk, true);
    // The handlers hold the controller weakly and touch it only after a successful lock, which
    // also keeps it alive for the length of the call. A strong pointer would let a handler keep
    // the controller beyond its scene object.
    std::weak_ptr<Entity> self = weak_from_this();
    anim->SetOnIndexChange([self, this](int index) {
        if (auto alive = self.lock()) {
            OnAnimationIndexChange(index);
        }
    });
    engine::GameObject* go = anim->GetGameObject();
    SetEntityObject(go);
    go->SetName(m_armyInfo->Major);
    go->GetTransform()->SetLocalScale({1, -1, 1});
    WorldMapControl::AddTriggerBox(go);
    InputManager::Instance().AddOnClickEvent(go, [self, this](engine::GameObject* tapped) {
        if (auto alive = self.lock()) {
            OnClick(tapped);
        }
    });
    // Comes after SetEntityObject because the flag is hung under that object, and SetArmyFlag does
    // nothing without one.
    SetArmyFlag();
}

// Without a scene object the army gets no movement component, and SetRoute then merely stores the
// route.
void ArmyControl::AddRoleComponents()
{
    engine::GameObject* go = GetEntityObject();
    if (go == nullptr) {
        return;
    }
    SetAnimationComponent(go->GetComponent<AnimationComponent>());
    SetSprite(go->GetComponent<engine::SpriteRenderer>());
    auto* movment = go->AddComponent<ArmyMovmentComponent>();
    movment->SetOwner(this);
    SetMovmentComponent(movment);
}

AnimationComponent* ArmyControl::FlagAnim() const
{
    return m_flagAnim.Get();
}

// Can be called again at any time to replace the flag. It works from the record's current king, so
// a change of king shows only after another call.
void ArmyControl::SetArmyFlag()
{
    engine::GameObject* go = GetEntityObject();
    if (go == nullptr) {
        return;
    }
    if (engine::Transform* old = go->GetTransform()->Find("Flag")) {
        InputManager::Instance().RemoveClickEvent(old->GetGameObject());
        // Detached before it is destroyed, so that a later search for "Flag" cannot find the old
        // one even if its destruction is put off.
        old->SetParent(nullptr, false);
        engine::Object::Destroy(old->GetGameObject());
    }
    // Cleared before the early returns below; Pause, Resume and OnAnimationIndexChange all accept
    // an army without a flag.
    m_flagAnim.Reset();
    auto king = Store().GetKingInfo(m_armyInfo->King);
    if (king == nullptr) {
        engine::Log::Info("SetArmyFlag King:" + m_armyInfo->King);
        return;
    }
    std::shared_ptr<DataThingsFlags> row;
    if (LuaDataManager::ThingsFlags != nullptr) {
        row = LuaDataManager::ThingsFlags->Data()->Find(std::to_string(king->FlagNum));
    }
    if (row == nullptr) {
        // The tables must hold every king's flag; an army without one still marches.
        engine::Log::Error("Things_Flags has no row " + std::to_string(king->FlagNum) + " for the army of king " +
                           king->Name);
        return;
    }
    // The flag is a child of the troop, so it moves and mirrors with it. A tap on it counts as a
    // tap on the army.
    AnimationComponent* flag = Utility::AddAnimationObject(go, row->Directory, row->Wait, true);
    m_flagAnim = flag;
    engine::GameObject* flagObject = flag->GetGameObject();
    flagObject->SetName("Flag");
    WorldMapControl::AddTriggerBox(flagObject);
    std::weak_ptr<Entity> self = weak_from_this();
    InputManager::Instance().AddOnClickEvent(flagObject, [self, this](engine::GameObject* tapped) {
        if (auto alive = self.lock()) {
            OnClick(tapped);
        }
    });
}

void ArmyControl::FindMajorWise()
{
    m_armyInfo->FindMajorWise();
    if (engine::GameObject* go = GetEntityObject()) {
        go->SetName(m_armyInfo->Major);
    }
}

// Directions 0 to 2 face left and 3 to 5 face right by mirroring x; another value is stored but
// keeps the present scale. The record is updated even when there is no object to turn.
void ArmyControl::SetDirection(int direction)
{
    m_armyInfo->Direction = static_cast<Direction>(direction);
    engine::GameObject* go = GetEntityObject();
    if (go == nullptr) {
        return;
    }
    if (direction >= 0 && direction <= 2) {
        go->GetTransform()->SetLocalScale(SCALE_LEFT);
    } else if (direction >= 3 && direction <= 5) {
        go->GetTransform()->SetLocalScale(SCALE_RIGHT);
    }
}

void ArmyControl::Standby()
{
    ChangeState("ArmyStateStandby");
}

void ArmyControl::Pause()
{
    if (AnimationComponent* troop = GetAnimationComponent()) {
        troop->Pause();
    }
    if (AnimationComponent* flag = m_flagAnim.Get()) {
        flag->Pause();
    }
}

void ArmyControl::Resume()
{
    if (AnimationComponent* flag = m_flagAnim.Get()) {
        flag->Resume();
    }
    // A standing army's troop stays frozen and just its flag starts waving again.
    if (AnimationComponent* troop = GetAnimationComponent(); troop != nullptr && m_armyInfo->State != State::Standby) {
        troop->Resume();
    }
}

void ArmyControl::PlayTroop(TroopFrames frames, bool isLoop)
{
    AnimationComponent* troop = GetAnimationComponent();
    auto record = TroopRecord();
    if (troop == nullptr || record == nullptr) {
        return;
    }
    const std::string& script = frames == TroopFrames::Walk ? record->Walk
                                : frames == TroopFrames::Win ? record->Win
                                                             : record->Lose;
    troop->Play(record->Directory, script, isLoop);
}

void ArmyControl::ShowTroopFrame(int index)
{
    if (AnimationComponent* troop = GetAnimationComponent()) {
        troop->SetAnimationIndex(index);
    }
}

// The route is left untouched, so WalkOn can pick up the remaining points later.
void ArmyControl::StopMoving()
{
    if (MovmentComponent* movment = GetMovmentComponent()) {
        movment->isMoving = false;
    }
}

// The returned pointer aims at the Route member but shares ownership of the whole record, so the
// record outlives any walk still using it. Points the walk removes vanish from the record too,
// which is why Route always means what is left.
std::shared_ptr<std::vector<engine::Vector3>> ArmyControl::SharedRoute() const
{
    // The walk consumes the record's own list, point by point.
    return std::shared_ptr<std::vector<engine::Vector3>>(m_armyInfo, &m_armyInfo->Route);
}

void ArmyControl::WalkOn()
{
    MovmentComponent* movment = GetMovmentComponent();
    if (movment == nullptr) {
        return;
    }
    // A missing list means no route was handed over yet, and a filled one means points remain;
    // both restart from where the army stands now. An empty list is a finished walk and is not
    // rebuilt.
    if (movment->m_listPoints == nullptr || !movment->m_listPoints->empty()) {
        // Worked on as a copy, because SetRoute replaces the record's list.
        std::vector<engine::Vector3> route = m_armyInfo->Route;
        engine::GameObject* go = GetEntityObject();
        route.insert(route.begin(), go != nullptr ? go->GetTransform()->GetLocalPosition() : m_armyInfo->Position);
        SetRoute(std::move(route), m_runSpeed);
    }
    movment->SetSpeed(m_runSpeed);
    movment->isMoving = true;
    Resume();
}

void ArmyControl::SetRoute(std::vector<engine::Vector3> listPoints, float speed)
{
    // A route this short is logged but still set, so callers must check the length themselves, as
    // MoveToCity does.
    if (listPoints.size() <= 1) {
        engine::Log::Error("from:" + m_armyInfo->CityFrom + ",to:" + m_armyInfo->CityTo);
    }
    m_armyInfo->Route = std::move(listPoints);
    MovmentComponent* movment = GetMovmentComponent();
    if (movment == nullptr) {
        return;
    }
    std::weak_ptr<Entity> self = weak_from_this();
    // Goes in before the route, so that even a walk that ends at once reaches OnPathOver.
    movment->SetPathOverCallbackCS([self, this] {
        if (auto alive = self.lock()) {
            OnPathOver();
        }
    });
    movment->SetSpeed(speed);
    movment->SetPathRoute(SharedRoute());
}

void ArmyControl::OnAnimationIndexChange(int index)
{
    AnimationComponent* flag = m_flagAnim.Get();
    if (flag == nullptr) {
        return;
    }
    int offset = -1;
    switch (m_armyInfo->State) {
    case State::Standby: offset = 6; break;
    case State::Running: offset = 0; break;
    // Frame 3 gives offset 8 and puts the flag at {-2, 32, 0}; frame 20 would give 25 and is held
    // at 17 below.
    case State::Victory: offset = index + 5; break;
    case State::Escape: offset = 3; break;
    default: return;
    }
    // A troop with more cheering frames than offsets keeps the flag at the last one.
    offset = std::clamp(offset, 0, static_cast<int>(m_flagPos.size()) - 1);
    flag->GetTransform()->SetLocalPosition(m_flagPos[static_cast<size_t>(offset)]);
}

void ArmyControl::OnClick(engine::GameObject*)
{
    WorldMapControl::Instance().OnArmyClick(m_armyInfo);
}

// Starts at most one contact per call and returns right after it, since a settlement may take this
// army off the map. Fleeing and destroyed armies start none.
void ArmyControl::CheckMovePoint(engine::Vector3 point)
{
    const ::ArmyInfo& self = *m_armyInfo;
    if (self.State == State::Escape || self.State == State::Destroy) {
        return;
    }
    const std::string cityName = MyPathfinding::Instance().GetCityName(point, 5);
    // The city just left and the goal are passed over here; arrival at the goal is OnPathOver's
    // business. Ownerless and hidden cities on the way do not stop the march either.
    if (!cityName.empty() && cityName != self.CityFrom && cityName != self.CityTo) {
        auto city = FindCity(cityName);
        if (city != nullptr && city->King() != self.King && !city->King().empty() && !city->IsHide) {
            if (GamePublic::Instance().CheckIsAlliance(city->King(), self.King)) {
                return;
            }
            Attack(cityName, false);
            return;
        }
    }
    // By index with the count read afresh: an attack may change the list under the walk.
    const auto& armys = Store().Armys();
    for (size_t i = 0; i < armys.size(); ++i) {
        const ::ArmyInfo& other = *armys[i];
        if (other.State == State::Destroy || &other == &self || other.King == self.King ||
            other.State == State::Escape) {
            continue;
        }
        const engine::Vector3 d = other.Position - self.Position;
        // Contact needs a distance strictly below 10: a gap of (6, 7) is about 9.2 and counts, a
        // gap of (6, 8) is exactly 10 and does not.
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 10 &&
            !GamePublic::Instance().CheckIsAlliance(other.King, self.King)) {
            Attack(armys[i], false);
            return;
        }
    }
}

// Ownership is judged on arrival, as the goal may have changed hands during the march. An unknown
// city also goes to Attack, which logs it and stops.
void ArmyControl::OnPathOver()
{
    auto city = FindCity(m_armyInfo->CityTo);
    if (city != nullptr && city->King() == m_armyInfo->King) {
        EnterCity(m_armyInfo->CityTo);
    } else {
        Attack(m_armyInfo->CityTo, false);
    }
}

void ArmyControl::EnterCity(const std::string& cityName)
{
    auto city = FindCity(cityName);
    const std::string cityKing = city != nullptr ? city->King() : std::string();
    if (city == nullptr || cityKing != m_armyInfo->King) {
        engine::Log::Error("Function EnterCity: " + m_armyInfo->King + "," + cityKing);
        return;
    }
    std::vector<std::string>& generals = m_armyInfo->Generals;
    // Only as many generals go in as the city has room for: with a limit of 10 and 8 inside, an
    // army of 5 sends its first 2. An overfull city gives a negative count and the loop does not
    // run.
    const int n = std::min(static_cast<int>(generals.size()),
                           city->GeneralMax - static_cast<int>(city->Generals.size()));
    // Runs backwards so that erasing an entry leaves the indices still to come unchanged. The name
    // is copied because the erase destroys the original.
    for (int i = n - 1; i >= 0; --i) {
        const std::string name = generals[static_cast<size_t>(i)];
        if (auto general = Store().GetGeneralInfo(name)) {
            general->SetCity(cityName);
        }
        if (name == city->King()) {
            city->Major = name;
        }
        generals.erase(generals.begin() + i);
    }
    // Those without a place stay outside as a standing army and keep the money and prisoners. The
    // front of the list went in, so the major and wise must be chosen anew.
    if (!generals.empty()) {
        FindMajorWise();
        ChangeState("ArmyStateStandby");
        return;
    }
    for (const std::string& prisoner : m_armyInfo->Prisons) {
        if (auto general = Store().GetGeneralInfo(prisoner)) {
            general->SetCity(cityName);
        }
    }
    city->SetMoney(city->Money() + m_armyInfo->Money);
    UnInitialize();
}

std::vector<engine::Vector3> ArmyControl::RouteFrom(const ::ArmyInfo& army, engine::Vector3 from,
                                                  const std::string& cityName)
{
    std::vector<engine::Vector3> route;
    // The search starts from the point the army is heading for, not from where it stands, so it
    // finishes the present leg before turning off.
    if (auto found = MyPathfinding::Instance().GetRoute(army.NextPosition, cityName)) {
        route = std::move(*found);
    } else {
        route = army.Route;
    }
    // Drops a first point that would send the army backwards: from (4, 4) with {(0, 0), (10, 10),
    // (20, 10)} the result is {(4, 4), (10, 10), (20, 10)}. A route of two points or fewer is not
    // trimmed.
    if (route.size() > 2 && Utility::PointInRect({from.x, from.y}, {route[0].x, route[0].y}, {route[1].x, route[1].y})) {
        route.erase(route.begin());
    }
    route.insert(route.begin(), from);
    return route;
}

void ArmyControl::MoveToCity(const std::string& cityName)
{
    ::ArmyInfo& info = *m_armyInfo;
    auto city = FindCity(cityName);
    if (city != nullptr && !city->King().empty() && RecordsWorld::IsGodKing(city->King()) && info.Generals.size() > 5) {
        MessageBox::Show("武将数量大于5个, 无法前往, 请重新设置!");
        return;
    }
    // Repeating the goal of a march under way changes nothing, while a standing army may be sent
    // to the same goal again.
    if (cityName == info.CityTo && info.State != State::Standby) {
        return;
    }
    engine::GameObject* go = GetEntityObject();
    const engine::Vector3 from = go != nullptr ? go->GetTransform()->GetLocalPosition() : info.Position;
    // Worked out before the record's cities change, so a refused order leaves CityFrom and CityTo
    // as they were.
    std::vector<engine::Vector3> route = RouteFrom(info, from, cityName);
    if (route.size() < 2) {
        // Walking a route of one point would end it at once and enter or attack the goal from afar.
        engine::Log::Error("MoveToCity: no route for " + info.Major + " from " + info.CityFrom + " to " + cityName);
        return;
    }
    const std::string oldTo = info.CityTo;
    // Keeps CityFrom meaningful after a change of goal. Marching A to B and ordered back to A, the
    // army now comes from B. Ordered on to C instead, it comes from B if B is its king's own city,
    // and otherwise still from A.
    if (cityName == info.CityFrom) {
        info.CityFrom = oldTo;
    }
    if (!oldTo.empty()) {
        auto oldCity = FindCity(oldTo);
        if (oldCity != nullptr && oldCity->King() == info.King) {
            info.CityFrom = oldTo;
        }
    }
    info.CityTo = cityName;
    SetRoute(std::move(route), m_runSpeed);
    ChangeState("ArmyStateRunning");
}
