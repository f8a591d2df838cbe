#include "BenchApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <benchmark/benchmark.h>

namespace {

// Every object moves back and forth forever, so every tween is active in every frame measured.
void FrameWithActiveTweens(benchmark::State& state)
{
    auto app = MakeBenchApp();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Transform* t = engine::GameObject::Create("mover")->GetTransform();
        engine::TweenLocalMove(t, {100, 50, 0}, 1.0f)->SetLoops(-1, engine::LoopType::Yoyo);
    }
    app->RunFrame();
    for (auto _ : state) {
        app->RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithActiveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three moves each, looping: the timeline walk on top of the tweens.
void FrameWithActiveSequences(benchmark::State& state)
{
    auto app = MakeBenchApp();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Transform* t = engine::GameObject::Create("mover")->GetTransform();
        auto seq = engine::Sequence::Create();
        seq->Append(engine::TweenLocalMoveY(t, 80, 0.4f))
            .Append(engine::TweenLocalMoveY(t, 0, 0.7f))
            .Join(engine::TweenLocalMoveX(t, -150, 0.7f))
            .SetLoops(-1);
    }
    app->RunFrame();
    for (auto _ : state) {
        app->RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithActiveSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
