#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>

namespace engine {
class Texture;
}

// The terrain of a battle, read from the colour of the season's map picture under the meeting point. Called by
// WorldMapControl GetTerrain, which loads the picture and stores the number in the battle's inputs.
struct TerrainLookup
{
    // The picture covers the whole map at this size, its rows counted from the bottom.
    static constexpr int kPictureWidth = 640;
    static constexpr int kPictureHeight = 480;
    static constexpr float kChannelTolerance = 50.0f;
    static constexpr int kRandomTerrains = 12;

    // "Shape/Map/CHINAMAP1" to "4" by (month - 1) / 4, truncated toward zero: months up to 4 the first, 12 the
    // third, 13 to 16 the fourth.
    static std::string SeasonPicture(int month);
    struct Pixel
    {
        int x = 0;
        int y = 0;
    };
    // The picture's pixel under a map point, each axis held within 0 and the picture's size.
    static Pixel PixelFor(engine::Vector3 point, float mapSizeX, float mapSizeY);
    // The first terrain colour row whose channels all lie within 50 of the colour's; none without a match.
    static std::optional<int> MatchColor(engine::Color color);
    // The terrain at the point: the pixel (read inside the picture, so the far edges read its last column and
    // row) matched against the colour rows; without a picture or a match, a random terrain 0 to 11.
    static int GetTerrain(const engine::Texture* picture, engine::Vector3 point, float mapSizeX, float mapSizeY,
                          engine::RandomGenerator& random);
};
