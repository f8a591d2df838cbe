#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "data/XMLDataTimesYear.h"
#include "framework/Singleton.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class LuaState;
}

class DataManager;
class GameStatesManager;

// The one shared object through which every part reaches the game's services: the game-state manager, the scene
// and UI roots, the scene camera, the data store and the Lua runtime, and the state of the running game.
class GamePublic : public Singleton<GamePublic>
{
public:
    GamePublic();
    ~GamePublic() override;

    using Singleton<GamePublic>::Initialize;
    // The game-state manager with its states, the roots and the camera, an empty data store, the difficulty and
    // the Lua runtime, in that order.
    void Initialize() override;
    void UnInitialize() override {}

    // The scripts of the packaged "gamelua/" and of the mod folder's "Scripts/", then the global config and
    // every table the game reads, in a fixed order: the scripts run before any table is read.
    void InitConfigs();

    // Creates and starts a fresh Lua runtime in place of the current one; no script has run in it. Scripts may
    // call it: a runtime that is running a call is kept aside until that call has ended.
    void InitLua();

    // Loads scenario `index` (from 1) into the data store and starts a new game of it: the tables, the store, the
    // road graph, the first king, the year and month, the ad allowance, a new id, the events, the map picture and
    // the god list. A scenario whose tables cannot be read or that has no king to play is logged with the reason
    // and leaves everything as it was; false then.
    bool LoadTimesInfo(int index);

    // The era list from the scenario list of the legacy system table: entry i names scenario i + 1.
    void InitTimesList();
    // The god kings, reloaded from "Config/Extend/God" (empty when it is missing).
    void InitGodList();
    // The era years of "Config/Extend/TimesYear".
    void InitTimesYear();
    // Appends the hidden cities of "Config/Extend/CityHide"; run once, at start-up.
    void InitHideCitys();
    // Empties the dungeon state and the generals' fixed special kills.
    void Clear();
    // Runs the historical-event checks and ignores their result.
    void CheckHistoricalEvent();
    // False unless both are kings of the store; else whether king1 is allied with king2.
    bool CheckIsAlliance(const std::string& king1, const std::string& king2) const;
    // Only when both are kings of the store: king1 drops its alliance with king2.
    void RemoveAlliance(const std::string& king1, const std::string& king2);
    // While there are god kings: the two-button box asking whether to send someone against them, OnSoloOK on OK.
    void ShowSoloDialogue();
    // Hands the current king's generals to the scripts, which let the player choose one for the duel.
    void OnSoloOK();
    // Starts the god duel with the player's chosen general against GetGodSoloGeneral's choice.
    void OnSoloGeneralSelect(const std::string& generalName);
    // A general drawn from a god king that still has generals (a god king without any is passed over); without
    // one, the strongest-by-walk other general of the store; the empty text when there is none.
    std::string GetGodSoloGeneral(const std::string& fightGeneral) const;
    // Whether the dungeon table has a dungeon at that city.
    bool CheckIsFuben(const std::string& cityName) const;

    const std::shared_ptr<::GameStatesManager>& GameStatesManager() const { return m_gameStatesManager; }
    // The camera of the scene root's child "SceneCamera"; null while there is none.
    engine::Camera* SceneCamera() const { return m_sceneCamera.Get(); }
    engine::GameObject* SceneRoot() const { return m_sceneRoot.Get(); }
    // Views are created under it.
    engine::GameObject* UIRoot() const { return m_uiRoot.Get(); }
    // The runtime that holds the Lua state (null before Initialize).
    engine::LuaState* LuaManager() const { return m_luaMgr.get(); }
    const std::shared_ptr<::DataManager>& DataManager() const { return m_datamanager; }

    const std::vector<std::string>& TimesList() const { return m_listTimes; }
    // The god kings of the current scenario; a month's start drops those that no longer exist.
    std::vector<std::string>& ListGod() { return *m_listGod; }
    const std::vector<std::string>& ListGod() const { return *m_listGod; }
    const std::shared_ptr<XMLDataTimesYear::Dictionary>& TimesYearData() const { return *m_dataTimesYear; }
    std::vector<std::string>& ListHideCitys() { return *m_listHideCitys; }
    const std::vector<std::string>& ListHideCitys() const { return *m_listHideCitys; }
    const std::vector<int>& GeneralType() const { return m_generalType; }

    int CurrentYear() const { return *m_currentYear; }
    void SetCurrentYear(int value) { *m_currentYear = value; }
    // 0 right after a scenario is loaded.
    int CurrentMonth() const { return m_currentMonth; }
    void SetCurrentMonth(int value) { m_currentMonth = value; }
    // Above 0 while this game's one rewarded ad may still be offered.
    int CanShowAD() const { return m_canShowAD; }
    void SetCanShowAD(int value) { m_canShowAD = value; }
    // The player's king.
    const std::string& CurrentKing() const { return *m_currentKing; }
    void SetCurrentKing(const std::string& value) { *m_currentKing = value; }
    const std::string& Mod() const { return m_mod; }
    void SetMod(const std::string& value) { m_mod = value; }
    // The current state was reached by loading a save.
    bool IsLoadRecord() const { return m_isLoadRecord; }
    void SetIsLoadRecord(bool value) { m_isLoadRecord = value; }
    int DefeatGodNum() const { return m_defeatGodNum; }
    void SetDefeatGodNum(int value) { m_defeatGodNum = value; }
    // A god duel offered at a month's start is under way.
    bool IsInternalAffairsSolo() const { return m_isInternalAffairsSolo; }
    void SetIsInternalAffairsSolo(bool value) { m_isInternalAffairsSolo = value; }
    // The running game's id: the local date and time of its loading in 100 ns ticks since 0001-01-01, as text.
    const std::string& RecordID() const { return m_recordID; }
    void SetRecordID(const std::string& value) { m_recordID = value; }

