/*
 * Turns one soldier's orders, hits and animation events into state changes, facing and shots. The
 * constructor reads his force's records, initialises and places him, and leaves him idle. From
 * then on the order methods set the run fields and change state, while two scans, one for close
 * enemies and one over an archer's range, start the attack. Playing the attack frames registers
 * OnSoldierAttackEvent, which launches a projectile or asks WarControl for a melee hit check.
 * OnDamage is the receiving end: it rolls a parry, takes a life and, with the last one, removes
 * him from the battle and starts his death.
 */
#include "battle/SoldierControl.h"

#include "battle/RangedWeaponCreator.h"
#include "battle/SolidersHorse.h"
#include "battle/WarSceneView.h"
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/SoundController.h"
#include "framework/UtilityScene.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicControl.h"
#include "skills/WiseControl.h"

#include <algorithm>

namespace {

constexpr int kLeft = static_cast<int>(WarControl::Side::Left);
constexpr int kRight = static_cast<int>(WarControl::Side::Right);

// Null while there is no war scene view; callers then leave their new object without this parent.
engine::GameObject* ManRoot()
{
    WarSceneView* view = WarControl::Instance().m_warScene.Get();
    return view != nullptr ? view->m_manRoot.Get() : nullptr;
}

} // namespace

SoldierControl::SoldierControl(const std::string& forceName, int s, engine::Vector3 pos, bool isCavalry)
{
    // Name, side and kind must be set before InitData, which picks the frame rows and the lives
    // from them.
    m_forceName = forceName;
    side = s;
    manType = static_cast<int>(WarControl::ManType::Soldier);
    m_isCavalry = isCavalry;
    InitData();
    Initialize();
    SetPosition({pos.x, 0, pos.y});
    ChangeState("StatesIdle");
}

void SoldierControl::InitData()
{
    m_forceData =
        LuaDataManager::Force != nullptr ? LuaDataManager::Force->GetInfoByName<DataForce>(m_forceName) : nullptr;
    const bool right = side == kRight;
    int animId = 0;
    int horseId = 0;
    if (m_forceData != nullptr) {
        // The right side takes the blue ids, the left side the red ones. A foot soldier keeps
        // horse id 0, which skips the horse lookup below.
        animId = m_isCavalry ? (right ? m_forceData->BlueCavalryID : m_forceData->RedCavalryID)
                             : (right ? m_forceData->BlueID : m_forceData->RedID);
        horseId = m_isCavalry ? (right ? m_forceData->BlueDeadHorseID : m_forceData->RedDeadHorseID) : 0;
    }
    // The side's WiseControl bonus comes on top when IsSoldier is set: a rider with a bonus of 3
    // starts with 5 lives. OnDamage takes one for each hit he fails to parry.
    life = m_isCavalry ? 2 : 1;
    if (GamePublic::Instance().IsSoldier) {
        const WiseControl& wise = WiseControl::Instance();
        life += right ? wise.AddSoldierStrongRight : wise.AddSoldierStrongLeft;
    }
    // Cleared first, so that a repeated call keeps no old row when one of the lookups below is
    // skipped.
    m_animData = nullptr;
    m_animWeaponData = nullptr;
    m_animHorseData = nullptr;
    // Without a force there are no ids to look up; the force table has already told.
    if (m_forceData != nullptr) {
        if (LuaDataManager::ThingsSoldier != nullptr) {
            m_animData = LuaDataManager::ThingsSoldier->GetInfoByName(std::to_string(animId));
        }
        if (m_forceData->ThrownWeaponID != 0 && LuaDataManager::ThingsThrownWeapon != nullptr) {
            m_animWeaponData =
                LuaDataManager::ThingsThrownWeapon->GetInfoByName(std::to_string(m_forceData->ThrownWeaponID));
        }
        if (horseId != 0 && LuaDataManager::ThingsDeadHorse != nullptr) {
            m_animHorseData = LuaDataManager::ThingsDeadHorse->GetInfoByName(std::to_string(horseId));
        }
        timeCoolDown = m_forceData->AttackSpeed;
    }
    // A grid column is 12 units wide, so the default reach of 48 becomes 4 columns and replaces
    // the initial 2; the cast drops any fraction.
    hitDistance1 = static_cast<int>(hitDistance / 12);
}

