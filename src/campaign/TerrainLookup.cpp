/*
 * Goes from a map point to a picture pixel, from the pixel's colour to a row of the terrain table,
 * and from that row to its Sequence number. GetTerrain runs this chain and falls back to a random
 * number when there is no usable picture or no row matches.
 */
#include "campaign/TerrainLookup.h"

#include "data/DataTerrainColor.h"
#include "data/LuaDataManager.h"
#include "engine/resources/Texture.h"
#include "framework/UtilityText.h"

#include <algorithm>
#include <cmath>

std::string TerrainLookup::SeasonPicture(int month)
{
    return "Shape/Map/CHINAMAP" + std::to_string((month - 1) / 4 + 1);
}

TerrainLookup::Pixel TerrainLookup::PixelFor(engine::Vector3 point, float mapSizeX, float mapSizeY)
{
    Pixel pixel;
    // A map size of zero or less leaves its axis at 0, which also avoids dividing by zero.
    if (mapSizeX > 0) {
        pixel.x = static_cast<int>(point.x * (static_cast<float>(kPictureWidth) / mapSizeX));
    }
    if (mapSizeY > 0) {
        // The y axis is flipped: with mapSizeY 960, a point at y = 240 gives 0.5 * (960 - 240) =
        // 360.
        pixel.y = static_cast<int>((static_cast<float>(kPictureHeight) / mapSizeY) * (mapSizeY - point.y));
    }
    pixel.x = std::clamp(pixel.x, 0, kPictureWidth);
    pixel.y = std::clamp(pixel.y, 0, kPictureHeight);
    return pixel;
}

std::optional<int> TerrainLookup::MatchColor(engine::Color color)
{
    if (!LuaDataManager::TerrainColor || !LuaDataManager::TerrainColor->Data()) {
        return std::nullopt;
    }
    // The colour's channel is scaled by 255 to compare with the row's. For a channel of 0.5, a row
    // value of 100 is 27.5 away and matches; 70 is 57.5 away and does not. A difference of exactly
    // 50 fails.
    auto near = [](float row, float channel) { return std::fabs(row - channel * 255.0f) < kChannelTolerance; };
    for (const auto& [key, row] : *LuaDataManager::TerrainColor->Data()) {
        if (row && near(row->Color.x, color.r) && near(row->Color.y, color.g) && near(row->Color.z, color.b)) {
            return UtilityText::GetDataInt(row->Sequence);
        }
    }
    return std::nullopt;
}

int TerrainLookup::GetTerrain(const engine::Texture* picture, engine::Vector3 point, float mapSizeX, float mapSizeY,
                              engine::RandomGenerator& random)
{
    if (picture && picture->GetWidth() > 0 && picture->GetHeight() > 0) {
        const Pixel pixel = PixelFor(point, mapSizeX, mapSizeY);
        // The far edges index one past the picture; the read stays on its last column and row.
        const int x = std::min(pixel.x, picture->GetWidth() - 1);
        const int y = std::min(pixel.y, picture->GetHeight() - 1);
        if (std::optional<int> terrain = MatchColor(picture->GetPixel(x, y))) {
            return *terrain;
        }
    }
    return random.Range(0, kRandomTerrains);
}
