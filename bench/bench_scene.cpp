#include "BenchApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace engine;

namespace {

// Loading a scene over one with N root objects, each with a child: only the unload is timed. The figures at 1x
// and 4x show whether the cost grows with N or with N squared.
void BM_UnloadSceneOfRoots(benchmark::State& state)
{
    auto app = MakeBenchApp();
    const int roots = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < roots; ++i) {
            GameObject* root = GameObject::Create("Root");
            GameObject::Create("Child", root->GetTransform());
        }
        state.ResumeTiming();
        app->Scenes().LoadSceneNow("Bench");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * roots);
    state.counters["roots"] = roots;
}

} // namespace

BENCHMARK(BM_UnloadSceneOfRoots)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
