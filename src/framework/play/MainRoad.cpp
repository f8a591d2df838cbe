#include "framework/play/MainRoad.h"

#include "campaign/MyPathfinding.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "saves/RecordController.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

constexpr const char* kStartMenu = "UI Root/StartMenu/Menu/";
constexpr const char* kMonth = "UI Root/InternalAffairs/Menu/";
constexpr const char* kPick = "UI Root/PickList/Body/";
constexpr const char* kDialogue = "UI Root/DialogueBox/Box/";
constexpr const char* kSlots = "UI Root/RecordSlots/Body/";
constexpr const char* kSelect = "UI Root/BattleSelect/Body/Items";

// A march, its meeting and the month's end take a while on the map.
constexpr int kMapTimeout = 60 * 60 * 4;
// A battle is a few duels of a minute or two each.
constexpr int kBattleTimeout = 60 * 60 * 10;

// What the walk finds out on the way: the enemy city it marches on, and the game it saved.
struct RoadState
{
    std::string target;
    std::string saved;
};

std::string StateName()
{
    const auto& states = GamePublic::Instance().GameStatesManager();
    return states && states->CurrentState() ? states->CurrentState()->Name() : "";
}

engine::GameObject* Find(const std::string& path)
{
    return engine::GameObject::Find(path);
}

bool IsActive(const std::string& path)
{
    engine::GameObject* go = Find(path);
    return go != nullptr && go->IsActiveInHierarchy();
}

bool IsInteractable(const std::string& path)
{
    engine::GameObject* go = Find(path);
    auto* button = go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
    return go != nullptr && go->IsActiveInHierarchy() && button != nullptr && button->IsInteractable();
}

std::string TextOf(const std::string& path)
{
    engine::GameObject* go = Find(path);
    engine::Text* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "";
}

void Tap(const std::string& path)
{
    engine::Input::Driver().TapObject(path);
}

// The first shown entry of a list, other than its template and its buttons; empty when there is none.
std::string FirstEntry(const std::string& list)
{
    engine::GameObject* root = Find(list);
    if (root == nullptr) {
        return "";
    }
    for (int i = 0; i < root->GetTransform()->GetChildCount(); ++i) {
        engine::GameObject* child = root->GetTransform()->GetChild(i)->GetGameObject();
        const std::string& name = child->GetName();
        if (child->IsActiveSelf() && name != "Example" && name.rfind("Button", 0) != 0) {
            return list + "/" + name;
        }
    }
    return "";
}

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

// The first city of another king next to one of the player's cities by road, in the store's order.
std::string NearestEnemyCity()
{
    const std::string king = GamePublic::Instance().CurrentKing();
    std::shared_ptr<KingInfo> record = Store().GetKingInfo(king);
    if (!record) {
        return "";
    }
    for (const std::string& own : record->Citys) {
        auto nearby = MyPathfinding::Instance().GetNearbyCitys(own);
        for (const std::string& name : nearby.value_or(MyPathfinding::Names{})) {
            auto city = Store().Citys().Find(name);
            if (city && !city->King().empty() && city->King() != king && !city->IsHide) {
                return name;
            }
        }
    }
    return "";
}

// The game as the save should give it back: king, date, the king's cities and the armies on the map.
std::string Summary()
{
    GamePublic& game = GamePublic::Instance();
    std::ostringstream out;
    out << game.CurrentKing() << ' ' << game.CurrentYear() << '/' << game.CurrentMonth() << " cities:";
    if (auto king = Store().GetKingInfo(game.CurrentKing())) {
        std::vector<std::string> cities = king->Citys;
        std::sort(cities.begin(), cities.end());
        for (const std::string& city : cities) {
            out << ' ' << city;
        }
    }
    std::vector<std::string> armies;
    for (const auto& army : Store().Armys()) {
        armies.push_back(army->King + "/" + army->Major + "->" + army->CityTo);
    }
    std::sort(armies.begin(), armies.end());
    out << " armies:";
    for (const std::string& army : armies) {
        out << ' ' << army;
    }
    return out.str();
}

