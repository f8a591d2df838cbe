// Compresses and decompresses 16 MiB of save-like XML with our frame wrapper and with the xz command using the
// same raw LZMA1 settings, on the same bytes in the same run, and prints both speeds and their ratio.
#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Random.h"

#include "TimedLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using QVN::Compress::MemoryInputStream;
using QVN::Compress::MemoryOutputStream;
using QVN::Compress::LZMA::LZMAFile;

// 16 times 2 to the power of 20, which is 16,777,216 bytes.
constexpr size_t InputSize = 16u << 20;
// Raw LZMA data has no header that tells the decoder its settings, so RunXz passes these for
// decompression as well. The comparison holds only while they match those of the wrapper, and the
// report's heading repeats them in words.
const char* const XzSettings = "--format=raw --lzma1=lc=3,lp=0,pb=2,dict=4MiB,nice=32,mf=bt4";

// Generated once and then shared, so both compressors work on the same bytes. The seed is fixed to
// keep the text the same from run to run.
const std::vector<uint8_t>& SaveLikeXml()
{
    static const std::vector<uint8_t> xml = [] {
        const char* kings[] = {"刘备", "曹操", "孙权", "袁绍", "董卓", "吕布", "马腾"};
        const char* cities[] = {"洛阳", "长安", "许昌", "成都", "建业", "襄阳", "邺城", "汉中"};
        engine::RandomGenerator random(2024);
        std::string text = "<GameRecord>\n";
        for (int i = 0; text.size() < InputSize; ++i) {
            text += "  <GeneralsInfo Status=\"" + std::to_string(random.Range(0, 4)) + "\" Name=\"将领" +
                    std::to_string(i) + "\" King=\"" + kings[random.Range(0, 7)] + "\" City=\"" +
                    cities[random.Range(0, 8)] + "\" Loyal=\"" + std::to_string(random.Range(40, 101)) +
                    "\" Strength=\"" + std::to_string(random.Range(30, 100)) + "\" Intellect=\"" +
                    std::to_string(random.Range(30, 100)) + "\" Level=\"" + std::to_string(random.Range(1, 41)) +
                    "\" Pos=\"(" + std::to_string(random.Range(0, 2000)) + ".00, 0.00, " +
                    std::to_string(random.Range(0, 1500)) + ".50)\" IsActive=\"" +
                    (random.Range(0, 2) == 1 ? "True" : "False") + "\" Skill=\"1,2," +
                    std::to_string(random.Range(3, 60)) + "\" />\n";
        }
        // The loop stops after the element that reaches the size, and the excess is cut off here.
        // The text may therefore end in the middle of an element, which doesn't matter to a
        // compressor.
        text.resize(InputSize);
        return std::vector<uint8_t>(text.begin(), text.end());
    }();
    return xml;
}

// Owns the scratch folder and collects the results. The one global object makes the folder before
// any benchmark runs, and at normal exit prints the report and deletes it.
struct Figures
{
    Figures()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tianxia-bench-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X's in the buffer with its real ending, so
        // the pattern is the folder's name only after this call.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
    }
    std::filesystem::path folder;
    // Keyed by program and direction, such as "xz compress". The destructor puts these keys
    // together again, so the names given to Measure must keep that form.
    std::map<std::string, double> megabytesPerSecond;
    // Keyed by program alone; only the two compression benchmarks fill it in.
    std::map<std::string, size_t> compressedSize;
    ~Figures()
    {
        // Gives 0 for a benchmark that was filtered out, and the ratio below then avoids dividing
        // by it.
        auto speed = [this](const std::string& k) {
            auto it = megabytesPerSecond.find(k);
            return it == megabytesPerSecond.end() ? 0.0 : it->second;
        };
        std::printf("\n16 MiB of save-like XML, raw LZMA1 lc3 lp0 pb2, 4 MiB dictionary, 32 fast bytes, BT4\n");
        for (const char* dir : {"compress", "decompress"}) {
            double ours = speed(std::string("wrapper ") + dir);
            double xz = speed(std::string("xz ") + dir);
            // A ratio below 1 means the wrapper is slower: 8 MB/s against 10 MB/s prints 0.80.
            std::printf("%-10s  wrapper %7.2f MB/s   xz %7.2f MB/s   wrapper/xz %.2f\n", dir, ours, xz,
                        xz > 0 ? ours / xz : 0.0);
        }
        for (const auto& [name, size] : compressedSize) {
            // For example, 2,097,152 bytes would be 12.50% of the input.
            std::printf("%-8s compressed size %zu bytes (%.2f%% of the input)\n", name.c_str(), size,
                        100.0 * static_cast<double>(size) / InputSize);
        }
        // Takes the error code so that a failed removal doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};
Figures g_figures;

std::filesystem::path Scratch(const std::string& name)
{
    return g_figures.folder / name;
}

template <class Fn> void Measure(benchmark::State& state, const std::string& name, Fn&& fn)
{
    double seconds = TimedLoop(state, fn);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * InputSize));
    // Counts uncompressed bytes in both directions, in units of 1024 * 1024: three iterations in 6
    // s are 48 / 6 = 8 MB/s.
    g_figures.megabytesPerSecond[name] =
        static_cast<double>(state.iterations()) * InputSize / (1024.0 * 1024.0) / seconds;
}

