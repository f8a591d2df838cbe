/*
 * Builds the benchmarks' input in memory. INI text is put together in UTF-8 from seeded random
 * values, converted to Big5 and stored with a file name. The set is made on the first call and
 * kept in a function-local static, so later callers share the same bytes by const reference.
 */
#pragma once

#include "engine/core/Random.h"

#include <cstdlib>
#include <iconv.h>
#include <string>
#include <vector>

// The legacy INI tables the converter benchmarks run on.
namespace bench_legacy {

constexpr size_t FileSize = 1u << 20;
constexpr int FilesOfEachKind = 10;

inline std::vector<uint8_t> ToBig5(const std::string& text)
{
    iconv_t cd = iconv_open("CP950", "UTF-8");
    // The names take three bytes a character in UTF-8 and two in CP950, and ASCII takes one in
    // both, so this is room enough.
    std::vector<uint8_t> out(text.size() + 16);
    auto* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    auto* to = reinterpret_cast<char*>(out.data());
    size_t toLeft = out.size();
    if (iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<size_t>(-1)) {
        std::abort();
    }
    iconv_close(cd);
    // iconv counts toLeft down as it writes: 100 bytes of room with 30 left keeps 70.
    out.resize(out.size() - toLeft);
    return out;
}

struct LegacyFile
{
    std::string name;
    std::vector<uint8_t> bytes;
};

// Ten THINGS and ten TIMES tables of about 1 MB each, Big5, made from a fixed seed.
inline const std::vector<LegacyFile>& LegacyTables()
{
    static const std::vector<LegacyFile> files = [] {
        const char* names[] = {"劉備", "關羽", "張飛", "趙雲", "諸葛亮", "曹操", "孫權", "呂布"};
        const int sequences[] = {1, 52, 100, 180, 400, 500, 600, 700, 800, 900, 10000};
        engine::RandomGenerator random(31);
        std::vector<LegacyFile> out;
        for (int f = 0; f < FilesOfEachKind; ++f) {
            std::string things = "; objects\n";
            // The limit is checked on the UTF-8 text, so the Big5 bytes come out somewhat fewer.
            for (int i = 0; things.size() < FileSize; ++i) {
                // Sequence numbers repeat after 440 objects: i = 12 gives 52 + 1 = 53, and i = 440
                // gives 1 again.
                things += "[OBJECT]\nSequence=" + std::to_string(sequences[i % 11] + i / 11 % 40) +
                          "\nNAME=" + names[random.Range(0, 8)] + "\nWin=" + std::to_string(random.Range(0, 100)) +
                          "\nSpace = " + std::to_string(random.Range(1, 9)) + " ; note\n\n";
            }
            out.push_back({"THINGS", ToBig5(things)});
            std::string times = "[SYSTEM]\nTIME=184\nYEAR=1\n";
            for (int i = 0; times.size() < FileSize; ++i) {
                // The number keeps king names distinct (i = 9 gives 關羽9), while a city's KING line
                // holds a bare name.
                times += "[KING" + std::to_string(i) + "]\nNAME=" + names[i % 8] + std::to_string(i) + "\n[CITY" +
                         std::to_string(i) + "]\nNAME=城" + std::to_string(i) + "\nKING=" + names[random.Range(0, 8)] +
                         "\n[GENERAL]\nNAME=將" + std::to_string(i) + "\nSTR=" + std::to_string(random.Range(30, 100)) +
                         "\n";
            }
            out.push_back({"Times" + std::to_string(f), ToBig5(times)});
        }
        return out;
    }();
    return files;
}

} // namespace bench_legacy
