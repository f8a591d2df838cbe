#include "BenchApp.h"

#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// A component with no work of its own: what the frame costs per object just for walking it.
class Idle : public engine::Component
{
};

void FrameWithIdleComponents(benchmark::State& state)
{
    auto app = MakeBenchApp();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject::Create("idle")->AddComponent<Idle>();
    }
    app->RunFrame(); // their Start calls
    for (auto _ : state) {
        app->RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void EmptyFrame(benchmark::State& state)
{
    auto app = MakeBenchApp();
    for (auto _ : state) {
        app->RunFrame();
    }
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
