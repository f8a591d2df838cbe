#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "framework/Singleton.h"

#include <memory>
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

    // Loads scenario `index` into the data store.
    void LoadTimesInfo(int index);

    const std::shared_ptr<::GameStatesManager>& GameStatesManager() const { return m_gameStatesManager; }
    // The camera of the scene root's child "SceneCamera"; null while there is none.
    engine::Camera* SceneCamera() const { return m_sceneCamera.Get(); }
    engine::GameObject* SceneRoot() const { return m_sceneRoot.Get(); }
    // Views are created under it.
    engine::GameObject* UIRoot() const { return m_uiRoot.Get(); }
    // The runtime that holds the Lua state (null before Initialize).
    engine::LuaState* LuaManager() const { return m_luaMgr.get(); }
    const std::shared_ptr<::DataManager>& DataManager() const { return m_datamanager; }

    // A new game or dungeon has just begun: the world map, when next built, clears it.
    bool IsFirstEnter() const { return m_isFirstEnter; }
    void SetIsFirstEnter(bool value) { m_isFirstEnter = value; }
    // The scenario being played, from 1.
    int CurrentTimes() const { return m_currentTimes; }
    void SetCurrentTimes(int value) { m_currentTimes = value; }
    // The difficulty, persisted under "Difficulty": the setter stores it in the settings (written with them).
    int Difficulty() const { return m_difficulty; }
    void SetDifficulty(int value);

private:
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

    int m_difficulty = 0;
    bool m_isFirstEnter = false;
    int m_currentTimes = 0;
};
