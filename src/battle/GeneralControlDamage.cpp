/*
 * Turns a hit on a general into a parry, lost HP, a revival or a death. The three-argument
 * OnDamage refuses hits by state and passes the rest to the virtual two-argument one, where
 * DamageUntilFall rolls by kind and subtracts. An empty answer from it means the HP is used up,
 * and OnDamage then spends a revival or calls Fall. An instant kill takes the same path: OnSecKill
 * only supplies his current HP as the damage. The flags m_isHitByMagic, m_isMagicCheck and
 * m_isCheck carry over from one hit to the next.
 */
#include "battle/BattleDraw.h"
#include "battle/GeneralControl.h"
#include "battle/WarControl.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/SoundController.h"
#include "framework/TimerManager.h"
#include "framework/UtilityAnimation.h"
#include "framework/UtilityTweens.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

#include <algorithm>

namespace {

const char* const kSecKillEffect = "18002";
constexpr float kSecKillRepeat = 0.2f;

bool IsLeft(int side)
{
    return side == static_cast<int>(WarControl::Side::Left);
}

// Any side other than Left, None included, gets Left as its enemy.
int EnemySide(int side)
{
    return IsLeft(side) ? static_cast<int>(WarControl::Side::Right) : static_cast<int>(WarControl::Side::Left);
}

// A missing general or record counts as 0, so it only shifts the gap between the two sides.
int StrengthOf(const GeneralControl* general)
{
    return general != nullptr && general->m_generalInfo != nullptr ? general->m_generalInfo->Strength : 0;
}

int IntellectOf(const GeneralControl* general)
{
    return general != nullptr && general->m_generalInfo != nullptr ? general->m_generalInfo->Intellect : 0;
}

// A skill's candidates by the intellect gap: the share of the rolls [0, 100) below the edge, and the divisor of
// the bonus the other rolls add. Below the first band nothing happens.
struct IntellectBand
{
    int from;
    int edge;
    int divisor;
};
// Ordered from the largest gap down, because the search stops at the first row the gap reaches. A
// gap of 80 takes the 70 row: rolls 0 to 14 are candidates and the others add 80 / 8 = 10 damage.
constexpr IntellectBand kIntellectBands[] = {{100, 20, 5}, {70, 15, 8}, {50, 10, 8}, {10, 7, 10}};

void ShowSecKillCircle(engine::Vector3 position)
{
    AnimationComponent* circle = UtilityAnimation::AddMagicAnimationObject(kSecKillEffect, position, true);
    if (circle == nullptr) {
        return;
    }
    engine::GameObject* go = circle->GetGameObject();
    const engine::Vector3 unit(1, 1, 1);
    UtilityTweens::TweenScaleCS(go, 0.5f, false, unit * 0.4f, unit * 1.2f, [] {});
    UtilityTweens::SetSpriteFadeOutCS(go, 0.8f, [] {});
}

// The sound set for the general's type; a missing record, table or entry falls back to the fixed
// name.
std::string YieldSoundOf(const std::shared_ptr<GeneralInfo>& general)
{
    const auto& table = LuaDataManager::GeneralType;
    if (general != nullptr && table != nullptr) {
        auto it = table->find(general->Type);
        if (it != table->end() && it->second != nullptr) {
            return it->second->YieldSound;
        }
    }
    return "YELL03";
}

} // namespace

bool GeneralControl::OnDamage(int damage, int type, bool isFire)
{
    const std::string battle = WarControl::Instance().state();
    const std::string current = GetStateName();
    if (battle == "WarStatesDead" || battle == "WarStatesEnd" || current == "StatesMagic" || current == "StatesDie" ||
        current == "StatesMagicExtend") {
        return false;
    }
    // After the refusals, so a refused hit starts no flames, but before the parry roll, so a
    // parried hit still burns.
    if (isFire) {
        SetOnFire();
    }
    return OnDamage(damage, type);
}

// Looks up the King of the enemy main general's record in the god list. A match rules out the
// instant kill for skills and blows alike; no enemy or no record counts as no match.
bool GeneralControl::IsEnemyGod() const
{
    GeneralControl* enemy = EnemyMain();
    if (enemy == nullptr || enemy->m_generalInfo == nullptr) {
        return false;
    }
    const std::vector<std::string>& gods = GamePublic::Instance().ListGod();
    return std::find(gods.begin(), gods.end(), enemy->m_generalInfo->King()) != gods.end();
}

