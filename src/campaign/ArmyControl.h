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
class CityInfo;
class GeneralInfo;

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
    // Contact with a foreign city or army. A meeting of the player goes to the battle set-up unless isSkip, which
    // settles it as if the player were not involved; every other meeting is settled at once.
    void Attack(const std::string& cityName, bool isSkip);
    void Attack(const std::shared_ptr<::ArmyInfo>& enemy, bool isSkip);
    // Automatic duels between two armies: 1 when `army` wins, 2 when it loses.
    static int CheckArmyResult(const ::ArmyInfo& army, const ::ArmyInfo& enemy);
    // One duel's consequences; damager is the loser's duel value.
    static void WarResult(GeneralInfo& winner, GeneralInfo& loser, int damager);
    // The settlement of an army's fight against a city (isWin from the army's side), on the map through the
    // entities, otherwise (after a battle of the player) on the records alone.
    static void WarResult(const std::shared_ptr<::ArmyInfo>& armyInfo, const std::string& cityName, bool isWin);
    // The settlement of a fight between two armies, the winner first.
    static void WarResult(const std::shared_ptr<::ArmyInfo>& winner, const std::shared_ptr<::ArmyInfo>& loser);
    static std::string GetAwardItem(int isDropFlag, int normalFlag);

    // The retreat toward a city at double speed; CityFrom stays as the caller set it.
    void EscapeBackCity(const std::string& cityName);
    // A computer king's armies of at most maxNum generals out of fromCity toward toCity, num generals in all.
    static void SetArmyMove(const std::string& fromCity, const std::string& toCity, int num, int maxNum);
    static void SetArmyMoveToCity(const std::string& fromCity, const std::string& toCity, int num);

    // The dungeon prompts' answers.
    void OnFubenEnterOK();
    void OnFubenEnterCancel();
    void OnFubenTipsOK();
    // Runs once the campaign's backup is written: the dungeon's scenario with the army's generals in it.
    void OnEnterFuben();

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

public:
    // The route of a record to cityName from `from`: the road route, else the record's current one, trimmed of a
    // first leg the army already stands on, with `from` in front.
    static std::vector<engine::Vector3> RouteFrom(const ::ArmyInfo& army, engine::Vector3 from,
                                                  const std::string& cityName);

private:
    // The player's army at a dungeon city: the map waits for the answer to the entry box.
    void AskFuben(const std::string& cityName);
    // Current health, magic and troops back at their maximums.
    static void RestoreInFull(const std::vector<std::string>& generals);
    // The settlements' shared steps, on the map through the entities and otherwise on the records alone.
    static void ArmyGoes(::ArmyInfo& army);
    static void Retreat(::ArmyInfo& army);
    // Sends a beaten army back where it came from, or flees from `origin`; false when it has nowhere to go.
    static bool RetreatFrom(::ArmyInfo& army, const std::string& origin);
    static void Conquer(::ArmyInfo& army, CityInfo& city);
    static void Repulse(::ArmyInfo& army, CityInfo& city, bool afterGodCity);
    std::shared_ptr<std::vector<engine::Vector3>> SharedRoute() const;

    std::shared_ptr<::ArmyInfo> m_armyInfo;
    engine::Ref<AnimationComponent> m_flagAnim;
};
