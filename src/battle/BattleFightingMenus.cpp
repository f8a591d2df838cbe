/*
 * Drives the two faces of the pause menu, the orders panel and the skill list, and decides which
 * of their buttons can be pressed. ShowMenu follows m_isShowSkillMenu, and ShowSkillsMenu is where
 * the code here writes that flag, so the two panels replace each other. ShowGeneralSkills fills
 * m_dicSkills, which SkillOf then reads to turn a pressed button back into its skill id for
 * MagicControl. The slides all need a view; without one the methods return early, though
 * ShowSkillsMenu still records the flag.
 */
#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleFightingParts.h"
#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "engine/core/Transform.h"
#include "framework/InputManager.h"
#include "framework/ScreenControl.h"
#include "framework/TimerManager.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityText.h"
#include "framework/UtilityTweens.h"
#include "framework/UtilityWidgets.h"
#include "framework/ads/ADUtils.h"
#include "skills/MagicControl.h"
#include "skills/WiseControl.h"

#include <array>
#include <optional>

using BattleFightingParts::SetActive;

namespace {

// The x ends of the slides are multiplied by K() where they are used, the row heights are not.
// With a ratio of 1.2 a panel rests at 312 and leaves to 720.
constexpr float kPanelY = 67;
constexpr float kPanelIn = 260;
constexpr float kPanelOut = 600;
constexpr float kInfoY = -55;
constexpr float kInfoIn = -218;
constexpr float kInfoOut = -600;
// The speed-up slides on y and is not scaled. Its outer end, 50, has to match the place where the
// view's InitView parks it, or the first slide would begin with a jump.
constexpr float kSpeedUpIn = -25;
constexpr float kSpeedUpOut = 50;
constexpr float kSkillRowHeight = 32;
constexpr float kSkillInfoSeconds = 2;

using BattleFightingParts::Control;


float K()
{
    return ScreenControl::Instance().ScaleRatio();
}

// A panel slides on its x (design units before the screen's widening) at its row.
void Slide(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to)
{
    UtilityTweens::TweenMoveCS(go, from, to, Callback<>());
}

// The same, the panel hidden when it arrives.
void SlideAway(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to)
{
    // The hiding runs when the tween ends, so the callback carries a Ref and goes through
    // SetActive, which accepts a null object.
    engine::Ref<engine::GameObject> panel = go;
    UtilityTweens::TweenMoveCS(go, from, to, Callback<>([panel] { SetActive(panel.Get(), false); }));
}

// The same two points serve both ways: in goes from 50 to -25, out from -25 to 50. Unlike the
// panels, it is not hidden after it has left.
void SlideSpeedUp(BattleFightingView_CS& view, bool in)
{
    const engine::Vector3 inside{0, kSpeedUpIn, 0};
    const engine::Vector3 outside{0, kSpeedUpOut, 0};
    Slide(view.m_SpeedUpRoot.Get(), in ? outside : inside, in ? inside : outside);
}

// The reward video is offered unless the player's general is escaping, the duel is in its dead or
// end state, or no video is ready. A missing general does not refuse it by itself.
bool MayWatchAd()
{
    const WarControl& war = WarControl::Instance();
    const std::string battle = war.state();
    const ADUtils* ads = ADUtils::Instance();
    return !(war.rightGeneral != nullptr && war.rightGeneral->isEscape) && battle != "WarStatesDead" &&
           battle != "WarStatesEnd" && ads != nullptr && ads->IsRewardVideoAvailable();
}

// The MP the player's general pays for the skill: half, rounded down, while his side names an aide.
std::optional<int> SkillCost(int id)
{
    std::shared_ptr<DataMagic> row = BattleFightingParts::MagicRow(id);
    // No row gives no cost rather than a cost of 0, since 0 would make an unknown skill affordable
    // to everyone.
    if (row == nullptr) {
        return std::nullopt;
    }
    const int cost = UtilityText::GetDataInt(row->MP);
    // The aide's name decides, not whether he still lives: with an aide named, 15 MP becomes 7.
    return WarControl::Instance().m_aideNameRight.empty() ? cost : cost / 2;
}

// A cost equal to the MP still counts: a skill of 15 halved to 7 is enabled at 7 MP and disabled
// at 6.
bool Affordable(int id, int mp)
{
    const std::optional<int> cost = SkillCost(id);
    return cost.has_value() && *cost <= mp;
}

} // namespace

