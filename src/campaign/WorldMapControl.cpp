/*
 * Builds the campaign map as scene objects from the records, steps the armies while it is shown,
 * and turns clicks into a target selection for the scripts. Build spreads the work over frames
 * behind a fade and hands the map over once both are done; Initialize builds in one go when no
 * such build has finished. Update then runs the armies until a pause, and UnInitialize takes the
 * map down. Cities are found by name in m_dicCityNameObject and by clicked object in
 * m_dicCityClick, which belong to one build and are refilled by the next.
 */
#include "campaign/WorldMapControl.h"

#include "campaign/ArmyControl.h"
#include "campaign/MapCameraControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/DataResourcePath.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "framework/AnimationComponent.h"
#include "framework/FadePanel.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/ResourcesManager.h"
#include "framework/SoundController.h"
#include "framework/TimerManager.h"
#include "framework/Utility.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds of work BuildEnum does before it leaves the rest to a later frame.
constexpr double kBuildSlice = 0.1;
// The map root is flipped in y so that its children can be placed in map coordinates, with y
// running down. Each picture below it is flipped once more, and -1 times -1 makes it stand
// upright.
constexpr engine::Vector3 kUpright{1, -1, 1};

// Needs the data manager to exist: the pointer is dereferenced without a test.
DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

engine::Camera* SceneCamera()
{
    return GamePublic::Instance().SceneCamera();
}

// An army marked Destroy stays in the list until Update or Destroy erases it, so the code that
// builds, steps or picks armies has to skip it.
bool IsLive(const ArmyInfo& army)
{
    return army.State != ArmyControlEnums::State::Destroy;
}

// Null and inactive objects contain no point, so callers can pass the result of GetFlagObject
// unchecked and a hidden city is not picked.
bool ContainsPoint(engine::GameObject* go, engine::Vector2 point)
{
    if (go == nullptr || !go->IsActiveInHierarchy()) {
        return false;
    }
    auto* box = go->GetComponent<engine::BoxCollider2D>();
    return box != nullptr && box->OverlapPoint(point);
}

// The sprite path of a city: its own shape, else the resource-path entry of its level.
std::string CitySpritePath(const CityInfo& city)
{
    if (!city.SHAPE.empty()) {
        return "Shape/Map/" + city.SHAPE;
    }
    static const char* const kLevels[] = {"City01", "City02", "City03", "City04"};
    // Levels outside the table take the nearest end: 7 is drawn as City04 and -1 as City01.
    const int level = std::clamp(city.GetCityLevel(), 0, 3);
    if (LuaDataManager::ResourcePath == nullptr) {
        return {};
    }
    auto row = LuaDataManager::ResourcePath->GetInfoByName<DataResourcePath>(kLevels[level]);
    return row != nullptr ? row->Path : std::string();
}

} // namespace

// Takes size and offset from the sprite as it is now, so the sprite must be set before the call.
// Without one the box keeps its default size, which CreateCityObject corrects for cities.
engine::BoxCollider2D* WorldMapControl::AddTriggerBox(engine::GameObject* go)
{
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetTrigger(true);
    auto* renderer = go->GetComponent<engine::SpriteRenderer>();
    if (renderer != nullptr && renderer->GetSprite() != nullptr) {
        const engine::Bounds bounds = renderer->GetSprite()->GetBounds();
        box->SetSize({bounds.size.x, bounds.size.y});
        box->SetOffset({bounds.center.x, bounds.center.y});
    }
    return box;
}

