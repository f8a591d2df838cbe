// Converts about 20 MB of generated Big5 THINGS and TIMES files into mod packs in memory, beside Big5 decoding
// alone and the LZMA frame alone on the same bytes in the same run, and prints the speeds and their ratios.
#include "archive/INIHandler.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Log.h"
#include "saves/Encryption.h"

#include "LegacyTables.h"
#include "TimedLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using bench_legacy::LegacyTables;
using kq2toxml::Kq02ToModHandler;

size_t TotalBytes()
{
    size_t total = 0;
    for (const auto& file : LegacyTables()) {
        total += file.bytes.size();
    }
    return total;
}

// Filled by Measure under the keys that Report reads, so a renamed key must change in both places.
std::map<std::string, double> g_speeds;
double g_megabytes = 0;

template <class Fn> void Measure(benchmark::State& state, const std::string& name, Fn&& fn)
{
    double seconds = TimedLoop(state, fn);
    // All three benchmarks are rated on the Big5 input size, whatever they produce, which makes
    // their speeds comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
    g_megabytes = static_cast<double>(TotalBytes()) / 1e6;
    g_speeds[name] = static_cast<double>(state.iterations()) * g_megabytes / seconds;
}

void BM_WholeConversion(benchmark::State& state)
{
    // Nothing here turns the log on again, so it stays off for the benchmarks that follow.
    engine::Log::SetEnabled(false);
    Measure(state, "conversion", [] {
        // The handler's store is static, so each pass resets it before and after its work, inside
        // the timed span.
        Kq02ToModHandler::ResetStore();
        Kq02ToModHandler::outDir = "out";
        for (const auto& file : LegacyTables()) {
            kq2toxml::INIHandler::HandleContent(file.name, Kq02ToModHandler::Big5ToUtf8(file.bytes), "out");
        }
        for (auto& [name, pack] : Kq02ToModHandler::DicPackInfo) {
            QVN::Compress::MemoryOutputStream out;
            pack->WriteData(out, nullptr);
            pack->WriteHeadInfo(out);
            pack->WriteOffset(out);
            benchmark::DoNotOptimize(out.Bytes().data());
        }
        Kq02ToModHandler::ResetStore();
    });
}

// The conversion makes this same call for each file, so this measures one of its steps by itself.
void BM_Big5Decoding(benchmark::State& state)
{
    Measure(state, "decoding", [] {
        for (const auto& file : LegacyTables()) {
            benchmark::DoNotOptimize(Kq02ToModHandler::Big5ToUtf8(file.bytes).size());
        }
    });
}

// Works on the raw Big5 bytes, not on the packs the conversion writes.
void BM_LzmaFrame(benchmark::State& state)
{
    Measure(state, "frame", [] {
        for (const auto& file : LegacyTables()) {
            benchmark::DoNotOptimize(Encryption::Encrypt(file.bytes).size());
        }
    });
}

BENCHMARK(BM_WholeConversion)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Big5Decoding)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaFrame)->Iterations(1)->Unit(benchmark::kSecond);

// Prints from its destructor, after main has returned and the library has shown its own results.
// g_report must stay defined below g_speeds: statics of one source file are destroyed in reverse
// order, so the map is still alive here.
struct Report
{
    ~Report()
    {
        // A benchmark that was filtered out has no entry, and operator[] then yields 0, which the
        // ratios below check before dividing.
        double whole = g_speeds["conversion"];
        double decoding = g_speeds["decoding"];
        double frame = g_speeds["frame"];
        std::printf("\n%.1f MB of Big5 THINGS and TIMES files\n", g_megabytes);
        std::printf("conversion %8.2f MB/s   decoding alone %8.2f MB/s   LZMA frame alone %8.2f MB/s\n", whole,
                    decoding, frame);
        // A conversion at 5 MB/s beside decoding at 100 MB/s prints 0.050: decoding takes about a
        // twentieth of the conversion's time.
        std::printf("conversion/decoding %.3f   conversion/frame %.3f\n", decoding > 0 ? whole / decoding : 0.0,
                    frame > 0 ? whole / frame : 0.0);
    }
} g_report;

} // namespace
