/*
 * Breaks a string into measured lines, places them as a block in the rectangle, and emits one
 * textured quad for the whole block. Layout happens in design units at the font's nominal size and
 * is remembered in m_layout, which the size queries, the caret and drawing share. Populate takes
 * the broken lines from there, has TextCache rasterise them at the on-screen pixel size, and
 * divides the result back into design units. Setters only store their values; LayoutAt notices a
 * change by comparing its inputs.
 */
#include "engine/ui/Text.h"

#include "engine/core/Transform.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

TextCache::Align HorizontalOf(TextAnchor a)
{
    // The anchors are numbered row by row in threes, so the remainder is the column and the
    // quotient the row: LowerCenter is 7, giving 7 % 3 = 1 (centre) and 7 / 3 = 2 (lower).
    switch (static_cast<int>(a) % 3) {
    case 1:
        return TextCache::Align::Center;
    case 2:
        return TextCache::Align::Right;
    default:
        return TextCache::Align::Left;
    }
}

int VerticalOf(TextAnchor a)
{
    return std::clamp(static_cast<int>(a), 0, 8) / 3; // 0 upper, 1 middle, 2 lower
}

} // namespace

Text::Text() = default;
Text::~Text() = default;

int Text::FontPixels() const
{
    return std::max(1, m_fontSize);
}

float Text::RectWidth() const
{
    RectTransform* rt = GetRectTransform();
    return rt != nullptr ? rt->GetRect().width : 0.0f;
}

const Text::Layout& Text::LayoutAt(float width)
{
    // Only one layout is kept. The returned reference points into m_layout, so a later call with
    // other inputs changes what it shows.
    if (m_layout.text == m_text && m_layout.fontSize == m_fontSize && m_layout.width == width &&
        m_layout.wrap == m_wrap) {
        return m_layout;
    }
    m_layout = Layout{m_text, m_fontSize, width, m_wrap, {}, {}};
    FontLibrary& fonts = FontLibrary::Get();
    int px = FontPixels();
    if (m_text.empty() || fonts.AtSize(px) == nullptr) {
        return m_layout;
    }
    auto advance = [&fonts, px](char32_t c) { return fonts.Advance(px, c); };
    // A rectangle with no width would put every character on a line of its own; it shows one line instead.
    float wrapWidth = m_wrap && width > 0 ? width : 0.0f;
    for (auto& line : LineBreaker::Break(Utf8::Decode(m_text), wrapWidth, advance)) {
        m_layout.lines.push_back(Utf8::Encode(line.text));
        m_layout.widths.push_back(line.width);
    }
    return m_layout;
}

const std::vector<std::string>& Text::GetLines()
{
    return LayoutAt(RectWidth()).lines;
}

float Text::GetLineHeight()
{
    return static_cast<float>(FontLibrary::Get().LineSkip(FontPixels())) * m_lineSpacing;
}

float Text::GetPreferredHeight()
{
    const Layout& layout = LayoutAt(RectWidth());
    return static_cast<float>(layout.lines.size()) * GetLineHeight();
}

float Text::GetPreferredWidth()
{
    bool wrap = m_wrap;
    // LayoutAt reads m_wrap both for breaking and for its comparison, so wrapping is switched off
    // for the call and restored after. This replaces the remembered wrapped layout, and the next
    // GetLines breaks the text again.
    m_wrap = false;
    const Layout& layout = LayoutAt(0);
    float widest = 0;
    for (float w : layout.widths) {
        widest = std::max(widest, w);
    }
    m_wrap = wrap;
    return widest;
}

float Text::MeasureWidth(std::u32string_view text)
{
    FontLibrary& fonts = FontLibrary::Get();
    float w = 0;
    for (char32_t c : text) {
        w += fonts.Advance(FontPixels(), c);
    }
    return w;
}

// Returns the block's lower left corner, with y growing upwards. A block of height 40 in a
// rectangle from y = 0 to 100 starts at 60, 30 or 0 for upper, middle and lower. A block larger
// than the rectangle is not clamped and sticks out.
Vector2 Text::BlockOrigin(float w, float h) const
{
    RectTransform* rt = GetRectTransform();
    Rect r = rt != nullptr ? rt->GetRect() : Rect{};
    float x = r.x;
    switch (HorizontalOf(m_alignment)) {
    case TextCache::Align::Center:
        x = r.x + (r.width - w) * 0.5f;
        break;
    case TextCache::Align::Right:
        x = r.xMax() - w;
        break;
    default:
        break;
    }
    float y = r.yMax() - h;
    int v = VerticalOf(m_alignment);
    if (v == 1) {
        y = r.y + (r.height - h) * 0.5f;
    } else if (v == 2) {
        y = r.y;
    }
    return {x, y};
}

