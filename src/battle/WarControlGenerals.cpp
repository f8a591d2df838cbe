/*
 * Puts the generals and their aides on the field and carries out the orders, blows and endings
 * that turn on them. CreateGenerals fills four slots that the other methods read; a slot is null
 * when its man is not fielded, so code that uses one tests it first. An army charge stores its
 * side, moves the camera, sets the men running, shows the general's word and pauses the battle.
 * Blows come in as a stretch of columns in one row and go to CheckDamage, which calls back here
 * for the general and the aide. OnWarResult records the outcome and enters the end state.
 */
#include "battle/BattleScripts.h"
#include "battle/GeneralAideControl.h"
#include "battle/GeneralControl.h"
#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "campaign/AssaultCGUIControl.h"
#include "data/DataForce.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/SoundController.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

namespace {

constexpr int kLeft = static_cast<int>(WarControl::Side::Left);
constexpr int kRight = static_cast<int>(WarControl::Side::Right);
constexpr float kAideX = 80;
constexpr size_t kAideGroupLimit = 5;

GeneralControl* AsGeneral(const WarControl::ManPtr& man)
{
    return dynamic_cast<GeneralControl*>(man.get());
}

// Gives the zero vector when the man or his engine object is absent. A caller who must tell that
// from a man standing at the origin has to test for him first, as PlaceEncircling does with the
// pointer.
engine::Vector3 LocalPositionOf(const WarControl::ManPtr& man)
{
    engine::GameObject* go = man != nullptr ? man->GetEntityObject() : nullptr;
    return go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
}

// Null when the man is no general, has no record, the table is not loaded or his type has no row;
// the callers then fall back to fixed sound names.
const XMLDataGeneralType* GeneralTypeRow(const WarControl::ManPtr& man)
{
    GeneralControl* general = AsGeneral(man);
    const auto& table = LuaDataManager::GeneralType;
    if (general == nullptr || general->m_generalInfo == nullptr || table == nullptr) {
        return nullptr;
    }
    auto it = table->find(general->m_generalInfo->Type);
    return it != table->end() ? it->second.get() : nullptr;
}

// A record the store holds, or a log that the man is not fielded.
template <class Man> WarControl::ManPtr Field(const std::string& name, int side, float x)
{
    DataManager* store = GamePublic::Instance().DataManager().get();
    // An empty name gives null without a log, as nobody was named for the slot. A name that is
    // given but cannot be found is logged.
    if (store == nullptr || name.empty() || store->Generals().Find(name) == nullptr) {
        if (!name.empty()) {
            engine::Log::Error("WarControl Initialize: no general \"" + name + "\" for the " +
                               (side == kLeft ? "Left" : "Right") + " side, which gets no men");
        }
        return nullptr;
    }
    return std::make_shared<Man>(name, side, engine::Vector3(x, 0, 0));
}

// The copied pointers also keep each man alive through the walk, so a man whom an earlier action
// took off the list still gets his turn.
void EachSoldier(const std::shared_ptr<WarControl::ManList>& list, const std::function<void(HumanEntity&)>& action)
{
    // A snapshot: an order may take a soldier out of his list.
    const WarControl::ManList men = *list;
    for (const WarControl::ManPtr& man : men) {
        if (man != nullptr) {
            action(*man);
        }
    }
}

} // namespace

void WarControl::CreateGenerals()
{
    // A spawn point other than 0 picks the front position. Both constants are given for the right
    // side, so the left general takes the same distance with the sign turned.
    rightGeneral = Field<GeneralControl>(m_generalNameRight, kRight,
                                         m_spawnPointRight != 0 ? GENERAL_POINT_FRONT : GENERAL_POINT_BACK);
    leftGeneral = Field<GeneralControl>(m_generalNameLeft, kLeft,
                                        -(m_spawnPointLeft != 0 ? GENERAL_POINT_FRONT : GENERAL_POINT_BACK));
    m_aideRight = Field<GeneralAideControl>(m_aideNameRight, kRight, kAideX);
    m_aideLeft = Field<GeneralAideControl>(m_aideNameLeft, kLeft, -kAideX);
}

// Needs the generals already created, since each side's men are thrown around the enemy general.
// Without him they stay where they were placed.
void WarControl::PlaceEncircling()
{
    const WiseControl& wise = WiseControl::Instance();
    auto encircle = [](const std::shared_ptr<ManList>& soldiers, const ManPtr& around) {
        if (around == nullptr) {
            return;
        }
        const engine::Vector3 centre = LocalPositionOf(around);
        EachSoldier(soldiers, [&](HumanEntity& man) {
            // With the general at x 400 and z 0, a man lands between x 100 and 700 and between z
            // -150 and 150.
            const float x = engine::Random::Range(centre.x - 300, centre.x + 300);
            const float z = engine::Random::Range(centre.z - 150, centre.z + 150);
            engine::GameObject* go = man.GetEntityObject();
            // SetPosition takes the whole vector, so the man's present height is read back to keep
            // it.
            const float y = go != nullptr ? go->GetTransform()->GetLocalPosition().y : 0;
            man.SetPosition({x, y, z});
        });
    };
    if (wise.IsBaoWeiDiJunLeft) {
        encircle(leftSoliders, rightGeneral);
    }
    if (wise.IsBaoWeiDiJunRight) {
        encircle(rightSoliders, leftGeneral);
    }
}