void SoldierControl::CreateEntityObject()
{
    engine::GameObject* go = engine::GameObject::Create(m_forceName);
    if (engine::GameObject* root = ManRoot()) {
        UtilityScene::SetObjectChild(root, go);
    }
    transform = go->GetTransform();
    // The starting scale also sets the facing, because FacesPositiveX reads the sign of its x.
    go->GetTransform()->SetLocalScale(side == kRight ? WarControl::SCALE_RIGHT() : WarControl::SCALE_LEFT());
    SetEntityObject(go);
}

void SoldierControl::Update()
{
    CheckLocationState();
    HumanEntity::Update();
}

void SoldierControl::SetIdle()
{
    isRunning = false;
    ChangeState("StatesIdle");
}

void SoldierControl::SetRun()
{
    if (GetStateName() == "StatesDie") {
        return;
    }
    isRunning = true;
    // Back to running at the enemy, whatever a retreat or a random run left here.
    runState = 0;
    ChangeState("StatesRun");
}

void SoldierControl::SetEscape()
{
    // A falling man has left his side already; he cannot flee as well.
    if (GetStateName() == "StatesDie") {
        return;
    }
    FaceTowardPositiveX(side != kLeft);
    ChangeState("StatesEscape");
}

void SoldierControl::SetMovingBack()
{
    runState = 1;
    FaceTowardPositiveX(side != kLeft);
    ChangeState("StatesRun");
}

// The target lies within randomRunRange of `pos` in x and within half of that in depth, then is
// clamped to the field limits. With the default 100, a `pos.x` of 1050 and an offset of 80 give
// 1130, cut to 1099. He keeps his height and turns toward the target before the run starts.
void SoldierControl::SetRandomRun(engine::Vector3 pos, bool b)
{
    isOnRandomRun = b;
    runState = 2;
    randomRunPos = pos;
    const float dx = engine::Random::Range(-randomRunRange, randomRunRange);
    const float dz = engine::Random::Range(-randomRunRange / 2, randomRunRange / 2);
    const engine::Vector3 here = LocalPosition();
    targetPosition = {std::clamp(pos.x + dx, -1099.0f, 1099.0f), here.y, std::clamp(pos.z + dz, -199.0f, 199.0f)};
    FaceTowardPositiveX(targetPosition.x > here.x);
    ChangeState("StatesRun");
}

void SoldierControl::SetOnMagicLock()
{
    m_isMagicLock = true;
    ChangeState("StatesMagic");
}

void SoldierControl::SetFight()
{
    ChangeState("StatesAttack");
}

// The scan goes from low to high columns and each hit sets the facing again, so the last one
// decides: with enemies 4 columns to the left and 1 to the right he ends up facing right.
bool SoldierControl::CheckCanFight()
{
    const WarControl& war = WarControl::Instance();
    bool found = false;
    for (int i = locationX - hitDistance1; i <= locationX + hitDistance1; ++i) {
        if (!war.GetLocationIsEnemy(side, i, locationY)) {
            continue;
        }
        // An enemy in his own column is on neither side, so it counts as found without turning
        // him.
        if (i != locationX) {
            FaceTowardPositiveX(i > locationX);
        }
        found = true;
    }
    if (found) {
        SetFight();
    }
    return found;
}

// Looks only the way he faces, from his own column outward, 1000 / 12 = 83 columns by default.
// Facing negative x the loop begins at the far end, which changes nothing, as only the presence of
// an enemy counts.
void SoldierControl::RangeSolidersFightCheck()
{
    if (m_forceData == nullptr || !m_forceData->IsArchers) {
        return;
    }
    // The wait runs down only through these calls, and the call that uses up the last of it still
    // returns without a scan.
    if (timeRangeWeapon > 0) {
        timeRangeWeapon -= engine::Time::deltaTime();
        return;
    }
    const int reach = static_cast<int>(checkTargetDistance1 / 12);
    // The far end is held to columns 0 to 183: from column 150, facing positive x, 150 + 83 = 233
    // becomes 183.
    const int first = FacesPositiveX() ? locationX : std::clamp(locationX - reach, 0, 183);
    const int last = FacesPositiveX() ? std::clamp(locationX + reach, 0, 183) : locationX;
    const WarControl& war = WarControl::Instance();
    for (int i = first; i <= last; ++i) {
        if (war.GetLocationIsEnemy(side, i, locationY)) {
            if (engine::Random::Range(0, 100) > 60) {
                isRangeFight = true;
                SetFight();
            }
            // Set whether or not the roll led to an attack, so a failed roll costs him the wait
            // too. With no enemy in range the timer stays spent and the next call scans again.
            timeRangeWeapon = engine::Random::Range(1.0f, 2.0f);
            return;
        }
    }
}

