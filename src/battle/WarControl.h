#pragma once

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/lua/Value.h"
#include "engine/tween/Tween.h"
#include "events/HistoricalEventsDefine.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class ArmyInfo;
class GeneralInfo;
class HumanEntity;
class SoldierControl;
class WarSceneView;
class WarStatesManager;
class WiseControl;

// The battle controller: the battle's inputs from the campaign, the current duel's pair and men, the occupancy
// grid, the battle camera, the sub-state machine and the pause. One shared instance lives for the whole run.
class WarControl : public Singleton<WarControl>
{
public:
    enum class Side
    {
        None = 0,
        Left = 1,  // the computer, at negative x
        Right = 2, // the player, at positive x
    };
    enum class ManType
    {
        None = 0,
        General = 1,
        Soldier = 2,
    };
    enum class WarTypeEnum
    {
        None = 0,
        ArmyEncounters = 1,
        AttackCity = 2,     // the player's army attacks a computer city
        CityBeAttacked = 3, // a computer army attacks a city of the player
    };
    enum class WarResultEnum
    {
        None = 0,
        Win = 1,  // the Left general lost the duel
        Lose = 2, // the Right general lost the duel
    };
    enum class WinType
    {
        None = 0,
        Escape = 1,
        Fight = 2,
    };

    static constexpr float CAMERA_POS_MAX_X = 1000;
    static constexpr float CAMERA_POS_MAX_Z = 180;
    // Half extents of the field the grid covers.
    static constexpr float MAN_POS_MAX_X = 1100;
    static constexpr float MAN_POS_MAX_Z = 200;
    static constexpr float LOCATION_STEP_X = 12;
    static constexpr float LOCATION_STEP_Z = 8;
    static constexpr float GENERAL_POINT_BACK = 600;
    static constexpr float GENERAL_POINT_FRONT = 120;
    // The sprite scale of each side's men and effects; the Left side is mirrored.
    static const engine::Vector3& SCALE_RIGHT();
    static const engine::Vector3& SCALE_LEFT();

    using ManPtr = std::shared_ptr<HumanEntity>;
    using ManList = std::vector<ManPtr>;

    WarControl();
    ~WarControl() override;

    // Queries over the inputs, by side and WarType; a missing army or city and a side other than Left and Right are
    // logged and give null (0 for the defense).
    std::vector<std::string>* GetGenerals(int side) const;
    int GetSoldierNum(int side) const;
    std::string GetWiseName(int side) const;
    std::string GetMajorName(int side) const;
    int GetCityDefense(int side) const;
    // An event's duel is due or being fought.
    bool IsEventSolo() const;

    // Sets up the next duel's pair: hit points, the player's general's fatigue and morale, the computer's aide and
    // a fresh strategist controller. A field still built for the previous duel first gives back that duel's
    // records (see ReleaseBuiltDuel).
    void SetGeneralName(const std::string& leftName, const std::string& rightName, int leftSpawnPoint,
                        int rightSpawnPoint, const std::string& rightAide);
    // Starts the preloading routine on the timer host and returns at once.
    void PreLoadResource();
    // Adds the frame sprites of one animation to m_warResource, each by the path the frame animation loads.
    void LoadResource(const std::string& directory, const std::string& animString);
    // For an event or internal-affairs duel the loading screen goes first; then the game changes to "WarState".
    void EnterWarScene();

    using Singleton<WarControl>::Initialize;
    // Builds the battlefield, paused and without a current sub-state.
    void Initialize() override;
    // Tears the battlefield down, then gives back the records of the duel it was built for.
    void UnInitialize() override;
    // A random pair when the field is entered without one, then "TestWarScene.Test".
    void Test();

    // The battle's frame step.
    void Update();

