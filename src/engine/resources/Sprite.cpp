/*
 * Ties a rectangle of a texture to a pivot and a scale, from which its size in world units
 * follows.
 */
#include "engine/resources/Sprite.h"

namespace engine {

// A scale that is not positive becomes 1, so GetBounds never divides by zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1)
{}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
{
    auto s = std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
    if (s->m_texture) {
        s->SetName(s->m_texture->GetName());
    }
    return s;
}

Bounds Sprite::GetBounds() const
{
    Vector3 size{m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit, 0};
    // The pivot sits at the origin: 100 by 50 pixels at 100 per unit give size (1, 0.5), and pivot
    // (0, 0) puts the centre at (0.5, 0.25).
    Vector3 center{(0.5f - m_pivot.x) * size.x, (0.5f - m_pivot.y) * size.y, 0};
    return Bounds{center, size};
}

} // namespace engine
