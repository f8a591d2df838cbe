// Converts about 20 MB of generated Big5 THINGS and TIMES files into mod packs in memory, beside Big5 decoding
// alone and the LZMA frame alone on the same bytes in the same run, and prints the speeds and their ratios.
#include "archive/INIHandler.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "saves/Encryption.h"

#include "TimedLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <iconv.h>
#include <map>
#include <string>
#include <vector>

namespace {

using kq2toxml::Kq02ToModHandler;

constexpr size_t FileSize = 1u << 20;
constexpr int FilesOfEachKind = 10;

std::vector<uint8_t> ToBig5(const std::string& text)
{
    iconv_t cd = iconv_open("CP950", "UTF-8");
    std::vector<uint8_t> out(text.size() + 16);
    auto* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    auto* to = reinterpret_cast<char*>(out.data());
    size_t toLeft = out.size();
    if (iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<size_t>(-1)) {
        std::abort();
    }
    iconv_close(cd);
    out.resize(out.size() - toLeft);
    return out;
}

struct LegacyFile
{
    std::string name;
    std::vector<uint8_t> bytes;
};

const std::vector<LegacyFile>& Files()
{
    static const std::vector<LegacyFile> files = [] {
        const char* names[] = {"劉備", "關羽", "張飛", "趙雲", "諸葛亮", "曹操", "孫權", "呂布"};
        const int sequences[] = {1, 52, 100, 180, 400, 500, 600, 700, 800, 900, 10000};
        engine::RandomGenerator random(31);
        std::vector<LegacyFile> out;
        for (int f = 0; f < FilesOfEachKind; ++f) {
            std::string things = "; objects\n";
            for (int i = 0; things.size() < FileSize; ++i) {
                things += "[OBJECT]\nSequence=" + std::to_string(sequences[i % 11] + i / 11 % 40) + "\nNAME=" +
                          names[random.Range(0, 8)] + "\nWin=" + std::to_string(random.Range(0, 100)) +
                          "\nSpace = " + std::to_string(random.Range(1, 9)) + " ; note\n\n";
            }
            out.push_back({"THINGS", ToBig5(things)});
            std::string times = "[SYSTEM]\nTIME=184\nYEAR=1\n";
            for (int i = 0; times.size() < FileSize; ++i) {
                times += "[KING" + std::to_string(i) + "]\nNAME=" + names[i % 8] + std::to_string(i) +
                         "\n[CITY" + std::to_string(i) + "]\nNAME=城" + std::to_string(i) + "\nKING=" +
                         names[random.Range(0, 8)] + "\n[GENERAL]\nNAME=將" + std::to_string(i) + "\nSTR=" +
                         std::to_string(random.Range(30, 100)) + "\n";
            }
            out.push_back({"Times" + std::to_string(f), ToBig5(times)});
        }
        return out;
    }();
    return files;
}

size_t TotalBytes()
{
    size_t total = 0;
    for (const auto& file : Files()) {
        total += file.bytes.size();
    }
    return total;
}

std::map<std::string, double> g_speeds;
double g_megabytes = 0;

template <class Fn> void Measure(benchmark::State& state, const std::string& name, Fn&& fn)
{
    double seconds = TimedLoop(state, fn);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
    g_megabytes = static_cast<double>(TotalBytes()) / 1e6;
    g_speeds[name] = static_cast<double>(state.iterations()) * g_megabytes / seconds;
}

void BM_WholeConversion(benchmark::State& state)
{
    engine::Log::SetEnabled(false);
    Measure(state, "conversion", [] {
        Kq02ToModHandler::ResetStore();
        Kq02ToModHandler::outDir = "out";
        for (const auto& file : Files()) {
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

void BM_Big5Decoding(benchmark::State& state)
{
    Measure(state, "decoding", [] {
        for (const auto& file : Files()) {
            benchmark::DoNotOptimize(Kq02ToModHandler::Big5ToUtf8(file.bytes).size());
        }
    });
}

void BM_LzmaFrame(benchmark::State& state)
{
    Measure(state, "frame", [] {
        for (const auto& file : Files()) {
            benchmark::DoNotOptimize(Encryption::Encrypt(file.bytes).size());
        }
    });
}

BENCHMARK(BM_WholeConversion)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Big5Decoding)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaFrame)->Iterations(1)->Unit(benchmark::kSecond);

struct Report
{
    ~Report()
    {
        double whole = g_speeds["conversion"];
        double decoding = g_speeds["decoding"];
        double frame = g_speeds["frame"];
        std::printf("\n%.1f MB of Big5 THINGS and TIMES files\n", g_megabytes);
        std::printf("conversion %8.2f MB/s   decoding alone %8.2f MB/s   LZMA frame alone %8.2f MB/s\n", whole,
                    decoding, frame);
        std::printf("conversion/decoding %.3f   conversion/frame %.3f\n", decoding > 0 ? whole / decoding : 0.0,
                    frame > 0 ? whole / frame : 0.0);
    }
} g_report;

} // namespace
