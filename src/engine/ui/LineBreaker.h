#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Our own line breaking for mixed Chinese and Latin text:
// - "\n" always ends a line;
// - a line may break at spaces (the spaces at a break are dropped) and before or after any CJK character;
// - a run of other characters (a Latin word with its own punctuation) stays whole, unless it alone is wider than
//   the line, when it is cut between characters;
// - closing punctuation ("，。、！？；：）」』】》”’…%" and ASCII ",.!?;:)]}") never starts a line and opening
//   punctuation ("（「『【《“‘" and ASCII "([{") never ends one: each stays with its neighbour.
// Widths come from `advance`, the width of one code point; a width of 0 or less (or not finite) breaks only at
// "\n".
class LineBreaker
{
public:
    using Advance = std::function<float(char32_t)>;

    struct Line
    {
        std::u32string text;
        float width = 0;
    };

    static std::vector<Line> Break(std::u32string_view text, float maxWidth, const Advance& advance);
    // The same for UTF-8, giving UTF-8 lines.
    static std::vector<std::string> BreakUtf8(std::string_view text, float maxWidth, const Advance& advance);

    static bool IsCjk(char32_t c);
    static bool IsClosingPunctuation(char32_t c);
    static bool IsOpeningPunctuation(char32_t c);
    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
};

} // namespace engine
