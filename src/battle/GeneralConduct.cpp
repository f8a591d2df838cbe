/*
 * Carries out a general's moves and decisions as free functions that his states call with their
 * own timers. On the Left a timer counts up to a span, and when it runs out the general charges
 * with his army, flees or advances; armyAssaultFlag separates the first decision from the later
 * advance. Movement changes the local x directly, with the main generals and aides read from
 * WarControl's slots. A death runs as a chain: the bounce ends, the fade starts, and a timer then
 * reports the result or frees the aide's slot, with closures keeping the man alive in between.
 */
#include "battle/GeneralConduct.h"

#include "battle/BattleDraw.h"
#include "battle/GeneralAideControl.h"
#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "data/GeneralInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "framework/AnimationComponent.h"
#include "framework/TimerManager.h"

#include <algorithm>

namespace general_conduct {

namespace {

constexpr int kLeft = static_cast<int>(WarControl::Side::Left);
constexpr float kRetreatEdge = 1088;
// Lower than kRetreatEdge, so a general who is called back stops short of the edge that loses the
// duel.
constexpr float kCallBackStop = 1000;
constexpr float kPairGap = 60;
// The two limits form a band: at a gap of 33 the main generals are neither pushed apart nor moved
// closer.
constexpr float kMinGap = 32;
constexpr float kMaxGap = 35;
constexpr float kDecisionDistance = 600;
constexpr int kLowHp = 30;
// Longer than the 1 second fade, so the sprites have faded before their objects are switched off.
constexpr float kDisappearSeconds = 1.2f;
// The tweening library's default ease, named so that a change of the library's default does not change the
// horse's run.
constexpr engine::Ease kHorseEase = engine::Ease::OutQuad;

bool IsLeft(const GeneralControl& general)
{
    return general.side == kLeft;
}

// The class decides this, not the slot he stands in.
bool IsAide(const GeneralControl& general)
{
    return dynamic_cast<const GeneralAideControl*>(&general) != nullptr;
}

engine::Transform* TransformOf(const WarControl::ManPtr& man)
{
    engine::GameObject* go = man != nullptr ? man->GetEntityObject() : nullptr;
    return go != nullptr ? go->GetTransform() : nullptr;
}

engine::Transform* TransformOf(const GeneralControl& general)
{
    engine::GameObject* go = general.GetEntityObject();
    return go != nullptr ? go->GetTransform() : nullptr;
}

// Null for an empty slot or a man of another class. The helpers below accept that null and count
// it as zero, so a missing enemy can be compared without a check.
GeneralControl* AsGeneral(const WarControl::ManPtr& man)
{
    return dynamic_cast<GeneralControl*>(man.get());
}

int Troops(const GeneralControl* general)
{
    GeneralInfo* info = general != nullptr ? general->m_generalInfo.get() : nullptr;
    return info != nullptr ? info->SoldierCur() + info->KnightCur() : 0;
}

int Hp(const GeneralControl* general)
{
    return general != nullptr && general->m_generalInfo != nullptr ? general->m_generalInfo->CurHP() : 0;
}

int Strength(const GeneralControl* general)
{
    return general != nullptr && general->m_generalInfo != nullptr ? general->m_generalInfo->Strength : 0;
}

// The wait or walk clip unless it already shows.
void ShowWait(GeneralControl& general)
{
    // A missing body or clip row counts as a mismatch. The play call then still goes out, and it
    // skips the parts that are missing.
    AnimationComponent* body = general.GetAnimationComponent();
    if (body == nullptr || general.m_animGeneralData == nullptr ||
        body->currentAnimation() != general.m_animGeneralData->Wait) {
        general.PlayAnimationWait();
    }
}

void ShowWalk(GeneralControl& general)
{
    AnimationComponent* body = general.GetAnimationComponent();
    if (body == nullptr || general.m_animGeneralData == nullptr ||
        body->currentAnimation() != general.m_animGeneralData->Walk) {
        general.PlayAnimationWalk();
    }
}

void MoveX(engine::Transform* transform, float dx)
{
    engine::Vector3 pos = transform->GetLocalPosition();
    pos.x += dx;
    transform->SetLocalPosition(pos);
}

// The one of a general and his aide who is behind the other by less than the pair's gap waits for him.
bool WaitsForPair(const GeneralControl& general)
{
    WarControl& war = WarControl::Instance();
    const bool left = IsLeft(general);
    const bool aide = IsAide(general);
    engine::Transform* main = TransformOf(left ? war.leftGeneral : war.rightGeneral);
    engine::Transform* pair = TransformOf(left ? war.m_aideLeft : war.m_aideRight);
    // A main general waits only while he is the one in his side's slot, and nobody waits unless
    // both men have a body.
    if (main == nullptr || pair == nullptr || (!aide && main != TransformOf(general))) {
        return false;
    }
    const float generalX = main->GetLocalPosition().x;
    const float aideX = pair->GetLocalPosition().x;
    // Left advances toward positive x and Right toward negative x, so the difference is turned to
    // mean how far the main general trails the aide; for the aide it is negated.
    float behind = left ? aideX - generalX : generalX - aideX;
    if (aide) {
        behind = -behind;
    }
    // With the Left general at 100 and his aide at 130, the general trails by 30 and waits, while
    // the aide gets -30 and walks on. From a gap of 60 both walk, and at equal x neither waits.
    return behind > 0 && behind < kPairGap;
}

} // namespace

// Decides in two rounds. The first time the span runs out he sets armyAssaultFlag and either flees
// or sends the army; when it runs out again with the flag set, he advances himself and takes his
// living aide along.
void OnGeneralIdle(GeneralControl& general, float& timeTick, float& leftGeneralIdleTime)
{
    WarControl& war = WarControl::Instance();
    if (war.state() != "WarStatesRunning" || !IsLeft(general) || IsAide(general)) {
        return;
    }
    timeTick += engine::Time::deltaTime();
    GeneralControl* right = AsGeneral(war.rightGeneral);
    engine::Transform* own = TransformOf(general);
    engine::Transform* enemy = TransformOf(war.rightGeneral);
    // A fit general with troops who is already near the enemy does not wait for his first
    // decision: the timer is filled up so that the test below passes at once.
    if (!general.armyAssaultFlag && own != nullptr && enemy != nullptr &&
        (own->GetLocalPosition() - enemy->GetLocalPosition()).Magnitude() < kDecisionDistance && Troops(&general) >= 1 &&
        Hp(&general) >= kLowHp) {
        timeTick = leftGeneralIdleTime;
    }
    if (timeTick < leftGeneralIdleTime) {
        return;
    }
    timeTick = 0;
    if (general.armyAssaultFlag) {
        if (war.m_aideLeft != nullptr && war.m_aideLeft->GetStateName() != "StatesDie") {
            war.m_aideLeft->SetRun();
        }
        general.ChangeState("StatesRun");
        return;
    }
    // Set before the choice, so it stays set even when he flees or has no troops to send. The next
    // round then leads to the advance.
    general.armyAssaultFlag = true;
    // He flees only when weak in both ways, with under 30 hit points and at most 9 men, against an
    // enemy who is clearly better off in one of them and not fleeing himself.
    if (Hp(&general) < kLowHp && Troops(&general) <= 9 && (Hp(right) > 50 || Troops(right) > 10) &&
        (right == nullptr || right->GetStateName() != "StatesEscape")) {
        war.SetArmyEscape(kLeft);
        return;
    }
    // A stronger enemy makes him hold back longer. With a draw of 6 and strengths of 70 against 90
    // the next span is 26 seconds, and the cap keeps it at 60 or less.
    int span = BattleDraw::Range(2, 10);
    if (Strength(right) > Strength(&general)) {
        span += Strength(right) - Strength(&general);
    }
    leftGeneralIdleTime = static_cast<float>(std::min(span, 60));
    if (Troops(&general) >= 1) {
        war.SetArmyAssault(kLeft);
    }
}

// Holds the main generals at fighting distance. Below the band both are pushed apart, above it the
// calling general walks forward, and inside it no one moves.
void OnGeneralRun(GeneralControl& general)
{
    if (general.isStopped || WaitsForPair(general)) {
        ShowWait(general);
        return;
    }
    ShowWalk(general);
    WarControl& war = WarControl::Instance();
    engine::Transform* leftMain = TransformOf(war.leftGeneral);
    engine::Transform* rightMain = TransformOf(war.rightGeneral);
    engine::Transform* own = TransformOf(general);
    if (own == nullptr) {
        return;
    }
    // With a main general missing, the gap is set just over the band, so the caller keeps walking
    // and the push below never meets a null transform.
    const float gap = leftMain != nullptr && rightMain != nullptr
                          ? rightMain->GetLocalPosition().x - leftMain->GetLocalPosition().x
                          : kMaxGap + 1;
    if (gap < kMinGap) {
        // Each gives way by half of what is lacking: a gap of 20 moves both by 6, which makes it
        // 32.
        const float push = (kMinGap - gap) / 2;
        MoveX(leftMain, -push);
        MoveX(rightMain, push);
    } else if (gap > kMaxGap) {
        // Horse level 1 gives the plain run speed and level 8 adds 7/18 of it, about 39 percent.
        const float speed = GeneralControl::RUN_SPEED +
                            GeneralControl::RUN_SPEED * static_cast<float>(general.HorseSpeedLevel() - 1) / 18;
        MoveX(own, (IsLeft(general) ? 1 : -1) * speed * engine::Time::deltaTime());
    }
}

// Moves at the plain run speed, without the horse's bonus used in the advance.
void OnGeneralRetreat(GeneralControl& general)
{
    if (general.isStopped) {
        ShowWait(general);
        return;
    }
    engine::Transform* own = TransformOf(general);
    if (own == nullptr) {
        return;
    }
    const bool left = IsLeft(general);
    MoveX(own, (left ? -1 : 1) * GeneralControl::RUN_SPEED * engine::Time::deltaTime());
    const float x = own->GetLocalPosition().x;
    // This branch returns before the edge test, so a Right general who is called back cannot lose
    // the duel by his position. The flags are cleared before the state change, so he is no longer
    // fleeing when he enters idle.
    if (!left && general.m_isRunBack) {
        if (x >= kCallBackStop) {
            general.m_isRunBack = false;
            general.isEscape = false;
            general.isRunning = false;
            general.ChangeState("StatesIdle");
        }
        return;
    }
    if ((left && x <= -kRetreatEdge) || (!left && x >= kRetreatEdge)) {
        general.Show(false);
        WarControl::Instance().OnWarResult(general.side, true);
    }
}

// Strength 60 gives 0.25 seconds. Above 120 the result is negative, so callers should treat it as
// no wait.
float AttackCoolDown(const GeneralControl& general)
{
    return (1 - static_cast<float>(Strength(&general)) / 120) * 0.5f;
}

// Runs the same timer as the idle decision but never leads to flight, and its new span takes no
// account of the enemy's strength. It is open to the Left aide too, though the troops counted are
// the main general's.
void LeftAssaultTimer(GeneralControl& general, float& timeTick, float& leftGeneralIdleTime)
{
    WarControl& war = WarControl::Instance();
    if (!IsLeft(general) || war.state() != "WarStatesRunning" || general.armyAssaultFlag || general.isEscape) {
        return;
    }
    timeTick += engine::Time::deltaTime();
    if (timeTick < leftGeneralIdleTime) {
        return;
    }
    timeTick = 0;
    general.armyAssaultFlag = true;
    leftGeneralIdleTime = static_cast<float>(BattleDraw::Range(2, 10));
    if (Troops(AsGeneral(war.leftGeneral)) >= 1) {
        // He leaves the fight for idle first, then the order to the army goes out.
        general.ChangeState("StatesIdle");
        war.SetArmyAssault(kLeft);
    }
}

namespace {

// Last step of a death. The weapon is hidden separately because GeneralDeath may have moved it out
// from under the body.
void WaitForGeneralDisappear(GeneralControl& general)
{
    if (engine::GameObject* go = general.GetEntityObject()) {
        go->SetActive(false);
    }
    if (general.m_spriteWeapon) {
        general.m_spriteWeapon->GetGameObject()->SetActive(false);
    }
    WarControl& war = WarControl::Instance();
    // The man is recognised by his address in a slot. Clearing an aide's slot does not destroy him
    // during this call, as the timer's closure still holds him.
    if (&general == war.leftGeneral.get() || &general == war.rightGeneral.get()) {
        war.OnWarResult(general.side, false);
    } else if (&general == war.m_aideLeft.get()) {
        war.m_aideLeft = nullptr;
    } else if (&general == war.m_aideRight.get()) {
        war.m_aideRight = nullptr;
    }
}

void FadeOut(engine::SpriteRenderer* sprite)
{
    if (sprite != nullptr) {
        engine::TweenColor(sprite, &engine::SpriteRenderer::GetColor, &engine::SpriteRenderer::SetColor,
                           engine::Color(1, 1, 1, 0), 1.0f);
    }
}

void GeneralDisappear(GeneralControl& general)
{
    FadeOut(general.GetSprite());
    FadeOut(general.m_spriteWeapon.Get());
    // The timer holds the man: the duel may drop him from its slots before it fires.
    std::shared_ptr<GeneralControl> held = std::static_pointer_cast<GeneralControl>(general.shared_from_this());
    TimerManager::Instance()->WaitForSeconds(kDisappearSeconds,
                                             Callback<>([held] { WaitForGeneralDisappear(*held); }));
}

// The bounce of a falling object: up, down, and three small hops, each step a tween of the local y.
void Bounce(engine::Sequence& sequence, engine::Transform* transform, std::initializer_list<std::pair<float, float>> steps)
{
    // Steps must alternate, starting with a rise. A rise slows toward its top and a fall gathers
    // speed, as under gravity.
    bool up = true;
    for (const auto& [to, seconds] : steps) {
        sequence.Append(engine::TweenLocalMoveY(transform, to, seconds)->SetEase(up ? engine::Ease::OutQuad
                                                                                     : engine::Ease::InQuad));
        up = !up;
    }
}

// Backward is away from where he faces: toward negative x when his x scale is negative, else toward positive x.
float Backward(engine::Transform* transform, float distance)
{
    return transform->GetLocalScale().x < 0 ? -distance : distance;
}

} // namespace

// Weapon and horse leave the body before it is thrown, since as its children they would be carried
// along. With no scene root they stay attached and get no flight of their own.
void GeneralDeath(GeneralControl& general)
{
    WarControl& war = WarControl::Instance();
    engine::Transform* root = nullptr;
    if (WarSceneView* scene = war.m_warScene.Get()) {
        root = scene->m_manRoot ? scene->m_manRoot->GetTransform() : nullptr;
    }
    engine::Transform* body = TransformOf(general);
    if (body == nullptr) {
        return;
    }

    if (engine::GameObject* weapon = general.m_weapon.Get(); weapon != nullptr && root != nullptr) {
        engine::Transform* t = weapon->GetTransform();
        t->SetParent(root, true);
        // Read after the change of parent, so the x that the flight starts from is in the root's
        // space.
        engine::Vector3 pos = t->GetLocalPosition();
        pos.y = 60;
        t->SetLocalPosition(pos);
        auto fly = engine::Sequence::Create();
        Bounce(*fly, t, {{120.0f, 1.0f}, {0.0f, 2.6f}});
        // Takes 3.6 seconds, the sum of the two height steps (1.0 and 2.6), so the weapon stops
        // sliding as it lands.
        engine::TweenLocalMoveX(t, pos.x + Backward(t, 150), 3.6f)->SetEase(engine::Ease::InQuad);
    }
    if (engine::GameObject* horse = general.m_horse.Get(); horse != nullptr && root != nullptr) {
        engine::Transform* t = horse->GetTransform();
        t->SetParent(root, true);
        engine::Vector3 scale = t->GetLocalScale();
        // The flip turns the horse round and the run follows its new facing: a scale of 1 becomes
        // -1 and the horse runs 1000 toward positive x.
        scale.x = -scale.x;
        t->SetLocalScale(scale);
        const float run = scale.x < 0 ? 1000.0f : -1000.0f;
        engine::TweenLocalMoveX(t, t->GetLocalPosition().x + run, 10.0f)->SetEase(kHorseEase);
    }

    engine::Vector3 pos = body->GetLocalPosition();
    pos.y = 50;
    body->SetLocalPosition(pos);
    auto bounce = engine::Sequence::Create();
    Bounce(*bounce, body, {{80.0f, 0.5f}, {0.0f, 1.7f}, {10.0f, 0.1f}, {0.0f, 0.1f}, {5.0f, 0.1f}, {0.0f, 0.1f}});
    std::shared_ptr<GeneralControl> held = std::static_pointer_cast<GeneralControl>(general.shared_from_this());
    // The closure keeps the man alive through the bounce, even if his slot is cleared meanwhile.
    bounce->OnComplete([held] { GeneralDisappear(*held); });
    // The six height steps add up to 2.6 seconds as well, so sliding and bouncing end together and
    // the fade begins on a still body.
    engine::TweenLocalMoveX(body, pos.x + Backward(body, 100), 2.6f)->SetEase(engine::Ease::InQuad);
}

} // namespace general_conduct
