/*
 * Runs the two sword gauges of the battle's HUD, its floating tip and its reward video. Initialize
 * builds the view and sets both gauges to their start value; Update then steps them and passes a
 * changed gauge to the view as a fraction of kSwordFull. The gauge values live here, and the view
 * is looked up at each use, so the gauges keep counting without one. Timer and video callbacks
 * hold only a weak pointer and do nothing once the control is gone.
 */
#include "battle/BattleFightingControl_CS.h"

#include "battle/BattleFightingParts.h"
#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "framework/UtilityTweens.h"
#include "framework/UtilityWidgets.h"
#include "framework/ads/ADUtils.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

#include <algorithm>

namespace {

constexpr float kDrainPerSecond = 3;
// Caps the general's strength or intellect in the fill rate, not the gauge itself.
constexpr int kGaugeCap = 180;
// The lowest value ReduceGeneralSword leaves; the drain of a fleeing general goes on down to 0.
constexpr float kSwordFloor = 5;
constexpr float kSwordReduce = 50;
constexpr float kFloatTipSeconds = 3;
const engine::Vector3 kFloatTipShown{0, 200, 0};
const engine::Vector3 kFloatTipAway{0, 400, 0};

// One side's step: a fleeing general's gauge drains, any other fills from the better of his strength and
// intellect; a full gauge is left alone (nor redrawn). Gives whether the gauge changed.
bool StepGauge(float& gauge, bool drains, const std::string& generalName, float bonus, float dt)
{
    if (drains) {
        gauge = std::max(0.0f, gauge - kDrainPerSecond * dt);
        return true;
    }
    // The exact comparison works because the fill below is clamped with min, which stores
    // kSwordFull itself.
    if (gauge == BattleFightingControl_CS::kSwordFull) {
        return false;
    }
    std::shared_ptr<GeneralInfo> general = BattleFightingParts::Record(generalName);
    const int g = general != nullptr ? std::min(std::max(general->Strength, general->Intellect), kGaugeCap) : 0;
    // The rate is per second: a best value of 90 gives 90 / 30 + 2 = 5, and the cap of 180 gives
    // 8. A general without a record counts as 0 and still fills at 2. The bonus is added to that
    // rate.
    const float increment = dt * (static_cast<float>(g) / 30 + 2) + dt * bonus;
    // A negative bonus can stop the filling but not lower the gauge: a rate of 5 with a bonus of
    // -6 adds 0, not -1.
    gauge = std::min(BattleFightingControl_CS::kSwordFull, gauge + std::max(0.0f, increment));
    return true;
}

bool IsFleeing(const WarControl::ManPtr& man)
{
    return man != nullptr && man->isEscape;
}

// The end of a blink: the sword opaque white again.
void SwordOpaque(const engine::Ref<engine::GameObject>& sword)
{
    if (engine::GameObject* go = sword.Get()) {
        UtilityWidgets::SetImageColor(go, engine::Color(1, 1, 1, 1));
    }
}

} // namespace

void BattleFightingControl_CS::Initialize()
{
    // Stays null if the HUD cannot be shown; the code below and the setters allow for that.
    m_view = nullptr;
    if (engine::GameObject* hud = UIManager::Instance().ShowView(m_pathPrefab)) {
        auto* view = hud->AddComponent<BattleFightingView_CS>();
        m_view = view;
        view->Initialize(hud);
        view->InitView();
    }
    InitButtonEvent();
    m_isCharge = false;
    m_leftGeneralSword = kSwordStart;
    m_rightGeneralSword = kSwordStart;
    SetLeftSword(kSwordStart / kSwordFull);
    SetRightSword(kSwordStart / kSwordFull);
    m_isShowSkillMenu = false;
    m_dicSkills.clear();
    m_currentSelectSkill = nullptr;
    m_isSpeedUp = GamePublic::Instance().IsSpeedUp;
}

void BattleFightingControl_CS::UnInitialize()
{
    UIManager::Instance().DestroyView(m_pathPrefab);
    // Stops a tip still waiting, so its callback does not run after the view is destroyed.
    if (TimerManager* timers = TimerManager::Instance()) {
        timers->Stop(m_floatTipTimer);
    }
    m_floatTipTimer.reset();
}

