/*
 * Works out what a sprite's quad needs apart from its place in the world: which texels it samples,
 * its rectangle in local units and its tint. SetQuadTexels leaves only a raw pointer in the quad,
 * so the caller must hold the returned shared pointer for as long as the quad may be drawn.
 */
#include "engine/render/SpriteQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Texture> SetQuadTexels(const Sprite* sprite, const Material& material, bool flipX, bool flipY,
                                       DrawQuad& quad)
{
    const std::shared_ptr<Texture>& main = material.GetMainTexture();
    std::shared_ptr<Texture> texture = main ? main : (sprite != nullptr ? sprite->GetTexture() : nullptr);
    if (!texture || texture->GetWidth() == 0 || texture->GetHeight() == 0) {
        quad.texture = nullptr;
        return nullptr;
    }
    float tw = static_cast<float>(texture->GetWidth());
    float th = static_cast<float>(texture->GetHeight());
    Rect r{0, 0, tw, th};
    if (sprite != nullptr) {
        r = sprite->GetRect();
        const auto& own = sprite->GetTexture();
        if (own && own != texture && own->GetWidth() > 0 && own->GetHeight() > 0) {
            // The sprite's rectangle counts in its own texture's texels, so it is rescaled: x 32
            // and width 32 of a 64-wide texture become x 64 and width 64 on a 128-wide one.
            float sx = tw / static_cast<float>(own->GetWidth());
            float sy = th / static_cast<float>(own->GetHeight());
            r = Rect{r.x * sx, r.y * sy, r.width * sx, r.height * sy};
        }
    }
    quad.texture = texture.get();
    quad.u0 = flipX ? r.xMax() : r.xMin();
    quad.u1 = flipX ? r.xMin() : r.xMax();
    quad.v0 = flipY ? r.yMax() : r.yMin();
    quad.v1 = flipY ? r.yMin() : r.yMax();
    // Taken from the rectangle itself rather than from u0 and u1, so the lower bound stays below
    // the upper when flipped; a span of 10.5 to 20.25 gives 10 and 21.
    quad.clampX0 = static_cast<int>(std::floor(r.xMin()));
    quad.clampY0 = static_cast<int>(std::floor(r.yMin()));
    quad.clampX1 = static_cast<int>(std::ceil(r.xMax()));
    quad.clampY1 = static_cast<int>(std::ceil(r.yMax()));
    return texture;
}

void SpriteLocalRect(const Sprite& sprite, Vector2& lowerLeft, Vector2& size)
{
    float ppu = sprite.GetPixelsPerUnit();
    Rect r = sprite.GetRect();
    Vector2 pivot = sprite.GetPivotPixels();
    lowerLeft = {-pivot.x / ppu, -pivot.y / ppu};
    size = {r.width / ppu, r.height / ppu};
}

Color32 TintOf(Color rendererColor, const Material& material)
{
    return Color32::FromColor(rendererColor * material.GetColor());
}

} // namespace engine