    // The duel's generals, Right then Left, then the aides; a name the store lacks is not fielded.
    void CreateGenerals();
    // The encircling strategist skills put a side's soldiers around the enemy general.
    void PlaceEncircling();
    // The side's general advances; the Right one also stops fleeing and being called back.
    void SetGeneralAssault(int side);
    // The all-out charge of a side: the camera at its general, then the charge itself while the fight runs.
    void SetArmyAssault(int side);
    // The charge of m_AssaultSide: its soldiers run, its general leads, his word shows and the battle pauses
    // behind it, with the charge's sound.
    void OnAssaultMoveToGeneral();
    // The side's main general and every soldier of it flee.
    void SetArmyEscape(int side);
    // The skill ids of the side's general and aide together, at most five.
    std::vector<int> GetAideGroupSkill(int side) const;
    // A general's blow: the reached stretch of his row is damaged when an enemy stands in it.
    bool OnGenenralHitChecking(int side, int damage, int dir, int range, int xPos, int yPos);
    // A main general fell: the duel's slow end begins.
    void OnGeneralDead(int side);
    // The duel is over, lost by `loseSize` (Left, else Right) by retreat or fall: recorded, announced and paused,
    // with every timer dropped.
    void OnWarResult(int loseSize, bool isEscape);

    // The battle is over: every general of both sides active again, the outcome settled on the campaign's records
    // by the kind of battle and the last duel's result, then a 1-second fade and the world map.
    void WarOverResult();
    // Duel mode: on saves the current pair's soldier and knight counts and sets them to 0; off gives the saved
    // counts back to the generals they were taken from. Asking for the mode it is already in does nothing.
    void SetSolo(bool isSolo);
    bool IsSolo() const { return m_isSolo; }
    // A special duel between two named generals, in two temporary one-general armies that never enter the store;
    // the current king's general fights on the Right. A name the store lacks sets nothing up.
    void SetEventSolo(const std::string& general1, const std::string& general2);
    void SetEventSolo(const HistoricalEventsDefine::SoloData& soloData);
    // Back to the state before the event duel, then its follow-up event.
    void EndEventSolo();
    // The internal-affairs duel's award or punishment for the chosen general, then back to internal affairs.
    void EndInternalAffairsSolo();
    // After a rewarded video: the Right general restored, unless his duel is ending.
    void OnADReward();

    // The cell of a position; the high end is capped at the last column or row, the low end is not.
    static int GetLocationPositionX(float x);
    static int GetLocationPositionY(float z);
    // Outside the grid: nothing written, null or None read, not an enemy.
    void SetLocationFlag(int x, int y, const ManPtr& entity);
    ManPtr GetLocationFlag(int x, int y) const;
    int GetLocationSide(int x, int y) const;
    bool GetLocationIsEnemy(int s, int x, int y) const;

    // The battle camera: an instant placement, and timed moves in real time (the pause does not hold them).
    void SetCameraPosition(engine::Vector3 pos);
    void SetCameraMoveTo(engine::Vector3 pos);
    void SetCameraMoveToCS(engine::Vector3 pos, Callback<> onFinish);
    void SetCameraMoveToCS(engine::Vector3 pos, float time, Callback<> onFinish);
    void SetCameraMoveToLua(engine::Vector3 pos, engine::LuaFunction onFinish, std::vector<engine::Value> args);
    // Told of every placement (jump true) and every timed move with the point asked for; for tests that watch
    // where skills send the camera.
    std::function<void(engine::Vector3 pos, bool jump)> m_cameraObserver;

    // The soldier lists. A new soldier's ID is the count of his side's list before him, negated on the Left.
    void AddSolider(int side, const std::shared_ptr<SoldierControl>& sCtrl);
    void AddFrontSolider(int side, const std::shared_ptr<SoldierControl>& sCtrl);
    void AddBackSolider(int side, const std::shared_ptr<SoldierControl>& sCtrl);
    // Out of his side's three lists, and one soldier or knight fewer for that side's main general (also when he
    // was in no list). The battle keeps him until his object is gone.
    void RemoveSolider(SoldierControl* soldierControl);