std::shared_ptr<engine::Sprite> WorldMapControl::GetWorldMapSprite()
{
    auto cached = m_dicMap.find(kMapPath);
    // Holding the pointer does not keep the sprite usable: it can have been destroyed meanwhile,
    // and is then loaded again.
    if (cached != m_dicMap.end() && cached->second != nullptr && !cached->second->IsDestroyed()) {
        return cached->second;
    }
    auto sprite = ResourcesManager::Instance().Load<engine::Sprite>(kMapPath);
    if (sprite == nullptr) {
        // The map still builds, without its picture.
        engine::Log::Warning(std::string("WorldMapControl: no map picture at ") + kMapPath);
        return nullptr;
    }
    // The picture sets the map size that the root, the map object and the city bounds check work
    // with. A cached sprite returns earlier and leaves the size as it is.
    if (GlobalConfig::Data) {
        const engine::Bounds bounds = sprite->GetBounds();
        GlobalConfig::Data->MapSizeX = static_cast<int>(bounds.size.x);
        GlobalConfig::Data->MapSizeY = static_cast<int>(bounds.size.y);
    }
    m_dicMap.clear();
    m_dicMap[kMapPath] = sprite;
    return sprite;
}

void WorldMapControl::Build(Callback<> callback)
{
    m_buildOverCallback = std::move(callback);
    // Only one kind of callback is kept. Clearing the other stops one left over from an unfinished
    // build from being called along with this one.
    m_buildOverCallback_lua = {};
    StartBuild();
}

void WorldMapControl::BuildLua(engine::LuaFunction callback)
{
    m_buildOverCallback = nullptr;
    m_buildOverCallback_lua = std::move(callback);
    StartBuild();
}

void WorldMapControl::StartBuild()
{
    m_isFadeOver = false;
    m_isCreateOver = false;
    CreateRoot();
    if (GlobalConfig::Data) {
        // Moves the root by half the map so that the map's centre lies on the parent's origin. For
        // a map of 2000 by 1000 the root stands at (-1000, 500); map point (0, 0) is the top left
        // corner and (2000, 1000) lands at (1000, -500).
        m_mapSceneRoot->GetTransform()->SetLocalPosition(
            {-GlobalConfig::Data->MapSizeX * 0.5f, GlobalConfig::Data->MapSizeY * 0.5f, 0});
    }
    std::weak_ptr<WorldMapControl> self = SharedInstance();
    if (FadePanel::Instance().IsFading()) {
        // The fade panel drops a fade asked for while one runs, and its callback with it: the map would never be
        // handed over. The build then hands over as soon as it is done.
        engine::Log::Warning("WorldMapControl Build: a fade is running; the map is shown without its own");
        m_isFadeOver = true;
    } else {
        FadePanel::Instance().FadeOut(1, [self] {
            if (auto control = self.lock()) {
                control->OnFadeOver();
            }
        });
    }
    TimerManager::Instance()->StartRoutine(BuildEnum(self));
}

// A build started while a map root exists replaces it: the old root, its objects and its army controllers go.
void WorldMapControl::CreateRoot()
{
    if (m_mapSceneRoot) {
        Destroy();
    }
    engine::GameObject* sceneRoot = GamePublic::Instance().SceneRoot();
    engine::GameObject* root = engine::GameObject::Create("MapSceneRoot", sceneRoot ? sceneRoot->GetTransform() : nullptr);
    root->GetTransform()->SetLocalScale(kUpright);
    m_mapSceneRoot = root;
}

// Runs across frames and holds only a weak reference, locked for each piece of work, so a waiting
// build does not keep the control alive. If the control or its root disappears, the routine ends
// without setting m_isCreateOver, and the map is not handed over.
engine::Routine WorldMapControl::BuildEnum(std::weak_ptr<WorldMapControl> self)
{
    if (auto control = self.lock()) {
        control->CreateMap();
    }
    co_await engine::WaitForEndOfFrame{};

    double sliceStart = engine::Time::realtimeSinceStartup();
    if (auto control = self.lock()) {
        // Names too: a map entered through a build would otherwise show its cities unnamed.
        control->CreateNamePanel();
        control->ClearCityObjects();
    }
    std::vector<std::shared_ptr<CityInfo>> citys;
    // The cities are copied first because the loop below can wait for frames, during which the
    // table may change.
    for (const auto& entry : Store().Citys()) {
        citys.push_back(entry.second);
    }
    for (const auto& city : citys) {
        auto control = self.lock();
        if (control == nullptr || !control->m_mapSceneRoot) {
            co_return;
        }
        control->CreateCityObject(city);
        // Released before the wait; otherwise the suspended routine would own the control until
        // the next frame.
        control.reset();
        if (engine::Time::realtimeSinceStartup() - sliceStart > kBuildSlice) {
            co_await engine::WaitForEndOfFrame{};
            sliceStart = engine::Time::realtimeSinceStartup();
        }
    }

    sliceStart = engine::Time::realtimeSinceStartup();
    // The list is fetched again and its size read anew on each pass, since armies can be added or
    // erased while the routine waits.
    for (size_t i = 0; i < Store().Armys().size(); ++i) {
        auto army = Store().Armys()[i];
        if (!IsLive(*army)) {
            continue;
        }
        if (self.expired()) {
            co_return;
        }
        ArmyControl::Create(army);
        if (engine::Time::realtimeSinceStartup() - sliceStart > kBuildSlice) {
            co_await engine::WaitForEndOfFrame{};
            sliceStart = engine::Time::realtimeSinceStartup();
        }
    }
    if (auto control = self.lock()) {
        control->m_isCreateOver = true;
        control->ChangeToWorldMapState();
    }
}

