/*
 * Ties a general's record to what is seen and struck on the field. Construction builds a body with
 * weapon and horse objects under it and picks their clip rows from the data tables. While he
 * stands or runs, Update scans the cells around him and enters the attack state on finding an
 * enemy; the attack clip's event then turns his strength into damage and leaves the hit check to
 * WarControl. Clips are named by pointers to row fields, so body, weapon and horse can play the
 * same one. isHitFront links the scan to the clip and the blow.
 */
#include "battle/GeneralControl.h"

#include "battle/BattleDraw.h"
#include "battle/BattleFightingControl_CS.h"
#include "battle/BattleItems.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/GlobalConfig.h"
#include "framework/UtilityText.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicControl.h"
#include "skills/WiseControl.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kLastColumn = 183;
// Cells looked at in either direction, and also the normal reach of a blow.
constexpr int kScanCells = 4;
constexpr int kMaxSpeedLevel = 8;

// Reads leading digits only: "12a" gives 12, while empty text, a leading space or a number too
// large for int gives 0.
int IntegerOf(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool IsLeft(int side)
{
    return side == static_cast<int>(WarControl::Side::Left);
}

// Points into the table itself, so the result is valid only as long as the entry stays there. Null
// covers a missing table, type or row.
const std::shared_ptr<XMLDataGeneralType>* GeneralTypeOf(int type)
{
    const auto& table = LuaDataManager::GeneralType;
    if (table == nullptr) {
        return nullptr;
    }
    auto it = table->find(type);
    return it != table->end() && it->second != nullptr ? &it->second : nullptr;
}

// An animation layer with its own sprite renderer drawn at `order` against the body.
AnimationComponent* AddLayer(engine::GameObject* go, int order, engine::Ref<engine::SpriteRenderer>& sprite)
{
    sprite = go->GetOrAddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(order);
    return go->AddComponent<AnimationComponent>();
}

} // namespace

// Side and record are set before Initialize because CreateEntityObject reads both. The position
// and the first state come after it, when the setup is done.
GeneralControl::GeneralControl(const std::string& generalName, int sideOf, engine::Vector3 spawnPoint)
    : m_generalName(generalName)
{
    side = sideOf;
    manType = static_cast<int>(WarControl::ManType::General);
    DataManager* store = GamePublic::Instance().DataManager().get();
    m_generalInfo = store != nullptr ? store->GetGeneralInfo(generalName) : nullptr;
    Initialize();
    SetPosition(spawnPoint);
    ChangeState("StatesIdle");
}