    // Queries over a side's soldiers (1 Left, any other value Right; GetSoldierPoints gives nothing for a side
    // other than Left and Right).
    ManPtr GetRandomSolider(int side) const;
    // The soldiers' mean x and z at height 0; without soldiers the side's general's place.
    engine::Vector3 GetArmyCentrePoint(int side) const;
    std::vector<engine::Vector3> GetSoldierPoints(int side) const;
    void SetSoldierMagicLock(int side);
    // One morale check of a side: below 60 its own countdown runs, and when it runs out a soldier may flee.
    void CheckArmyMorale(int side);

    // The hit checks; `side` is the attacker's, `dir` the blow's direction (1 toward negative x). Each gives true
    // when it reached someone.
    bool OnSoliderHitChecking(int side, const std::string& force, int dir, int range, int xPos, int yPos);
    bool OnMagicHitChecking(int side, int gDamage, engine::Vector3 pos, int region, bool isFire);
    // The rectangle's y is its depth z.
    bool OnMagicHitChecking(int side, int gDamage, engine::Rect rect, bool isFire);
    // Told of every square skill hit with its arguments and result; for tests that watch what skills strike.
    std::function<void(int side, int gDamage, engine::Vector3 pos, int region, bool isFire, bool damaged)>
        m_magicHitObserver;
    bool CheckDamage(int side, int gDamage, int gType, const std::string& force, int dir, int xS, int xE, int yPos,
                     bool isFire);

    bool IsPause() const;
    // True stops the battle's time; false runs it at 1, or at 1.5 with the HUD's speed-up.
    void SetIsPause(bool value);
    // The current sub-state's name; empty while there is none.
    std::string state() const;
    int m_camearFollow() const { return _cameraFollow; }
    void SetCamearFollow(int value) { _cameraFollow = value; }

    // The army orders that move soldiers only; none moves a fleeing soldier but SetArmyIdle. A side of 1 is the
    // Left, any other value the Right.
    // Every Right soldier stands.
    void SetArmyIdle();
    // The side's front list runs at the enemy, or falls back.
    void SetFrontArmyRun(int side);
    void SetFrontArmyBack(int side);
    // The Right soldiers spread to the two flanks by their places in the list, odd to negative z.
    void SetArmyDisperse();
    // The Right soldiers line up in the middle, from x 588 inward.
    void SetArmyFallIn();
    void SetArmyProtectGeneral();
    // Each side's frightening strategist level sends some of the other side's soldiers fleeing.
    void SetHeZhuDiJunRun();
    // A half-second timer of the skills whose end does nothing.
    void WaitforMagicMoveToGeneral();
    static void OnSetMagic() {}
    // The formation a side's soldiers are built in: "圆" while its strategist guards the general, else "玄" while
    // its strategist forms groups, else its general's own.
    std::string FormationOf(int side) const;
    // The strategist placements of the field's build, after the soldiers are made: the chaos scatters a side's
    // enemy over the enemy's half, then the advance moves a side 480 toward the enemy.
    void PlaceSoldiersByStrategists();

