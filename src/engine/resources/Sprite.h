#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture.h"

#include <memory>

namespace engine {

// A rectangle of a texture with a pivot (0..1 of the rectangle, origin at its lower left) and a scale of
// pixels per world unit.
class Sprite : public Asset
{
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    Rect GetRect() const { return m_rect; }
    Vector2 GetPivot() const { return m_pivot; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vector2 GetPivotPixels() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size and centre in the sprite's local world units, relative to its pivot.
    Bounds GetBounds() const;

protected:
    void Release() override { m_texture.reset(); }

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
};

} // namespace engine
