#include "engine/render/DrawList.h"

namespace engine {

void DrawPass::Add(const DrawQuad& quad, const std::shared_ptr<Texture>& texture)
{
    quads.push_back(quad);
    if (texture && (textures.empty() || textures.back().get() != texture.get())) {
        textures.push_back(texture);
    }
}

} // namespace engine
