// Calls per second across the Lua bridge: a bound method with three arguments called from Lua, and a Lua
// function called from C++ by name through the script host.

#include "BenchApp.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaStub.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/startup/GamePublic.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class BenchCounter
{
public:
    int Add(int a, double b, const std::string& c)
    {
        return m_total += a + static_cast<int>(b) + static_cast<int>(c.size());
    }
    int m_total = 0;
};

const LuaMethodEntry kMethods[] = {
    {"Add", LuaMethod<&BenchCounter::Add>},
    {"New", LuaNew<LuaCtor<BenchCounter>>},
};

void RegisterBenchCounter(lua_State* L)
{
    LuaRegister<BenchCounter>(L, "BenchCounter", kMethods);
}

// One bound method call per iteration, made by a Lua loop in batches of 1000.
void BoundMethodFromLua(benchmark::State& state)
{
    auto app = MakeBenchApp();
    LuaState lua;
    lua.RunRegistration(&RegisterBenchCounter);
    lua.DoChunk("counter = BenchCounter.New() function Batch(n) local c = counter for i = 1, n do "
                "c:Add(i, 2.5, 'abc') end end",
                "bench");
    LuaFunction batch = *lua.FindFunction("Batch");
    const std::vector<Value> args{Value(1000)};
    for (auto _ : state) {
        batch.Call(args);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BoundMethodFromLua)->Unit(benchmark::kMicrosecond);

// One CallFunction from C++ per iteration, with three arguments and one result.
void CallFunctionFromCpp(benchmark::State& state)
{
    auto app = MakeBenchApp();
    GamePublic::Reset();
    GamePublic::Instance().Initialize();
    GamePublic::Instance().LuaManager()->DoChunk("Screen = {} function Screen.Step(a, b, c) return a + b + #c end",
                                                 "bench");
    for (auto _ : state) {
        auto results = LuaFunctionHelper::CallFunction("Screen.Step", 1, 2.5, "abc");
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations());
    GamePublic::Reset();
}
BENCHMARK(CallFunctionFromCpp)->Unit(benchmark::kNanosecond);

} // namespace