void WarControl::SetGeneralAssault(int side)
{
    if (side == kLeft) {
        if (leftGeneral != nullptr) {
            leftGeneral->SetRun();
        }
        return;
    }
    // A right general who is retreating or being called back has both marks cleared before he
    // runs, so the order overrides the retreat.
    if (GeneralControl* right = AsGeneral(rightGeneral)) {
        right->isEscape = false;
        right->m_isRunBack = false;
        right->SetRun();
    }
}

void WarControl::SetArmyAssault(int side)
{
    // Stored before the call below, because OnAssaultMoveToGeneral takes no argument and reads the
    // side from here.
    m_AssaultSide = side;
    const ManPtr& general = side == kLeft ? leftGeneral : rightGeneral;
    const engine::Vector3 at = LocalPositionOf(general);
    SetCameraPosition({at.x, 0, at.y - 30});
    OnAssaultMoveToGeneral();
}

void WarControl::OnAssaultMoveToGeneral()
{
    // Outside the running state the charge is dropped whole: no man runs, no word shows, and the
    // battle is not paused.
    if (state() != "WarStatesRunning") {
        return;
    }
    const int side = m_AssaultSide;
    const ManPtr* general = side == kLeft ? &leftGeneral : side == kRight ? &rightGeneral : nullptr;
    bool womanCharged = false;
    bool wordShown = true;
    if (general != nullptr) {
        EachSoldier(side == kLeft ? leftSoliders : rightSoliders, [&](HumanEntity& man) {
            // Men in flight are not turned round, and they do not count towards the women's charge
            // sound either.
            if (!man.isEscape) {
                man.SetRun();
                const auto* soldier = dynamic_cast<const SoldierControl*>(&man);
                womanCharged = womanCharged || (soldier != nullptr && soldier->m_forceData != nullptr &&
                                                soldier->m_forceData->IsWoman);
            }
        });
        GeneralControl* charging = AsGeneral(*general);
        const std::string name = charging != nullptr ? charging->m_generalName : std::string();
        if (charging != nullptr) {
            charging->SetArmyAssault();
        }
        AssaultCGUIControl::Check(name, side);
        // A call that returns no value is taken to mean that the word was not shown.
        wordShown = CallBattleScript("DialogueControl.ShowWarSingleWord",
                                     {engine::Value(name), engine::Value("全军突击！"), engine::Value(side)})
                        .has_value();
    }
    SetIsPause(true);
    if (!wordShown) {
        // Taps are not read while paused: without the word that would resume it, the battle would stand for good.
        engine::Log::Error("WarControl SetArmyAssault: the charge word did not show, so the battle resumes at once");
        SetIsPause(false);
    }
    // This choice stands only when no type row is found for the general; a row's RushSound
    // replaces it, even when women charged.
    std::string sound = womanCharged ? "CHARGE-00" : "RUSH01";
    if (const XMLDataGeneralType* type = general != nullptr ? GeneralTypeRow(*general) : nullptr) {
        sound = type->RushSound;
    }
    SoundController::Instance().PlaySound(sound);
}

void WarControl::SetArmyEscape(int side)
{
    const bool left = side == kLeft;
    const ManPtr& general = left ? leftGeneral : rightGeneral;
    if (GeneralControl* main = AsGeneral(general)) {
        // The army's retreat takes him off the field even while he is being called back.
        main->m_isRunBack = false;
        main->SetEscape();
    }
    // SetEscape may take a man off the list, which is why the walk goes through the snapshot of
    // EachSoldier.
    EachSoldier(left ? leftSoliders : rightSoliders, [](HumanEntity& man) { man.SetEscape(); });
}

std::vector<int> WarControl::GetAideGroupSkill(int side) const
{
    const bool left = side == kLeft;
    if (!left && side != kRight) {
        return {};
    }
    const std::string& major = left ? m_generalNameLeft : m_generalNameRight;
    const std::string& aide = left ? m_aideNameLeft : m_aideNameRight;
    std::vector<int> skills;
    if (aide.empty() || LuaDataManager::AideGroup == nullptr) {
        return skills;
    }
    for (const auto& [id, row] : *LuaDataManager::AideGroup) {
        // Both names must match, and several rows may do so; their skills are joined in the
        // table's order. A zero is an unused place: 10, 0, 12 gives 10 and 12.
        if (row == nullptr || row->Major != major || row->Aide != aide || !row->Skill) {
            continue;
        }
        for (int skill : *row->Skill) {
            if (skill != 0) {
                skills.push_back(skill);
            }
        }
    }
    // Six or more give their first five; five or fewer are all given.
    if (skills.size() > kAideGroupLimit) {
        skills.resize(kAideGroupLimit);
    }
    return skills;
}