void WorldMapControl::OnFadeOver()
{
    m_isFadeOver = true;
    ChangeToWorldMapState();
}

// Called by both the fade and the build; the first caller returns here and the second one gets
// through, whichever order they finish in.
void WorldMapControl::ChangeToWorldMapState()
{
    if (!m_isFadeOver || !m_isCreateOver) {
        return;
    }
    // Both callbacks are moved out and the members emptied before either is called. A callback can
    // then store one for a new build without it being wiped, and none runs twice.
    Callback<> native = std::move(m_buildOverCallback);
    engine::LuaFunction lua = std::move(m_buildOverCallback_lua);
    m_buildOverCallback = nullptr;
    m_buildOverCallback_lua = {};
    if (native) {
        native();
    }
    if (lua) {
        lua.Call();
    }
    FadePanel::Instance().FadeIn(0.5f, nullptr);
    // m_isCreateOver is left set, which tells Initialize that the map already stands.
    GamePublic::Instance().GameStatesManager()->ChangeState("WorldMapState");
}

// Builds everything within one call, with no fade, no callback and no change of state.
void WorldMapControl::BuildImmediately()
{
    m_isFadeOver = false;
    m_isCreateOver = false;
    CreateRoot();
    CreateMap();
    CreateCity();
    CreateArmy();
    // Comes after CreateMap, because loading the picture is what sets the map size used here.
    if (GlobalConfig::Data) {
        m_mapSceneRoot->GetTransform()->SetLocalPosition(
            {-GlobalConfig::Data->MapSizeX * 0.5f, GlobalConfig::Data->MapSizeY * 0.5f, 0});
    }
}

void WorldMapControl::CreateMap()
{
    auto sprite = GetWorldMapSprite();
    engine::GameObject* map = engine::GameObject::Create("Map");
    Utility::SetObjectChild(m_mapSceneRoot.Get(), map);
    auto* renderer = map->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    if (GlobalConfig::Data) {
        // The root's origin is the map's top left corner, so the picture is centred half its size
        // away. Its depth of 10 keeps it apart from the cities, which are placed at 1.
        map->GetTransform()->SetLocalPosition(
            {GlobalConfig::Data->MapSizeX * 0.5f, GlobalConfig::Data->MapSizeY * 0.5f, 10});
    }
    map->GetTransform()->SetLocalScale(kUpright);
    AddTriggerBox(map);
}

void WorldMapControl::ClearCityObjects()
{
    m_dicCityClick.clear();
    m_dicCityNameObject.clear();
}

