#pragma once

#include "battle/HumanEntity.h"
#include "data/DataThingsGeneral.h"
#include "data/DataThingsHorse.h"
#include "data/DataThingsWeapon.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AnimationComponent;
class GeneralInfo;
namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

// The battle entity of a side's general: a body, a weapon and a horse animated from the sprite tables, the
// per-frame check of the cells beside him, the computer side's skill release, his blow and the one entry through
// which every harm to him passes.
class GeneralControl : public HumanEntity
{
public:
    static constexpr float RUN_SPEED = 80.0f;
    static constexpr float HIT_DISTANCE = 48.0f;
    static constexpr float POINT_BACK = 600.0f;
    static constexpr float POINT_FRONT = 120.0f;

    // The man of the named general's record on a side, built, placed and idle. A name the store lacks gives a man
    // without a record, whom the battle does not field.
    GeneralControl(const std::string& generalName, int sideOf, engine::Vector3 spawnPoint);

    void Update() override;
    void CreateEntityObject() override;
    void CheckLocationState() override;
    void SetIdle() override;
    void SetRun() override;
    void SetEscape() override;
    bool CheckCanFight() override { return isFighting; }
    void PlayAnimationWait() override;
    void PlayAnimationWalk() override;
    void PlayAnimationAttack() override;
    void PlayAnimationSpell1() override;
    void PlayAnimationSpell2() override;
    void PlayAnimationDefense() override;
    void PlayAnimationPain() override;
    void PlayAnimationDeath() override;
    void PlayAnimationWin() override;
    void PlayAnimationShot1() { PlayShot(1); }
    void PlayAnimationShot2() { PlayShot(2); }
    void PlayAnimationShot3() { PlayShot(3); }

    // The gate: refused while the duel is ending or over and while he casts, performs a special kill or dies; a
    // burning hit shows its flames first. Then the damage step.
    bool OnDamage(int damage, int type, bool isFire);
    // The damage step by kind: -1 a skill, 0 the enemy general's blow, 1 an enemy soldier's hit or missile; any
    // other kind lands unchanged.
    virtual bool OnDamage(int d, int type);
    // The instant kill's circle, now and again a moment later; gives his current HP.
    int OnSecKill();
    // HP and MP back to their bases.
    void OnRestore();
    // His army has gathered at him for the all-out charge.
    void SetArmyAssault();
    bool GetArmyAssaultFlag() const { return armyAssaultFlag; }
    bool IsDead() const { return GetStateName() == "StatesDie"; }
    void BackAnimation() {}
    // The event mark of an attack clip: the blow lands on the reached cells.
    void OnGeneralAttackEvent(const std::string& args);
    // The computer side's cast when its gauge is full.
    void CheckLeftGeneralMagicRelease();

    bool m_isEscape() const { return isEscape; }
    void SetIsEscape(bool value) { isEscape = value; }
    std::string state() const { return GetStateName(); }
    // The horse item's speed level, 1 to 8; 1 when the record has no horse item or its level does not read.
    int HorseSpeedLevel() const;

    std::string m_generalName;
    std::shared_ptr<GeneralInfo> m_generalInfo;
    engine::Ref<engine::GameObject> m_weapon;
    engine::Ref<engine::GameObject> m_horse;
    std::shared_ptr<DataThingsGeneral> m_animGeneralData;
    std::shared_ptr<DataThingsWeapon> m_animWeaponData;
    std::shared_ptr<DataThingsHorse> m_animHorseData;
    engine::Ref<AnimationComponent> m_animWeapon;
    engine::Ref<AnimationComponent> m_animHorse;
    engine::Ref<engine::SpriteRenderer> m_spriteWeapon;
    engine::Ref<engine::SpriteRenderer> m_spriteHorse;
    bool isStopped = false;
    bool isFighting = false;
    bool isHitFront = false;
    bool armyAssaultFlag = false;
    bool m_isHitByMagic = false;
    bool m_isRunBack = false;
    engine::Ref<engine::Transform> transform;
    bool m_isCheck = false;
    bool m_isMagicCheck = false;

protected:
    // The step shared by the general and the aide up to the landing: the kinds, the parry and the hit while HP is
    // left. Gives the answer of OnDamage, or none once HP has reached 0, which each of them settles his own way.
    std::optional<bool> DamageUntilFall(int d, int type);
    // The fall at 0 HP shared by the general and the aide: turned first when fleeing, the death, `settle` (what
    // the fall means for his side), the camera at him and the yield sound.
    void Fall(const std::function<void()>& settle);
    // The main generals of the own and the enemy side.
    GeneralControl* OwnMain() const;
    GeneralControl* EnemyMain() const;

private:
    void PlayClip(std::string DataThingsWeapon::*clip, bool isLoop, bool thenWait);
    void PlayShot(int index);
    void SetAttack(bool isFront);
    bool IsEnemyGod() const;
};