// One whole compression into memory. It is the timed work of the compress benchmark and the
// preparation of the decompress one.
std::vector<uint8_t> OurFrame()
{
    MemoryInputStream in(SaveLikeXml());
    MemoryOutputStream out;
    LZMAFile::Compress(in, out);
    return out.TakeBytes();
}

void BM_WrapperCompress(benchmark::State& state)
{
    size_t size = 0;
    Measure(state, "wrapper compress", [&] {
        size = OurFrame().size();
        benchmark::DoNotOptimize(size);
    });
    g_figures.compressedSize["wrapper"] = size;
    state.counters["ratio"] = static_cast<double>(size) / InputSize;
}

void BM_WrapperDecompress(benchmark::State& state)
{
    // Compressed before Measure, so that only decoding is timed.
    std::vector<uint8_t> frame = OurFrame();
    Measure(state, "wrapper decompress", [&] {
        MemoryInputStream in(frame);
        MemoryOutputStream out;
        LZMAFile::DeCompress(in, out);
        // Output of the wrong length marks the benchmark as failed, so its speed isn't taken for a
        // real result.
        if (out.Bytes().size() != InputSize) {
            state.SkipWithError("the frame did not decode");
        }
    });
}

// The command goes through the shell, which is what makes the redirections in the arguments work.
// The measured time thus includes starting the shell and xz, and reading the input file. Only exit
// status 0 counts as success.
bool RunXz(const std::string& arguments)
{
    std::string command = std::string("xz ") + XzSettings + " " + arguments;
    return std::system(command.c_str()) == 0;
}

void WriteInput()
{
    // Whichever xz benchmark runs first writes the file and the other one reuses it. The stream is
    // closed at the end of the block, before xz reads the file.
    if (!std::filesystem::exists(Scratch("input.xml"))) {
        std::ofstream out(Scratch("input.xml"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(SaveLikeXml().data()), InputSize);
    }
}

void BM_XzCompress(benchmark::State& state)
{
    WriteInput();
    // With -c xz writes to standard output and leaves the input in place for the next iteration.
    // The redirection truncates the target each time, so the size read afterwards is that of one
    // run.
    std::string args = "-c '" + Scratch("input.xml").string() + "' > '" + Scratch("xz.lzma").string() + "'";
    Measure(state, "xz compress", [&] {
        if (!RunXz(args)) {
            state.SkipWithError("xz failed");
        }
    });
    g_figures.compressedSize["xz"] = std::filesystem::file_size(Scratch("xz.lzma"));
    state.counters["ratio"] = static_cast<double>(g_figures.compressedSize["xz"]) / InputSize;
}

void BM_XzDecompress(benchmark::State& state)
{
    WriteInput();
    // Makes its own compressed file, so this benchmark also works when the compress one is
    // filtered out.
    RunXz("-c '" + Scratch("input.xml").string() + "' > '" + Scratch("xz.lzma").string() + "'");
    // The output is thrown away, which keeps disk writes out of the decoding time.
    std::string args = "-dc '" + Scratch("xz.lzma").string() + "' > /dev/null";
    Measure(state, "xz decompress", [&] {
        if (!RunXz(args)) {
            state.SkipWithError("xz failed");
        }
    });
}

// Wall time is needed because xz works in a child process, whose processor time isn't counted as
// this thread's. The wrapper is measured the same way to keep the figures comparable.
BENCHMARK(BM_WrapperCompress)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XzCompress)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WrapperDecompress)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XzDecompress)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
