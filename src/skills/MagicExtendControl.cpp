/*
 * Decides whether a general's attack turns into a special kill and plays the one that is picked.
 * CheckIsCanRelease passes a row of gates and a random roll, gathers candidate ids from the data
 * tables and hands one to Show. Show stores the row, the side and both generals, and then
 * PlayRelease, PlayFly, PlayHit and OnFinish follow one another through animation finish
 * callbacks, or by direct call where a phase has nothing to play. The three Play phases ask
 * ChainStopped before they show anything, so a battle that ends midway breaks the chain.
 * m_isRunning is set from Show until OnFinish or that break.
 */
#include "skills/MagicExtendControl.h"

#include "battle/BattleDraw.h"
#include "battle/BattleFightingControl_CS.h"
#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityAnimation.h"
#include "framework/UtilityText.h"
#include "framework/startup/GamePublic.h"
#include "skills/MagicScriptKit.h"

#include <algorithm>
#include <map>

namespace {

using Kit = MagicScriptKit;

// The chance in percent of a special kill by the releaser's intellect lead: the first band the lead is above.
struct ChanceBand
{
    // The bound is exclusive: a lead equal to it falls to the next band.
    int above;
    int chance;
};
// Must stay sorted from the highest bound down, because ChanceOf stops at the first match. A lead
// of 151 gives 33, while 150 is not above 150 and gets 30 from the next band.
constexpr ChanceBand kChanceBands[] = {{200, 35}, {150, 33}, {130, 30}, {120, 28}, {100, 25},
                                       {80, 22},  {60, 18},  {40, 15},  {20, 10}};

int ChanceOf(int lead)
{
    for (const ChanceBand& band : kChanceBands) {
        if (lead > band.above) {
            return band.chance;
        }
    }
    // A lead of 20 or less passes no band, and a chance of 0 refuses every roll.
    return 0;
}

// The wait in seconds drops by one for each full 20 points of lead, by integer division: a lead of
// 45 gives 10 - 2 = 8. From 160 up it stays at 3.
float CoolDownOf(int lead)
{
    return lead >= 160 ? 3.0f : static_cast<float>(10 - lead / 20);
}

// The intellect the release weighs: without the intellect option a strong general counts half his strength
// when that is more than his intellect.
int WeighedIntellect(const GeneralInfo& general, bool isIntellect)
{
    if (isIntellect) {
        return general.Intellect;
    }
    // With intellect 60 and strength 150 the result is 75; with strength 100 it stays 60.
    return std::max(general.Intellect, general.Strength / 2);
}

// The row of a key; none without the table, for the empty key (an empty name, the id 0) and for a key without a row.
template <class Table, class Key> auto RowOf(const std::shared_ptr<Table>& table, const Key& key)
{
    using Row = typename Table::mapped_type;
    if (table == nullptr || key == Key{}) {
        return Row();
    }
    auto it = table->find(key);
    // Row() is a null pointer for the tables used here, so callers need one test for a missing
    // table, key or row.
    return it != table->end() ? it->second : Row();
}

std::shared_ptr<XMLDataMagicExtend> MagicRowOf(int id)
{
    return RowOf(LuaDataManager::MagicExtend, id);
}

// Looks for a row only, not for a usable id in it. The promotion title is not consulted, so a
// title adds to the candidates of a general who has another source but does not open the way
// alone.
bool HasSource(const GeneralInfo& general)
{
    if (RowOf(LuaDataManager::GeneralMagicExtend, general.Name) != nullptr) {
        return true;
    }
    for (const std::string* item : {&general.Weapon, &general.Horse, &general.Thing}) {
        if (RowOf(LuaDataManager::ObjectMagicExtend, *item) != nullptr) {
            return true;
        }
    }
    return GamePublic::Instance().GeneralMustKillMagic.count(general.Name) == 1;
}

// The flag belongs to GeneralControl, so a null pointer or another kind of man fails the cast and
// is passed over.
void ClearHitByMagic(const WarControl::ManPtr& man)
{
    if (auto* general = dynamic_cast<GeneralControl*>(man.get())) {
        general->m_isHitByMagic = false;
    }
}

void Heal(GeneralInfo* record, int amount)
{
    if (record != nullptr) {
        // Capped at BaseHP: 90 of 100 healed by 25 gives 100.
        record->SetCurHP(std::min(record->CurHP() + amount, record->BaseHP));
    }
}

// Accepts an empty reference, which is what a phase finds when the one before it was skipped, and
// clears the caller's reference so that a repeated call does nothing.
void Destroy(engine::Ref<AnimationComponent>& animation)
{
    if (animation) {
        engine::Object::Destroy(animation->GetGameObject());
    }
    animation = nullptr;
}

GeneralInfo* RecordOf(GeneralControl* general)
{
    return general != nullptr ? general->m_generalInfo.get() : nullptr;
}

} // namespace