// Closing the skill list through here also clears the flag, so the next opening starts with the
// orders.
void BattleFightingControl_CS::ShowMenu(bool isShow)
{
    if (m_isShowSkillMenu) {
        ShowSkillsMenu(isShow);
    } else {
        ShowMainMenu(isShow);
    }
}

// Opening pushes the escape handler and closing pops it, so the two calls have to come in pairs,
// except where ShowSkillsMenu has already done the popping.
void BattleFightingControl_CS::ShowMainMenu(bool isVisible)
{
    BattleFightingView_CS* view = m_view.Get();
    if (view == nullptr) {
        return;
    }
    const float k = K();
    InputManager& input = InputManager::Instance();
    const InputManager::Callback escape(this, &BattleFightingControl_CS::OnEscapeEvent);
    if (!isVisible) {
        SetActive(view->watchAd.Get(), false);
        input.PopOnEscapeEventCS(escape);
        SlideAway(view->m_setFightAnchor.Get(), {kPanelIn * k, kPanelY, 0}, {kPanelOut * k, kPanelY, 0});
        SlideSpeedUp(*view, false);
        return;
    }
    // The last SlideAway left the panel inactive, so it has to be activated before it can be seen
    // sliding in.
    SetActive(view->m_setFightAnchor.Get(), true);
    SetActive(view->watchAd.Get(), MayWatchAd());
    input.PushOnEscapeEventCS(escape);
    Slide(view->m_setFightAnchor.Get(), {kPanelOut * k, kPanelY, 0}, {kPanelIn * k, kPanelY, 0});
    SlideSpeedUp(*view, true);
    UtilityWidgets::SetText(view->m_buttonSpeedUp.Get(), m_isSpeedUp ? "减速" : "加速");

    std::shared_ptr<GeneralInfo> right = BattleFightingParts::RightRecord();
    const int n = right != nullptr ? right->SoldierCur() + right->KnightCur() : 0;
    // After a charge or retreat the army orders are left as they are, that is disabled, while men
    // remain. With 30 men and no charge they are enabled; with 0 men, or no record, they are
    // disabled either way.
    if (!(n != 0 && m_isCharge)) {
        for (Control control : BattleFightingParts::kArmyOrders) {
            UtilityWidgets::SetButtonEnable((view->*control).Get(), n != 0);
        }
    }
    // The gauge is compared for equality, so whoever fills it must stop it at exactly 100; at 99.5
    // the button stays off. A seal on the side's magic also keeps it off.
    UtilityWidgets::SetButtonEnable(view->m_btGeneralSkill.Get(),
                                    m_rightGeneralSword == kSwordFull && !WiseControl::Instance().IsSealMagicRight);
}

void BattleFightingControl_CS::ShowSkillsMenu(bool isVisible)
{
    m_isShowSkillMenu = isVisible;
    BattleFightingView_CS* view = m_view.Get();
    if (view == nullptr) {
        return;
    }
    const float k = K();
    SetActive(view->m_skillsConfirmBox.Get(), false);
    if (isVisible) {
        // The orders leave here directly and not through ShowMainMenu(false), so that the escape
        // handler is popped once, at the end.
        SlideAway(view->m_setFightAnchor.Get(), {kPanelIn * k, kPanelY, 0}, {kPanelOut * k, kPanelY, 0});
        SlideSpeedUp(*view, false);
        ShowGeneralSkills();
        SetActive(view->m_setGeneralSkillAnchor.Get(), true);
        Slide(view->m_setGeneralSkillAnchor.Get(), {kPanelOut * k, kPanelY, 0}, {kPanelIn * k, kPanelY, 0});
        SetActive(view->m_skillInfoPanel.Get(), true);
        Slide(view->m_skillInfoPanel.Get(), {kInfoOut * k, kInfoY, 0}, {kInfoIn * k, kInfoY, 0});
    } else {
        SlideAway(view->m_setGeneralSkillAnchor.Get(), {kPanelIn * k, kPanelY, 0}, {kPanelOut * k, kPanelY, 0});
        SetActive(view->m_skillInfoPanel.Get(), false);
    }
    // While the list is open the escape key does nothing; its return button closes the menu.
    InputManager::Instance().PopOnEscapeEventCS(InputManager::Callback(this, &BattleFightingControl_CS::OnEscapeEvent));
}

