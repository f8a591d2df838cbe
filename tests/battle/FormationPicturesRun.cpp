#include "battle/SolidersCreator.h"
#include "engine/render/Surface.h"
#include "support/TestArguments.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A picture of both sides in one formation, for a person to look at; nothing compares it. The field's x runs
// left to right and its z bottom to top, at half a pixel per unit; foot are blue, riders red, the back list pale.
void DrawFormation(const std::string& battle, const std::filesystem::path& file)
{
    constexpr int kWidth = 1100;
    constexpr int kHeight = 240;
    engine::Surface picture(kWidth, kHeight);
    picture.Fill({0, 0, kWidth, kHeight}, {236, 228, 200, 255});
    picture.Fill({kWidth / 2, 0, 1, kHeight}, {150, 140, 120, 255});
    // The generals' back points.
    for (int x : {-600, 600}) {
        picture.Fill({kWidth / 2 + x / 2 - 3, kHeight / 2 - 3, 7, 7}, {40, 40, 40, 255});
    }
    const std::pair<int, std::pair<int, int>> sides[] = {{1, {70, 30}}, {2, {40, 60}}};
    for (const auto& [side, counts] : sides) {
        for (const SoldierPlace& p : SolidersCreator::LayOut(battle, side, counts.first, counts.second)) {
            const engine::Color32 colour =
                p.isCavalry ? (p.isFront ? engine::Color32{200, 40, 40, 255} : engine::Color32{235, 150, 130, 255})
                            : (p.isFront ? engine::Color32{40, 80, 200, 255} : engine::Color32{140, 170, 235, 255});
            const int x = kWidth / 2 + static_cast<int>(p.x / 2);
            const int y = kHeight / 2 + static_cast<int>(p.z / 2);
            picture.Fill({x - 2, y - 1, 5, 3}, colour);
        }
    }
    EXPECT_TRUE(picture.WritePNG(file)) << file;
}

// Run on its own with --formation-pictures=FOLDER after the test program's other options.
TEST(FormationPicturesRun, WritesAPictureOfEveryFormationWhenAskedTo)
{
    const std::optional<std::string> folder = TestArgument("formation-pictures");
    if (!folder) {
        GTEST_SKIP() << "give --formation-pictures=FOLDER to write the pictures";
    }
    std::filesystem::create_directories(*folder);
    const std::pair<const char*, const char*> formations[] = {
        {"方", "square"},      {"圆", "round"}, {"雁", "wild-goose"}, {"玄", "five-groups"},
        {"鱼", "fish-scales"}, {"钩", "hook"},  {"箭", "arrow"},
    };
    for (const auto& [battle, name] : formations) {
        DrawFormation(battle, std::filesystem::path(*folder) / (std::string(name) + ".png"));
    }
}

} // namespace