bool MagicExtendControl::CheckIsCanRelease(int side)
{
    if (m_isRunning || IsBattleOver()) {
        return false;
    }
    const WarControl& war = WarControl::Instance();
    auto* general = dynamic_cast<GeneralControl*>((side == 1 ? war.leftGeneral : war.rightGeneral).get());
    auto* enemy = dynamic_cast<GeneralControl*>((side == 1 ? war.rightGeneral : war.leftGeneral).get());
    GeneralInfo* own = RecordOf(general);
    GeneralInfo* other = RecordOf(enemy);
    if (own == nullptr || other == nullptr) {
        return false;
    }
    const bool isIntellect = GamePublic::Instance().IsIntellect;
    // Equal values are refused too; the releaser must be strictly ahead.
    if (WeighedIntellect(*own, isIntellect) <= WeighedIntellect(*other, isIntellect)) {
        return false;
    }
    if (engine::Vector3::Distance(Kit::PositionOf(war.leftGeneral), Kit::PositionOf(war.rightGeneral)) > kReach) {
        return false;
    }
    if (!HasSource(*own)) {
        return false;
    }
    // The lead uses raw intellect, not the weighed value of the gate above. A general with
    // intellect 60 and strength 180 weighs 90 and passes an enemy with intellect 80 and low
    // strength, yet his lead is -20 and his chance 0.
    const int lead = own->Intellect - other->Intellect;
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The cooldown applies only while the intellect option is off. Both sides share m_releaseTime,
    // so one general's release also holds back the other.
    if (!isIntellect && now - m_releaseTime < CoolDownOf(lead)) {
        return false;
    }
    const int chance = ChanceOf(lead);
    const int roll = BattleDraw::Range(0, 100);
    // With a chance of 10 the rolls 0 to 9 pass and 10 is refused.
    if (roll >= chance) {
        return false;
    }
    engine::Log::Info(std::to_string(roll) + "," + std::to_string(chance));
    const std::vector<int> candidates = Candidates(*own);
    // HasSource proves only that a row exists; its list may be empty or its ids may lack a
    // MagicExtend row.
    if (candidates.empty()) {
        return false;
    }
    // Set only when a special kill is about to start, so a refused check does not restart the
    // cooldown.
    m_releaseTime = now;
    Show(side, candidates[static_cast<size_t>(BattleDraw::Range(0, static_cast<int>(candidates.size())))]);
    return true;
}

// Gathers by name, weapon, horse, thing, must-kill entry and title, in that order. Duplicates are
// kept on purpose of the pick's weighting: in {5, 7, 5} the id 5 fills two of the three slots.
std::vector<int> MagicExtendControl::Candidates(const GeneralInfo& general)
{
    std::vector<int> candidates;
    auto addAll = [&](const auto& row) {
        if (row != nullptr) {
            // A row without a list yields an empty vector here and adds nothing.
            for (int id : row->Magic.value_or(std::vector<int>())) {
                AddMagic(candidates, id);
            }
        }
    };
    addAll(RowOf(LuaDataManager::GeneralMagicExtend, general.Name));
    for (const std::string* item : {&general.Weapon, &general.Horse, &general.Thing}) {
        addAll(RowOf(LuaDataManager::ObjectMagicExtend, *item));
    }
    const std::map<std::string, int>& mustKill = GamePublic::Instance().GeneralMustKillMagic;
    if (auto it = mustKill.find(general.Name); it != mustKill.end()) {
        AddMagic(candidates, it->second);
    }
    if (auto title = RowOf(LuaDataManager::GeneralPromotion, general.Title)) {
        AddMagic(candidates, title->MagicExtend);
    }
    return candidates;
}

void MagicExtendControl::AddMagic(std::vector<int>& into, int id)
{
    // An id of 0 means no special kill and is dropped without a log line.
    if (id == 0) {
        return;
    }
    if (MagicRowOf(id) != nullptr) {
        into.push_back(id);
        return;
    }
    // A special kill that cannot be shown is left out rather than played without its row.
    if (m_missingLogged.insert(id).second) {
        engine::Log::Warning("MagicExtendControl: no MagicExtend row for special kill " + std::to_string(id));
    }
}

