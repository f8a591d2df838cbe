#include "framework/startup/Main.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaError.h"
#include "engine/tween/TweenManager.h"
#include "framework/ButtonsPool.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/StartupSteps.h"

#include <exception>
#include <memory>
#include <string>

namespace {

// A Lua error's own message, without the traceback that follows it.
std::string MessageOf(const std::exception& e)
{
    if (const auto* lua = dynamic_cast<const engine::LuaError*>(&e)) {
        return lua->Message();
    }
    return e.what();
}

std::string StackOf(const std::exception& e)
{
    if (const auto* lua = dynamic_cast<const engine::LuaError*>(&e)) {
        return lua->Traceback();
    }
    return {};
}

// The first scenes the scripts may ask for, with their states; every one but the start menu loads scenario 1
// first, and the internal affairs also mark a new game.
struct FirstScene
{
    const char* scene;
    const char* state;
    bool loadsScenario;
    bool firstEnter;
};
const FirstScene kFirstScenes[] = {
    {"StartMenuScene", "StartMenuState", false, false},
    {"InternalAffairsScene", "InternalAffairsState", true, true},
    {"WorldMapScene", "WorldMapState", true, false},
    {"BattleSelectScene", "BattleSelectState", true, false},
    {"WarScene", "WarState", true, false},
};

} // namespace

void Main::Start()
{
    engine::Object::DontDestroyOnLoad(GetGameObject());
    Init();
    EnterState();
}

void Main::Init()
{
    m_isInit = true;
    try {
        GamePublic::Instance().Initialize();
        GamePublic::Instance().InitConfigs();
        // Timers and input handlers made while the scripts ran are dropped here.
        TimerManager::Instance()->Initialize();
        StartupSteps::InitInputManager();
        ButtonsPool::Instance().Initialize();
        StartupSteps::InitSoundController();
        engine::TweenManager::Instance().Init();
    } catch (const std::exception& e) {
        engine::Log::Error("Function:Init" + MessageOf(e), StackOf(e));
    }
}

void Main::EnterState()
{
    std::string scene;
    if (auto results = LuaFunctionHelper::CallFunction("EnterScene.EnterScene"); results && !results->empty()) {
        scene = results->front().IsText() ? results->front().AsText() : std::string();
    }
    const FirstScene* chosen = &kFirstScenes[0];
    for (const FirstScene& entry : kFirstScenes) {
        if (scene == entry.scene) {
            chosen = &entry;
            break;
        }
    }
    GamePublic& gamePublic = GamePublic::Instance();
    if (chosen->firstEnter) {
        gamePublic.SetIsFirstEnter(true);
    }
    if (chosen->loadsScenario) {
        gamePublic.LoadTimesInfo(1);
    }
    if (std::shared_ptr<GameStatesManager> states = gamePublic.GameStatesManager()) {
        states->ChangeState(chosen->state);
    }
}

void Main::LateUpdate()
{
    if (!m_isInit) {
        return;
    }
    try {
        // Held for the step: a script may make GamePublic anew while it runs.
        if (std::shared_ptr<GameStatesManager> states = GamePublic::Instance().GameStatesManager()) {
            states->Update();
        }
        StartupSteps::UpdateInputManager();
    } catch (const std::exception& e) {
        engine::Log::Error(MessageOf(e), StackOf(e));
        throw;
    }
}
