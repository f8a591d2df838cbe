#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/lua/LuaState.h"
#include "framework/TimerManager.h"
#include "framework/UtilityText.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// An application on the manual clock with an empty scene, as the game's frames run headless.
struct HeadlessApp
{
    HeadlessApp() : app(Options())
    {
        engine::Log::SetEcho(false);
        app.Scenes().RegisterScene("Bench", [] {});
        app.Scenes().LoadSceneNow("Bench");
    }
    static engine::AppOptions Options()
    {
        engine::AppOptions o;
        o.manualClock = true;
        o.seed = 1;
        return o;
    }
    engine::Application app;
};

// One frame of the timer walk over 10,000 repeating timers, half in scaled and half in real time. With
// `allFire` every timer fires every frame; otherwise periods from 0.1 s to 10 s let a few fire per frame.
void TimerWalk(benchmark::State& state, bool allFire)
{
    HeadlessApp host;
    TimerManager* timers = TimerManager::Instance();
    constexpr int kTimers = 10000;
    int64_t firings = 0;
    for (int i = 0; i < kTimers; ++i) {
        float period = allFire ? 0.001f : 0.1f + static_cast<float>(i % 100) * 0.1f;
        timers->AddTimer(period, -1, i % 2 == 0, [&firings] { ++firings; });
    }
    for (auto _ : state) {
        host.app.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * kTimers);
    state.counters["timers"] = static_cast<double>(timers->Timers().size());
    state.counters["firings/frame"] = static_cast<double>(firings) / static_cast<double>(state.iterations());
}

void BM_TimerWalk10000(benchmark::State& state)
{
    TimerWalk(state, false);
}
BENCHMARK(BM_TimerWalk10000)->Unit(benchmark::kMicrosecond);

void BM_TimerWalk10000AllFiring(benchmark::State& state)
{
    TimerWalk(state, true);
}
BENCHMARK(BM_TimerWalk10000AllFiring)->Unit(benchmark::kMicrosecond);

// One frame of the walk over 10,000 Lua timers that all fire, each calling a Lua function with two arguments.
void BM_LuaTimerWalk10000AllFiring(benchmark::State& state)
{
    HeadlessApp host;
    engine::LuaState lua;
    lua.DoChunk("calls = 0 function tick(a, b) calls = calls + a + b end", "bench");
    engine::LuaFunction tick = *lua.FindFunction("tick");
    TimerManager* timers = TimerManager::Instance();
    constexpr int kTimers = 10000;
    for (int i = 0; i < kTimers; ++i) {
        timers->AddTimerLua(0.001f, -1, false, tick, {engine::Value(1), engine::Value(i)});
    }
    for (auto _ : state) {
        host.app.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * kTimers);
    timers->UnInitialize();
}
BENCHMARK(BM_LuaTimerWalk10000AllFiring)->Unit(benchmark::kMicrosecond);

// A million table values of the kinds the tables hold: short and long integers, signs, blanks and bad text.
std::vector<std::string> TableValues()
{
    engine::RandomGenerator random(7);
    std::vector<std::string> values;
    values.reserve(1000000);
    const char* odd[] = {"", " 7 ", "-5", "12a", "1234567890", "三国", "+42", "0"};
    for (int i = 0; i < 1000000; ++i) {
        int kind = random.Range(0, 10);
        if (kind < 8) {
            values.push_back(std::to_string(random.Range(-100000, 1000000)));
        } else {
            values.push_back(odd[random.Range(0, 8)]);
        }
    }
    return values;
}

void BM_GetDataIntMillion(benchmark::State& state)
{
    const std::vector<std::string> values = TableValues();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& v : values) {
            sum += UtilityText::GetDataInt(v);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_GetDataIntMillion)->Unit(benchmark::kMillisecond);

} // namespace