// Const for the soldier, yet it counts in the shared MagicControl: at difficulty 2 each call that
// returns 0 raises m_hitSoldier. With m_maxSoldier at 10 and the count starting from 0, six calls
// return 0 and the following ones 100. Call it once per hit, since an extra call uses up the
// count.
int SoldierControl::SkillParryChance() const
{
    if (GamePublic::Instance().Difficulty() != 2) {
        return 0;
    }
    MagicControl& magic = MagicControl::Instance();
    if (magic.m_hitSoldier > magic.m_maxSoldier / 2) {
        return 100;
    }
    ++magic.m_hitSoldier;
    return 0;
}

// False covers three outcomes, already falling, parried, and hurt but alive, so a caller cannot
// tell a parry from a lost life.
bool SoldierControl::OnDamage(const std::string& force, int dir)
{
    if (GetStateName() == "StatesDie") {
        return false;
    }
    int chance = 0;
    if (force == "-1") {
        chance = SkillParryChance();
    } else if (force.empty() || force == "1000") {
        chance = 50;
    } else {
        chance = DataManager::GetForceAgainst(m_forceName, force) / 2 + 50;
    }
    const WiseControl& wise = WiseControl::Instance();
    // The opposing side's strength lowers the chance by ten points a step: a base of 50 against
    // strength 2 leaves 30. At 0 or below he cannot parry.
    chance -= 10 * (side == kLeft ? wise.AddSoldierStrengthRight : wise.AddSoldierStrengthLeft);
    if (engine::Random::Range(0, 100) < chance) {
        // In mid-attack he still parries, but without breaking off into the defense state.
        if (GetStateName() != "StatesAttack") {
            isParrying = true;
            timeTick = 0;
            ChangeState("StatesDefense");
        }
        return false;
    }
    if (engine::GameObject* go = GetEntityObject()) {
        SoundController::Instance().PlaySound3D("HIT01", go->GetTransform()->GetPosition());
    }
    if (--life > 0) {
        return false;
    }
    timeTick = 0;
    // `dir` points the way the blow travels, so he is turned against it: a blow toward the right
    // leaves him facing negative x.
    if (dir == kRight) {
        FaceTowardPositiveX(false);
    } else if (dir == kLeft) {
        FaceTowardPositiveX(true);
    }
    // The horse copies his scale, so it is made after the turn above. Both sides' horse ids must
    // be set, not just his own.
    if (m_isCavalry && m_forceData != nullptr && m_forceData->BlueDeadHorseID != 0 &&
        m_forceData->RedDeadHorseID != 0) {
        LeaveRiderlessHorse();
    }
    // The lists may hold the last owner: keep him for the rest of this call.
    std::shared_ptr<Entity> hold = weak_from_this().lock();
    WarControl::Instance().RemoveSolider(this);
    ChangeState("StatesDie");
    return true;
}

bool SoldierControl::OnDamage(const std::string& force, int dir, bool isFire)
{
    // SetOnFire comes before the damage rule, so it runs for a parried blow as well.
    if (isFire) {
        SetOnFire();
    }
    return OnDamage(force, dir);
}

bool SoldierControl::OnDamage(const std::string& force, WarControl::Side dir, bool isFire)
{
    return OnDamage(force, static_cast<int>(dir), isFire);
}

bool SoldierControl::OnDamage(const std::string& force, WarControl::Side dir)
{
    return OnDamage(force, static_cast<int>(dir));
}

void SoldierControl::SetTargetEnemy(const std::shared_ptr<HumanEntity>& t, bool isGeneral)
{
    targetEnemy = t;
    isEnemyGeneral = isGeneral;
}

// Without a row the result refers to one static empty string, which Play then rejects. Otherwise
// it points into m_animData and lasts only as long as that row.
const std::string& SoldierControl::Frames(std::string DataThingsSoldier::*field) const
{
    static const std::string none;
    return m_animData != nullptr ? (*m_animData).*field : none;
}

AnimationComponent* SoldierControl::Play(const std::string& frames, bool isLoop)
{
    AnimationComponent* animation = GetAnimationComponent();
    if (animation == nullptr || m_animData == nullptr || frames.empty()) {
        return nullptr;
    }
    AnimationComponent* played = animation->Play(m_animData->Directory, frames, isLoop);
    return played != nullptr && played->isPlaying() ? played : nullptr;
}

void SoldierControl::PlayAnimationWait()
{
    Play(Frames(&DataThingsSoldier::Wait), true);
}

void SoldierControl::PlayAnimationWalk()
{
    Play(Frames(&DataThingsSoldier::Walk), true);
}