// Builds the objects first and the looks second, so a general without a record still has a body, a
// weapon object and a horse object, only with no clips to play.
void GeneralControl::CreateEntityObject()
{
    WarControl& war = WarControl::Instance();
    engine::Transform* root = nullptr;
    if (WarSceneView* scene = war.m_warScene.Get()) {
        // Without a man root the scene's own object is the parent, and without a scene there is
        // none.
        root = scene->m_manRoot ? scene->m_manRoot->GetTransform() : scene->GetGameObject()->GetTransform();
    }
    engine::GameObject* go = engine::GameObject::Create(m_generalName, root);
    SetEntityObject(go);
    transform = go->GetTransform();
    m_weapon = engine::GameObject::Create("Weapon", go->GetTransform());
    m_horse = engine::GameObject::Create("Horse", go->GetTransform());
    go->GetTransform()->SetLocalScale(IsLeft(side) ? WarControl::SCALE_LEFT() : WarControl::SCALE_RIGHT());
    if (m_generalInfo == nullptr) {
        return;
    }

    const std::string who = "GeneralControl " + m_generalName;
    std::shared_ptr<DataItem> weapon = battle_items::ItemOf(m_generalInfo->Weapon);
    std::shared_ptr<DataItem> horse = battle_items::ItemOf(m_generalInfo->Horse);
    std::shared_ptr<DataItem> shownWeapon = battle_items::ShownItem(
        who, m_generalName, m_generalInfo->Weapon, weapon, LuaDataManager::ThingsWeapon, "JEWEL_WEAPON");

    // The body's key reads the record's own weapon; a missing one is stood in for by the jewel.
    const std::shared_ptr<DataItem>& keyWeapon = weapon != nullptr ? weapon : shownWeapon;
    const auto& config = GlobalConfig::Data;
    if (config != nullptr && LuaDataManager::ThingsGeneral != nullptr) {
        const int start = IsLeft(side) ? config->GeneralTypeRedStart : config->GeneralTypeGreenStart;
        // Types count from 1. With a start of 1000, a step of 10, type 3 and weapon type 2, the
        // key is 1000 + 20 + 2 = 1022. A weapon type that is not a number adds 0.
        const int key = start + config->GeneralTypeStep * (m_generalInfo->Type - 1) +
                        (keyWeapon != nullptr ? IntegerOf(keyWeapon->WeaponType) : 0);
        m_animGeneralData = LuaDataManager::ThingsGeneral->GetInfoByName(std::to_string(key));
    }

    const std::shared_ptr<XMLDataGeneralType>* type = GeneralTypeOf(m_generalInfo->Type);
    // A boss type is drawn by the body alone. Returning here leaves m_animWeapon empty, which the
    // clip methods test before they touch weapon or horse. The weapon was looked up earlier
    // because the body's key needs it.
    if (type != nullptr && (*type)->Boss != 0) {
        return;
    }
    std::shared_ptr<DataItem> shownHorse = battle_items::ShownItem(who, m_generalName, m_generalInfo->Horse, horse,
                                                                   LuaDataManager::ThingsHorse, "JEWEL_HORSE");
    if (shownWeapon != nullptr && LuaDataManager::ThingsWeapon != nullptr) {
        m_animWeaponData = LuaDataManager::ThingsWeapon->GetInfoByName(shownWeapon->WeaponObject);
    }
    if (shownHorse != nullptr && LuaDataManager::ThingsHorse != nullptr) {
        m_animHorseData = LuaDataManager::ThingsHorse->GetInfoByName(shownHorse->WeaponObject);
    }
    // The horse is drawn behind the body and the weapon in front of it.
    m_animHorse = AddLayer(m_horse.Get(), -1, m_spriteHorse);
    m_animWeapon = AddLayer(m_weapon.Get(), 1, m_spriteWeapon);
}

// Gives 1 to 8: a missing horse or an unreadable speed counts as 1, and a speed of 12 as 8. It
// reads the record's own horse, so a jewel shown in its place does not change the speed.
int GeneralControl::HorseSpeedLevel() const
{
    std::shared_ptr<DataItem> horse = m_generalInfo != nullptr ? battle_items::ItemOf(m_generalInfo->Horse) : nullptr;
    const int level = horse != nullptr ? IntegerOf(horse->Speed) : 0;
    return level > 0 ? std::min(level, kMaxSpeedLevel) : 1;
}

void GeneralControl::Update()
{
    // The scan goes first, so an attack it starts is already the current state when the base
    // update runs.
    CheckLocationState();
    CheckLeftGeneralMagicRelease();
    HumanEntity::Update();
}