// Checks only that the row exists; the other gates, including the one on m_isRunning, belong to
// the caller.
void MagicExtendControl::Show(int side, int magicID)
{
    std::shared_ptr<XMLDataMagicExtend> info = MagicRowOf(magicID);
    if (info == nullptr) {
        engine::Log::Warning("MagicExtendControl.Show: no MagicExtend row for special kill " + std::to_string(magicID));
        return;
    }
    const WarControl& war = WarControl::Instance();
    // Must be set before PlayRelease: when no phase has an animation, the whole chain down to
    // OnFinish runs inside this call and clears the flag again.
    m_isRunning = true;
    m_side = side;
    m_magicInfo = std::move(info);
    const char* prefix = side == 1 ? "敌方必杀技: " : "我方必杀技: ";
    // Both generals are held weakly, so each phase locks them anew and has to cope with one who is
    // gone.
    m_generalControl = side == 1 ? war.leftGeneral : war.rightGeneral;
    m_enemyGeneralControl = side == 1 ? war.rightGeneral : war.leftGeneral;
    BattleFightingControl_CS::Instance().ShowFloatTips(prefix + m_magicInfo->Name);
    if (std::shared_ptr<HumanEntity> general = m_generalControl.lock()) {
        general->PlayAnimationSpell1();
        // OnFinish looks for this very state name before it lets the general go, so the two must
        // match.
        general->ChangeState("StatesMagicExtend");
    }
    PlayRelease();
}

bool MagicExtendControl::IsBattleOver()
{
    const std::string state = WarControl::Instance().state();
    return state == "WarStatesDead" || state == "WarStatesEnd";
}

bool MagicExtendControl::ChainStopped()
{
    if (m_magicInfo == nullptr || IsBattleOver()) {
        // A stopped chain does not reach OnFinish; without this reset CheckIsCanRelease would
        // refuse every later special kill of this controller.
        m_isRunning = false;
        return true;
    }
    return false;
}

// Binds the phase to a weak reference, so a pending animation does not keep the controller alive.
// The controller must be owned by a shared_ptr, or the weak reference is empty and the phase does
// not run.
Callback<> MagicExtendControl::Later(void (MagicExtendControl::*phase)())
{
    return [self = weak_from_this(), phase] {
        if (std::shared_ptr<MagicExtendControl> control = self.lock()) {
            ((*control).*phase)();
        }
    };
}

void MagicExtendControl::PlayRelease()
{
    if (ChainStopped()) {
        return;
    }
    m_animRelease = PlayAnimation(m_magicInfo->Release, Kit::PositionOf(m_generalControl.lock()),
                                  Later(&MagicExtendControl::PlayFly));
    // Without an animation no finish callback will come, so the next phase is called directly;
    // PlayFly does the same.
    if (!m_animRelease) {
        PlayFly();
    }
}

void MagicExtendControl::PlayFly()
{
    // Comes before the stop check, so that the release animation is removed even when the battle
    // has just ended.
    Destroy(m_animRelease);
    if (ChainStopped()) {
        return;
    }
    // The flight is placed at the midpoint: generals at x 100 and 160 put it at 130.
    const engine::Vector3 midway =
        (Kit::PositionOf(m_generalControl.lock()) + Kit::PositionOf(m_enemyGeneralControl.lock())) / 2;
    m_animFly = PlayAnimation(m_magicInfo->Fly, midway, Later(&MagicExtendControl::PlayHit));
    if (!m_animFly) {
        PlayHit();
    }
}

void MagicExtendControl::PlayHit()
{
    Destroy(m_animFly);
    if (ChainStopped()) {
        return;
    }
    AnimationComponent* hit = PlayAnimation(m_magicInfo->Hit, Kit::PositionOf(m_enemyGeneralControl.lock()),
                                            Later(&MagicExtendControl::OnFinish));
    // With no animation there are no frame events either, so the effect is landed here once before
    // the special kill ends.
    if (hit == nullptr) {
        OnHit("");
        OnFinish();
        return;
    }
    // Every event token of the hit lands the effect once; a hit without one lands nothing.
    hit->SetOnEvent([self = weak_from_this()](const std::string& token) {
        if (std::shared_ptr<MagicExtendControl> control = self.lock()) {
            control->OnHit(token);
        }
    });
    m_animHit = hit;
    const std::string& offset = m_magicInfo->Offset;
    // One comma or space is enough to treat Offset as a point; an empty text or a single number
    // leaves the hit at the enemy's position.
    if (std::count(offset.begin(), offset.end(), ',') + std::count(offset.begin(), offset.end(), ' ') >= 1) {
        const engine::Vector3 shift = UtilityText::GetPoint(offset);
        engine::Transform* t = hit->GetTransform();
        // Only x follows the mirroring: a shift of (10, 5, 0) with direction -1 moves the hit by
        // (-10, 5, 0).
        t->SetLocalPosition(t->GetLocalPosition() +
                            engine::Vector3{shift.x * static_cast<float>(GetDirection()), shift.y, shift.z});
    }
}

