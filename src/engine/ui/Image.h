#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A sprite (or, without one, a flat rectangle of its colour) stretched over its rectangle. Sliced images keep
// their borders (in sprite pixels, one design unit each: left and bottom in borderMin, right and top in
// borderMax) at their size and stretch the middle; a rectangle smaller than the borders shrinks them evenly.
// An override sprite (what a selectable's sprite swap shows) replaces the sprite while it is set.
class Image : public Graphic
{
public:
    enum class Type
    {
        Simple = 0,
        Sliced = 1,
    };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_overrideSprite = std::move(sprite); }
    // What it shows: the override sprite when set, else the sprite.
    const std::shared_ptr<Sprite>& GetActiveSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }
    Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    Vector2 GetBorderMin() const { return m_borderMin; }
    void SetBorderMin(Vector2 border) { m_borderMin = border; }
    Vector2 GetBorderMax() const { return m_borderMax; }
    void SetBorderMax(Vector2 border) { m_borderMax = border; }

    // Sizes the rectangle to the sprite's own size in pixels.
    void SetNativeSize();

    void Populate(const GraphicContext& context, std::vector<UIQuad>& out) override;

private:
    void AddPart(const Sprite* sprite, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                 std::vector<UIQuad>& out) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    Vector2 m_borderMin;
    Vector2 m_borderMax;
};

} // namespace engine
