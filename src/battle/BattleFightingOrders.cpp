/*
 * Connects the HUD's controls to their handlers and turns each press into an order to WarControl,
 * the player's general or his aide. InitButtonEvent walks the wiring table once the view's fields
 * are filled, since the table names view members and not objects. The orders to the army resume
 * the battle first, while the aide's orders leave the battle's state alone. A charge or retreat
 * also sets m_isCharge, which the menu reads at its next opening so as not to enable the army
 * orders again.
 */
#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleFightingParts.h"
#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "framework/InputManager.h"
#include "framework/UtilityWidgets.h"
#include "skills/MagicControl.h"

#include <array>

namespace {

using Handler = void (BattleFightingControl_CS::*)(engine::GameObject*);
using BattleFightingParts::Control;

// The controls in the order they are wired, each with its handler.
const auto kWiring = std::to_array<std::pair<Control, Handler>>({
    {&BattleFightingView_CS::m_btForwardGo, &BattleFightingControl_CS::OnButtonForwardGo},
    {&BattleFightingView_CS::m_btForwardBack, &BattleFightingControl_CS::OnButtonForwardBack},
    {&BattleFightingView_CS::m_btScatteredAround, &BattleFightingControl_CS::OnButtonScatteredAround},
    {&BattleFightingView_CS::m_btAllMiddle, &BattleFightingControl_CS::OnButtonAllMiddle},
    {&BattleFightingView_CS::m_btStandby, &BattleFightingControl_CS::OnButtonStandby},
    {&BattleFightingView_CS::m_btProtection, &BattleFightingControl_CS::OnButtonProtection},
    {&BattleFightingView_CS::m_btGeneralSkill, &BattleFightingControl_CS::OnButtonGeneralSkill},
    {&BattleFightingView_CS::m_btCharge, &BattleFightingControl_CS::OnButtonCharge},
    {&BattleFightingView_CS::m_btGeneralGo, &BattleFightingControl_CS::OnButtonGeneralGo},
    {&BattleFightingView_CS::m_btGeneralBack, &BattleFightingControl_CS::OnButtonGeneralBack},
    {&BattleFightingView_CS::m_btRetreat, &BattleFightingControl_CS::OnButtonRetreat},
    {&BattleFightingView_CS::m_buttonReturn, &BattleFightingControl_CS::OnButtonReturn},
    {&BattleFightingView_CS::btnAD, &BattleFightingControl_CS::OnBtnShowRewardVideo},
    {&BattleFightingView_CS::m_skillsConfirmBoxOK, &BattleFightingControl_CS::OnButtonSkillConfirmBoxOK},
    {&BattleFightingView_CS::m_skillsConfirmBoxCancel, &BattleFightingControl_CS::OnButtonSkillConfirmBoxCancel},
    {&BattleFightingView_CS::m_buttonSkillsReturn, &BattleFightingControl_CS::OnButtonReturn},
    {&BattleFightingView_CS::m_MinimapButton, &BattleFightingControl_CS::OnMinimapButton},
    {&BattleFightingView_CS::m_l_FaceButton, &BattleFightingControl_CS::OnButtonFaceLeft},
    {&BattleFightingView_CS::m_r_FaceButton, &BattleFightingControl_CS::OnButtonFaceRight},
    {&BattleFightingView_CS::m_buttonSpeedUp, &BattleFightingControl_CS::OnButtonSpeedUp},
    {&BattleFightingView_CS::m_buttonAdieFaceRight, &BattleFightingControl_CS::OnButtonAideFace},
    {&BattleFightingView_CS::m_buttonAideRun, &BattleFightingControl_CS::OnButtonAideRun},
    {&BattleFightingView_CS::m_buttonAideBack, &BattleFightingControl_CS::OnButtonAideBack},
    {&BattleFightingView_CS::m_buttonAideStandby, &BattleFightingControl_CS::OnButtonAideStandby},
});

// What a retreat ends besides the army orders.
const auto kGeneralOrders = std::to_array<Control>({
    &BattleFightingView_CS::m_btGeneralSkill,
    &BattleFightingView_CS::m_btGeneralGo,
    &BattleFightingView_CS::m_btGeneralBack,
    &BattleFightingView_CS::m_btRetreat,
});

// The array's size is a template parameter so that the seven army orders and the four general
// orders can share the loop. Without a view nothing is done.
template <size_t N> void Enable(BattleFightingView_CS* view, const std::array<Control, N>& controls, bool enable)
{
    if (view == nullptr) {
        return;
    }
    for (Control control : controls) {
        UtilityWidgets::SetButtonEnable((view->*control).Get(), enable);
    }
}

// Without a states manager the change is skipped, and the caller's order still goes to WarControl.
void RunningFirst()
{
    BattleFightingParts::ChangeSubState("WarStatesRunning");
}

// The cast gives null both for a missing general and for a man of another type, so callers need
// only the one test.
GeneralControl* RightGeneral()
{
    return dynamic_cast<GeneralControl*>(WarControl::Instance().rightGeneral.get());
}

// The Right aide, while he lives.
GeneralControl* LivingRightAide()
{
    auto* aide = dynamic_cast<GeneralControl*>(WarControl::Instance().m_aideRight.get());
    // An aide in StatesDie is treated like a missing one, so a late press cannot set a dead man
    // moving.
    return aide != nullptr && aide->GetStateName() != "StatesDie" ? aide : nullptr;
}

// Each of the aide's three orders ends here, whether or not there was a living aide to obey it, so
// the little panel closes on a press in any case.
void HideAideOrders(BattleFightingView_CS* view)
{
    if (view != nullptr) {
        BattleFightingParts::SetActive(view->m_aideButtonRoot.Get(), false);
    }
}

// The shared condition of the menu and face buttons: a press in another sub-state, or while the
// camera travels, is ignored and not kept for later.
bool RunningWithStillCamera()
{
    return BattleFightingParts::InSubState("WarStatesRunning") && !WarControl::Instance().m_isCameraMoving;
}

} // namespace