void WorldMapControl::CreateNamePanel()
{
    if (m_cityNamePanel) {
        engine::Object::Destroy(m_cityNamePanel.Get());
    }
    engine::GameObject* panel = Utility::AddChild(m_mapSceneRoot.Get(), m_cityNamePanelPath);
    // Stored even when null, so that AddLabel finds no panel and leaves the labels out.
    m_cityNamePanel = panel;
    if (panel == nullptr) {
        engine::Log::Warning("WorldMapControl: no name panel at " + m_cityNamePanelPath + "; the cities get no names");
        return;
    }
    // The panel keeps the view's own scale: its labels, each turned upright, then sit at map coordinates.
    panel->SetActive(true);
    if (engine::Transform* example = panel->GetTransform()->Find("NameExample")) {
        // The example is only a template: it stays hidden, and AddLabel copies it and switches
        // each copy on.
        example->GetGameObject()->SetActive(false);
    }
}

void WorldMapControl::CreateCity()
{
    CreateNamePanel();
    ClearCityObjects();
    std::vector<std::shared_ptr<CityInfo>> citys;
    for (const auto& entry : Store().Citys()) {
        citys.push_back(entry.second);
    }
    for (const auto& city : citys) {
        CreateCityObject(city);
    }
}

void WorldMapControl::CreateCityObject(const std::shared_ptr<CityInfo>& city)
{
    const int mapX = GlobalConfig::Data ? GlobalConfig::Data->MapSizeX : 0;
    const int mapY = GlobalConfig::Data ? GlobalConfig::Data->MapSizeY : 0;
    // Each city name is reported once, however often the map is rebuilt, and the city is still
    // created at its position. Without configuration the map counts as 0 by 0, so a city at (120,
    // 80) is reported as outside.
    if ((city->Pos.x < 0 || city->Pos.y < 0 || city->Pos.x > mapX || city->Pos.y > mapY) &&
        std::find(m_loggedOutside.begin(), m_loggedOutside.end(), city->Name) == m_loggedOutside.end()) {
        m_loggedOutside.push_back(city->Name);
        engine::Log::Error("City sheet, city " + city->Name + ": POS " + std::to_string(static_cast<int>(city->Pos.x)) +
                           "," + std::to_string(static_cast<int>(city->Pos.y)) + " lies outside the map picture of " +
                           std::to_string(mapX) + "x" + std::to_string(mapY));
    }
    engine::GameObject* go = Utility::CreateSprite("City" + city->Name, CitySpritePath(*city));
    auto* box = AddTriggerBox(go);
    if (mapX > 3000) {
        m_emptyCollider = 60;
    }
    const engine::Vector2 size = box->GetSize();
    // A box too small in either direction is replaced as a whole, so that the city can still be
    // hit. With a minimum of 60, a sprite of 200 by 40 gets a centred box of 60 by 60.
    if (std::abs(size.x) < m_emptyCollider || std::abs(size.y) < m_emptyCollider) {
        box->SetSize({static_cast<float>(m_emptyCollider), static_cast<float>(m_emptyCollider)});
        box->SetOffset({0, 0});
    }
    // Must be entered before SetCityFlag below, which looks the city up by name and would
    // otherwise draw no flag.
    m_dicCityNameObject[city->Name] = go;
    AddCityClick(go, city->Name);
    Utility::SetObjectChild(m_mapSceneRoot.Get(), go);
    go->GetTransform()->SetLocalPosition({city->Pos.x, city->Pos.y, 1});
    go->GetTransform()->SetLocalScale(kUpright);
    SetCityFlag(city->Name);
    // A hidden city is built and registered like the others, which lets ShowCity reveal it by name
    // later.
    if (city->IsHide) {
        go->SetActive(false);
    } else {
        AddLabel(*city);
    }
}

void WorldMapControl::AddLabel(const CityInfo& city)
{
    engine::GameObject* panel = m_cityNamePanel.Get();
    engine::Transform* example = panel != nullptr ? panel->GetTransform()->Find("NameExample") : nullptr;
    if (example == nullptr) {
        return;
    }
    engine::GameObject* label = Utility::AddChild(panel, example->GetGameObject());
    if (label == nullptr) {
        return;
    }
    label->SetName(city.Name);
    label->SetActive(true);
    // Map y runs down, so adding 15 puts the name below the city's centre: a city at (100, 200)
    // has its label at (100, 215).
    label->GetTransform()->SetLocalPosition({city.Pos.x, city.Pos.y + 15, 0});
    label->GetTransform()->SetLocalScale(kUpright);
    Utility::SetText(label, city.Name);
}