bool HasMarchingArmy()
{
    const std::string king = GamePublic::Instance().CurrentKing();
    for (const auto& army : Store().Armys()) {
        if (army->King == king && army->State == ArmyControlEnums::State::Running) {
            return true;
        }
    }
    return false;
}

// On the map a month ends into the month's screen; the walk goes on into the next month there.
bool GoOnIntoTheNextMonth()
{
    if (StateName() == "InternalAffairsState" && IsActive(std::string(kMonth) + "ButtonNextMonth") &&
        !IsActive("UI Root/PickList")) {
        Tap(std::string(kMonth) + "ButtonNextMonth");
        return true;
    }
    return false;
}

// The screen point of a map city, when it is well inside the screen; otherwise the
// map is dragged to bring it there, and none is given yet.
std::optional<engine::Vector2> CityOnScreen(const std::string& name)
{
    engine::GameObject* city = WorldMapControl::Instance().CityObject(name);
    engine::Camera* camera = GamePublic::Instance().SceneCamera();
    if (city == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const engine::RenderSystem& render = engine::RenderSystem::Get();
    const engine::Vector2 size{static_cast<float>(render.GetScreenWidth()),
                               static_cast<float>(render.GetScreenHeight())};
    const engine::Vector3 position = city->GetTransform()->GetPosition();
    const engine::Vector3 point = camera->WorldToScreenPoint(position);
    const engine::Vector2 centre{size.x * 0.4f, size.y * 0.5f};
    if (point.x > size.x * 0.05f && point.x < size.x * 0.95f && point.y > size.y * 0.1f && point.y < size.y * 0.9f) {
        // The city's flag stands over part of it and takes the taps there: the tap goes where the city itself is
        // hit, as a person taps the city and not its flag.
        for (engine::Vector2 offset : {engine::Vector2{0, 0}, {0, -12}, {0, -20}, {10, -12}, {-10, -12}, {0, 12}}) {
            const engine::Vector2 world{position.x + offset.x, position.y + offset.y};
            engine::RaycastHit2D hit = engine::Physics2D::Instance().Raycast(world);
            if (hit && hit.collider->GetGameObject() == city) {
                const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, position.z});
                return engine::Vector2{screen.x, screen.y};
            }
        }
        return engine::Vector2{point.x, point.y};
    }
    // The map follows the pointer: a drag by the city's offset from the centre, turned round, brings it there.
    engine::Vector2 delta{centre.x - point.x, centre.y - point.y};
    delta.x = std::clamp(delta.x, -size.x * 0.35f, size.x * 0.35f);
    delta.y = std::clamp(delta.y, -size.y * 0.35f, size.y * 0.35f);
    const engine::Vector2 from{size.x * 0.5f - delta.x / 2, size.y * 0.5f - delta.y / 2};
    engine::Input::Driver().Drag(from, {from.x + delta.x, from.y + delta.y}, 8);
    return std::nullopt;
}

// The player's part in a battle: on the selection screen he taps the first of his generals, and in the aide's
// turn the first of the rest; each duel's messages and end words he reads and dismisses. The battle itself he leaves to its
// generals. True once the battle is handed back and the map shows its outcome.
bool PlayTheBattle()
{
    const std::string dialogue = kDialogue;
    if (StateName() == "BattleSelectState") {
        const std::string entry = FirstEntry(kSelect);
        if (!entry.empty()) {
            Tap(entry);
        }
        return false;
    }
    if (StateName() == "WarState") {
        // A box closed by the tap goes at the end of its frame; it is tapped once.
        static engine::Ref<engine::GameObject> tapped;
        engine::GameObject* box = Find(dialogue + "ButtonOK");
        // The end words wait for their "继续"; a general's hidden-skill message before a duel is read and closed too.
        if (box != nullptr && box != tapped.Get()) {
            tapped = box;
            Tap(dialogue + "ButtonOK");
        }
        return false;
    }
    return StateName() == "WorldMapState" && TextOf(dialogue + "Name") == "战报" &&
           TextOf(dialogue + "ButtonOK/Label") == "确定";
}