// The result tells whether a cell of the stretch held an enemy, not what CheckDamage reports. The
// damage value reaches only the enemy general and aide; soldiers are given the force text and the
// direction.
bool WarControl::OnGenenralHitChecking(int side, int damage, int dir, int range, int xPos, int yPos)
{
    // From column 50 with range 4, a blow to the left covers 46 to 50 and one to the right 50 to
    // 54, the striker's own column included.
    const int xS = dir == kLeft ? xPos - range : xPos;
    const int xE = dir == kLeft ? xPos : xPos + range;
    for (int x = xS; x <= xE; ++x) {
        if (GetLocationIsEnemy(side, x, yPos)) {
            // One call strikes the whole stretch, so the scan must stop here; going on would
            // strike the same men again for each further enemy cell.
            CheckDamage(side, damage, 0, std::string(), dir, xS, xE, yPos, false);
            return true;
        }
    }
    return false;
}

bool WarControl::DamageGeneralsInStretch(int side, int gDamage, int gType, int xS, int xE, int yPos, bool isFire)
{
    // The side passed in is the striker's, so the victims are the general and aide of the other
    // one.
    const bool victimsLeft = side == kRight;
    bool damaged = false;
    for (const ManPtr* victim : {victimsLeft ? &leftGeneral : &rightGeneral, victimsLeft ? &m_aideLeft : &m_aideRight}) {
        // Held for the step: a fall may clear the slot.
        ManPtr held = *victim;
        GeneralControl* general = AsGeneral(held);
        // Both end columns count, and the row must match exactly.
        if (general != nullptr && general->locationX >= xS && general->locationX <= xE &&
            general->locationY == yPos) {
            general->OnDamage(gDamage, gType, isFire);
            damaged = true;
        }
    }
    return damaged;
}

// The side is that of the fallen general. The battle changes state first, then the surviving
// general and the aides of both sides are stood down.
void WarControl::OnGeneralDead(int side)
{
    if (m_statesManager != nullptr) {
        m_statesManager->ChangeState("WarStatesDead");
    }
    const ManPtr& other = side == kLeft ? rightGeneral : leftGeneral;
    if (other != nullptr) {
        other->ChangeState("StatesIdle");
    }
    for (const ManPtr* aide : {&m_aideLeft, &m_aideRight}) {
        // A dying aide is passed over, so that the idle order does not replace his death state.
        if (ManPtr held = *aide; held != nullptr && held->GetStateName() != "StatesDie") {
            held->SetIdle();
        }
    }
}

void WarControl::OnWarResult(int loseSize, bool isEscape)
{
    SetIsPause(true);
    IsEscape = isEscape;
    const bool leftLost = loseSize == kLeft;
    // The outcome is told from the right side: a left defeat is Win, and any other loser gives
    // Lose. WarOverResult later reads it to settle armies and cities.
    WarResult = leftLost ? WarResultEnum::Win : WarResultEnum::Lose;
    const ManPtr& loser = leftLost ? leftGeneral : rightGeneral;
    DataManager* store = GamePublic::Instance().DataManager().get();
    const std::string& loserName = leftLost ? m_generalNameLeft : m_generalNameRight;
    if (std::shared_ptr<GeneralInfo> record = store != nullptr ? store->Generals().Find(loserName) : nullptr) {
        record->IsActive = false;
    }
    // The sound comes from the right general's row whichever side lost: his victory sound when the
    // left lost, his death sound otherwise.
    const XMLDataGeneralType* type = GeneralTypeRow(rightGeneral);
    const std::string sound = type != nullptr ? (leftLost ? type->VictorySound : type->DeathSound)
                                              : (leftLost ? "VICTORY" : "DEATH3");
    SoundController::Instance().PlaySound(sound);
    CallBattleScript("WarState.ShowEndWord",
                     {engine::Value(loseSize), engine::Value(static_cast<int>(isEscape ? WinType::Escape : WinType::Fight))});
    // The camera goes to the loser only when he fled; after a fight it stays where it is.
    if (isEscape) {
        SetCameraPosition({LocalPositionOf(loser).x, 0, -30});
    }
    if (m_statesManager != nullptr) {
        m_statesManager->ChangeState("WarStatesEnd");
    }
    TimerManager::Instance()->UnInitialize();
}
