// A general's fields read and written from Lua, 10,000 accesses per iteration: a plain field read, a clamped
// property read, a write through the record's clamping setter, and, side by side in the same run, the same loops
// over a plain Lua table, for the cost of the bridge. The items-per-second figure is accesses per second.

#include "BenchApp.h"
#include "engine/lua/LuaState.h"
#include "framework/startup/GamePublic.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace engine;

namespace {

constexpr int kAccesses = 10000;

const char* const kScript = "import('GeneralInfo') "
                            "g = GeneralInfo.New() g.Name = '甲' g.Strength = 80 g.BaseHP = 100 g.CurHP = 60 "
                            "t = {Strength = 80, Loyal = 0, CurHP = 60} "
                            "function ReadField(o, n) local s = 0 for i = 1, n do s = s + o.Strength end return s end "
                            "function ReadProperty(o, n) local s = 0 for i = 1, n do s = s + o.CurHP end return s end "
                            "function WriteProperty(o, n) for i = 1, n do o.Loyal = i % 150 end end";

void Loop(benchmark::State& state, const char* function, const char* object)
{
    auto app = MakeBenchApp();
    GamePublic::Reset();
    GamePublic::Instance().Initialize();
    LuaState& lua = *GamePublic::Instance().LuaManager();
    lua.DoChunk(kScript, "bench");
    LuaFunction loop = *lua.FindFunction(function);
    const std::vector<Value> args{lua.Globals().Get(object), Value(kAccesses)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(loop.Call(args));
    }
    state.SetItemsProcessed(state.iterations() * kAccesses);
    state.counters["ns_per_access"] = benchmark::Counter(static_cast<double>(state.iterations()) * kAccesses,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    GamePublic::Reset();
}

void GeneralFieldRead(benchmark::State& state)
{
    Loop(state, "ReadField", "g");
}
void GeneralPropertyRead(benchmark::State& state)
{
    Loop(state, "ReadProperty", "g");
}
void GeneralClampedWrite(benchmark::State& state)
{
    Loop(state, "WriteProperty", "g");
}
void LuaTableRead(benchmark::State& state)
{
    Loop(state, "ReadField", "t");
}
void LuaTableWrite(benchmark::State& state)
{
    Loop(state, "WriteProperty", "t");
}

BENCHMARK(GeneralFieldRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneralPropertyRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneralClampedWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(LuaTableRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(LuaTableWrite)->Unit(benchmark::kMicrosecond);

} // namespace
