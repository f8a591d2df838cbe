// Loads an era as starting a game does (its five sheets read into their tables, then the store built from them
// and checked) and, on the same files in the same run, only parses the five files with pugixml; prints both
// times and their ratio. The era is the first era of the content folder, or the test scenario until the content
// has one; TIANXIA_ERA_DIR names another folder of Times1_* sheets (with Item, Magic and Wise beside them).
#include "BenchApp.h"
#include "BenchEra.h"
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLReadTimesSystem.h"
#include "framework/DataGlobalConfig_CS.h"
#include "framework/GlobalConfig.h"

#include "TianxiaSourcePaths.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* const kSheets[] = {"System", "King", "City", "General", "Path"};

size_t ParseFiles(const fs::path& folder)
{
    size_t nodes = 0;
    for (const char* sheet : kSheets) {
        SheetText text = ReadSheet(folder, std::string("Times1_") + sheet);
        pugi::xml_document doc;
        if (text.text && doc.load_buffer(text.text->data(), text.text->size())) {
            for (pugi::xml_node row : doc.document_element().children()) {
                nodes += row.type() == pugi::node_element ? 1 : 0;
            }
        }
    }
    return nodes;
}

void BM_LoadEraAgainstPlainParse(benchmark::State& state)
{
    auto app = MakeBenchApp();
    // The era's own faults are reported by the tests; here they would only slow the run.
    engine::Log::SetEnabled(false);
    const fs::path folder = EraFolder();
    LoadConfigTables(folder);
    using Clock = std::chrono::steady_clock;
    Clock::duration store{};
    Clock::duration plain{};
    size_t generals = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        LoadEra(folder);
        const auto middle = Clock::now();
        rows = ParseFiles(folder);
        const auto end = Clock::now();
        store += middle - start;
        plain += end - middle;
        generals = RecordsWorld::Data().Generals().Count();
        benchmark::DoNotOptimize(rows);
    }
    const double iterations = static_cast<double>(state.iterations());
    const double storeMs = std::chrono::duration<double, std::milli>(store).count() / iterations;
    const double plainMs = std::chrono::duration<double, std::milli>(plain).count() / iterations;
    state.counters["store_ms"] = storeMs;
    state.counters["pugixml_ms"] = plainMs;
    state.counters["ratio"] = plainMs > 0 ? storeMs / plainMs : 0;
    state.counters["generals"] = static_cast<double>(generals);
    state.counters["rows"] = static_cast<double>(rows);
    std::printf("era %s: load %.3f ms, plain parse %.3f ms, ratio %.1f (%zu generals, %zu rows)\n",
                folder.string().c_str(), storeMs, plainMs, plainMs > 0 ? storeMs / plainMs : 0.0, generals, rows);
    engine::Log::SetEnabled(true);
    RecordsWorld::Reset();
    LuaDataManager::Reset();
    GlobalConfig::Data.reset();
}

BENCHMARK(BM_LoadEraAgainstPlainParse)->Unit(benchmark::kMillisecond);

} // namespace
