#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <string_view>

namespace engine {

// What the optional "<picture>.png.meta" beside a picture says about the sprite made from it:
//   <Sprite pivot="0.5,0.5" pixelsPerUnit="1"/>
// Both attributes are optional. Without a meta file a content sprite has its pivot at the centre and one pixel
// per world unit, as the game measures its pictures in pixels.
struct SpriteMeta
{
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.0f;

    // Throws ResourceError naming `fileName` and the line for text that is not such a file.
    static SpriteMeta Parse(std::string_view text, const std::string& fileName);
};

} // namespace engine