// Looks along his own row for enemies up to four cells away on both sides and notes whether a
// friend blocks the next cell ahead. Other states than idle and run are left alone, so an attack
// in progress is not restarted.
void GeneralControl::CheckLocationState()
{
    HumanEntity::CheckLocationState();
    const std::string current = GetStateName();
    if (current != "StatesIdle" && current != "StatesRun") {
        return;
    }
    WarControl& war = WarControl::Instance();
    const std::string battle = war.state();
    if (battle == "WarStatesDead" || battle == "WarStatesEnd") {
        return;
    }
    // Both flags describe this scan only. Without the reset, a general once blocked would stay
    // stopped after the friend had moved on.
    isStopped = false;
    isFighting = false;
    const bool left = IsLeft(side);

    // Friends do not end the scan: an enemy standing behind one still starts an attack. Only a
    // friend in the adjacent cell stops him.
    auto scanAhead = [&](int first, int last, int friendColumn) {
        for (int x = first; x <= last; ++x) {
            WarControl::ManPtr man = war.GetLocationFlag(x, locationY);
            if (man == nullptr) {
                continue;
            }
            if (man->side != side) {
                SetAttack(true);
                return;
            }
            if (x == friendColumn) {
                isStopped = true;
            }
        }
    };
    auto scanBehind = [&](int first, int last) {
        for (int x = first; x <= last; ++x) {
            WarControl::ManPtr man = war.GetLocationFlag(x, locationY);
            if (man != nullptr && man->side != side) {
                SetAttack(false);
            }
        }
    };
    // std::function gives the two lambdas a common type, which the conditional calls below need.
    std::function<void()> scanPositive = [&] {
        const int first = locationX + 1;
        // The range is cut at the field's end: from column 181 it covers 182 and 183, and from the
        // last column it is empty.
        const int last = std::min(locationX + kScanCells, kLastColumn);
        left ? scanAhead(first, last, first) : scanBehind(first, last);
    };
    std::function<void()> scanNegative = [&] {
        const int first = std::max(locationX - kScanCells, 1);
        const int last = locationX - 1;
        // Ahead of a Right general lies the lower x, so his adjacent cell is the last one of this
        // range, where for Left it is the first one of the other.
        left ? scanBehind(first, last) : scanAhead(first, last, last);
    };

    // With enemies on both sides, a nearly even draw decides which one he turns on. The second
    // direction is scanned only when the first found no enemy, otherwise it could overwrite
    // isHitFront.
    const bool positiveFirst = BattleDraw::Range(0, 100) >= 51;
    (positiveFirst ? scanPositive : scanNegative)();
    if (!isFighting) {
        (positiveFirst ? scanNegative : scanPositive)();
    }
}

// The flags are set before the state change, because the attack clip and its hit event are chosen
// by isHitFront.
void GeneralControl::SetAttack(bool isFront)
{
    isFighting = true;
    isHitFront = isFront;
    ChangeState("StatesAttack");
}

// Lets a Left general cast by himself, at most one spell a call. The checks hold him back while
// the enemy general is casting, while Left magic is sealed, while the camera moves, and until the
// sword value reaches 100.
void GeneralControl::CheckLeftGeneralMagicRelease()
{
    WarControl& war = WarControl::Instance();
    if (war.state() != "WarStatesRunning" || isEscape || !IsLeft(side) || m_generalInfo == nullptr) {
        return;
    }
    if (war.rightGeneral != nullptr && war.rightGeneral->GetStateName() == "StatesMagicExtend") {
        return;
    }
    if (WiseControl::Instance().IsSealMagicLeft || war.m_isCameraMoving ||
        BattleFightingControl_CS::Instance().m_leftGeneralSword < 100) {
        return;
    }
    std::vector<int> candidates = m_generalInfo->GetSkills();
    std::vector<int> group = war.GetAideGroupSkill(static_cast<int>(WarControl::Side::Left));
    candidates.insert(candidates.end(), group.begin(), group.end());
    if (LuaDataManager::Magic == nullptr) {
        return;
    }
    // Walks from the back, so the aide group's skills are tried before his own: own 1, 2 and group
    // 7, 8 are tried as 8, 7, 2, 1. The first one his current MP can pay for is cast.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const std::string id = std::to_string(*it);
        std::shared_ptr<DataMagic> magic = LuaDataManager::Magic->GetInfoByName(id);
        if (magic != nullptr && UtilityText::GetDataInt(magic->MP) <= m_generalInfo->CurMP()) {
            MagicControl::Instance().SetMagic(id, static_cast<int>(WarControl::Side::Left));
            return;
        }
    }
}

void GeneralControl::SetIdle()
{
    isRunning = false;
    HumanEntity::SetIdle();
}

// Restores the forward facing, which SetEscape may have turned round.
void GeneralControl::SetRun()
{
    isRunning = true;
    if (engine::GameObject* go = GetEntityObject()) {
        go->GetTransform()->SetLocalScale(IsLeft(side) ? WarControl::SCALE_LEFT() : WarControl::SCALE_RIGHT());
    }
    HumanEntity::SetRun();
}

// Takes the other side's scale so that he faces his own edge. Once isEscape is set he casts no
// more on his own, and a main general is hit from twice the distance in front.
void GeneralControl::SetEscape()
{
    HumanEntity::SetEscape();
    if (engine::GameObject* go = GetEntityObject()) {
        go->GetTransform()->SetLocalScale(IsLeft(side) ? WarControl::SCALE_RIGHT() : WarControl::SCALE_LEFT());
    }
    isEscape = true;
}

