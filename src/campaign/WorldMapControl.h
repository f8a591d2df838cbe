#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "framework/Callback.h"
#include "framework/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class Sprite;
}
class ArmyInfo;
class CityInfo;

// The scene of the world map: the map picture, the cities with their flags and name labels, and the armies, all
// under one root whose local coordinates are map coordinates (origin top-left, y down). It steps the armies while
// the map is not paused, pauses and resumes the map, hands taps to the scripts and moves the camera.
class WorldMapControl : public Singleton<WorldMapControl>
{
public:
    static constexpr const char* kMapPath = "Shape/MAP/CHINAMAP";

    // Entering the map: builds it at once unless a routine build made it, starts the camera, applies a pending
    // pause or award text and tests every king for his fall.
    void Initialize() override;
    // Leaving the map: keeps the camera position, drops every army controller and the root, and turns input back
    // on, so that a map left while paused does not leave the next screen deaf.
    void UnInitialize() override;
    // One step of every army, in list order, while the map is not paused; then the armies in Destroy go.
    void Update();

    // Builds the map over frames behind a fade and then enters the world-map state; the callback runs once the
    // fade and the build are both over.
    void Build(Callback<> callback);
    void BuildLua(engine::LuaFunction callback);
    // The map picture (cached); sets the map size in the global config.
    std::shared_ptr<engine::Sprite> GetWorldMapSprite();
    void ShowCity(const std::string& cityName, bool isHide);
    void SetCityFlag(const std::string& cityName);
    void OnArmyClick(const std::shared_ptr<ArmyInfo>& army);
    bool IsPause() const { return m_isPause; }
    void SetIsPauseProperty(bool value);
    // Applies a pause or a resume to input, the scripts' clock and the animations; only in the world-map state.
    void SetIsPause(bool state);
    void SetCameraMoveToCity(const std::string& cityName);
    void SetCameraMoveToPoint(engine::Vector3 point);
    // The camera position clamped so that a camera of orthographic size `size` sees only the map.
    static engine::Vector3 ClampCameraPoint(engine::Vector3 point, float size);

    // ---- battle set-up ----
    // A meeting of an army and a city, one of them the player's: the map pauses, the camera turns to the army and
    // the battle's inputs are filled (after the skip prompt when the option is on and the map is no dungeon).
    void SetWarDialogue(const std::string& cityName, const std::shared_ptr<ArmyInfo>& army);
    // A meeting of two armies, one of them the player's.
    void SetWarDialogue(const std::shared_ptr<ArmyInfo>& army1, const std::shared_ptr<ArmyInfo>& army2);
    // The battle's terrain for a map point, from the season's picture.
    void GetTerrain(engine::Vector3 point);

    // ---- falls, succession and the end ----
    void CheckIsKingOver(const std::string& kingName);
    void SetKingOver(const std::string& oldKingName);
    // True when the game (or the dungeon) has ended; the end state is handed on.
    bool CheckIsGameOver();
    // Leaves a lost dungeon: the campaign's backup comes back without gains.
    void OnQuitFuben();

    // ---- escapes and gathering ----
    void SetEscapeFromCity(const std::string& cityName);
    void SetEscapeFromCity1(const std::string& cityName);
    std::string GetCityEscapeTo(const std::string& cityName, const std::string& king);
    void ConcentrateTroops();

    static bool IsInWorldMapState();

    engine::GameObject* MapSceneRoot() const { return m_mapSceneRoot.Get(); }
    engine::GameObject* CityObject(const std::string& cityName) const;
    // Every tappable object of a city (its sprite and its flag) with the city's name, in the order they were made.
    const std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>>& CityClickObjects() const
    {
        return m_dicCityClick;
    }
    int EmptyCollider() const { return m_emptyCollider; }

    bool IsShowDialog = false;
    std::map<std::string, std::shared_ptr<engine::Sprite>> m_dicMap;
    std::string m_awardString;
    // Before the first visit: where the main scene puts its camera, in front of everything on the map.
    engine::Vector3 CameraOffset{0, 0, -10};
    bool IsSetTargetCity = false;
    engine::LuaFunction SetTargetCityCallbackLua;
    // The pending battle: a city and an army, or two armies in the order of the call.
    std::string m_onWarCityName;
    std::shared_ptr<ArmyInfo> m_onWarArmy1;
    std::shared_ptr<ArmyInfo> m_onWarArmy2;

    // Adds a trigger box the size of the object's sprite (none: an empty box).
    static engine::BoxCollider2D* AddTriggerBox(engine::GameObject* go);

private:
    void StartBuild();
    void BuildImmediately();
    static engine::Routine BuildEnum(std::weak_ptr<WorldMapControl> self);
    void OnFadeOver();
    void ChangeToWorldMapState();
    void CreateRoot();
    void CreateMap();
    void CreateNamePanel();
    void CreateCity();
    void ClearCityObjects();
    void CreateCityObject(const std::shared_ptr<CityInfo>& city);
    void AddLabel(const CityInfo& city);
    void AddCityClick(engine::GameObject* go, const std::string& cityName);
    const std::string* CityNameOf(engine::GameObject* go) const;
    void CreateArmy();
    engine::GameObject* GetFlagObject(engine::GameObject* city) const;
    void RemoveFlag(engine::GameObject* city);
    void Destroy();
    void OnCityClick(engine::GameObject* go);
    // Hands the armies under the pointer to the scripts, `skip` excepted.
    void AddArmysUnderPointer(engine::Vector2 point, const ArmyInfo* skip);
    static void AddArmyToScripts(const std::shared_ptr<ArmyInfo>& army);
    static engine::Vector2 PointerScenePoint();
    static void VoidFunction() {}
    // The map's redraws of flags and army objects, for the records' own operations.
    static void InstallRecordHooks();

    void SetWarDialogueShow(const std::string& cityName, const std::shared_ptr<ArmyInfo>& army);
    void SetWarDialogueShow(const std::shared_ptr<ArmyInfo>& army1, const std::shared_ptr<ArmyInfo>& army2);
    // The skip prompt: OK settles the pending meeting automatically, Cancel leads to the battle.
    void OnBattleSkipOK1();
    void OnBattleSkipCancel1();
    void OnBattleSkipOK2();
    void OnBattleSkipCancel2();
    static void SetComputerWiseSkill(const std::string& generalName);
    static void AddGeneralsToComputer(const std::string& cityName, const ArmyInfo& armyInfo);
    static void MakeGeneralsActive(const std::vector<std::string>& generals);

    void ChangeGameState(const std::string& state);
    void OnFubenOverHandle(const std::string& state);
    // The won dungeon's end, run a frame after it was reached so that no army walk or settlement is under it.
    void EndWonFuben();
    void OnFubenMessageOK();
    // A fade, then back to the campaign's map (or its month when the backup was made in month 0).
    void ReturnFromFuben();

    bool m_isPause = false;
    // The end state was handed on since the map was last entered.
    bool m_isEndHandedOn = false;
    engine::Ref<engine::GameObject> m_mapSceneRoot;
    bool m_isFadeOver = false;
    bool m_isCreateOver = false;
    Callback<> m_buildOverCallback;
    engine::LuaFunction m_buildOverCallback_lua;
    engine::Ref<engine::GameObject> m_cityNamePanel;
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> m_dicCityClick;
    std::map<std::string, engine::Ref<engine::GameObject>> m_dicCityNameObject;
    std::string m_cityNamePanelPath = "Prefabs/UI/WorldMapCityName";
    int m_emptyCollider = 30;
    // A map position outside the picture is logged once per city and run.
    std::vector<std::string> m_loggedOutside;
};