    // The player's general chosen for the god duel.
    std::string m_selectSoloGeneral;
    // The year of the last draw for the god-duel offer.
    int SoloYear = 0;
    std::string m_currentMarryName;
    // A special kill each named general always has, besides those of his tables.
    std::map<std::string, int> GeneralMustKillMagic;
    std::vector<std::string> ListHeChengException;
    // The running dungeon, 0 when none.
    int FuBenID = 0;
    // The backup slot of the game a dungeon interrupted.
    int FuBenBackupIndex = 0;
    std::vector<std::string> FuBenGenerals;
    // The generals back from a won dungeon; their faces carry the award badge.
    std::vector<std::string>& FuBenCompleteGenerals() { return *m_fuBenCompleteGenerals; }

    // A new game or dungeon has just begun: the world map, when next built, clears it.
    bool IsFirstEnter() const { return m_isFirstEnter; }
    void SetIsFirstEnter(bool value) { m_isFirstEnter = value; }
    // The scenario being played, from 1.
    int CurrentTimes() const { return m_currentTimes; }
    void SetCurrentTimes(int value) { m_currentTimes = value; }
    // The difficulty, persisted under "Difficulty": the setter stores it in the settings (written with them).
    int Difficulty() const { return m_difficulty; }
    void SetDifficulty(int value);

    // The option flags. Assigning a field only changes this run; each Set... operation also stores it in the
    // settings as "True" or "False" and writes them at once, so the next run reads it back.
    bool IsSpeedUp = false;
    bool IsSoldierHalf = false;
    bool IsLevelUp = false;
    // Not persisted: false after start-up.
    bool IsAddGeneral = false;
    bool IsSeckill = false;
    bool IsShowScene = false;
    bool IsHelper = true;
    bool IsGeneralStatus = false;
    bool IsIntellect = false;
    // Not persisted: false after start-up.
    bool IsBattleSkip = false;
    bool IsSoldier = false;
    bool IsAutoSave = false;

    // Reads every persisted flag from the settings; IsAddGeneral and IsBattleSkip become false. A stored value
    // that is neither "true" nor "false" in any letter case is logged with its key and the flag keeps its default.
    void GetSetting();
    void SetSpeedUp(bool value);
    void SetSoldierHalf(bool value);
    void SetIsLevelUp(bool value);
    void SetIsSeckill(bool value);
    void SetIsScene(bool value);
    void SetIsHelper(bool value);
    void SetIsGeneralStatus(bool value);
    void SetIsIntellect(bool value);
    void SetIsSoldier(bool value);
    void SetIsAutoSave(bool value);
    // Both flags stay off whatever is asked; nothing is stored.
    void SetIsAddGeneral(bool value);
    void SetIsBattleSkip(bool value);

private:
    void PersistFlag(bool GamePublic::*flag, bool value);

    // Inside a guard: a new runtime is made (with the delegate factory and the binder registered in it), stored,
    // then started; an error is logged with its message alone and passed on.
    void InitLuaManager();

    std::shared_ptr<::GameStatesManager> m_gameStatesManager;
    engine::Ref<engine::Camera> m_sceneCamera;
    std::string m_sceneRootName = "Scene Root";
    engine::Ref<engine::GameObject> m_sceneRoot;
    std::string m_uiRootName = "UI Root";
    engine::Ref<engine::GameObject> m_uiRoot;
    std::unique_ptr<engine::LuaState> m_luaMgr;
    std::vector<std::unique_ptr<engine::LuaState>> m_retiredLuaMgrs;
    std::shared_ptr<::DataManager> m_datamanager;

    // Names of the god list and the hidden cities that the store did not know, each logged once per run.
    void LogUnknownNames();

    int m_difficulty = 0;
    bool m_isFirstEnter = false;
    int m_currentTimes = 0;

    // The members the records read are shared with RecordsWorld, which points at them.
    std::vector<std::string> m_listTimes;
    std::shared_ptr<std::vector<std::string>> m_listGod = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::shared_ptr<XMLDataTimesYear::Dictionary>> m_dataTimesYear =
        std::make_shared<std::shared_ptr<XMLDataTimesYear::Dictionary>>();
    std::shared_ptr<std::vector<std::string>> m_listHideCitys = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> m_fuBenCompleteGenerals =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> m_currentYear = std::make_shared<int>(0);
    std::shared_ptr<std::string> m_currentKing = std::make_shared<std::string>();
    std::vector<int> m_generalType;
    int m_currentMonth = 0;
    int m_canShowAD = 0;
    std::string m_mod;
    bool m_isLoadRecord = false;
    int m_defeatGodNum = 0;
    bool m_isInternalAffairsSolo = false;
    std::string m_recordID;
    std::set<std::string> m_loggedUnknownNames;
};
