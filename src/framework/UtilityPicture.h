#pragma once

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

#include <memory>
#include <string>

// The PNG readers of Utility: pictures from the file system, outside the packaged resources.
struct UtilityPicture
{
    // The PNG file decoded into a new texture of the image's size (RGBA8, no mipmaps); null when there is no such
    // file, or when it cannot be decoded (one error line naming it).
    static std::shared_ptr<engine::Texture> CreateTexture(const std::string& filePath);
    // A sprite over the whole of that texture, pivot at its centre, 1 pixel per world unit; null as above.
    static std::shared_ptr<engine::Sprite> CreateSprite(const std::string& filePath);
};
