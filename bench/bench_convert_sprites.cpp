// Runs the whole converter on a generated legacy folder (2,000 SHP sprites of 32 to 256 pixels a side, made from a
// seed, and the twenty 1 MB INI tables of the table benchmark) with one job and with all cores, beside bare SHP
// decoding and PNG encoding of the same pictures in the same run, and the same conversion with its progress bar drawn
// to a pipe. Prints files/s, MB/s and the ratios.
#include "LegacyTables.h"
#include "TimedLoop.h"
#include "archive/ConvertTool.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/PngCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/ShpReader.h"
#include "framework/ShpWriter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The report divides by this count too, so its sprites/s figures hold only while Legacy writes
// exactly this many sprites.
constexpr int SpriteCount = 2000;

// The generated input on disk, together with the same sprites in memory.
struct Folder
{
    // Holds "src", the generated input, and "out", which Convert deletes and has written again on
    // each call.
    fs::path root;
    // The encoded SHP bytes of each sprite as written to disk, so that the bare benchmark can
    // decode them without reading files.
    std::vector<std::vector<uint8_t>> sprites;
    int64_t files = 0;
    int64_t bytes = 0;
};

// A sprite of a filled ellipse with a colour gradient, clear around it, as the legacy files draw figures.
ShpPicture RandomSprite(engine::RandomGenerator& random)
{
    ShpPicture picture;
    // The upper bound of Range is exclusive: 257 allows a side of 256. The lower bound of 32 also
    // keeps cx and cy well above zero for the divisions below.
    picture.width = random.Range(32, 257);
    picture.height = random.Range(32, 257);
    picture.hotSpotX = picture.width / 2;
    picture.hotSpotY = picture.height - 4;
    picture.pixels.assign(static_cast<size_t>(picture.width * picture.height), engine::Color32{0, 0, 0, 0});
    const double cx = picture.width / 2.0;
    const double cy = picture.height / 2.0;
    const uint8_t tint = static_cast<uint8_t>(random.Range(0, 256));
    for (int r = 0; r < picture.height; ++r) {
        for (int c = 0; c < picture.width; ++c) {
            // Distances are scaled so that 1.0 lies at nine tenths of the half size. With a width
            // of 100, cx is 50 and the half axis 45, so the ellipse spans columns 5 to 95 at its
            // widest and leaves a clear margin.
            const double dx = (c - cx) / (cx * 0.9);
            const double dy = (r - cy) / (cy * 0.9);
            if (dx * dx + dy * dy <= 1.0) {
                // Pixels are stored row by row. The first channel grows with the column and the
                // second with the row: column 50 of 100 gives 50 * 255 / 100 = 127. The tint is
                // one value for the whole sprite.
                picture.pixels[static_cast<size_t>(r * picture.width + c)] =
                    engine::Color32{static_cast<uint8_t>(c * 255 / picture.width),
                                    static_cast<uint8_t>(r * 255 / picture.height), tint, 255};
            }
        }
    }
    return picture;
}