Vector2 Text::CaretPosition(size_t index, float& lineHeight)
{
    const Layout& layout = LayoutAt(RectWidth());
    lineHeight = GetLineHeight();
    float blockWidth = 0;
    for (float w : layout.widths) {
        blockWidth = std::max(blockWidth, w);
    }
    // Text without lines still counts as one, so the caret has a place in an empty label.
    auto lines = std::max<size_t>(1, layout.lines.size());
    Vector2 origin = BlockOrigin(blockWidth, lineHeight * static_cast<float>(lines));
    // Walk the lines to the one holding the caret; breaks drop spaces, so positions past a line's end clamp to it.
    std::u32string all = Utf8::Decode(m_text);
    size_t line = 0;
    size_t consumed = 0;
    size_t column = std::min(index, all.size());
    for (; line < layout.lines.size(); ++line) {
        size_t len = Utf8::CountCodePoints(layout.lines[line]);
        if (index <= consumed + len || line + 1 == layout.lines.size()) {
            // Columns count code points within the line. For "ab cd" broken into "ab" and "cd",
            // index 4 passes the first line (length 2), the skipped space brings consumed to 3,
            // and the column is 1. The inner min keeps the unsigned subtraction from wrapping when
            // the index lies among the skipped blanks.
            column = std::min(index - std::min(index, consumed), len);
            break;
        }
        consumed += len;
        while (consumed < all.size() && (all[consumed] == U' ' || all[consumed] == U'\n')) {
            ++consumed;
        }
    }
    std::u32string lineText = line < layout.lines.size() ? Utf8::Decode(layout.lines[line]) : std::u32string();
    float lineWidth = line < layout.widths.size() ? layout.widths[line] : 0.0f;
    float x = origin.x;
    TextCache::Align h = HorizontalOf(m_alignment);
    if (h == TextCache::Align::Center) {
        x += (blockWidth - lineWidth) * 0.5f;
    } else if (h == TextCache::Align::Right) {
        x += blockWidth - lineWidth;
    }
    x += MeasureWidth(std::u32string_view(lineText).substr(0, column));
    float top = origin.y + lineHeight * static_cast<float>(lines);
    return {x, top - lineHeight * static_cast<float>(line + 1)};
}

void Text::Populate(const GraphicContext& context, std::vector<UIQuad>& out)
{
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || m_text.empty()) {
        return;
    }
    const Layout& layout = LayoutAt(RectWidth());
    if (layout.lines.empty()) {
        return;
    }
    // Drawn at the size it shows on screen, one texel a pixel with texels on whole pixels, so no stroke is
    // dropped or doubled however the canvas and the text's parents are scaled.
    float canvasScale = std::isfinite(context.scale) && context.scale > 0 ? context.scale : 1.0f;
    // The length of the transformed unit up vector is the vertical scale of the text and its
    // parents. Zero or non-finite scales fall back to 1, since the block's size is divided by the
    // scale below.
    float lossy = GetTransform()->GetLocalToWorldMatrix().MultiplyVector({0, 1, 0}).Magnitude();
    float scale = canvasScale * (std::isfinite(lossy) && lossy > 0 ? lossy : 1.0f);
    // A font size of 24 at scale 1.5 is rasterised at 36 pixels, and a block 180 pixels wide then
    // covers 180 / 1.5 = 120 units. The line breaks stay those of size 24.
    int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(FontPixels()) * scale)), 1, 512);
    FontLibrary& fonts = FontLibrary::Get();
    int lineSkip = std::max(1, static_cast<int>(std::lround(static_cast<float>(fonts.LineSkip(px)) * m_lineSpacing)));
    m_block = TextCache::Get().Render(layout.lines, px, HorizontalOf(m_alignment), lineSkip);
    if (!m_block->texture) {
        return;
    }
    float w = static_cast<float>(m_block->width) / scale;
    float h = static_cast<float>(m_block->height) / scale;
    Vector2 origin = BlockOrigin(w, h);
    UIQuad q = LocalQuad(origin.x, origin.y, w, h);
    // Snapping is for quads whose sides run along the axes; a turned one has no single pixel grid
    // offset to align to.
    if (q.quad.axisS.y == 0 && q.quad.axisT.x == 0) {
        q.quad.origin = context.SnapToPixels(q.quad.origin);
    }
    q.texture = m_block->texture;
    // This is a plain pointer; the shared references in m_block and q.texture are what keep the
    // texture alive.
    q.quad.texture = m_block->texture.get();
    q.quad.u0 = 0;
    q.quad.v0 = 0;
    q.quad.u1 = static_cast<float>(m_block->width);
    q.quad.v1 = static_cast<float>(m_block->height);
    q.quad.clampX0 = 0;
    q.quad.clampY0 = 0;
    q.quad.clampX1 = m_block->width;
    q.quad.clampY1 = m_block->height;
    out.push_back(q);
}

} // namespace engine
