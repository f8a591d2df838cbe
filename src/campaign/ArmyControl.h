#pragma once

#include "data/ArmyControlEnums.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "framework/Entity.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimationComponent;
class ArmyInfo;

// An army marching on the world map: the troop sprite with its king's flag above it, walking its record's route
// and checking every step for a foreign city or army. The record (ArmyInfo) owns the army's lists (generals,
// prisoners, route); the controller reads and consumes them in place and keeps nothing of its own. The army's
// scene object owns the controller, so the controller lives as long as its object, and the record's ArmyCtrl
// reads null once it is gone.
class ArmyControl : public Entity, public ArmyControlEnums, public engine::Object
{
public:
    static constexpr engine::Vector3 SCALE_LEFT{1, -1, 1};
    static constexpr engine::Vector3 SCALE_RIGHT{-1, -1, 1};
    // The flag's offset above the troop, by the offset index the state picks.
    static const std::array<engine::Vector3, 18> m_flagPos;

    // A new army of the king at `position`, starting from cityName; the lists are taken over by its record, which
    // joins the store.
    static std::shared_ptr<ArmyControl> Create(const std::string& kingName, const std::string& cityName,
                                               const std::string& commander, const std::string& wise, int money,
                                               engine::Vector3 position, std::vector<std::string> generals,
                                               std::vector<std::string> prisons);
    // The entity of a stored record, in the record's state; a walking or escaping army walks on.
    static std::shared_ptr<ArmyControl> Create(std::shared_ptr<::ArmyInfo> armyInfo);
    ~ArmyControl() override;

    void Initialize() override;
    // Marks the record Destroy; the world map drops it at the end of its frame.
    void UnInitialize() override;
    // Forgets the controller in the record, writes the army's position back and destroys its object.
    void Destroy() override;
    void InitStatesManager() override;
    void CreateEntityObject() override;
    void AddRoleComponents() override;

    void SetDirection(int direction);
    void Standby();
    void Pause();
    void Resume();
    // The route becomes the record's and the army walks it at `speed`.
    void SetRoute(std::vector<engine::Vector3> listPoints, float speed);
    void SetArmyFlag();
    void FindMajorWise();
    void CheckMovePoint(engine::Vector3 point);
    void OnPathOver();
    void EnterCity(const std::string& cityName);
    // The order to march to a city (ChangeToCity is the same order).
    void MoveToCity(const std::string& cityName);
    void ChangeToCity(const std::string& cityName) { MoveToCity(cityName); }
    // Contact with a foreign city or army: for now the army is logged and stops where it is.
    void Attack(const std::string& cityName, bool isFirst);
    void Attack(const std::shared_ptr<::ArmyInfo>& army, bool isFirst);
    void OnClick(engine::GameObject* go);
    void OnAnimationIndexChange(int index);

    // The troop record's frame scripts the states play.
    enum class TroopFrames
    {
        Walk,
        Win,
        Lose,
    };
    void PlayTroop(TroopFrames frames, bool isLoop);
    void ShowTroopFrame(int index);
    // The walk stops where the army stands.
    void StopMoving();
    // The walk goes on (or starts over from where the army stands) at the run speed.
    void WalkOn();

    const std::shared_ptr<::ArmyInfo>& ArmyInfo() const { return m_armyInfo; }
    AnimationComponent* FlagAnim() const;
    float m_runSpeed = 20;
    std::string m_attackCity;

    std::shared_ptr<const void> KeepAlive() const override;

protected:
    void DestroyNow() override;

private:
    explicit ArmyControl(std::shared_ptr<::ArmyInfo> armyInfo);
    // Attaches the controller to its object, which then owns it.
    static void Adopt(const std::shared_ptr<ArmyControl>& army);
    // The route to cityName from `from`: the road route, else the record's current one, trimmed of a first leg
    // the army already stands on, with `from` in front.
    std::vector<engine::Vector3> RouteFrom(engine::Vector3 from, const std::string& cityName) const;
    std::shared_ptr<std::vector<engine::Vector3>> SharedRoute() const;

    std::shared_ptr<::ArmyInfo> m_armyInfo;
    engine::Ref<AnimationComponent> m_flagAnim;
    // The last target the contact seam was told of.
    std::string m_lastContact;
};