AnimationComponent* MagicExtendControl::PlayAnimation(int sequeue, engine::Vector3 position, Callback<> onFinish)
{
    const auto row = RowOf(LuaDataManager::MagicExtendAnimConfig, sequeue);
    engine::GameObject* root = Kit::ManRoot();
    if (row == nullptr || root == nullptr || m_magicInfo == nullptr) {
        return nullptr;
    }
    // Format 1 takes the magic loader and any other value the plain one. Neither loops, since the
    // chain goes on only when the animation finishes.
    AnimationComponent* animation =
        m_magicInfo->Format == 1 ? UtilityAnimation::AddMagicAnimationObject(root, row->Directory, row->Anim, false)
                                 : UtilityAnimation::AddAnimationObject(root, row->Directory, row->Anim, false);
    if (animation == nullptr) {
        return nullptr;
    }
    // A row whose script shows no frame would never finish and hold the general for ever: the phase is skipped.
    if (!animation->isPlaying()) {
        engine::Object::Destroy(animation->GetGameObject());
        return nullptr;
    }
    engine::Transform* t = animation->GetTransform();
    t->SetLocalPosition(position);
    // Scale counts in tenths: 10 keeps the size and 15 gives 1.5.
    const float scale = static_cast<float>(m_magicInfo->Scale) / 10;
    t->SetLocalScale({static_cast<float>(GetDirection()) * scale, scale, scale});
    if (auto* sprite = animation->GetGameObject()->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingOrder(kSortingOrder);
    }
    // Attached only after the playing check, so a rejected animation cannot start the next phase
    // in addition to the caller's own direct call.
    animation->SetOnFinish(std::move(onFinish));
    return animation;
}

int MagicExtendControl::GetDirection() const
{
    const int direction = m_magicInfo != nullptr ? m_magicInfo->Direction : 0;
    // Direction 2 mirrors side 1 and Direction 1 mirrors side 2; any other pairing, 0 included,
    // keeps the picture as drawn.
    return (direction == 2 && m_side == 1) || (direction == 1 && m_side == 2) ? -1 : 1;
}

void MagicExtendControl::OnHit(const std::string& attack)
{
    (void)attack;
    if (m_magicInfo == nullptr) {
        return;
    }
    GeneralControl* enemy = Enemy();
    GeneralInfo* own = RecordOf(Releaser());
    GeneralInfo* other = RecordOf(enemy);
    const int a = m_magicInfo->Attack;
    auto damageEnemy = [&] {
        if (enemy != nullptr) {
            enemy->OnDamage(a, -1, false);
        }
    };
    // Kind 0 damages the enemy general, 1 strikes a region, 2 heals the releaser, 3 gives him MP,
    // 4 joins damage with healing and 5 joins MP loss with healing. An unknown kind changes
    // nothing but still reaches the flag clearing below.
    switch (m_magicInfo->Attrib) {
    case 0:
        damageEnemy();
        break;
    case 1:
        // Centred on the enemy general himself, so the Offset of the hit animation does not move
        // the struck region.
        Kit::HitRegion(m_side, a, Kit::PositionOf(m_enemyGeneralControl.lock()), 100, false);
        break;
    case 2:
        Heal(own, a);
        break;
    case 3:
        if (own != nullptr) {
            own->SetCurMP(std::min(own->CurMP() + a, own->BaseMP));
        }
        break;
    case 4:
        damageEnemy();
        // Heals by the full amount; whether the damage landed is not asked.
        Heal(own, a);
        break;
    case 5:
        if (other != nullptr) {
            // Stops at 0: an enemy with 30 MP who loses 50 ends at 0, while the releaser still
            // gains up to 50 HP.
            other->SetCurMP(std::max(other->CurMP() - a, 0));
        }
        Heal(own, a);
        break;
    default:
        break;
    }
    const WarControl& war = WarControl::Instance();
    ClearHitByMagic(m_enemyGeneralControl.lock());
    ClearHitByMagic(war.m_aideLeft);
    ClearHitByMagic(war.m_aideRight);
}

void MagicExtendControl::OnFinish()
{
    m_isRunning = false;
    Destroy(m_animHit);
    std::shared_ptr<HumanEntity> general = m_generalControl.lock();
    // A general who has left the special-kill state in the meantime keeps his new state.
    if (general != nullptr && general->GetStateName() == "StatesMagicExtend") {
        general->ChangeState(general->isRunning ? "StatesRun" : "StatesIdle");
    }
}

// The raw pointer does not keep the man alive, so callers use it at once and do not store it.
GeneralControl* MagicExtendControl::Releaser() const
{
    return dynamic_cast<GeneralControl*>(m_generalControl.lock().get());
}

GeneralControl* MagicExtendControl::Enemy() const
{
    return dynamic_cast<GeneralControl*>(m_enemyGeneralControl.lock().get());
}
