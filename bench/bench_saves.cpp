// Saves the demo era's running game into a slot and loads it back, as the writer and the loader do their work
// (the writer's frames run back to back here); prints milliseconds for each and the slot's size in bytes, against
// the goal of 30 ms each.
#include "BenchApp.h"
#include "BenchEra.h"
#include "data/KingInfo.h"
#include "framework/startup/GamePublic.h"
#include "saves/Encryption.h"
#include "saves/RecordController.h"
#include "saves/RecordFile.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

// Each iteration saves first and then loads the same slot, so the next save works on the state the
// load left. The benchmark's own time covers both halves, and the two counters split it.
void BM_SaveAndLoadDemoEra(benchmark::State& state)
{
    auto app = MakeBenchApp();
    engine::Log::SetEnabled(false);
    const std::filesystem::path folder = EraFolder();
    LoadConfigTables(folder);
    LoadEra(folder);
    std::vector<std::string> kings = RecordsWorld::Data().GetKingList();
    // An era without kings gives an empty name, since front() on an empty vector is undefined.
    GamePublic::Instance().SetCurrentKing(kings.empty() ? std::string() : kings.front());
    GamePublic::Instance().SetCurrentYear(190);
    GamePublic::Instance().SetRecordID("1");
    RecordController& records = RecordController::Instance();
    const std::filesystem::path slot = RecordController::SlotPath(2);
    std::filesystem::create_directories(slot.parent_path());

    using Clock = std::chrono::steady_clock;
    Clock::duration save{};
    Clock::duration load{};
    size_t bytes = 0;
    size_t payloadBytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // The save half covers building the payload, encrypting it and writing the slot. The span
        // views the payload's own bytes without a copy, so payload has to live until Encrypt
        // returns.
        const std::string payload = records.BuildPayload();
        std::vector<uint8_t> packed =
            Encryption::Encrypt(std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
        RecordFile::WriteReplacing(slot, slot.string() + ".bk", packed, RecordController::MinSlotBytes);
        const auto middle = Clock::now();
        records.LoadRecord(2);
        const auto end = Clock::now();
        save += middle - start;
        load += end - middle;
        // The sizes are those of the last iteration, while the times are summed.
        bytes = packed.size();
        payloadBytes = payload.size();
    }
    const double iterations = static_cast<double>(state.iterations());
    // The mean per iteration: 120 ms of saving over 4 iterations gives 30.
    const double saveMs = std::chrono::duration<double, std::milli>(save).count() / iterations;
    const double loadMs = std::chrono::duration<double, std::milli>(load).count() / iterations;
    state.counters["save_ms"] = saveMs;
    state.counters["load_ms"] = loadMs;
    state.counters["file_bytes"] = static_cast<double>(bytes);
    std::printf("demo era %s: save %.2f ms, load %.2f ms (goal 30 ms each), slot file %zu bytes, payload %zu bytes, "
                "%zu generals\n",
                folder.string().c_str(), saveMs, loadMs, bytes, payloadBytes, RecordsWorld::Data().Generals().Count());
    engine::Log::SetEnabled(true);
    // This state is reached through static members and outlives the function, which the library
    // may call again with another iteration count. The print above still needs the generals, so
    // the resets come after it.
    RecordController::Reset();
    GamePublic::Reset();
    RecordsWorld::Reset();
    LuaDataManager::Reset();
    GlobalConfig::Data.reset();
}

BENCHMARK(BM_SaveAndLoadDemoEra)->Unit(benchmark::kMillisecond);

} // namespace
