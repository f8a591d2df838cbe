#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextCache.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where text sits in its rectangle; numbered for templates and scripts.
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// A UTF-8 label in the UI font (FontLibrary). Lines break by LineBreaker's rules at the rectangle's width when
// wrapping is on (else only at "\n"); the font size is in design units, and the text is drawn at the canvas's
// pixel size through the TextCache. Lines that do not fit the rectangle's height still draw (overflow).
// Without a usable font it lays out as empty and draws nothing.
class Text : public Graphic
{
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    float GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool GetWrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }

    // The lines at the rectangle's current width.
    const std::vector<std::string>& GetLines();
    // Design units from one line to the next.
    float GetLineHeight();
    // The height all lines need at the current width (0 for no text), and the widest line without wrapping.
    float GetPreferredHeight();
    float GetPreferredWidth();
    // The width in design units of a piece of one line.
    float MeasureWidth(std::u32string_view text);
    // Where the caret after `index` code points of the text would stand, in local units: the left end of its
    // line at its bottom, and the line's height.
    Vector2 CaretPosition(size_t index, float& lineHeight);

    void Populate(const GraphicContext& context, std::vector<UIQuad>& out) override;

private:
    struct Layout
    {
        std::string text;
        int fontSize = 0;
        float width = -1;
        bool wrap = true;
        std::vector<std::string> lines;
        std::vector<float> widths;
    };

    int FontPixels() const;
    const Layout& LayoutAt(float width);
    float RectWidth() const;
    // The lines' block in local units for a block of w x h design units.
    Vector2 BlockOrigin(float w, float h) const;

    std::string m_text;
    int m_fontSize = 24;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    bool m_wrap = true;
    Layout m_layout;
    std::shared_ptr<const TextCache::Block> m_block; // kept while shown, whatever the cache lets go
};

} // namespace engine