// The stream is a temporary, closed at the end of its statement, so the file has its full size by
// the time Legacy adds up the sizes.
void Write(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the report needs of the folder, kept apart from it: the folder object is gone before the report is printed.
Folder g_shown;

// Builds the folder on the first call and returns the same object afterwards. The seed is fixed,
// so each run of the program converts the same pictures.
const Folder& Legacy()
{
    static const Folder folder = [] {
        Folder f;
        // The process id keeps two runs at the same time out of each other's folders; the removal
        // below clears what an earlier process with the same id may have left.
        f.root = fs::temp_directory_path() / ("tianxia-bench-sprites-" + std::to_string(getpid()));
        fs::remove_all(f.root);
        fs::create_directories(f.root);
        const auto& tables = bench_legacy::LegacyTables();
        for (size_t i = 0; i < tables.size(); ++i) {
            // A THINGS and a TIMES table to a folder, so no two give the same sheets.
            Write(f.root / "src" / ("tables" + std::to_string(i / 2)) / (tables[i].name + ".INI"), tables[i].bytes);
        }
        engine::RandomGenerator random(2024);
        for (int i = 0; i < SpriteCount; ++i) {
            std::vector<uint8_t> bytes = *ShpWriter::Encode(RandomSprite(random));
            // Deals the sprites over twenty folders of 100 each: sprite 45 becomes units5/s45.shp.
            Write(f.root / "src" / "sprites" / ("units" + std::to_string(i % 20)) / ("s" + std::to_string(i) + ".shp"),
                  bytes);
            // Must come after Write, as the move leaves the vector without its contents.
            f.sprites.push_back(std::move(bytes));
        }
        // Counts what is on disk, tables and sprites alike, so it has to run after both loops.
        // Only "src" is walked, which keeps converted files out of the figures.
        for (const auto& item : fs::recursive_directory_iterator(f.root / "src")) {
            if (item.is_regular_file()) {
                ++f.files;
                f.bytes += static_cast<int64_t>(item.file_size());
            }
        }
        // The static folder is completed after g_report, so it is destroyed first, while g_shown
        // is declared before g_report and outlives it. The sprites are not copied, as the report
        // needs only their number.
        g_shown.root = f.root;
        g_shown.files = f.files;
        g_shown.bytes = f.bytes;
        return f;
    }();
    return folder;
}

// Mean seconds per iteration under the name given to Measure. Report looks the figures up by the
// same strings, so a name must be changed in both places.
std::map<std::string, double> g_seconds;

// Runs the converter inside this process, on a folder below the root, with the given job options.
void Convert(const std::vector<std::string>& jobs, std::ostream& err, bool bar, const char* folder = "src")
{
    const Folder& f = Legacy();
    // Each conversion starts without the output of the one before. The removal is part of the
    // function being timed.
    fs::remove_all(f.root / "out");
    // The tool takes its arguments as a command line would: convert, the options, the source, the
    // destination.
    std::vector<std::string> args = {"convert"};
    args.insert(args.end(), jobs.begin(), jobs.end());
    args.push_back((f.root / folder).string());
    args.push_back((f.root / "out").string());
    std::ostringstream out;
    // A failed conversion ends the program, since the time of a partial run would spoil the
    // ratios.
    if (kq2toxml::RunConvertTool(args, out, err, bar) != 0) {
        std::abort();
    }
    // The handler's store outlives a single run, so it is reset here before the next conversion.
    kq2toxml::Kq02ToModHandler::ResetStore();
}

template <class Fn> void Measure(benchmark::State& state, const std::string& name, Fn&& fn)
{
    // Builds the folder before the timing starts; otherwise the first benchmark to run would be
    // charged for generating it.
    Legacy();
    engine::Log::SetEnabled(false);
    g_seconds[name] = TimedLoop(state, fn) / static_cast<double>(state.iterations());
}

void BM_ConvertOneJob(benchmark::State& state)
{
    std::ostringstream err;
    Measure(state, "one job", [&] { Convert({"--jobs", "1"}, err, false); });
}

void BM_ConvertAllCores(benchmark::State& state)
{
    std::ostringstream err;
    // Without a --jobs option the tool picks the number of jobs itself.
    Measure(state, "all cores", [&] { Convert({}, err, false); });
}

void BM_ConvertSpritesOneJob(benchmark::State& state)
{
    std::ostringstream err;
    // Leaves the INI tables out, so that this time covers the same pictures as the bare benchmark
    // and the two can be divided.
    Measure(state, "sprites only", [&] { Convert({"--jobs", "1"}, err, false, "src/sprites"); });
}

// Decodes and encodes one sprite after another on the calling thread, from memory and without
// writing the PNGs. This is the baseline for the one-job conversion of the sprites.
void BM_BareDecodeAndEncode(benchmark::State& state)
{
    Measure(state, "bare", [] {
        for (const auto& bytes : Legacy().sprites) {
            std::string reason;
            std::optional<ShpPicture> picture = ShpReader::TryDecode(bytes, reason);
            kq2toxml::PngPicture png{picture->width, picture->height, std::move(picture->pixels)};
            benchmark::DoNotOptimize(kq2toxml::PngCodec::Encode(png, true).size());
        }
    });
}

void BM_ConvertOneJobBarToPipe(benchmark::State& state)
{
    int ends[2];
    if (pipe(ends) != 0) {
        std::abort();
    }
    // A pipe holds only a limited amount. Without a reader the converter would block as soon as
    // the progress bar had filled it.
    std::thread drain([reader = ends[0]] {
        char buffer[4096];
        while (read(reader, buffer, sizeof buffer) > 0) {
        }
    });
    {
        // Opening the /proc entry gives the stream a descriptor of its own for the write end. The
        // block closes that one before the original is closed below.
        std::ofstream err("/proc/self/fd/" + std::to_string(ends[1]));
        Measure(state, "bar to a pipe", [&] { Convert({"--jobs", "1"}, err, true); });
    }
    // The drain thread stops when read returns 0, which happens only once every write end is
    // closed. Joining before this close would wait forever.
    close(ends[1]);
    drain.join();
    close(ends[0]);
}

// One iteration each, as a single pass already goes through the whole folder.
BENCHMARK(BM_ConvertOneJob)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertAllCores)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertSpritesOneJob)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BareDecodeAndEncode)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertOneJobBarToPipe)->Iterations(1)->Unit(benchmark::kSecond);