// The clip's finish handler brings him back to idle. With the flag set, the Left general's next
// idle decision is to advance rather than to send the army again.
void GeneralControl::SetArmyAssault()
{
    PlayAnimationSpell2();
    armyAssaultFlag = true;
}

// Null when the slot is empty or holds a man who is not a GeneralControl. For a main general in
// his slot it is himself.
GeneralControl* GeneralControl::OwnMain() const
{
    WarControl& war = WarControl::Instance();
    return dynamic_cast<GeneralControl*>((IsLeft(side) ? war.leftGeneral : war.rightGeneral).get());
}

GeneralControl* GeneralControl::EnemyMain() const
{
    WarControl& war = WarControl::Instance();
    return dynamic_cast<GeneralControl*>((IsLeft(side) ? war.rightGeneral : war.leftGeneral).get());
}

// Called by the body's attack clip at its hit moment, not when the attack starts. The damage is
// drawn here, and WarControl finds who is struck.
void GeneralControl::OnGeneralAttackEvent(const std::string& args)
{
    (void)args;
    // Whole division: strength 100 gives 8, so a front blow is drawn from Range(8, 11) and one to
    // the rear from the wider Range(5, 11).
    const int s = m_generalInfo != nullptr ? m_generalInfo->Strength / 12 : 0;
    const float scaleX = GetEntityObject() != nullptr ? GetEntityObject()->GetTransform()->GetLocalScale().x : 1;
    const int left = static_cast<int>(WarControl::Side::Left);
    const int right = static_cast<int>(WarControl::Side::Right);
    int damage = 0;
    int reach = kScanCells;
    int direction = 0;
    if (isHitFront) {
        damage = BattleDraw::Range(s, s + 3);
        GeneralControl* enemy = EnemyMain();
        if (enemy != nullptr && enemy->isEscape) {
            // A fleeing main general is struck from up to 8 cells instead of 4, but only by a blow
            // to the front.
            reach = 2 * kScanCells;
        }
        // A positive x scale means he faces the Left end of the field. The rear blow below
        // therefore swaps the two sides.
        direction = scaleX > 0 ? left : right;
    } else {
        damage = BattleDraw::Range(s - 3, s + 3);
        direction = scaleX > 0 ? right : left;
    }
    WarControl::Instance().OnGenenralHitChecking(side, damage, direction, reach, locationX, locationY);
}

// The clip of a row's field on the body, and on the weapon and the horse when he has them.
void GeneralControl::PlayClip(std::string DataThingsWeapon::*clip, bool isLoop, bool thenWait)
{
    // Generic in the row, since body, weapon and horse rows need not be of one class. A missing
    // layer or row is skipped without holding up the others.
    auto play = [&](AnimationComponent* anim, const auto& row) {
        if (anim == nullptr || row == nullptr) {
            return static_cast<AnimationComponent*>(nullptr);
        }
        AnimationComponent* played = anim->Play(row->Directory, (*row).*clip, isLoop);
        if (played != nullptr && thenWait) {
            // Names the clip to follow, so a clip that plays once gives way to waiting.
            played->SetScroverAnim(row->Wait);
        }
        return played;
    };
    play(GetAnimationComponent(), m_animGeneralData);
    // The weapon and horse layers are created together, so this one test stands for both.
    if (m_animWeapon) {
        play(m_animWeapon.Get(), m_animWeaponData);
        play(m_animHorse.Get(), m_animHorseData);
    }
}

void GeneralControl::PlayAnimationWait()
{
    PlayClip(&DataThingsWeapon::Wait, true, false);
}

void GeneralControl::PlayAnimationWalk()
{
    PlayClip(&DataThingsWeapon::Walk, true, false);
}

