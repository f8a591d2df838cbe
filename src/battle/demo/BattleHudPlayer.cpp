/*
 * Plays the demo's first duel the way a person would, by waiting for the screen to be ready and
 * tapping it. Steps returns a list in which each entry pairs a condition with an action, and a
 * ScriptedPlayer works through it. The conditions read WarControl and the HUD's view, while the
 * orders go through the input driver, so the HUD's own controls carry them out. Build sets up the
 * scene, silences the demo script's orders for this duel and gives them back when the player is
 * done.
 */
#include "battle/demo/BattleHudPlayer.h"

#include "battle/BattleFightingControl_CS.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "battle/demo/BattleDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "framework/ScreenControl.h"
#include "skills/MagicControl.h"
#include "skills/WiseControl.h"

#include <memory>

namespace {

// A point of the battlefield clear of the HUD: above the bottom quarter and inside the outer sixteenths.
const engine::Vector2 kFieldPoint{640, 330};

WarControl& War()
{
    return WarControl::Instance();
}

// Null while there is no view, so the conditions below test it before they use it.
BattleFightingView_CS* View()
{
    return BattleFightingControl_CS::Instance().m_view.Get();
}

// The fight runs and takes taps: no camera flight, no pause.
bool Running()
{
    // Because the view is part of the test, an action whose step waited for Running may use View()
    // without testing it again.
    return War().state() == "WarStatesRunning" && !War().m_isCameraMoving && !War().IsPause() && View() != nullptr;
}

// The panel has slid in (to 260 design units right of the centre, widened with the screen) and takes taps.
bool SlidIn(const engine::Ref<engine::GameObject>& panel)
{
    // The comparison is exact on purpose: a panel still sliding is at some other place and fails
    // it. At a scale ratio of 1 the panel must stand at 260, at 1.25 at 325.
    return War().state() == "WarStatesMenu" && panel.Get() != nullptr && panel->IsActiveSelf() &&
           panel->GetTransform()->GetLocalPosition().x == 260 * ScreenControl::Instance().ScaleRatio();
}

bool MenuOpen()
{
    return View() != nullptr && SlidIn(View()->m_setFightAnchor);
}

// The order menu and the skill list both belong to WarStatesMenu, so the sub-state alone cannot
// tell them apart; the panel that has slid in does.
bool SkillListOpen()
{
    return View() != nullptr && SlidIn(View()->m_setGeneralSkillAnchor);
}

void Note(const std::string& what)
{
    engine::Log::Info(std::string(BattleHudPlayer::kTag) + what);
}

void Tap(const std::string& control)
{
    // The control is named by its path below the HUD: "FightAnchor/Button/Charge" becomes "UI
    // Root/BattleFighting/BattleUI/FightAnchor/Button/Charge".
    engine::Input::Driver().TapObject(std::string(BattleHudPlayer::kHud) + control);
}

// Steps that wait a number of frames first: the battle moves on meanwhile.
std::function<bool()> After(int frames, std::function<bool()> ready)
{
    // The counter is shared because copies of a std::function must go on with the same count. With
    // 30 frames the first 30 calls answer false, and the condition is asked for the first time on
    // the 31st.
    auto waited = std::make_shared<int>(0);
    return [waited, frames, ready = std::move(ready)] { return ++*waited > frames && ready(); };
}

bool RightSoldiersAdvance()
{
    // One running soldier is enough, since men of the same side may start at different moments.
    // Empty places in the list are skipped.
    for (const WarControl::ManPtr& man : *War().rightSoliders) {
        if (man != nullptr && man->GetStateName() == "StatesRun") {
            return true;
        }
    }
    return false;
}

// Opens the menu from the running field, then taps one of its controls.
void AddOrder(std::vector<PlayerStep>& steps, const std::string& name, const std::string& control, int waitFrames,
              const std::string& shot = "")
{
    // An order takes two steps, because the control can be tapped only after the menu has finished
    // sliding in. A shot, if named, belongs to the second step.
    steps.push_back({"open the menu for " + name, After(waitFrames, Running),
                     [] {
                         Note("tap on the field");
                         engine::Input::Driver().Tap(kFieldPoint);
                     },
                     1200});
    steps.push_back({name, MenuOpen,
                     [name, control] {
                         // The name and control are captured by value: the action runs long after
                         // the references passed to AddOrder have ended.
                         Note(name);
                         Tap(control);
                     },
                     600, shot});
}

} // namespace

