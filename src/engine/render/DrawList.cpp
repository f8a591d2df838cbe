/*
 * Finds a quad's world box from its four corners, and appends quads to a pass along with shared
 * ownership of the textures they sample.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

Bounds DrawQuad::GetBounds() const
{
    const Vector3 corners[4] = {origin, origin + axisS, origin + axisT, origin + axisS + axisT};
    Vector3 lo = corners[0];
    Vector3 hi = corners[0];
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}

void DrawPass::Add(const DrawQuad& quad, const std::shared_ptr<Texture>& texture)
{
    quads.push_back(quad);
    // Only the last texture is compared: the run A, A, B, A stores A, B, A.
    if (texture && (textures.empty() || textures.back().get() != texture.get())) {
        textures.push_back(texture);
    }
}

} // namespace engine
