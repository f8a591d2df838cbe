/*
 * Checks how a point on the map becomes a terrain number: the point is turned into a pixel of the
 * season's picture, and the pixel's colour is compared with the rows of a colour table. If no row
 * matches, or the picture or table is absent, a number from 0 to 11 is drawn instead. The tests
 * paint single pixels of a white picture and ask for the terrain at the matching point. The
 * generator is shared with the fixture, so a test that predicts a draw must seed it first.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/TerrainLookup.h"
#include "data/XMLReadTerrainColor.h"
#include "engine/resources/Texture.h"

#include <set>
#include <string>

namespace {

class TerrainLookupTest : public CampaignRulesTest
{
protected:
    // The map is twice as wide and high as the picture, so coordinates are halved on the way to a
    // pixel.
    static constexpr float kMapX = 1280;
    static constexpr float kMapY = 960;

    TerrainLookupTest()
    {
        // 林 and 河 are only 20 apart in green, so many greens fit both and the order of the rows
        // decides.
        LuaDataManager::TerrainColor = std::make_shared<XMLReadTerrainColor>(
            Sheet(R"(<R Sequence="3" Name="山" Color="200,0,0"/>)"
                  R"(<R Sequence="5" Name="林" Color="0,200,0"/>)"
                  R"(<R Sequence="7" Name="河" Color="0,220,0"/>)"
                  R"(<R Sequence="9" Name="原" Color="100,100,100"/>)",
                  "Config/Extend/TerrainColor"));
        picture = engine::Texture::Create(TerrainLookup::kPictureWidth, TerrainLookup::kPictureHeight);
        // White lies more than 50 from each row in at least one channel, so a pixel that a test
        // has not painted matches nothing.
        for (int y = 0; y < picture->GetHeight(); ++y) {
            for (int x = 0; x < picture->GetWidth(); ++x) {
                picture->SetPixel(x, y, Channels(255, 255, 255));
            }
        }
    }
    static engine::Color Channels(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
    int Terrain(engine::Vector3 point) { return TerrainLookup::GetTerrain(picture.get(), point, kMapX, kMapY, random); }

    std::shared_ptr<engine::Texture> picture;
};

TEST_F(TerrainLookupTest, TheSeasonPictureFollowsTheMonthInFours)
{
    // Each picture covers four months, with the changes after 4, 8 and 12. Month 0 falls to the
    // first picture as well.
    struct Case
    {
        int month;
        const char* picture;
    } cases[] = {{0, "Shape/Map/CHINAMAP1"},  {1, "Shape/Map/CHINAMAP1"},  {4, "Shape/Map/CHINAMAP1"},
                 {5, "Shape/Map/CHINAMAP2"},  {8, "Shape/Map/CHINAMAP2"},  {9, "Shape/Map/CHINAMAP3"},
                 {12, "Shape/Map/CHINAMAP3"}, {13, "Shape/Map/CHINAMAP4"}, {16, "Shape/Map/CHINAMAP4"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TerrainLookup::SeasonPicture(c.month), c.picture) << c.month;
    }
}

TEST_F(TerrainLookupTest, ThePixelIsHeldBetweenZeroAndThePicturesSize)
{
    // The y axis is turned over: 960 gives row 0 and 0 gives row 480. Fractions are cut, so (1279,
    // 1) gives 639.5 and 479.5, hence 639 and 479. The upper limit is the size itself, 640 or 480,
    // one past the last pixel.
    struct Case
    {
        engine::Vector3 point;
        int x, y;
    } cases[] = {
        {{0, 960, 0}, 0, 0},        {{1280, 0, 0}, 640, 480},   {{640, 480, 0}, 320, 240},
        {{2000, 480, 0}, 640, 240}, {{100, -100, 0}, 50, 480},  {{-5, 480, 0}, 0, 240},
        {{100, 1000, 0}, 50, 0},    {{1279, 1, 0}, 639, 479},
    };
    for (const Case& c : cases) {
        const TerrainLookup::Pixel pixel = TerrainLookup::PixelFor(c.point, kMapX, kMapY);
        EXPECT_EQ(pixel.x, c.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(pixel.y, c.y) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TerrainLookupTest, TheFarEdgesReadThePicturesLastColumnAndRow)
{
    for (int y = 0; y < picture->GetHeight(); ++y) {
        picture->SetPixel(639, y, Channels(210, 10, 0));
    }
    // Stops before column 639 so that the corner keeps the colour of the right edge. Green 190
    // also fits 河, but 林 comes first and gives 5.
    for (int x = 0; x < 639; ++x) {
        picture->SetPixel(x, 479, Channels(0, 190, 0));
    }
    // The point is held to column 640, which the picture does not have, so the lookup must step
    // back to 639.
    EXPECT_EQ(Terrain({5000, 480, 0}), 3) << "beyond the right edge";
    EXPECT_EQ(Terrain({100, -400, 0}), 5) << "above the top edge";
    picture->SetPixel(0, 0, Channels(149, 149, 149));
    EXPECT_EQ(Terrain({-50, 2000, 0}), 9) << "beyond the left and bottom edges";
}

TEST_F(TerrainLookupTest, EachChannelMustLieWithinFiftyAndTheFirstRowWins)
{
    // The difference must stay below 50: 149 and 51 are 49 away from 100 and match, 50 is exactly
    // 50 away and does not. Green 210 fits both green rows and takes the first, whereas 251 is 51
    // from 林 but 31 from 河 and gives 7.
    struct Case
    {
        int r, g, b;
        int terrain;  // -1: no row matches
    } cases[] = {
        {149, 149, 149, 9}, {51, 51, 51, 9},  {151, 100, 100, -1}, {100, 100, 50, -1},
        {0, 210, 0, 5},     {0, 240, 0, 5},   {0, 251, 0, 7},      {245, 40, 40, 3},
        {250, 40, 40, -1},  {255, 255, 255, -1},
    };
    for (const Case& c : cases) {
        picture->SetPixel(320, 240, Channels(c.r, c.g, c.b));
        // A second generator with the same seed foretells the draw for a colour without a row.
        // Both are seeded anew in each round, so earlier draws cannot shift the result.
        engine::RandomGenerator twin{kSeed};
        random.Seed(kSeed);
        const int expected = c.terrain >= 0 ? c.terrain : twin.Range(0, 12);
        EXPECT_EQ(Terrain({640, 480, 0}), expected) << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(TerrainLookupTest, WithoutAPictureOrATableTheTerrainIsDrawnFromZeroToEleven)
{
    // With 300 draws it is practically certain that all twelve numbers turn up, which pins down
    // both ends of the range.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(TerrainLookup::GetTerrain(nullptr, {640, 480, 0}, kMapX, kMapY, random));
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 11);
    // Without the table even the exact colour of a row has nothing to match, so only the range of
    // the result can be expected.
    LuaDataManager::TerrainColor.reset();
    picture->SetPixel(320, 240, Channels(200, 0, 0));
    const int terrain = Terrain({640, 480, 0});
    EXPECT_GE(terrain, 0);
    EXPECT_LT(terrain, 12);
}

} // namespace
