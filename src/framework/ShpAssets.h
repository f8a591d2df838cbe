#pragma once

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "framework/ShpReader.h"

#include <memory>
#include <string>

// Engine assets made from a decoded SHP picture. Pass the picture by std::move to hand its pixels over without a
// copy.
struct ShpAssets
{
    // A texture of the picture's size and pixels, RGBA8 without mipmaps, wrap mode clamp, named `name`; null when
    // the picture's pixels do not match its size.
    static std::shared_ptr<engine::Texture> CreateTexture(ShpPicture picture, const std::string& name);
    // A sprite over the whole of such a texture, with the picture's pivot, at 1 pixel per world unit; null as above.
    static std::shared_ptr<engine::Sprite> CreateSprite(ShpPicture picture, const std::string& name);
};
