#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/resources/Sprite.h"

#include <memory>

namespace engine {

// Sets the quad's texture and texel coordinates for a sprite drawn with a material: the material's main texture
// when it has one (over the same fraction of it as the sprite covers of its own), else the sprite's texture.
// Without a sprite the whole main texture is used. flipX and flipY mirror the coordinates. Returns the texture
// to keep alive, or null (and no texture on the quad) when there is no picture to sample.
std::shared_ptr<Texture> SetQuadTexels(const Sprite* sprite, const Material& material, bool flipX, bool flipY,
                                       DrawQuad& quad);

// The sprite's rectangle in its local units (pivot at the origin): lower-left corner and size.
void SpriteLocalRect(const Sprite& sprite, Vector2& lowerLeft, Vector2& size);

Color32 TintOf(Color rendererColor, const Material& material);

} // namespace engine
