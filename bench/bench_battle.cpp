#include "BenchApp.h"

#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace engine;

namespace {

// The game's scripts over its content, with the scene root and its camera, and a field built by the battle
// (its scene from the battle scene template), running and unpaused. No men stand on it yet.
std::unique_ptr<Application> MakeField()
{
    auto app = std::make_unique<Application>(BenchOptions(true));
    app->Scenes().RegisterScene("Bench", [] {});
    app->Scenes().LoadSceneNow("Bench");
    RegisterGameComponents(ComponentRegistry::Global());
    GameObject* sceneRoot = GameObject::Create("Scene Root");
    GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<Camera>();
    GameObject::Create("UI Root");
    GamePublic::Reset();
    GamePublic::Instance().Initialize();
    LuaScriptsLoader::Load();
    WarControl& war = WarControl::Instance();
    war.Initialize();
    war.m_statesManager->ChangeState("WarStatesRunning");
    war.SetIsPause(false);
    return app;
}

// One headless engine frame with the battle's step: the running sub-state's step and the rebuild of the
// 184 x 51 grid.
void BM_HeadlessFrameOfAFieldWithoutMen(benchmark::State& state)
{
    auto app = MakeField();
    WarControl& war = WarControl::Instance();
    for (auto _ : state) {
        app->RunFrame();
        war.Update();
    }
    state.counters["grid cells"] = static_cast<double>(war.locationFlag.size());
    war.UnInitialize();
    WarControl::Reset();
    GamePublic::Reset();
}
BENCHMARK(BM_HeadlessFrameOfAFieldWithoutMen)->Unit(benchmark::kMicrosecond);

// The battle's step alone, on the same field.
void BM_BattleStepOfAFieldWithoutMen(benchmark::State& state)
{
    auto app = MakeField();
    WarControl& war = WarControl::Instance();
    for (auto _ : state) {
        war.Update();
    }
    war.UnInitialize();
    WarControl::Reset();
    GamePublic::Reset();
}
BENCHMARK(BM_BattleStepOfAFieldWithoutMen)->Unit(benchmark::kMicrosecond);

} // namespace