std::vector<PlayerStep> BattleHudPlayer::Steps(bool useSkills)
{
    // The order matters, as each step leaves the battle in the state the next one waits for. Steps
    // with just a note for action check that the tap before them had its effect.
    std::vector<PlayerStep> steps;
    steps.push_back({"the field runs", [] { return Running() && War().rightGeneral != nullptr; },
                     [] {
                         // The demo's player may call his general back: the strategist's feign defeat is his.
                         WiseControl::Instance().IsFeignDefeatRight = true;
                         // The view is initialised again so that it is set up with the flag
                         // already true.
                         View()->Initialize(View()->GetGameObject());
                         Note("the field runs");
                     },
                     6000, "01-field"});
    AddOrder(steps, "the front ranks go forward", "FightAnchor/Button/ForwardGo", 30, kMenuShot);
    steps.push_back({"the front ranks advance", [] { return Running() && RightSoldiersAdvance(); },
                     [] { Note("the front ranks advance"); }, 120, "03-forward"});
    // This branch ends while the skill plays. The charge that follows waits for the running field,
    // so it starts only after the skill is over.
    if (useSkills) {
        steps.push_back({"the gauge is full",
                         [] { return Running() && BattleFightingControl_CS::Instance().m_rightGeneralSword == 100; },
                         [] {
                             Note("the gauge is full");
                             // This is the tap that opens the menu, so the next step waits for the
                             // menu and not for the field.
                             engine::Input::Driver().Tap(kFieldPoint);
                         },
                         7200});
        steps.push_back({"open the skill list", MenuOpen,
                         [] {
                             Note("open the skill list");
                             Tap("FightAnchor/Button/GeneralSkill");
                         },
                         600});
        steps.push_back({"cast the first skill", SkillListOpen,
                         [] {
                             const auto& skills = BattleFightingControl_CS::Instance().m_dicSkills;
                             // The control is found by the name of the first skill's object. With
                             // no skills, or an object that is gone, the name "SkillsExample" is
                             // tapped instead, and an empty list is logged as skill 0.
                             const std::string name = skills.empty() || skills.front().first.Get() == nullptr
                                                          ? std::string("SkillsExample")
                                                          : skills.front().first->GetName();
                             Note("cast " + std::to_string(skills.empty() ? 0 : skills.front().second));
                             Tap("GeneralSkillAnchor/SkillsRoot/" + name);
                         },
                         600, "04-skills"});
        steps.push_back({"the skill plays", [] { return War().state() == "WarStatesMagic"; },
                         [] { Note("the skill plays"); }, 120});
    }
    AddOrder(steps, "the army charges", "FightAnchor/Button/Charge", 30);
    // Running is left out of this condition because it is false during a pause.
    steps.push_back({"the charge pauses for its word", [] { return BattleFightingControl_CS::Instance().m_isCharge; },
                     [] { Note("the charge pauses for its word"); }, 600, "05-charge"});
    // Thirty frames pass first, and Running then holds the tap back until the charge's pause is
    // over.
    steps.push_back({"tap the minimap", After(30, Running),
                     [] {
                         Note("tap the minimap");
                         Tap("MinAnchor/MinimapFrame/MinimapButton");
                     },
                     3600});
    // A tap on a HUD control never opens the menu: the field keeps running.
    steps.push_back({"the camera goes to the tap", [] { return War().m_camearFollow() == 0 && Running(); },
                     [] { Note("the camera goes to the tap"); }, 120, "06-minimap"});
    steps.push_back({"tap the general's face", After(30, Running),
                     [] {
                         Note("tap the general's face");
                         Tap("MinAnchor/RightGeneral/Face/Frame");
                     },
                     600});
    // The follow value tells the two taps apart: 0 after the minimap, 2 after the general's face.
    steps.push_back({"the camera follows him", [] { return War().m_camearFollow() == 2 && Running(); },
                     [] { Note("the camera follows him"); }, 120, "07-face"});
    AddOrder(steps, "call the general back", "FightAnchor/Button/GeneralBack", 30);
    steps.push_back({"the general withdraws",
                     [] {
                         // The cast of a null pointer gives null, so a missing general makes the
                         // condition false instead of failing.
                         const auto* general = dynamic_cast<const GeneralControl*>(War().rightGeneral.get());
                         return Running() && general != nullptr && general->m_isRunBack;
                     },
                     [] { Note("the general withdraws"); }, 120, "08-back"});
    AddOrder(steps, "retreat", "FightAnchor/Button/Retreat", 60);
    // Both parts are needed: a duel that ends by a general's fall reaches the same sub-state but
    // does not count as a retreat.
    steps.push_back({"the duel ends by retreat",
                     [] { return War().state() == "WarStatesEnd" && War().IsEscape; },
                     [] { Note("the duel ends by retreat"); }, 3600});
    return steps;
}

namespace {

// The demo's script gives the orders while no player does.
void SetScriptOrders(bool on)
{
    // In a scene without the demo's object this does nothing.
    if (engine::GameObject* demo = engine::GameObject::Find("BattleDemo")) {
        demo->GetComponent<BattleDemo>()->SetScriptOrders(on);
    }
}

} // namespace

void BattleHudPlayer::Build(const std::filesystem::path& shots, bool useSkills)
{
    BuildBattleDemo();
    // Switched off before the first frame, so no order of the script can mix with the player's
    // taps in his duel.
    SetScriptOrders(false);
    auto* player = engine::GameObject::Create("BattleHudPlayer")->AddComponent<ScriptedPlayer>();
    player->SetSteps(Steps(useSkills));
    if (!shots.empty()) {
        player->SetShotFolder(shots);
    }
    // The orders return to the script whether the steps succeeded or failed, so that the battle
    // can still reach its hand-back. The callback belongs to the player it points to, so the
    // pointer is valid while it runs.
    player->SetOnDone([player] {
        Note(player->IsFailed() ? "failed: " + player->Failure() : "the duel was fought through the HUD");
        // The player has fought his duel; the rest of the battle is the demo's, to its hand-back.
        SetScriptOrders(true);
    });
}
