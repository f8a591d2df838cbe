/*
 * Turns an image's rectangle and its active sprite into quads. Populate picks one flat quad, one
 * textured quad or a grid of up to nine, and passes each piece to AddPart, which drops empty
 * pieces and fills in the texture fields. Positions are in the element's local units while texture
 * coordinates stay in the sprite's own pixels, so the two are computed side by side.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetNativeSize()
{
    const auto& sprite = GetActiveSprite();
    RectTransform* rt = GetRectTransform();
    if (sprite && rt != nullptr) {
        rt->SetSize(sprite->GetRect().size());
    }
}

void Image::AddPart(const Sprite* sprite, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                    std::vector<UIQuad>& out) const
{
    // Written as a negated comparison so that a NaN size is dropped as well. Sliced images rely on
    // this: a border of 0 gives a zero-width column, which adds no quad.
    if (!(w > 0) || !(h > 0)) {
        return;
    }
    UIQuad q = LocalQuad(x, y, w, h);
    if (sprite != nullptr) {
        const auto& texture = sprite->GetTexture();
        Rect r = sprite->GetRect();
        q.texture = texture;
        q.quad.texture = texture.get();
        q.quad.u0 = u0;
        q.quad.v0 = v0;
        q.quad.u1 = u1;
        q.quad.v1 = v1;
        // The limits cover the whole sprite, not just this part, and round outwards: x from 10.5
        // to 20.2 gives 10 and 21.
        q.quad.clampX0 = static_cast<int>(std::floor(r.xMin()));
        q.quad.clampY0 = static_cast<int>(std::floor(r.yMin()));
        q.quad.clampX1 = static_cast<int>(std::ceil(r.xMax()));
        q.quad.clampY1 = static_cast<int>(std::ceil(r.yMax()));
    }
    out.push_back(q);
}

void Image::Populate(const GraphicContext&, std::vector<UIQuad>& out)
{
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr) {
        return;
    }
    Rect rect = rt->GetRect();
    const Sprite* sprite = GetActiveSprite().get();
    if (sprite != nullptr && (sprite->IsDestroyed() || !sprite->GetTexture() || sprite->GetTexture()->GetWidth() == 0 ||
                              sprite->GetTexture()->GetHeight() == 0)) {
        // A destroyed sprite draws nothing instead of falling through to the flat rectangle below.
        return; // the picture is gone
    }
    if (sprite == nullptr) {
        AddPart(nullptr, rect.x, rect.y, rect.width, rect.height, 0, 0, 0, 0, out);
        return;
    }
    Rect sr = sprite->GetRect();
    if (m_type == Type::Simple) {
        AddPart(sprite, rect.x, rect.y, rect.width, rect.height, sr.xMin(), sr.yMin(), sr.xMax(), sr.yMax(), out);
        return;
    }
    // Nine parts: columns and rows split at the borders, in sprite pixels and in local units.
    float left = std::clamp(m_borderMin.x, 0.0f, sr.width);
    // The right border gets only what the left leaves: with a sprite 10 wide, borders 7 and 6
    // become 7 and 3, so the columns never overlap.
    float right = std::clamp(m_borderMax.x, 0.0f, sr.width - left);
    float bottom = std::clamp(m_borderMin.y, 0.0f, sr.height);
    float top = std::clamp(m_borderMax.y, 0.0f, sr.height - bottom);
    // Borders of 10 and 30 in a rectangle 20 wide give 0.5, so they draw 5 and 15 wide and the
    // middle vanishes. The texture columns below stay unscaled.
    float shrinkX = left + right > rect.width && left + right > 0 ? rect.width / (left + right) : 1.0f;
    float shrinkY = bottom + top > rect.height && bottom + top > 0 ? rect.height / (bottom + top) : 1.0f;
    float xs[4] = {rect.x, rect.x + left * shrinkX, rect.xMax() - right * shrinkX, rect.xMax()};
    float ys[4] = {rect.y, rect.y + bottom * shrinkY, rect.yMax() - top * shrinkY, rect.yMax()};
    float us[4] = {sr.xMin(), sr.xMin() + left, sr.xMax() - right, sr.xMax()};
    float vs[4] = {sr.yMin(), sr.yMin() + bottom, sr.yMax() - top, sr.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            AddPart(sprite, xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row], us[col], vs[row],
                    us[col + 1], vs[row + 1], out);
        }
    }
}

} // namespace engine