void WorldMapControl::AddCityClick(engine::GameObject* go, const std::string& cityName)
{
    // A city's sprite and its flag each get an entry under the same city name, so a click on
    // either leads to the same city.
    m_dicCityClick.emplace_back(go, cityName);
    std::weak_ptr<WorldMapControl> self = SharedInstance();
    InputManager::Instance().AddOnClickEvent(go, [self](engine::GameObject* tapped) {
        if (auto control = self.lock()) {
            control->OnCityClick(tapped);
        }
    });
}

// The result points into m_dicCityClick and holds only until that list changes, which is why
// OnCityClick copies it at once.
const std::string* WorldMapControl::CityNameOf(engine::GameObject* go) const
{
    for (const auto& [object, name] : m_dicCityClick) {
        // The null test matters because an entry whose object has been destroyed also yields null
        // and would match a null argument.
        if (object.Get() == go && go != nullptr) {
            return &name;
        }
    }
    return nullptr;
}

void WorldMapControl::CreateArmy()
{
    auto& armys = Store().Armys();
    for (size_t i = 0; i < armys.size(); ++i) {
        if (IsLive(*armys[i])) {
            ArmyControl::Create(armys[i]);
        }
    }
}

engine::GameObject* WorldMapControl::CityObject(const std::string& cityName) const
{
    auto it = m_dicCityNameObject.find(cityName);
    return it != m_dicCityNameObject.end() ? it->second.Get() : nullptr;
}

// Finds the flag by the child name that SetCityFlag gives it. For an object without such a child,
// such as a flag itself, the result is null.
engine::GameObject* WorldMapControl::GetFlagObject(engine::GameObject* city) const
{
    engine::Transform* flag = city != nullptr ? city->GetTransform()->Find("Flag") : nullptr;
    return flag != nullptr ? flag->GetGameObject() : nullptr;
}

void WorldMapControl::RemoveFlag(engine::GameObject* city)
{
    engine::GameObject* flag = GetFlagObject(city);
    if (flag == nullptr) {
        return;
    }
    // The click entry is matched through the live object, so it has to go before the flag is
    // destroyed.
    std::erase_if(m_dicCityClick, [flag](const auto& entry) { return entry.first.Get() == flag; });
    InputManager::Instance().RemoveClickEvent(flag);
    // Detached at once, so a flag drawn in the same call is the only "Flag" child.
    flag->GetTransform()->SetParent(nullptr, false);
    engine::Object::Destroy(flag);
}

// Can be repeated whenever a city changes hands. The old flag goes first, so a city whose king is
// empty or unknown ends up with none.
void WorldMapControl::SetCityFlag(const std::string& cityName)
{
    engine::GameObject* city = CityObject(cityName);
    if (city == nullptr) {
        return;
    }
    RemoveFlag(city);
    auto info = Store().GetCityInfo(cityName);
    if (info == nullptr || info->King().empty()) {
        return;
    }
    auto king = Store().GetKingInfo(info->King());
    if (king == nullptr || LuaDataManager::ThingsFlags == nullptr) {
        return;
    }
    const auto& flags = *LuaDataManager::ThingsFlags->Data();
    auto row = flags.Find(std::to_string(king->FlagNum));
    if (row == nullptr) {
        const int fallback = GlobalConfig::Data ? Utility::GetDataInt(GlobalConfig::Data->TroopFlag) : 0;
        engine::Log::Error("Things_Flags has no row " + std::to_string(king->FlagNum) + " for the flag of king " +
                           king->Name + "; TroopFlag " + std::to_string(fallback) + " is used");
        // The replacement number is written back to the king, so his next city finds its row
        // directly. If the replacement row exists, a king with five cities logs one error, not
        // five.
        king->FlagNum = fallback;
        row = flags.Find(std::to_string(fallback));
        if (row == nullptr) {
            return;
        }
    }
    AnimationComponent* anim = Utility::AddAnimationObject(city, row->Directory, row->Wait, true);
    engine::GameObject* flag = anim->GetGameObject();
    flag->SetName("Flag");
    AddTriggerBox(flag);
    flag->GetTransform()->SetLocalPosition({0, 0, -1});
    AddCityClick(flag, cityName);
}