void GeneralControl::PlayAnimationAttack()
{
    static std::string DataThingsWeapon::*const kAhead[] = {
        &DataThingsWeapon::Attack,  &DataThingsWeapon::Attack3, &DataThingsWeapon::Attack5,
        &DataThingsWeapon::Attack6, &DataThingsWeapon::Attack7, &DataThingsWeapon::Attack8,
    };
    // Ahead he draws one of six clips, which relies on the upper bound of Range being left out;
    // behind him there is just Attack2.
    std::string DataThingsWeapon::*clip = isHitFront ? kAhead[BattleDraw::Range(0, 6)] : &DataThingsWeapon::Attack2;
    PlayClip(clip, false, true);
    if (AnimationComponent* body = GetAnimationComponent(); body != nullptr && m_animGeneralData != nullptr) {
        // The callbacks go on the body alone, so a swing lands once and not again for the weapon
        // and horse layers. They capture `this`, so the general must outlive the clip.
        body->SetOnFinish([this] { OnAttackFinish(); });
        body->SetOnEvent([this](std::string args) { OnGeneralAttackEvent(args); });
    }
}

void GeneralControl::PlayAnimationSpell1()
{
    PlayClip(&DataThingsWeapon::Spell1, false, true);
}

// Unlike the first spell clip, this one ends by changing his state to idle.
void GeneralControl::PlayAnimationSpell2()
{
    PlayClip(&DataThingsWeapon::Spell2, false, true);
    if (AnimationComponent* body = GetAnimationComponent(); body != nullptr && m_animGeneralData != nullptr) {
        body->SetOnFinish([this] { ChangeState("StatesIdle"); });
    }
}

// Plays one of three shot clips with the separate weapon hidden, and shows the weapon again when
// the body's clip finishes.
void GeneralControl::PlayShot(int index)
{
    static std::string DataThingsWeapon::*const kShots[] = {&DataThingsWeapon::Shot1, &DataThingsWeapon::Shot2,
                                                            &DataThingsWeapon::Shot3};
    // Indexes count from 1 and are clamped: 0 plays Shot1 and 7 plays Shot3.
    std::string DataThingsWeapon::*clip = kShots[std::clamp(index, 1, 3) - 1];
    if (AnimationComponent* body = GetAnimationComponent(); body != nullptr && m_animGeneralData != nullptr) {
        if (AnimationComponent* played = body->Play(m_animGeneralData->Directory, (*m_animGeneralData).*clip, false)) {
            played->SetScroverAnim(m_animGeneralData->Wait);
            played->SetOnFinish([this] {
                if (m_weapon) {
                    m_weapon->SetActive(true);
                }
            });
        }
    }
    // A general without a weapon layer has nothing to hide and no horse to animate.
    if (!m_animWeapon) {
        return;
    }
    m_weapon->SetActive(false);
    if (m_animHorse && m_animHorseData != nullptr) {
        if (AnimationComponent* played = m_animHorse->Play(m_animHorseData->Directory, (*m_animHorseData).*clip, false)) {
            played->SetScroverAnim(m_animHorseData->Wait);
        }
    }
}

void GeneralControl::PlayAnimationDefense()
{
    // Plays once with no wait clip queued, so whoever calls it must bring him back to another
    // clip.
    PlayClip(&DataThingsWeapon::Defense, false, false);
}

void GeneralControl::PlayAnimationPain()
{
    PlayClip(&DataThingsWeapon::Pain, false, false);
}

// The body falls once, while weapon and horse loop their death clips, which keeps them moving
// during the flight that general_conduct::GeneralDeath gives them.
void GeneralControl::PlayAnimationDeath()
{
    if (AnimationComponent* body = GetAnimationComponent(); body != nullptr && m_animGeneralData != nullptr) {
        body->Play(m_animGeneralData->Directory, m_animGeneralData->Death, false);
    }
    if (m_animWeapon) {
        // The casts to the shared base give both pairs one type, as the braced list requires.
        for (auto [anim, row] : {std::pair{m_animWeapon.Get(), static_cast<DataThingsWeapon*>(m_animWeaponData.get())},
                                 std::pair{m_animHorse.Get(), static_cast<DataThingsWeapon*>(m_animHorseData.get())}}) {
            if (anim != nullptr && row != nullptr) {
                anim->Play(row->Directory, row->Death, true);
            }
        }
    }
}

// Only the body's clip is changed here; weapon and horse go on with what they were playing.
void GeneralControl::PlayAnimationWin()
{
    if (AnimationComponent* body = GetAnimationComponent(); body != nullptr && m_animGeneralData != nullptr) {
        body->Play(m_animGeneralData->Directory, m_animGeneralData->Win, false);
    }
}
