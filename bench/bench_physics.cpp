/*
 * Times a point query against a field of box colliders that stand still while measured. The boxes
 * are scattered before the loop, so the timed part holds only the query and the step that moves
 * its point.
 */
#include "BenchApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

namespace {

// A map's worth of overlapping city, flag and army boxes, some rotated, and one pointer query per iteration.
void OverlapPointAmongColliders(benchmark::State& state)
{
    auto app = MakeBenchApp();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject* go = engine::GameObject::Create("box");
        go->GetTransform()->SetLocalPosition({engine::Random::Range(0.0f, 1000.0f),
                                              engine::Random::Range(0.0f, 1000.0f),
                                              engine::Random::Range(-1.0f, 1.0f)});
        go->GetTransform()->SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 90.0f)});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({30, 30});
    }
    engine::Physics2D& physics = engine::Physics2D::Instance();
    float x = 0;
    for (auto _ : state) {
        // The point walks along y = 500 in steps of 7.3 and returns to 0 only after passing 1000:
        // about 1000.1 is still queried, then 0.
        x = x > 1000 ? 0 : x + 7.3f;
        benchmark::DoNotOptimize(physics.OverlapPoint({x, 500}));
    }
    // An item is one collider, not one query.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OverlapPointAmongColliders)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