// Each handler is bound to this controller and to the object the view holds now, so a new view
// needs this call again before its buttons respond.
void BattleFightingControl_CS::InitButtonEvent()
{
    BattleFightingView_CS* view = m_view.Get();
    if (view == nullptr) {
        return;
    }
    InputManager& input = InputManager::Instance();
    for (const auto& [control, handler] : kWiring) {
        input.AddOnClickEvent((view->*control).Get(), InputManager::OnClickDelegate(this, handler));
    }
    // The skill button starts disabled; ShowMainMenu enables it when the gauge is full and the
    // side's magic is not sealed.
    UtilityWidgets::SetButtonEnable(view->m_btGeneralSkill.Get(), false);
}

void BattleFightingControl_CS::OnButtonForwardGo(engine::GameObject*)
{
    RunningFirst();
    // Side 2 is the player's, here and in the other orders that take a side.
    WarControl::Instance().SetFrontArmyRun(2);
}

void BattleFightingControl_CS::OnButtonForwardBack(engine::GameObject*)
{
    RunningFirst();
    WarControl::Instance().SetFrontArmyBack(2);
}

void BattleFightingControl_CS::OnButtonScatteredAround(engine::GameObject*)
{
    RunningFirst();
    // Unlike the front army's orders, this one and the three that follow it pass no side.
    WarControl::Instance().SetArmyDisperse();
}

void BattleFightingControl_CS::OnButtonAllMiddle(engine::GameObject*)
{
    RunningFirst();
    WarControl::Instance().SetArmyFallIn();
}

void BattleFightingControl_CS::OnButtonStandby(engine::GameObject*)
{
    RunningFirst();
    WarControl::Instance().SetArmyIdle();
}

void BattleFightingControl_CS::OnButtonProtection(engine::GameObject*)
{
    RunningFirst();
    WarControl::Instance().SetArmyProtectGeneral();
}

// The battle is not resumed here: it stays in the menu while the skill list takes the place of the
// orders.
void BattleFightingControl_CS::OnButtonGeneralSkill(engine::GameObject*)
{
    ShowSkillsMenu(true);
}

void BattleFightingControl_CS::OnButtonCharge(engine::GameObject*)
{
    RunningFirst();
    WarControl::Instance().SetArmyAssault(2);
    // Disabling the buttons is not enough by itself, because ShowMainMenu sets them afresh at each
    // opening. The flag below makes it leave them disabled while soldiers remain.
    Enable(m_view.Get(), BattleFightingParts::kArmyOrders, false);
    m_isCharge = true;
}

void BattleFightingControl_CS::OnButtonGeneralGo(engine::GameObject*)
{
    RunningFirst();
    WarControl::Instance().SetGeneralAssault(2);
}

void BattleFightingControl_CS::OnButtonGeneralBack(engine::GameObject*)
{
    if (GeneralControl* general = RightGeneral()) {
        // The flag is set before SetEscape, so whatever that starts already finds it true. Here
        // the general gets his order before the battle resumes, the reverse of the other orders.
        general->m_isRunBack = true;
        general->SetEscape();
    }
    RunningFirst();
}

void BattleFightingControl_CS::OnButtonRetreat(engine::GameObject*)
{
    RunningFirst();
    WarControl& war = WarControl::Instance();
    war.SetArmyEscape(2);
    BattleFightingView_CS* view = m_view.Get();
    // Only the slot is tested, so this also runs for a dead aide: OnButtonAideBack then gives no
    // order, and his panel is hidden all the same.
    if (war.m_aideRight != nullptr) {
        OnButtonAideBack(nullptr);
        if (view != nullptr) {
            BattleFightingParts::SetActive(view->m_aideRightRoot.Get(), false);
        }
    }
    Enable(view, BattleFightingParts::kArmyOrders, false);
    Enable(view, kGeneralOrders, false);
    // The charge flag serves the retreat too, for the same effect on the army orders at the menu's
    // next opening.
    m_isCharge = true;
}

