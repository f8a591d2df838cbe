#include "BenchApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/Entity.h"
#include "framework/GlobalConfig.h"
#include "framework/MovmentComponent.h"
#include "framework/ResourcesManager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 2000;

// An engine over the game's content, with the frame-time unit of the game's config (0.1 s) and its sprite root.
std::unique_ptr<Application> MakeApp()
{
    auto app = std::make_unique<Application>(BenchOptions(true));
    app->Scenes().RegisterScene("Bench", [] {});
    app->Scenes().LoadSceneNow("Bench");
    ResourcesManager::Reset();
    auto config = std::make_shared<DataGlobalConfig_CS>();
    config->PathShape = "Shape";
    config->AnimationSpeed = 0.1f;
    GlobalConfig::Data = config;
    return app;
}

const char* const kFacings[] = {"LU", "LM", "LD", "RD", "RM", "RU"};

// The walk of a facing, with an event each lap, as the game's scripts mark an attack.
std::string Walk(const char* facing, const char* time)
{
    std::string script = time;
    for (int i = 0; i < 4; ++i) {
        script += std::string(",") + facing + std::to_string(i);
    }
    return script + ",@lap";
}

// One engine frame of 2,000 sprites each playing a walk, the sprites shared through the resource cache. With a
// frame time of 0 every sprite steps every frame; with the game's "#2" about one in twelve does.
void StepAnimatedSprites(benchmark::State& state, const char* frameTime)
{
    auto app = MakeApp();
    int events = 0;
    for (int i = 0; i < kSprites; ++i) {
        auto* go = GameObject::Create("Troop");
        go->GetTransform()->SetLocalPosition({Random::Range(-640.0f, 640.0f), Random::Range(-360.0f, 360.0f), 0});
        auto* animation = go->AddComponent<AnimationComponent>();
        animation->Play("Army/Troop", Walk(kFacings[i % 6], frameTime), true);
        animation->SetOnEvent([&events](const std::string&) { ++events; });
    }
    for (auto _ : state) {
        app->RunFrame();
    }
    // Each sprite's lap event, to show the steps happen: a lap is four steps.
    state.counters["laps per frame"] = static_cast<double>(events) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
    state.counters["sprites"] = kSprites;
}

void BM_2000AnimatedSpritesSteppingEveryFrame(benchmark::State& state)
{
    StepAnimatedSprites(state, "#0");
}
BENCHMARK(BM_2000AnimatedSpritesSteppingEveryFrame)->Unit(benchmark::kMillisecond);

void BM_2000AnimatedSpritesAtTheGamesFrameTime(benchmark::State& state)
{
    StepAnimatedSprites(state, "#2");
}
BENCHMARK(BM_2000AnimatedSpritesAtTheGamesFrameTime)->Unit(benchmark::kMillisecond);

// A walker as the map's armies are.
class Walker : public Entity
{
public:
    void CreateEntityObject() override { SetEntityObject(GameObject::Create("Walker")); }
};

// 2,000 entities walking round routes and animating, stepped by their owner every frame.
void BM_2000WalkingEntities(benchmark::State& state)
{
    auto app = MakeApp();
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < kSprites; ++i) {
        auto walker = std::make_unique<Walker>();
        walker->Initialize();
        walker->GetAnimationComponent()->Play("Army/Troop", Walk(kFacings[i % 6], "#2"), true);
        const Vector3 a{Random::Range(-640.0f, 640.0f), Random::Range(-360.0f, 360.0f), 0};
        const MovmentComponent::PointList round{a, a + Vector3{200, 0, 0}, a + Vector3{200, 100, 0}, a};
        MovmentComponent* movment = walker->GetMovmentComponent();
        movment->SetSpeed(60)->SetPathOverCallbackCS([movment, round] { movment->SetPathRoute(round); });
        movment->SetPathRoute(round);
        walkers.push_back(std::move(walker));
    }
    for (auto _ : state) {
        app->RunFrame();
        for (auto& walker : walkers) {
            walker->Update();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
}
BENCHMARK(BM_2000WalkingEntities)->Unit(benchmark::kMillisecond);

} // namespace