// An empty m_dicSkills means the list has not been built in this duel. Once it holds buttons, a
// call only compares each cost with the current MP, so a change in the skills themselves would not
// appear.
void BattleFightingControl_CS::ShowGeneralSkills()
{
    BattleFightingView_CS* view = m_view.Get();
    std::shared_ptr<GeneralInfo> right = BattleFightingParts::RightRecord();
    if (view == nullptr || right == nullptr) {
        return;
    }
    const int mp = right->CurMP();
    const std::vector<int> group = WarControl::Instance().GetAideGroupSkill(2);
    SetActive(view->m_aideGroupRoot.Get(), !group.empty());
    if (!m_dicSkills.empty()) {
        for (const auto& [button, id] : m_dicSkills) {
            if (engine::GameObject* go = button.Get()) {
                UtilityWidgets::SetButtonEnable(go, Affordable(id, mp));
            }
        }
        return;
    }
    // The row number grows only for a button really made, so a skipped skill leaves no gap: if the
    // second of three ids has no row, the third stands at -32.
    const auto build = [&](const std::vector<int>& ids, engine::GameObject* root, engine::GameObject* example) {
        int row = 0;
        for (int id : ids) {
            std::shared_ptr<DataMagic> magic = BattleFightingParts::MagicRow(id);
            if (magic == nullptr || root == nullptr || example == nullptr) {
                continue;
            }
            engine::GameObject* button = UtilityScene::AddChild(root, example);
            button->SetActive(true);
            button->GetTransform()->SetLocalPosition({0, -kSkillRowHeight * static_cast<float>(row++), 0});
            UtilityWidgets::SetText(button, magic->NAME);
            m_dicSkills.emplace_back(button, id);
            InputManager::Instance().AddOnClickEvent(
                button, InputManager::OnClickDelegate(this, &BattleFightingControl_CS::OnButtonSkills));
            UtilityWidgets::SetButtonEnable(button, Affordable(id, mp));
        }
    };
    // Each list starts again at row 0 under its own root, but both go into m_dicSkills and share
    // one handler.
    build(right->GetSkills(), view->m_skillsRoot.Get(), view->m_skillsExample.Get());
    build(group, view->m_aideGroupSkillRoot.Get(), view->m_aideGroupSkillExample.Get());
}

// Buttons are matched by address. The null test matters because an entry whose button is gone also
// gives null and would otherwise match a null argument.
int BattleFightingControl_CS::SkillOf(const engine::GameObject* go) const
{
    for (const auto& [button, id] : m_dicSkills) {
        if (go != nullptr && button.Get() == go) {
            return id;
        }
    }
    return -1;
}

void BattleFightingControl_CS::OnButtonSkills(engine::GameObject* go)
{
    // Kept for OnButtonSkillConfirmBoxOK, which looks up the skill from this button.
    m_currentSelectSkill = go;
    const int id = SkillOf(go);
    std::shared_ptr<DataMagic> row = id >= 0 ? BattleFightingParts::MagicRow(id) : nullptr;
    if (row == nullptr) {
        return;
    }
    BattleFightingView_CS* view = m_view.Get();
    if (view != nullptr) {
        UtilityWidgets::SetText(view->m_skillInfoPanelTarget.Get(), row->ACTIVE);
        UtilityWidgets::SetText(view->m_skillInfoPanelMP.Get(), row->MP);
    }
    // Starting the skill leaves the menu, which closes the list and its info panel.
    MagicControl::Instance().SetMagic(std::to_string(id), 2);
    // SetMagic changes the battle's state, so the view is fetched again instead of relying on the
    // earlier pointer.
    view = m_view.Get();
    if (view == nullptr) {
        return;
    }
    SetActive(view->m_skillInfoPanel.Get(), true);
    // The wait holds the HUD weakly: it does not keep it alive, and it does nothing if the HUD has
    // gone by then.
    std::weak_ptr<BattleFightingControl_CS> self = SharedInstance();
    TimerManager::Instance()->WaitForSeconds(kSkillInfoSeconds, Callback<>([self] {
                                                 if (auto hud = self.lock()) {
                                                     hud->OnButtonSkillConfirmBoxCancel(nullptr);
                                                 }
                                             }));
}