// Both return buttons, the one on the orders and the one on the skill list, are wired to this
// handler.
void BattleFightingControl_CS::OnButtonReturn(engine::GameObject*)
{
    RunningFirst();
}

void BattleFightingControl_CS::OnEscapeEvent()
{
    RunningFirst();
}

// The sub-state is a single name, so a press while the menu is already open or a skill is playing
// changes nothing.
void BattleFightingControl_CS::OnButtonMenu(engine::GameObject*)
{
    if (RunningWithStillCamera()) {
        BattleFightingParts::ChangeSubState("WarStatesMenu");
    }
}

void BattleFightingControl_CS::OnButtonSkillConfirmBoxOK(engine::GameObject* go)
{
    // The lookup gives -1 when nothing was selected or the button is no longer listed; no skill
    // starts then, but the box is still closed.
    if (const int id = SkillOf(m_currentSelectSkill.Get()); id >= 0) {
        MagicControl::Instance().SetMagic(std::to_string(id), 2);
    }
    OnButtonSkillConfirmBoxCancel(go);
}

// This is also the end of the wait started by OnButtonSkills, which passes null; the argument is
// not used.
void BattleFightingControl_CS::OnButtonSkillConfirmBoxCancel(engine::GameObject*)
{
    BattleFightingView_CS* view = m_view.Get();
    if (view == nullptr) {
        return;
    }
    BattleFightingParts::SetActive(view->m_skillsConfirmBox.Get(), false);
    BattleFightingParts::SetActive(view->m_skillInfoPanel.Get(), false);
    UtilityWidgets::SetText(view->m_skillInfoPanelTarget.Get(), "");
    UtilityWidgets::SetText(view->m_skillInfoPanelMP.Get(), "");
}

void BattleFightingControl_CS::OnMinimapButton(engine::GameObject*)
{
    // Here a moving camera does not block the press, unlike the face buttons.
    if (BattleFightingView_CS* view = m_view.Get(); view != nullptr && BattleFightingParts::InSubState("WarStatesRunning")) {
        view->OnMinimapButtonClick();
    }
}

void BattleFightingControl_CS::OnButtonFaceLeft(engine::GameObject*)
{
    if (RunningWithStillCamera()) {
        // 1 follows the Left general and 2, in the next handler, the Right.
        WarControl::Instance().SetCamearFollow(1);
    }
}

void BattleFightingControl_CS::OnButtonFaceRight(engine::GameObject*)
{
    if (RunningWithStillCamera()) {
        WarControl::Instance().SetCamearFollow(2);
    }
}

void BattleFightingControl_CS::OnButtonSpeedUp(engine::GameObject* go)
{
    m_isSpeedUp = !m_isSpeedUp;
    BattleFightingView_CS* view = m_view.Get();
    // A call without a button falls back to the view's own, and to null when there is no view. The
    // label names what the next press will do: slow down while the speed-up is on.
    engine::GameObject* button = go != nullptr ? go : (view != nullptr ? view->m_buttonSpeedUp.Get() : nullptr);
    UtilityWidgets::SetText(button, m_isSpeedUp ? "减速" : "加速");
}

void BattleFightingControl_CS::OnButtonAideFace(engine::GameObject*)
{
    if (BattleFightingView_CS* view = m_view.Get()) {
        engine::GameObject* buttons = view->m_aideButtonRoot.Get();
        // A second press on the face closes the orders again. A missing panel reads as inactive
        // and is then left alone by SetActive.
        BattleFightingParts::SetActive(buttons, !BattleFightingParts::IsActive(buttons));
    }
}

void BattleFightingControl_CS::OnButtonAideRun(engine::GameObject*)
{
    if (GeneralControl* aide = LivingRightAide()) {
        // Both flags are cleared before SetRun, so that an aide sent back earlier by
        // OnButtonAideBack advances with nothing left of his retreat.
        aide->isEscape = false;
        aide->m_isRunBack = false;
        aide->SetRun();
    }
    HideAideOrders(m_view.Get());
}

void BattleFightingControl_CS::OnButtonAideBack(engine::GameObject*)
{
    if (GeneralControl* aide = LivingRightAide()) {
        // The same order of steps as for the general in OnButtonGeneralBack; OnButtonRetreat also
        // calls this to take the aide along.
        aide->m_isRunBack = true;
        aide->SetEscape();
    }
    HideAideOrders(m_view.Get());
}

void BattleFightingControl_CS::OnButtonAideStandby(engine::GameObject*)
{
    if (GeneralControl* aide = LivingRightAide()) {
        // Only the stance changes: the retreat flags are not touched here, as they are in
        // OnButtonAideRun.
        aide->SetIdle();
    }
    HideAideOrders(m_view.Get());
}