// Prints from its destructor at normal program exit, when all the benchmarks have left their
// times, and removes the generated folder.
struct Report
{
    ~Report()
    {
        const Folder& f = g_shown;
        // With an error code the removal reports failure instead of throwing, which would end the
        // program inside a destructor.
        std::error_code ec;
        fs::remove_all(f.root, ec);
        const double mb = static_cast<double>(f.bytes) / 1e6;
        std::printf("\n%lld files (%d SHP sprites), %.1f MB; %u cores\n", static_cast<long long>(f.files), SpriteCount,
                    mb, std::thread::hardware_concurrency());
        for (const char* name : {"one job", "all cores", "bar to a pipe"}) {
            // A benchmark left out by a filter has no entry; the lookup then yields 0, and the
            // checks below print 0 instead of dividing by it.
            const double s = g_seconds[name];
            std::printf("convert, %-13s %8.1f files/s %8.2f MB/s\n", name, s > 0 ? static_cast<double>(f.files) / s : 0,
                        s > 0 ? mb / s : 0);
        }
        const double bare = g_seconds["bare"];
        std::printf("bare SHP decoding and PNG encoding %8.1f sprites/s\n", bare > 0 ? SpriteCount / bare : 0);
        const double sprites = g_seconds["sprites only"];
        std::printf("convert, sprites only, one job %8.1f sprites/s\n", sprites > 0 ? SpriteCount / sprites : 0);
        // For example, 12 s for the sprites against 10 s bare prints 1.200, so a fifth on top of
        // the codecs. For all cores, smaller is better: 0.250 means four times as fast as one job.
        std::printf("sprites only / bare (the converter's own overhead) %.3f   all cores / one job %.3f\n",
                    bare > 0 ? sprites / bare : 0,
                    g_seconds["one job"] > 0 ? g_seconds["all cores"] / g_seconds["one job"] : 0);
        // With 20.0 s without the bar and 20.5 s with it, this prints 0.500 s (2.5%).
        std::printf("progress bar drawn to a pipe costs %.3f s (%.1f%%)\n",
                    g_seconds["bar to a pipe"] - g_seconds["one job"],
                    g_seconds["one job"] > 0 ? 100 * (g_seconds["bar to a pipe"] / g_seconds["one job"] - 1) : 0);
    }
} g_report;

} // namespace