PlayerStep Step(std::string name, std::function<bool()> ready, std::function<void()> act, std::string shot = {},
                int timeoutFrames = 600)
{
    return PlayerStep{std::move(name), std::move(ready), std::move(act), timeoutFrames, std::move(shot)};
}

std::function<void()> TapAt(std::string path)
{
    return [path = std::move(path)] { Tap(path); };
}

} // namespace

std::vector<PlayerStep> MainRoadSteps(const MainRoadOptions& options)
{
    auto road = std::make_shared<RoadState>();
    std::vector<PlayerStep> steps;
    const std::string month = kMonth;
    const std::string pick = kPick;
    const std::string dialogue = kDialogue;
    const std::string slots = kSlots;

    steps.push_back(Step(
        "the start menu",
        [] { return StateName() == "StartMenuState" && IsActive(std::string(kStartMenu) + "ButtonNewGame"); },
        TapAt(std::string(kStartMenu) + "ButtonNewGame"), "01-start-menu", 600));
    steps.push_back(Step(
        "the era list",
        [] {
            return StateName() == "SelectTimesState" &&
                   !FirstEntry("UI Root/SelectTimesCS/Frame/ScrollView/Content").empty();
        },
        [] { Tap(FirstEntry("UI Root/SelectTimesCS/Frame/ScrollView/Content")); }, "02-era-list"));
    steps.push_back(Step(
        "the king list",
        [] {
            return StateName() == "SelectKingState" && !GamePublic::Instance().CurrentKing().empty() &&
                   IsActive("UI Root/SelectKingView/Frame/Buttons/ButtonOK");
        },
        TapAt("UI Root/SelectKingView/Frame/Buttons/ButtonOK"), "03-king-list"));
    steps.push_back(Step(
        "the first month",
        [month] { return StateName() == "InternalAffairsState" && IsActive(month + "ButtonNextMonth"); },
        [road, month] {
            road->target = NearestEnemyCity();
            Tap(month + "ButtonNextMonth");
        },
        "04-internal-affairs"));
    steps.push_back(Step(
        "the world map",
        [] {
            return StateName() == "WorldMapState" && WorldMapControl::Instance().MapSceneRoot() != nullptr &&
                   IsActive("UI Root/HistoryTime/Strip") && !WorldMapControl::Instance().IsPause();
        },
        nullptr, "05-world-map"));
    steps.push_back(Step(
        "the enemy city on the screen", [road] { return !road->target.empty() && CityOnScreen(road->target); },
        nullptr));
    steps.push_back(Step(
        "a tap on the enemy city", [road] { return CityOnScreen(road->target).has_value(); },
        [road] {
            const engine::Vector2 point = *CityOnScreen(road->target);
            engine::Log::Info("Scripted player: a tap on " + road->target + " at " + std::to_string(point.x) + ", " +
                              std::to_string(point.y));
            engine::Input::Driver().Tap(point);
        }));
    steps.push_back(Step(
        "the target menu", [] { return IsActive("UI Root/SelectTarget/Body/Buttons/ButtonMarch"); },
        TapAt("UI Root/SelectTarget/Body/Buttons/ButtonMarch"), "06-target-menu"));
    steps.push_back(Step(
        "the marching city",
        [pick] { return TextOf(pick + "Title") == "出征城池" && !FirstEntry(pick + "Items").empty(); },
        [pick] { Tap(FirstEntry(pick + "Items")); }, "07-march-city"));
    steps.push_back(Step(
        "the marching generals",
        [pick] { return TextOf(pick + "Title") == "出征武将" && !FirstEntry(pick + "Items").empty(); },
        [pick] { Tap(FirstEntry(pick + "Items")); }));
    steps.push_back(Step(
        "the order", [pick] { return IsInteractable(pick + "Items/ButtonOK"); }, TapAt(pick + "Items/ButtonOK"),
        "08-march-generals"));
    steps.push_back(Step(
        "the march", [] { return HasMarchingArmy() && !WorldMapControl::Instance().IsPause(); }, nullptr, "09-march"));
    if (options.meeting) {
        steps.push_back(Step(
            "the battle dialogue",
            [dialogue] { return !GoOnIntoTheNextMonth() && TextOf(dialogue + "ButtonOK/Label") == "迎战"; },
            TapAt(dialogue + "ButtonOK"), "10-battle-dialogue", kMapTimeout));
        steps.push_back(Step(
            "the selection screen", [] { return StateName() == "BattleSelectState" && !FirstEntry(kSelect).empty(); },
            nullptr, "10a-battle-select"));
        steps.push_back(Step(
            "the battle's first end words",
            [dialogue] {
                if (StateName() == "WarState" && TextOf(dialogue + "ButtonOK/Label") == "继续") {
                    return true;
                }
                PlayTheBattle();
                return false;
            },
            nullptr, "10b-battle-end-words", kBattleTimeout));
        steps.push_back(Step(
            "the battle", [] { return PlayTheBattle(); }, nullptr, {}, kBattleTimeout));
        steps.push_back(Step(
            "the battle's outcome",
            [dialogue] { return TextOf(dialogue + "Name") == "战报" && TextOf(dialogue + "ButtonOK/Label") == "确定"; },
            TapAt(dialogue + "ButtonOK"), "11-battle-outcome", kMapTimeout));
    }
    steps.push_back(Step(
        "the next month", [month] { return StateName() == "InternalAffairsState" && IsActive(month + "ButtonSave"); },
        TapAt(month + "ButtonSave"), "12-next-month", kMapTimeout));
    steps.push_back(Step(
        "the save slots", [slots] { return IsActive(slots + "Slot1"); }, TapAt(slots + "Slot1"), "13-save-slots"));
    steps.push_back(Step(
        "the save", [] { return Find("UI Root/RecordSlots") == nullptr && !RecordController::IsSaving(); },
        [road, month] {
            road->saved = Summary();
            Tap(month + "ButtonTitle");
        }));
    steps.push_back(Step(
        "back to the start menu", [] { return IsActive("MessageBox/Content/ButtonOK"); },
        TapAt("MessageBox/Content/ButtonOK")));
    steps.push_back(Step(
        "the start menu again",
        [] { return StateName() == "StartMenuState" && IsActive(std::string(kStartMenu) + "ButtonLoad"); },
        TapAt(std::string(kStartMenu) + "ButtonLoad")));
    steps.push_back(Step(
        "the load slots",
        [slots] {
            return IsActive(slots + "Slot1") && TextOf(slots + "Slot1/Label") != RecordController::EmptyString &&
                   !TextOf(slots + "Slot1/Label").empty();
        },
        TapAt(slots + "Slot1"), "14-load-slots"));
    steps.push_back(Step(
        "the loaded month",
        [month] { return StateName() == "InternalAffairsState" && IsActive(month + "ButtonNextMonth"); }, nullptr,
        "15-loaded"));
    steps.push_back(Step(
        "the loaded game is the saved one",
        [road] {
            const std::string loaded = Summary();
            if (loaded != road->saved) {
                engine::Log::Error("Scripted player: the loaded game differs from the saved one:\n  saved:  " +
                                   road->saved + "\n  loaded: " + loaded);
                return false;
            }
            engine::Log::Info("Scripted player: the loaded game is the saved one: " + loaded);
            return true;
        },
        nullptr, {}, 0));
    return steps;
}
