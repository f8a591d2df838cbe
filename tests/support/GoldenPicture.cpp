/*
 * Decodes the stored PNG and compares it with the frame pixel by pixel, once both are known to
 * exist and to have equal sizes. The loop only gathers the worst difference and the count of
 * pixels beyond the tolerance, so one failure sums up the whole picture. A failed ASSERT leaves
 * just this function; the calling test runs on.
 */
#include "support/GoldenPicture.h"

#include "engine/core/FileSystem.h"
#include "engine/render/Surface.h"
#include "engine/resources/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include "TianxiaSourcePaths.h"

void ExpectMatchesGoldenPicture(const engine::Surface* actual, const std::string& fixture)
{
    ASSERT_NE(actual, nullptr);
    const std::filesystem::path golden = std::filesystem::path(TIANXIA_FIXTURES) / fixture;
    if (std::getenv("TIANXIA_WRITE_GOLDEN") != nullptr) {
        actual->WritePNG(golden);
    }
    auto bytes = engine::FileSystem::ReadAllBytes(golden);
    ASSERT_TRUE(bytes.has_value()) << golden;
    auto expected = engine::Texture::FromPNG(*bytes, golden.string());
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->GetWidth(), actual->GetWidth());
    ASSERT_EQ(expected->GetHeight(), actual->GetHeight());

    constexpr int kTolerance = 16;
    int worst = 0;
    int64_t off = 0;
    for (int y = 0; y < actual->GetHeight(); ++y) {
        for (int x = 0; x < actual->GetWidth(); ++x) {
            const engine::Color32 a = actual->GetPixel(x, y);
            const engine::Color32 e = expected->GetPixel32(x, y);
            // The largest of the red, green and blue differences decides: 3, 17 and 0 give 17 and
            // count as one pixel off, while 16 still passes.
            const int d = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b)});
            worst = std::max(worst, d);
            off += d > kTolerance ? 1 : 0;
        }
    }
    if (off > 0) {
        auto out =
            std::filesystem::temp_directory_path() / (std::filesystem::path(fixture).stem().string() + "-actual.png");
        actual->WritePNG(out);
        ADD_FAILURE() << off << " pixels differ by more than " << kTolerance << " (worst " << worst
                      << "); the frame is in " << out;
    }
}