void WorldMapControl::ShowCity(const std::string& cityName, bool isHide)
{
    if (engine::GameObject* city = CityObject(cityName)) {
        city->SetActive(!isHide);
    }
}

void WorldMapControl::Initialize()
{
    m_isEndHandedOn = false;
    // A finished timed build has set this flag and its map is used as it stands.
    if (!m_isCreateOver) {
        BuildImmediately();
    }
    // Without a scene camera (a scene without the map's roots) there is nothing to place or clamp.
    if (engine::Camera* camera = SceneCamera()) {
        camera->SetClearFlags(engine::CameraClearFlags::Skybox);
        // CameraOffset holds the position saved by UnInitialize, so the player returns to the part
        // of the map he left.
        camera->GetTransform()->SetLocalPosition(CameraOffset);
        MapCameraControl::Instance().Initialize();
    }
    GamePublic& game = GamePublic::Instance();
    // On the first entry the camera moves to the city of the general who bears the current king's
    // name; an unknown name leaves it in place.
    if (game.IsFirstEnter()) {
        game.SetIsFirstEnter(false);
        if (auto general = Store().GetGeneralInfo(game.CurrentKing())) {
            SetCameraMoveToCity(general->City());
        }
    }
    // A pause set before the map became the current state changed only the flag, because
    // SetIsPause does nothing outside that state. Its effects are applied here.
    if (m_isPause) {
        SetIsPause(true);
    }
    // The pending award text is shown over a paused map and then cleared, so a later entry does
    // not show it again.
    if (!m_awardString.empty()) {
        SetIsPauseProperty(true);
        LuaFunctionHelper::CallFunction("DialogueControl.ShowBettleAwardDiaog", m_awardString);
        m_awardString.clear();
    }
    InstallRecordHooks();
    // This is a copy of the names, so a king falling during the checks does not disturb the loop.
    const std::vector<std::string> kings = Store().GetKingList();
    for (size_t i = kings.size(); i-- > 0;) {
        CheckIsKingOver(kings[i]);
    }
    // A fall during a battle of the player is settled off the map, where the end is not tested: it is tested
    // here, on the way back. A fall just above has tested it already.
    if (!game.CurrentKing().empty() && !m_isEndHandedOn) {
        CheckIsGameOver();
    }
}

void WorldMapControl::UnInitialize()
{
    if (engine::Camera* camera = SceneCamera()) {
        CameraOffset = camera->GetTransform()->GetLocalPosition();
    }
    // A map left while paused turned input off; nothing else would turn it on for the next screen.
    if (m_isPause) {
        InputManager::Instance().SetEnable(true);
    }
    m_isPause = false;
    m_isFadeOver = false;
    m_isCreateOver = false;
    // Destroy unregisters the clicks by walking m_dicCityClick, so the lists can be cleared only
    // after it.
    Destroy();
    ClearCityObjects();
    MapCameraControl::Instance().UnInitialize();
}

