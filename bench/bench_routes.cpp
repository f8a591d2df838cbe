// Routes over a generated graph of 500 cities: a 25 x 20 grid, 100 apart, each city joined to its right and lower
// neighbours by a road of four points, one road in seven closed, plus a diagonal every fifth city. Times the
// city chain alone and the whole route (chain and joined points) for the same fixed pairs of far-apart cities,
// and a route from a road point; the time of one iteration is the time of one route.
#include "BenchApp.h"
#include "campaign/MyPathfinding.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLReadPath.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;

std::string CityName(int column, int row)
{
    return "C" + std::to_string(row * kColumns + column);
}

// Writes one road as an XML record and counts it. The points sit at fifths of the way and leave
// out both cities: from column 0 to column 1 in row 0 they have x 20, 40, 60 and 80.
std::string RoadRow(int& count, int c0, int r0, int c1, int r1)
{
    ++count;
    std::string points;
    for (int step = 1; step <= 4; ++step) {
        const float t = static_cast<float>(step) / 5.0f;
        points += (points.empty() ? "" : " ") + std::to_string((c0 + (c1 - c0) * t) * 100) + "," +
                  std::to_string((r0 + (r1 - r0) * t) * 100);
    }
    // The counter runs over roads of every direction in the order they are written, so roads 7,
    // 14, 21 and so on get the long length, the same ones in each run.
    const char* length = count % 7 == 0 ? "30000" : "40";
    return "<RECORD Start=\"" + CityName(c0, r0) + "\" End=\"" + CityName(c1, r1) + "\" Length=\"" + length +
           "\" Point=\"" + points + "\"/>\n";
}

struct Graph
{
    // Declared first, so the application exists before the constructor's body runs and is
    // destroyed after the pairs.
    std::unique_ptr<engine::Application> app = MakeBenchApp();
    std::vector<std::pair<std::string, std::string>> pairs;

    Graph()
    {
        RecordsWorld::Reset();
        std::string rows;
        int count = 0;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                auto city = std::make_shared<CityInfo>();
                city->Name = CityName(column, row);
                city->Pos = {column * 100.0f, row * 100.0f};
                RecordsWorld::Data().Citys().Add(city->Name, city);
                if (column + 1 < kColumns) {
                    rows += RoadRow(count, column, row, column + 1, row);
                }
                if (row + 1 < kRows) {
                    rows += RoadRow(count, column, row, column, row + 1);
                }
                // row * 25 is a multiple of 5, so the column alone decides: columns 0, 5, 10, 15
                // and 20 start a diagonal in each row but the last, 95 in all.
                if (column + 1 < kColumns && row + 1 < kRows && (row * kColumns + column) % 5 == 0) {
                    rows += RoadRow(count, column, row, column + 1, row + 1);
                }
            }
        }
        // The records are handed over as text in memory, and both they and the cities are in place
        // before Initialize runs.
        LuaDataManager::Path = std::make_shared<XMLReadPath>(
            SheetText{"Config/kq02/Times1_Path", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n" + rows +
                                                     "</root>\n"});
        MyPathfinding::Instance().Initialize();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> column(0, kColumns - 1);
        std::uniform_int_distribution<int> row(0, kRows - 1);
        while (pairs.size() < 64) {
            const int c0 = column(random), r0 = row(random), c1 = column(random), r1 = row(random);
            // Distance is counted in grid steps: (0,0) to (10,5) is 15 and is kept, (0,0) to
            // (10,4) is 14 and is drawn again. The same pair may be kept twice.
            if (std::abs(c0 - c1) + std::abs(r0 - r1) >= 15) {
                pairs.emplace_back(CityName(c0, r0), CityName(c1, r1));
            }
        }
    }
};

// Built on the first call and shared by the three benchmarks. Each calls it before its loop, so
// the construction stays out of the measured time.
Graph& TheGraph()
{
    static Graph graph;
    return graph;
}

void BM_CityChain(benchmark::State& state)
{
    Graph& graph = TheGraph();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = graph.pairs[i++ % graph.pairs.size()];
        benchmark::DoNotOptimize(MyPathfinding::Instance().GetRouteCitys(from, to));
    }
}
BENCHMARK(BM_CityChain)->Unit(benchmark::kMicrosecond);

void BM_CityRoute(benchmark::State& state)
{
    Graph& graph = TheGraph();
    size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = graph.pairs[i++ % graph.pairs.size()];
        benchmark::DoNotOptimize(MyPathfinding::Instance().GetRoute(from, to));
    }
}
BENCHMARK(BM_CityRoute)->Unit(benchmark::kMicrosecond);

void BM_RouteFromRoadPoint(benchmark::State& state)
{
    Graph& graph = TheGraph();
    size_t i = 0;
    // The roads are read only after TheGraph has returned, since its constructor runs Initialize.
    const MyPathfinding::Road& road = MyPathfinding::Instance().Roads()[300];
    for (auto _ : state) {
        // Only the destination comes from the pair, so the start stays fixed and the 15-step
        // minimum does not apply here.
        const std::string& to = graph.pairs[i++ % graph.pairs.size()].second;
        benchmark::DoNotOptimize(MyPathfinding::Instance().GetRoute(road.points[1], to));
    }
}
BENCHMARK(BM_RouteFromRoadPoint)->Unit(benchmark::kMicrosecond);

} // namespace
