#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteQuad.h"


namespace engine {

bool SpriteRenderer::WorldQuad(DrawQuad& quad) const
{
    if (!m_sprite || m_sprite->IsDestroyed() || GetTransform() == nullptr) {
        return false;
    }
    Vector2 lowerLeft;
    Vector2 size;
    SpriteLocalRect(*m_sprite, lowerLeft, size);
    // Flipping mirrors about the pivot: the corners move to the other side, the texels stay with them.
    float x0 = m_flipX ? -lowerLeft.x : lowerLeft.x;
    float sx = m_flipX ? -size.x : size.x;
    float y0 = m_flipY ? -lowerLeft.y : lowerLeft.y;
    float sy = m_flipY ? -size.y : size.y;
    Matrix4x4 m = GetTransform()->GetLocalToWorldMatrix();
    quad.origin = m.MultiplyPoint({x0, y0, 0});
    quad.axisS = m.MultiplyVector({sx, 0, 0});
    quad.axisT = m.MultiplyVector({0, sy, 0});
    return true;
}

Bounds SpriteRenderer::GetBounds() const
{
    DrawQuad q;
    if (!WorldQuad(q)) {
        return Bounds{GetTransform() != nullptr ? GetTransform()->GetPosition() : Vector3{}, Vector3{}};
    }
    return q.GetBounds();
}

void SpriteRenderer::CollectQuads(const Camera&, DrawPass& pass) const
{
    DrawQuad quad;
    if (!WorldQuad(quad)) {
        return;
    }
    const Material& material = *GetSharedMaterial();
    // The corners already carry the flip; the texels follow the unflipped layout.
    std::shared_ptr<Texture> texture = SetQuadTexels(m_sprite.get(), material, false, false, quad);
    if (!texture) {
        return; // the picture is gone (released, or never decoded)
    }
    quad.tint = TintOf(m_color, material);
    pass.Add(quad, texture);
}

} // namespace engine
