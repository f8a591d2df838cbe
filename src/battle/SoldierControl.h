#pragma once

#include "battle/HumanEntity.h"
#include "battle/WarControl.h"
#include "data/DataForce.h"
#include "data/DataThingsDeadHorse.h"
#include "data/DataThingsSoldier.h"
#include "data/DataThingsThrownWeapon.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>

class AnimationComponent;

// One soldier of a side's army: foot or cavalry of one troop type, with its frames, its lives, its orders, its
// fight detection and the damage rule that decides parry, a lost life or death. Made by the formations, the
// summoning skills and the scripts; the battle's lists hold him and its frame loop steps him.
class SoldierControl : public HumanEntity
{
public:
    // Placed at (pos.x, 0, pos.y): the second component is his depth. He starts idle.
    SoldierControl(const std::string& forceName, int side, engine::Vector3 pos, bool isCavalry);

    // The force record, the frames of his side and kind, his lives and his cool-down.
    void InitData();
    void CreateEntityObject() override;
    void Update() override;

    void SetIdle() override;
    // Nothing while he falls.
    void SetRun() override;
    // Turned toward his own edge, then fleeing.
    void SetEscape() override;
    void SetMovingBack();
    // A run to a random point near `pos`; `b` repeats it around `pos` until another order.
    void SetRandomRun(engine::Vector3 pos, bool b);
    void SetOnMagicLock();
    void SetFight() override;

    // An enemy in his row within his reach: he turns to the farthest such column and attacks.
    bool CheckCanFight() override;
    // Archers only: a scan of his row ahead over his range, then a wait of 1 to 2 s after any find.
    void RangeSolidersFightCheck();

    // The damage rule; true when he was killed. `force` is the attacker's force ("-1" a skill, empty or "1000"
    // no force) and `dir` the attack's direction as a side value.
    bool OnDamage(const std::string& force, int dir);
    bool OnDamage(const std::string& force, int dir, bool isFire);
    bool OnDamage(const std::string& force, WarControl::Side dir, bool isFire);
    bool OnDamage(const std::string& force, WarControl::Side dir);

    void SetTargetEnemy(const std::shared_ptr<HumanEntity>& t, bool isGeneral);
    std::shared_ptr<HumanEntity> GetTargetEnemy() const { return targetEnemy; }
    int GetLocationX() const { return locationX; }
    int GetLocationY() const { return locationY; }
    float GetAnimationTime(const std::string&) const { return 0; }
    void BackAnimation() {}

    void PlayAnimationWait() override;
    void PlayAnimationWalk() override;
    void PlayAnimationAttack() override;
    void PlayAnimationDefense() override;
    void PlayAnimationPain() override;
    void PlayAnimationDeath() override;
    void PlayAnimationWin() override;
    // The blow of his attack: a shot for an archer whose attack is ranged, else the melee hit check.
    void OnSoldierAttackEvent();

    // His attack direction as a side value: toward positive x (Right) while his x scale is negative.
    int AttackDirection() const;
    // Faces positive x when `positive`, else negative x, by the sign of his x scale.
    void FaceTowardPositiveX(bool positive);
    bool FacesPositiveX() const;
    engine::Vector3 LocalPosition() const;
    void SetLocalPosition(engine::Vector3 pos);

    int ID = 0;
    std::string m_forceName;
    bool m_isCavalry = false;
    std::shared_ptr<DataThingsSoldier> m_animData;
    std::shared_ptr<DataThingsThrownWeapon> m_animWeaponData;
    std::shared_ptr<DataThingsDeadHorse> m_animHorseData;
    std::shared_ptr<DataForce> m_forceData;
    bool isFighting = false;
    bool isParrying = false;
    bool hadCheckAttack = false;
    bool isOnFightPosition = false;
    bool isOnRandomRun = false;
    bool isRangeFight = false;
    // 0 run at the enemy, 1 move back, 2 random run.
    int runState = 0;
    engine::Vector3 randomRunPos;
    int dieBodyStep = 0;
    float timeCoolDown = 0;
    float timeTick = 0;
    float timeRangeWeapon = 0;
    std::shared_ptr<HumanEntity> targetEnemy;
    bool isEnemyGeneral = false;
    engine::Vector3 targetPosition;
    int targetLocationX = 0;
    int targetLocationY = 0;
    // Melee reach in units, then in grid columns.
    float hitDistance = 48;
    int hitDistance1 = 2;
    engine::Vector3 deadBodyOffset{0, 50, 0};
    // Archers' range in units.
    float checkTargetDistance1 = 1000;
    float randomRunRange = 100;
    int life = 2;
    engine::Ref<engine::Transform> transform;
    bool m_isMagicLock = false;

private:
    // Plays a frame string of his row; null when it cannot play (no row, an empty or frameless string), and the
    // states that wait for a reaction's end then move him on at once.
    AnimationComponent* Play(const std::string& frames, bool isLoop);
    void LeaveRiderlessHorse();
    const std::string& Frames(std::string DataThingsSoldier::*field) const;
    // A skill's parry chance: 0, but 100 at the highest difficulty once the skill has struck more than half the
    // soldiers it started against.
    int SkillParryChance() const;
};
