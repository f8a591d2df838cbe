#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

#include <memory>

namespace engine {

// Draws a sprite as its rectangle around the pivot, transformed by the object's transform: parents' rotations
// and negative or uneven scales turn, mirror and stretch it. flipX and flipY mirror it about its pivot.
class SpriteRenderer : public Renderer
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool GetFlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool GetFlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // World-space box around the transformed sprite; a zero box at the object's position without a sprite.
    Bounds GetBounds() const override;
    void CollectQuads(const Camera& camera, DrawPass& pass) const override;

private:
    // The world-space quad; false without a sprite.
    bool WorldQuad(DrawQuad& quad) const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