void BattleFightingControl_CS::Update()
{
    WarControl& war = WarControl::Instance();
    const std::string battle = war.state();
    // In any other battle state both gauges hold their value.
    if (battle != "WarStatesRunning" && battle != "WarStatesMagic") {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const WiseControl& wise = WiseControl::Instance();
    // Both terms are added, so the Reduce value slows the filling only when it is negative.
    if (StepGauge(m_leftGeneralSword, IsFleeing(war.leftGeneral), war.m_generalNameLeft,
                  wise.ReduceSwordLeft + wise.AddSwordLeft, dt)) {
        SetLeftSword(m_leftGeneralSword / kSwordFull);
    }
    const auto* right = dynamic_cast<const GeneralControl*>(war.rightGeneral.get());
    // A right general who is running back fills his gauge although he counts as fleeing. The cast
    // gives null for a man who is not a GeneralControl, and then fleeing alone decides. The left
    // side has no such exception.
    const bool rightDrains = IsFleeing(war.rightGeneral) && !(right != nullptr && right->m_isRunBack);
    if (StepGauge(m_rightGeneralSword, rightDrains, war.m_generalNameRight, wise.ReduceSwordRight + wise.AddSwordRight,
                  dt)) {
        SetRightSword(m_rightGeneralSword / kSwordFull);
    }
}

void BattleFightingControl_CS::SetLeftSword(float fraction)
{
    if (BattleFightingView_CS* view = m_view.Get()) {
        view->SetLeftSword(fraction);
    }
}

void BattleFightingControl_CS::SetRightSword(float fraction)
{
    if (BattleFightingView_CS* view = m_view.Get()) {
        view->SetRightSword(fraction);
    }
}

// The gauge restarts from the retained amount, which need not be zero. The sword is made opaque in
// case a blink left it half faded.
void BattleFightingControl_CS::SetLeftSwordReset()
{
    m_leftGeneralSword = WiseControl::Instance().RetainSwordLeft;
    SetLeftSword(m_leftGeneralSword / kSwordFull);
    if (BattleFightingView_CS* view = m_view.Get()) {
        SwordOpaque(view->m_swordLeftSword);
    }
}

void BattleFightingControl_CS::SetRightSwordReset()
{
    m_rightGeneralSword = WiseControl::Instance().RetainSwordRight;
    SetRightSword(m_rightGeneralSword / kSwordFull);
    if (BattleFightingView_CS* view = m_view.Get()) {
        SwordOpaque(view->m_swordRightSword);
    }
}

// Takes 50 off but stops at 5: 80 becomes 30, and 40 becomes 5 rather than -10. Any side other
// than Left counts as right. The bar is not redrawn here; it follows at the next Update that
// changes the gauge.
void BattleFightingControl_CS::ReduceGeneralSword(int side)
{
    const bool left = side == static_cast<int>(WarControl::Side::Left);
    float& gauge = left ? m_leftGeneralSword : m_rightGeneralSword;
    gauge = std::max(gauge - kSwordReduce, kSwordFloor);
    if (BattleFightingView_CS* view = m_view.Get()) {
        SwordOpaque(left ? view->m_swordLeftSword : view->m_swordRightSword);
    }
}

void BattleFightingControl_CS::ShowFloatTips(const std::string& text)
{
    BattleFightingView_CS* view = m_view.Get();
    if (view == nullptr) {
        return;
    }
    if (engine::GameObject* root = view->m_floatTipsRoot.Get()) {
        root->SetActive(true);
        UtilityTweens::TweenMoveCS(root, kFloatTipShown, Callback<>());
    }
    UtilityWidgets::SetText(view->m_floatTipsMessage.Get(), text);
    TimerManager* timers = TimerManager::Instance();
    // Without this, the timer of an earlier tip would move the new one away before its three
    // seconds are over.
    timers->Stop(m_floatTipTimer);
    std::weak_ptr<BattleFightingControl_CS> self = SharedInstance();
    m_floatTipTimer = timers->WaitForSeconds(kFloatTipSeconds, Callback<>([self] {
                                                 if (auto hud = self.lock()) {
                                                     hud->WaitForFloatTipsUp();
                                                 }
                                             }));
}

// The timer has fired, so its handle is dropped first. The tip is only moved away; its root stays
// active, and the next ShowFloatTips moves it back.
void BattleFightingControl_CS::WaitForFloatTipsUp()
{
    m_floatTipTimer.reset();
    if (BattleFightingView_CS* view = m_view.Get()) {
        UtilityTweens::TweenMoveCS(view->m_floatTipsRoot.Get(), kFloatTipAway, Callback<>());
    }
}

void BattleFightingControl_CS::OnBtnShowRewardVideo(engine::GameObject*)
{
    ADUtils* ads = ADUtils::Instance();
    if (ads == nullptr) {
        return;
    }
    // The video may end after the battle's HUD is gone, so the callback must not keep the control
    // alive or rely on it.
    std::weak_ptr<BattleFightingControl_CS> self = SharedInstance();
    ads->ShowRewardVideo(Callback<bool>([self](bool val) {
        if (auto hud = self.lock()) {
            hud->ShowRewardVideoCB(val);
        }
    }));
}

void BattleFightingControl_CS::ShowRewardVideoCB(bool val)
{
    // The video is started from the pause menu; leaving the menu gives the battle its speed back.
    engine::Time::SetTimeScale(0);
    engine::Log::Info(std::string("ShowRewardVideoCB:") + (val ? "True" : "False"));
    // A false result gives no reward and leaves the button in place for another try.
    if (!val) {
        return;
    }
    if (BattleFightingView_CS* view = m_view.Get()) {
        BattleFightingParts::SetActive(view->watchAd.Get(), false);
    }
    // Runs even without a view, so the reward does not depend on the HUD.
    WarControl::Instance().OnADReward();
}