void WorldMapControl::Destroy()
{
    auto& armys = Store().Armys();
    // Takes down every army's controller but keeps the records of living armies, from which the
    // next build makes new controllers. Only those marked Destroy are erased, after checking that
    // the slot still holds the same army in case the controller's own Destroy changed the list.
    for (size_t i = armys.size(); i-- > 0;) {
        auto army = armys[i];
        if (ArmyControl* control = army->ArmyCtrl.Get()) {
            control->Destroy();
            if (army->State == ArmyControlEnums::State::Destroy && i < armys.size() && armys[i] == army) {
                armys.erase(armys.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    for (const auto& entry : m_dicCityClick) {
        if (entry.first) {
            InputManager::Instance().RemoveClickEvent(entry.first.Get());
        }
    }
    if (engine::GameObject* root = m_mapSceneRoot.Get()) {
        // Detached first, so that a root created in the same call, as CreateRoot does, does not
        // stand beside the old one.
        root->GetTransform()->SetParent(nullptr, false);
        engine::Object::Destroy(root);
    }
    m_mapSceneRoot.Reset();
    m_cityNamePanel.Reset();
}

// Works in two passes: the first steps the armies and only marks the lost ones, the second erases
// the marked ones from the back. Erasing during the first would shift the indices and skip an
// army.
void WorldMapControl::Update()
{
    if (m_isPause) {
        return;
    }
    auto& armys = Store().Armys();
    for (size_t i = 0; i < armys.size(); ++i) {
        // The copied pointer keeps the record alive during its step, even if that step takes it
        // off the list.
        auto army = armys[i];
        if (!IsLive(*army)) {
            continue;
        }
        ArmyControl* control = army->ArmyCtrl.Get();
        if (control == nullptr) {
            // A record no build has given a controller yet (one restored while the map was up): nothing to step;
            // the next build makes its controller.
            continue;
        }
        if (control->GetEntityObject() == nullptr) {
            engine::Log::Error(army->Major + ", ArmyCtrl.EntityObject == null");
            // An army without a scene object cannot be stepped; marking it lets the second pass
            // remove it in this same call.
            army->State = ArmyControlEnums::State::Destroy;
            continue;
        }
        control->Update();
        // A step can pause the map. The remaining armies and the removals then wait until an
        // Update after the pause.
        if (m_isPause) {
            return;
        }
    }
    for (size_t i = armys.size(); i-- > 0;) {
        // The index is compared with the current size in case an earlier controller's Destroy
        // shortened the list by more than one.
        if (i >= armys.size() || IsLive(*armys[i])) {
            continue;
        }
        auto army = armys[i];
        if (ArmyControl* control = army->ArmyCtrl.Get()) {
            control->Destroy();
        }
        armys.erase(armys.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The flag is set in any state, while the visible effects need the map to be the current one;
// Initialize applies them later if it was not.
void WorldMapControl::SetIsPauseProperty(bool value)
{
    m_isPause = value;
    SetIsPause(value);
}

bool WorldMapControl::IsInWorldMapState()
{
    const auto& states = GamePublic::Instance().GameStatesManager();
    return states != nullptr && states->CurrentState() != nullptr && states->CurrentState()->Name() == "WorldMapState";
}

// Switches input, the history time display, the armies and the city flags together. It leaves
// m_isPause alone, so callers that want the map to count as paused use SetIsPauseProperty.
void WorldMapControl::SetIsPause(bool state)
{
    if (!IsInWorldMapState()) {
        return;
    }
    InputManager::Instance().SetEnable(!state);
    LuaFunctionHelper::CallFunction(state ? "HistoryTimeControl.MoveOut" : "HistoryTimeControl.MoveIn");
    // Walks a copy, so that a controller changing the army list while pausing or resuming does not
    // break the loop.
    for (const auto& army : std::vector(Store().Armys())) {
        if (ArmyControl* control = army->ArmyCtrl.Get()) {
            state ? control->Pause() : control->Resume();
        }
    }
    for (const auto& [name, city] : m_dicCityNameObject) {
        engine::GameObject* flag = GetFlagObject(city.Get());
        auto* anim = flag != nullptr ? flag->GetComponent<AnimationComponent>() : nullptr;
        if (anim != nullptr) {
            state ? anim->Pause() : anim->Resume();
        }
    }
}

// Turns the mouse position into scene coordinates, the space in which the colliders are tested.
// Without a scene camera the result is (0, 0).
engine::Vector2 WorldMapControl::PointerScenePoint()
{
    engine::Camera* camera = SceneCamera();
    if (camera == nullptr) {
        return {};
    }
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    return {world.x, world.y};
}

void WorldMapControl::AddArmyToScripts(const std::shared_ptr<ArmyInfo>& army)
{
    LuaFunctionHelper::CallFunction("SelectTargetControl.AddArmy", army);
}

// Offers every living army at the point, not just the one clicked, so that armies standing on top
// of each other can all be chosen. `skip` is the army the caller has already added.
void WorldMapControl::AddArmysUnderPointer(engine::Vector2 point, const ArmyInfo* skip)
{
    for (const auto& army : std::vector(Store().Armys())) {
        if (army.get() == skip || !IsLive(*army)) {
            continue;
        }
        ArmyControl* control = army->ArmyCtrl.Get();
        engine::GameObject* go = control != nullptr ? control->GetEntityObject() : nullptr;
        if (go == nullptr) {
            continue;
        }
        engine::Transform* flag = go->GetTransform()->Find("Flag");
        if (ContainsPoint(go, point) || (flag != nullptr && ContainsPoint(flag->GetGameObject(), point))) {
            AddArmyToScripts(army);
        }
    }
}

void WorldMapControl::OnCityClick(engine::GameObject* go)
{
    const std::string* found = CityNameOf(go);
    const std::string cityName = found != nullptr ? *found : std::string();
    // On a paused map a click counts only while a script is waiting for a target city. It receives
    // the city's name, or an empty one for an unknown object, and no new selection is opened.
    if (m_isPause) {
        if (IsSetTargetCity && SetTargetCityCallbackLua) {
            SetTargetCityCallbackLua.Call({engine::Value(cityName)});
        }
        return;
    }
    // Pausing comes first so that nothing moves while the candidates under the pointer are
    // collected; SelectTargetControl.Initialize is called once they have all been added.
    SetIsPauseProperty(true);
    LuaFunctionHelper::CallFunction("SelectTargetControl.AddCity", cityName);
    AddArmysUnderPointer(PointerScenePoint(), nullptr);
    LuaFunctionHelper::CallFunction("SelectTargetControl.Initialize");
    SoundController::Instance().PlaySound("ACCEPT");
}

void WorldMapControl::OnArmyClick(const std::shared_ptr<ArmyInfo>& army)
{
    if (m_isPause || army == nullptr) {
        return;
    }
    SetIsPauseProperty(true);
    const engine::Vector2 point = PointerScenePoint();
    // Looks for a city under the clicked army so that it is offered too. The search stops at the
    // first hit, because city and flag have separate entries with one name and the city would
    // otherwise be added twice.
    for (const auto& [object, name] : std::vector(m_dicCityClick)) {
        engine::GameObject* go = object.Get();
        if (go == nullptr) {
            continue;
        }
        if (ContainsPoint(go, point) || ContainsPoint(GetFlagObject(go), point)) {
            LuaFunctionHelper::CallFunction("SelectTargetControl.AddCity", name);
            break;
        }
    }
    AddArmyToScripts(army);
    AddArmysUnderPointer(point, army.get());
    LuaFunctionHelper::CallFunction("SelectTargetControl.Initialize");
    SoundController::Instance().PlaySound("ACCEPT");
}

engine::Vector3 WorldMapControl::ClampCameraPoint(engine::Vector3 point, float size)
{
    return MapCameraControl::ClampToMap(point, size, MapCameraControl::CurrentFrame()).position;
}

void WorldMapControl::SetCameraMoveToPoint(engine::Vector3 point)
{
    engine::Camera* camera = SceneCamera();
    if (camera == nullptr) {
        return;
    }
    engine::GameObject* go = camera->GetGameObject();
    // The camera keeps its own depth: a city's z would put the camera in the plane of the map's sprites.
    point.z = go->GetTransform()->GetLocalPosition().z;
    // The target is clamped for the current zoom before the move starts, so the half-second glide
    // ends at a point the map allows.
    const engine::Vector3 target = ClampCameraPoint(point, camera->GetOrthographicSize());
    Utility::TweenMoveCS(go, 0.5f, true, go->GetTransform()->GetLocalPosition(), target, &VoidFunction);
}

void WorldMapControl::SetCameraMoveToCity(const std::string& cityName)
{
    // A city that has no object on the map leaves the camera where it is.
    if (engine::GameObject* city = CityObject(cityName)) {
        SetCameraMoveToPoint(city->GetTransform()->GetPosition());
    }
}