std::optional<bool> GeneralControl::DamageUntilFall(int d, int type)
{
    // Answers false rather than empty, so a caller that gets the empty answer can use
    // m_generalInfo without a check.
    if (m_generalInfo == nullptr) {
        return false;
    }
    WarControl& war = WarControl::Instance();
    GamePublic& game = GamePublic::Instance();
    // One point per full 10000 of the enemy side's city defense: 45000 gives 4. The clamps below
    // limit it to 10 for a blow and 3 for a soldier's hit.
    const int city = war.GetCityDefense(EnemySide(side)) / 10000;
    bool parried = false;

    if (type == -1) {
        // While the flag is up, further skill hits do nothing, not even roll.
        if (m_isHitByMagic) {
            return false;
        }
        m_isHitByMagic = true;
        const int a = IntellectOf(EnemyMain()) - IntellectOf(OwnMain());
        const int roll = BattleDraw::Range(0, 100);
        bool candidate = false;
        for (const IntellectBand& band : kIntellectBands) {
            if (a >= band.from) {
                candidate = roll < band.edge;
                if (!candidate) {
                    d += a / band.divisor;
                }
                break;
            }
        }
        // A candidate refused here takes the plain damage, since the bonus went only to the other
        // rolls.
        if (candidate && game.IsSeckill && !m_isMagicCheck && !IsEnemyGod()) {
            engine::Log::Info("randSeckill: " + std::to_string(roll));
            d = OnSecKill();
        }
        // Raised whether or not the kill came, so the chance is used up by the first skill hit
        // that gets this far.
        m_isMagicCheck = true;
    } else if (type == 0) {
        const int h = StrengthOf(EnemyMain()) - StrengthOf(OwnMain());
        const int m = BattleDraw::Range(0, 100);
        // At equal strength rolls 61 to 99 parry, 39 in 100. An enemy stronger by 20 or more
        // lowers that to 19, one weaker by 20 or more raises it to 59.
        parried = m > 60 + std::clamp(h, -20, 20);
        if (!parried) {
            d += std::clamp(city, 0, 10);
            // A parried blow leaves m_isCheck down, so the single kill roll waits for the first
            // blow that lands.
            if (!IsEnemyGod() && !m_isCheck) {
                if (game.IsSeckill) {
                    const int o = BattleDraw::Range(0, 100);
                    // The chance is 5 in 100 for a gap of 21 to 50, 10 up to 100 and 20 above
                    // that.
                    if ((h > 100 && o < 20) || (h > 50 && o < 10) || (h > 20 && o <= 4)) {
                        engine::Log::Info("randSeckill: " + std::to_string(o));
                        d = OnSecKill();
                    }
                }
                m_isCheck = true;
            }
        }
    } else if (type == 1) {
        parried = BattleDraw::Range(0, 100) < 30;
        if (!parried) {
            const int i = IntellectOf(EnemyMain());
            // The incoming d is replaced for this kind. Enemy intellect 90 gives (90 - 50) / 20 +
            // 1 = 3; below 50 it is 1, and the cap is 5, or 10 with IsSoldier.
            const int base = i < 50 ? 1 : std::min((i - 50) / 20 + 1, game.IsSoldier ? 10 : 5);
            const WiseControl& wise = WiseControl::Instance();
            d = base + std::clamp(city, 0, 3) + (IsLeft(side) ? wise.AddSoldierStrengthRight : wise.AddSoldierStrengthLeft) +
                game.Difficulty();
        }
    }

    engine::GameObject* go = GetEntityObject();
    const engine::Vector3 at = go != nullptr ? go->GetTransform()->GetPosition() : engine::Vector3();
    if (parried) {
        // While isFighting is set, neither a parry nor a survived hit changes his state; the hit
        // still costs HP.
        if (!isFighting) {
            ChangeState("StatesDefense");
            SoundController::Instance().PlaySound3D("DEFENSE", at);
        }
        return false;
    }
    SoundController::Instance().PlaySound3D("HIT01", at);
    m_generalInfo->SetCurHP(m_generalInfo->CurHP() - d);
    if (m_generalInfo->CurHP() > 0) {
        if (!isFighting) {
            ChangeState("StatesHit");
        }
        return true;
    }
    return std::nullopt;
}

bool GeneralControl::OnDamage(int d, int type)
{
    if (std::optional<bool> result = DamageUntilFall(d, type)) {
        return *result;
    }
    WiseControl& wise = WiseControl::Instance();
    // A reference, so clearing it spends the side's revival in WiseControl itself and the next
    // fall is final.
    bool& reborn = IsLeft(side) ? wise.IsRebornLeft : wise.IsRebornRight;
    if (reborn) {
        reborn = false;
        m_generalInfo->SetCurHP(m_generalInfo->BaseHP);
        return true;
    }
    Fall([this] { WarControl::Instance().OnGeneralDead(side); });
    return true;
}

void GeneralControl::Fall(const std::function<void()>& settle)
{
    m_generalInfo->SetCurHP(0);
    engine::GameObject* go = GetEntityObject();
    // Read before the change to StatesDie, which would hide that he was fleeing.
    if (go != nullptr && GetStateName() == "StatesEscape") {
        engine::Vector3 scale = go->GetTransform()->GetLocalScale();
        scale.x = -scale.x;
        go->GetTransform()->SetLocalScale(scale);
    }
    ChangeState("StatesDie");
    settle();
    const float x = go != nullptr ? go->GetTransform()->GetLocalPosition().x : 0;
    WarControl::Instance().SetCameraMoveTo({x, 0, -30});
    SoundController::Instance().PlaySound(YieldSoundOf(m_generalInfo));
}

int GeneralControl::OnSecKill()
{
    const int hp = m_generalInfo != nullptr ? m_generalInfo->CurHP() : 0;
    engine::GameObject* go = GetEntityObject();
    const engine::Vector3 position = go != nullptr ? go->GetTransform()->GetLocalPosition() : engine::Vector3();
    ShowSecKillCircle(position);
    // The position is copied, so the second circle appears where the first did, even if he has
    // moved or is gone by then.
    TimerManager::Instance()->WaitForSeconds(kSecKillRepeat, Callback<>([position] { ShowSecKillCircle(position); }));
    return hp;
}

void GeneralControl::OnRestore()
{
    if (m_generalInfo != nullptr) {
        m_generalInfo->SetCurHP(m_generalInfo->BaseHP);
        m_generalInfo->SetCurMP(m_generalInfo->BaseMP);
    }
}