    std::string m_generalNameLeft;
    std::string m_generalNameRight;
    int m_spawnPointLeft = 0;
    int m_spawnPointRight = 0;
    std::shared_ptr<WarStatesManager> m_statesManager;
    ManPtr leftGeneral;
    ManPtr rightGeneral;
    std::string m_aideNameLeft;
    std::string m_aideNameRight;
    ManPtr m_aideLeft;
    ManPtr m_aideRight;
    std::shared_ptr<ManList> leftSoliders;
    std::shared_ptr<ManList> rightSoliders;
    std::shared_ptr<ManList> leftFrontSoliders;
    std::shared_ptr<ManList> leftBackSoliders;
    std::shared_ptr<ManList> rightFrontSoliders;
    std::shared_ptr<ManList> rightBackSoliders;
    engine::Ref<WarSceneView> m_warScene;
    // The grid, columns x rows, column-major; made once and kept for later battles.
    std::vector<std::weak_ptr<HumanEntity>> locationFlag;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
    engine::Vector3 m_cameraPosCur;
    bool m_isCameraMoving = false;
    int soliderMinPosLeft = 0;
    int soliderMaxPosRight = 0;
    int m_AssaultSide = 0;
    float m_moralCheckTimetick = 0;
    float m_moralEscapeLeft = 0;
    float m_moralEscapeRight = 0;
    std::vector<std::string> m_warResource;
    int m_leftSoliderBackup = 0;
    int m_leftKnightBackup = 0;
    int m_rightSoldierBackup = 0;
    int m_rightKnightBackup = 0;
    bool m_isSolo = false;
    int _cameraFollow = 0;
    float m_updateTick = 0;
    WarResultEnum WarResult = WarResultEnum::None;
    WarTypeEnum WarType = WarTypeEnum::None;
    std::shared_ptr<ArmyInfo> LeftArmy;
    std::shared_ptr<ArmyInfo> RightArmy;
    std::string LeftCity;
    std::string RightCity;
    bool IsEscape = false;
    int Terrain = 0;

private:
    // What a built field owes its duel's records when it goes: the strategist controller it was built with is
    // un-initialised and the halved counts of its pair are doubled, once.
    // The counts duel mode took from one general, given back to him alone. `full` is his count as a field
    // without halving would leave it; `halvedOnce` marks that a halved field was built over him meanwhile, so the
    // halving's rounding still applies when he gets them back.
    struct SoloBackup
    {
        std::string name;
        int soldiers = 0;
        int knights = 0;
        bool halvedOnce = false;
    };

    struct BuiltDuel
    {
        std::string left;
        std::string right;
        std::shared_ptr<WiseControl> wise;
        bool halved = false;
    };

    engine::Routine PreloadRoutine();
    void PreloadGeneral(const std::string& name, int typeStart, bool writesReplacement);
    void PreloadSoldiers(const std::string& generalName, bool isLeft);
    void ReleaseBuiltDuel();
    // Each side's soldiers in its formation, then the strategist placements that move them.
    void CreateSoldiers();
    void SaveSoloBackup(const std::string& name, int& soldierField, int& knightField);
    void RestoreSoloBackups();
    bool IsHalvedOnField(const std::string& name) const;
    void StopCameraMoves();
    void PlaceCamera(engine::Vector3 pos);
    void StartCameraMove(engine::Vector3 goal, float duration, std::function<void()> onFinish);
    float CameraDistanceTo(engine::Vector3 goal) const;
    void StepMen(const std::shared_ptr<ManList>& list);
    void RetargetSoldiers(int side);
    void Retarget(SoldierControl& soldier, int side, const ManList& enemies,
                  const std::unordered_set<const HumanEntity*>& enemySet, const ManPtr& enemyAide,
                  const ManPtr& enemyGeneral) const;
    ManPtr SearchEnemy(const SoldierControl& soldier, int side,
                       const std::unordered_set<const HumanEntity*>& enemySet) const;
    void ApplyRushRule();
    // The victim side's general and aide in the stretch of a blow.
    bool DamageGeneralsInStretch(int side, int gDamage, int gType, int xS, int xE, int yPos, bool isFire);
    const std::shared_ptr<ManList>& SoldiersOf(int side) const;
    // The soldiers on the field forget their targets, so that soldiers aiming at each other go with the field.
    void ReleaseSoldierTargets();
    void RebuildGrid();
    void WriteSoldiers(ManList& soldiers, int& bound, bool keepsLowest);
    std::shared_ptr<ArmyInfo> ArmyOf(int side) const;

    std::unique_ptr<BuiltDuel> m_builtDuel;
    std::vector<SoloBackup> m_soloBackups;
    // Soldiers who have left the lists (fallen or fled) and whose object still plays out its end.
    ManList m_leavingMen;
    std::vector<engine::Ref<engine::Tween>> m_cameraMoves;
};