// A melee attack shows the Attack frames on rolls below 70 and the Win frames above; a ranged one
// sticks to Attack. The callbacks are attached only when the play has started, so without frames
// neither the blow nor the finish is registered here.
void SoldierControl::PlayAnimationAttack()
{
    const int roll = engine::Random::Range(0, 100);
    const std::string& frames =
        roll < 70 || isRangeFight ? Frames(&DataThingsSoldier::Attack) : Frames(&DataThingsSoldier::Win);
    if (AnimationComponent* played = Play(frames, false)) {
        played->SetScroverAnim(Frames(&DataThingsSoldier::Wait));
        played->SetOnFinish(WhileAlive<HumanEntity>(this, &HumanEntity::OnAttackFinish));
        played->SetOnEvent(WhileAlive<SoldierControl, std::string>(this, &SoldierControl::OnSoldierAttackEvent));
    }
}

void SoldierControl::PlayAnimationDefense()
{
    Play(Frames(&DataThingsSoldier::Defense), false);
}

void SoldierControl::PlayAnimationPain()
{
    Play(Frames(&DataThingsSoldier::Pain), false);
}

void SoldierControl::PlayAnimationDeath()
{
    if (AnimationComponent* played = Play(Frames(&DataThingsSoldier::Death), false)) {
        played->SetSpeed(2);
    }
}

void SoldierControl::PlayAnimationWin()
{
    Play(Frames(&DataThingsSoldier::Win), true);
}

void SoldierControl::OnSoldierAttackEvent()
{
    // An event that comes after he has left the attack, for instance by dying, must not land a
    // blow.
    if (GetStateName() != "StatesAttack") {
        return;
    }
    if (m_forceData != nullptr && m_forceData->IsArchers && isRangeFight) {
        // The shot uses up the ranged flag: his next attack is melee unless
        // RangeSolidersFightCheck sets it again.
        isRangeFight = false;
        RangedWeaponCreator::Instance().SetRangedWeapon(static_cast<WarControl::Side>(side),
                                                        static_cast<WarControl::Side>(AttackDirection()), m_forceName,
                                                        m_animWeaponData, LocalPosition());
        return;
    }
    WarControl::Instance().OnSoliderHitChecking(side, m_forceName, AttackDirection(), hitDistance1, locationX,
                                                locationY);
}

int SoldierControl::AttackDirection() const
{
    return FacesPositiveX() ? kRight : kLeft;
}

// False without a scene object, so AttackDirection then answers left.
bool SoldierControl::FacesPositiveX() const
{
    engine::GameObject* go = GetEntityObject();
    return go != nullptr && go->GetTransform()->GetLocalScale().x < 0;
}

void SoldierControl::FaceTowardPositiveX(bool positive)
{
    engine::GameObject* go = GetEntityObject();
    if (go == nullptr || FacesPositiveX() == positive) {
        return;
    }
    engine::Vector3 scale = go->GetTransform()->GetLocalScale();
    // Only the sign changes, so the size he was given survives each turn.
    scale.x = -scale.x;
    go->GetTransform()->SetLocalScale(scale);
}

engine::Vector3 SoldierControl::LocalPosition() const
{
    engine::GameObject* go = GetEntityObject();
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
}

void SoldierControl::SetLocalPosition(engine::Vector3 pos)
{
    if (engine::GameObject* go = GetEntityObject()) {
        go->GetTransform()->SetLocalPosition(pos);
    }
}

void SoldierControl::LeaveRiderlessHorse()
{
    engine::GameObject* go = GetEntityObject();
    if (go == nullptr) {
        return;
    }
    engine::GameObject* horse = engine::GameObject::Create("DeadHorse");
    if (engine::GameObject* root = ManRoot()) {
        UtilityScene::SetObjectChild(root, horse);
    }
    horse->SetLayer(go->GetLayer());
    // Set after the parenting, because local values are relative to the parent and the rider's are
    // meant for the man root.
    horse->GetTransform()->SetLocalPosition(go->GetTransform()->GetLocalPosition());
    horse->GetTransform()->SetLocalScale(go->GetTransform()->GetLocalScale());
    auto* sprite = horse->AddComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* own = GetSprite()) {
        sprite->SetSortingOrder(own->GetSortingOrder());
    }
    auto* animation = horse->AddComponent<AnimationComponent>();
    if (m_animHorseData != nullptr) {
        animation->Play(m_animHorseData->Directory, m_animHorseData->Walk, true);
    }
    horse->AddComponent<SolidersHorse>();
}
