#include "framework/startup/GamePublic.h"

#include "bindings/DelegateFactory.h"
#include "bindings/LuaBinder.h"
#include "data/DataManager.h"
#include "data/RecordsWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaState.h"
#include "engine/render/Camera.h"
#include "events/HistoricalEventsManager.h"
#include "framework/GlobalConfig.h"
#include "framework/LuaRuntimeSlot.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/StartupSteps.h"

#include <algorithm>
#include <exception>

namespace {
const char* const kDifficultyKey = "Difficulty";
}

GamePublic::GamePublic() = default;

GamePublic::~GamePublic()
{
    LuaRuntimeSlot::Clear(m_luaMgr.get());
}

void GamePublic::Initialize()
{
    m_gameStatesManager = std::make_shared<::GameStatesManager>();
    m_gameStatesManager->Initialize();

    // The roots belong to the loaded scene; the game only finds them by name.
    m_uiRoot = engine::GameObject::Find(m_uiRootName);
    m_sceneRoot = engine::GameObject::Find(m_sceneRootName);
    m_sceneCamera = nullptr;
    if (engine::GameObject* sceneRoot = m_sceneRoot.Get()) {
        if (engine::Transform* camera = sceneRoot->GetTransform()->Find("SceneCamera")) {
            m_sceneCamera = camera->GetGameObject()->GetComponent<engine::Camera>();
        }
    }

    m_datamanager = std::make_shared<::DataManager>();
    // The records reach each other through the game's one store.
    RecordsWorld::Store = m_datamanager;
    RecordsWorld::ListGod.PointAt(m_listGod);
    RecordsWorld::CurrentYear.PointAt(m_currentYear);
    RecordsWorld::CurrentKing.PointAt(m_currentKing);
    RecordsWorld::TimesYear.PointAt(m_dataTimesYear);
    RecordsWorld::ListHideCitys.PointAt(m_listHideCitys);
    RecordsWorld::FuBenCompleteGenerals.PointAt(m_fuBenCompleteGenerals);
    // Read without writing it back.
    m_difficulty = engine::Settings::GetInt(kDifficultyKey, 0);

    InitLuaManager();
}

void GamePublic::InitConfigs()
{
    LuaScriptsLoader::Load();
    LuaScriptsLoader::LoadExtendConfig();
    GlobalConfig::LoadConfig();
    StartupSteps::LoadConfigs();
    StartupSteps::InitTimesList();
    StartupSteps::InitGodList();
    StartupSteps::GetSetting();
    StartupSteps::InitTimesYear();
    StartupSteps::InitHideCitys();
    // After the tables it reads.
    HistoricalEventsManager::Instance().LoadConfig();
    StartupSteps::InitScreenControl();
}

void GamePublic::InitLua()
{
    InitLuaManager();
}

void GamePublic::SetDifficulty(int value)
{
    m_difficulty = value;
    engine::Settings::SetInt(kDifficultyKey, value);
}

void GamePublic::InitLuaManager()
{
    try {
        // The code below the game reaches the runtime through the slot, which holds only the current one.
        LuaRuntimeSlot::Clear(m_luaMgr.get());
        // A script may replace the runtime it runs in: that one must outlive the call that is running.
        if (m_luaMgr != nullptr && m_luaMgr->IsRunning()) {
            m_retiredLuaMgrs.push_back(std::move(m_luaMgr));
        }
        std::erase_if(m_retiredLuaMgrs, [](const auto& runtime) { return !runtime->IsRunning(); });
        m_luaMgr.reset();
        m_luaMgr = std::make_unique<engine::LuaState>();
        LuaRuntimeSlot::Set(m_luaMgr.get());
        lua_State* L = m_luaMgr->State();
        // The factory's registry still holds the types an earlier runtime registered.
        DelegateFactory::Clear();
        DelegateFactory::Register(L);
        m_luaMgr->SetImportResolver(&LuaBinder::Resolve);
        LuaBinder::Bind(L, std::nullopt);
        m_luaMgr->Start();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        throw;
    }
}
