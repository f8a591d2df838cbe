#include "engine/core/Log.h"
#include "framework/ShpAssets.h"
#include "framework/ShpReader.h"
#include "framework/ShpWriter.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSide = 512;

// A 512 x 512 sprite-like picture: an opaque body that narrows and widens down the rows, cut by small holes, in
// varied colours, so rows hold several runs of a few dozen to a few hundred pixels.
ShpPicture MakePicture()
{
    ShpPicture picture;
    picture.width = kSide;
    picture.height = kSide;
    picture.hotSpotX = kSide / 2;
    picture.hotSpotY = kSide - 16;
    picture.pixels.assign(static_cast<size_t>(kSide) * kSide, engine::Color32{0, 0, 0, 0});
    uint32_t seed = 12345;
    for (int r = 0; r < kSide; ++r) {
        engine::Color32* row = picture.pixels.data() + static_cast<size_t>(r) * kSide;
        const int left = 8 + (r * 7) % 48;
        const int right = kSide - 8 - (r * 11) % 56;
        for (int c = left; c < right; ++c) {
            seed = seed * 1664525u + 1013904223u;
            const bool hole = (c + r) % 61 < 3;
            if (!hole) {
                row[c] = engine::Color32{static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                                         static_cast<uint8_t>(seed >> 8), 255};
            }
        }
        // A run cannot start at a column whose low byte is 0xFF: widen the hole before it.
        for (int c = 255; c < kSide; c += 256) {
            if (row[c].a != 0 && row[c - 1].a == 0) {
                row[c].a = 0;
            }
        }
    }
    return picture;
}

const std::vector<uint8_t>& PictureBytes()
{
    static const std::vector<uint8_t> bytes = [] {
        auto encoded = ShpWriter::Encode(MakePicture());
        if (!encoded) {
            std::abort();
        }
        return *encoded;
    }();
    return bytes;
}

// Decoding the file's bytes into RGBA; MB/s counts the SHP bytes read.
void BM_DecodeShp512(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    const std::vector<uint8_t>& bytes = PictureBytes();
    for (auto _ : state) {
        auto picture = ShpReader::Decode(bytes, "bench.SHP");
        benchmark::DoNotOptimize(picture);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSide * kSide);
    state.counters["file KB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_DecodeShp512)->Unit(benchmark::kMicrosecond);

// Decoding and making the sprite with its texture, as a picture request does.
void BM_DecodeShp512ToSprite(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    const std::vector<uint8_t>& bytes = PictureBytes();
    for (auto _ : state) {
        auto picture = ShpReader::Decode(bytes, "bench.SHP");
        auto sprite = ShpAssets::CreateSprite(std::move(*picture), "bench");
        benchmark::DoNotOptimize(sprite);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSide * kSide);
}
BENCHMARK(BM_DecodeShp512ToSprite)->Unit(benchmark::kMicrosecond);

} // namespace
