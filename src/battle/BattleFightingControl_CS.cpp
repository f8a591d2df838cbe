#include "battle/BattleFightingControl_CS.h"

#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "engine/core/Time.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

#include <algorithm>

namespace {

constexpr float kDrainPerSecond = 3;
constexpr int kGaugeCap = 180;
constexpr float kSwordFloor = 5;
constexpr float kSwordReduce = 50;

// One side's step: a fleeing general's gauge drains, any other fills from the better of his strength and
// intellect; a full gauge is left alone (nor redrawn). Gives whether the gauge changed.
bool StepGauge(float& gauge, bool drains, const std::string& generalName, float bonus, float dt)
{
    if (drains) {
        gauge = std::max(0.0f, gauge - kDrainPerSecond * dt);
        return true;
    }
    if (gauge == BattleFightingControl_CS::kSwordFull) {
        return false;
    }
    DataManager* store = GamePublic::Instance().DataManager().get();
    std::shared_ptr<GeneralInfo> general = store != nullptr ? store->Generals().Find(generalName) : nullptr;
    const int g = general != nullptr ? std::min(std::max(general->Strength, general->Intellect), kGaugeCap) : 0;
    const float increment = dt * (static_cast<float>(g) / 30 + 2) + dt * bonus;
    gauge = std::min(BattleFightingControl_CS::kSwordFull, gauge + std::max(0.0f, increment));
    return true;
}

bool IsFleeing(const WarControl::ManPtr& man)
{
    return man != nullptr && man->isEscape;
}

} // namespace

void BattleFightingControl_CS::Initialize()
{
    m_isCharge = false;
    m_leftGeneralSword = kSwordStart;
    m_rightGeneralSword = kSwordStart;
    SetLeftSword(kSwordStart / kSwordFull);
    SetRightSword(kSwordStart / kSwordFull);
    m_isSpeedUp = GamePublic::Instance().IsSpeedUp;
}

void BattleFightingControl_CS::Update()
{
    WarControl& war = WarControl::Instance();
    const std::string battle = war.state();
    if (battle != "WarStatesRunning" && battle != "WarStatesMagic") {
        return;
    }
    const float dt = engine::Time::deltaTime();
    const WiseControl& wise = WiseControl::Instance();
    if (StepGauge(m_leftGeneralSword, IsFleeing(war.leftGeneral), war.m_generalNameLeft,
                  wise.ReduceSwordLeft + wise.AddSwordLeft, dt)) {
        SetLeftSword(m_leftGeneralSword / kSwordFull);
    }
    const auto* right = dynamic_cast<const GeneralControl*>(war.rightGeneral.get());
    const bool rightDrains = IsFleeing(war.rightGeneral) && !(right != nullptr && right->m_isRunBack);
    if (StepGauge(m_rightGeneralSword, rightDrains, war.m_generalNameRight, wise.ReduceSwordRight + wise.AddSwordRight,
                  dt)) {
        SetRightSword(m_rightGeneralSword / kSwordFull);
    }
}

void BattleFightingControl_CS::SetLeftSwordReset()
{
    m_leftGeneralSword = WiseControl::Instance().RetainSwordLeft;
    SetLeftSword(m_leftGeneralSword / kSwordFull);
}

void BattleFightingControl_CS::SetRightSwordReset()
{
    m_rightGeneralSword = WiseControl::Instance().RetainSwordRight;
    SetRightSword(m_rightGeneralSword / kSwordFull);
}

void BattleFightingControl_CS::ReduceGeneralSword(int side)
{
    float& gauge = side == static_cast<int>(WarControl::Side::Left) ? m_leftGeneralSword : m_rightGeneralSword;
    gauge = std::max(gauge - kSwordReduce, kSwordFloor);
}
