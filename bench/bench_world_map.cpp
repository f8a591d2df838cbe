#include "BenchApp.h"

#include "campaign/ArmyControl.h"
#include "campaign/MyPathfinding.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "framework/GlobalConfig.h"
#include "framework/startup/GameComponents.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"
#include "framework/startup/Main.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace engine;

namespace {

constexpr int kArmies = 200;

// The game started over its own content, scenario 1 loaded and the world map entered, with kArmies armies of
// one king walking back and forth along the demo's first road (long enough that none arrives while measured).
Application& MapApp()
{
    static std::unique_ptr<Application> app = [] {
        auto made = std::make_unique<Application>(BenchOptions(true));
        made->Scenes().RegisterScene("Bench", [] {});
        made->Scenes().LoadSceneNow("Bench");
        RegisterGameComponents(ComponentRegistry::Global());
        GameObject* sceneRoot = GameObject::Create("Scene Root");
        GameObject::Create("SceneCamera", sceneRoot->GetTransform())->AddComponent<Camera>();
        GameObject::Create("Pool", GameObject::Create("UI Root")->GetTransform());
        GameObject::Create("Main")->AddComponent<Main>();
        made->RunFrame();
        GamePublic& game = GamePublic::Instance();
        game.LoadTimesInfo(1);
        WorldMapControl& map = WorldMapControl::Instance();
        if (map.GetWorldMapSprite() == nullptr) {
            auto texture = Texture::Create(16, 12, "BenchMap");
            map.m_dicMap[WorldMapControl::kMapPath] = Sprite::Create(texture, Rect{0, 0, 16, 12}, {0.5f, 0.5f}, 0.00625f);
            GlobalConfig::Data->MapSizeX = 2560;
            GlobalConfig::Data->MapSizeY = 1920;
        }
        game.SetCurrentKing("公孙瓒");
        game.GameStatesManager()->ChangeState("WorldMapState");
        const auto& road = MyPathfinding::Instance().Roads().front();
        std::vector<Vector3> there = road.points;
        std::vector<Vector3> route;
        for (int lap = 0; lap < 20; ++lap) {
            route.insert(route.end(), there.begin(), there.end());
            route.insert(route.end(), there.rbegin(), there.rend());
        }
        for (int i = 0; i < kArmies; ++i) {
            auto army = ArmyControl::Create("公孙瓒", road.start, "", "", 0, route.front(), {"兵" + std::to_string(i)}, {});
            army->ArmyInfo()->CityTo = road.end;
            army->SetRoute(route, army->m_runSpeed * (1 + i % 7 * 0.1f));
            army->ChangeState("ArmyStateRunning");
        }
        return made;
    }();
    return *app;
}

// The map's per-frame step alone: every army's state, walk and contact checks (cities and the other armies).
void BM_WorldMapStep200Armies(benchmark::State& state)
{
    MapApp();
    WorldMapControl& map = WorldMapControl::Instance();
    for (auto _ : state) {
        map.Update();
    }
    state.counters["armies"] = static_cast<double>(GamePublic::Instance().DataManager()->Armys().size());
}
BENCHMARK(BM_WorldMapStep200Armies)->Unit(benchmark::kMillisecond);

// A whole engine frame on the map (no screen): the step above, the armies' and flags' animations, the scripts'
// per-frame hook and the engine's own passes.
void BM_WorldMapFrame200Armies(benchmark::State& state)
{
    Application& app = MapApp();
    for (auto _ : state) {
        app.RunFrame();
    }
    state.counters["armies"] = static_cast<double>(GamePublic::Instance().DataManager()->Armys().size());
}
BENCHMARK(BM_WorldMapFrame200Armies)->Unit(benchmark::kMillisecond);

} // namespace
