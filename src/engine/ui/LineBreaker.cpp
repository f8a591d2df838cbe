#include "engine/ui/LineBreaker.h"

#include "engine/ui/Utf8.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::u32string_view kClosing = U"，。、．！？；：）」』】》〉〕］｝〗〙〛”’…‥%％,.!?;:)]}ー～·・";
constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛〖〘〚“‘([{";

// A group of characters with no break opportunity inside, and what separates it from the previous group.
struct Piece
{
    std::u32string text;
    float width = 0;
    std::u32string gap; // the spaces before it
    float gapWidth = 0;
    bool hardBreakBefore = false;
};

float Measure(std::u32string_view s, const LineBreaker::Advance& advance)
{
    float w = 0;
    for (char32_t c : s) {
        w += advance(c);
    }
    return w;
}

// Splits text into pieces: CJK characters stand alone, other runs stay together, then closing punctuation joins
// the piece before it and opening punctuation the piece after it (when no space lies between).
std::vector<Piece> Pieces(std::u32string_view text)
{
    std::vector<Piece> pieces;
    std::u32string gap;
    bool hard = false;
    bool inWord = false;
    bool glueNext = false; // the last piece ended with opening punctuation
    auto start = [&](char32_t c) {
        bool glue = !pieces.empty() && gap.empty() && !hard && (glueNext || LineBreaker::IsClosingPunctuation(c));
        if (glue) {
            pieces.back().text.push_back(c);
        } else {
            Piece p;
            p.text.push_back(c);
            p.gap = std::move(gap);
            p.hardBreakBefore = hard;
            pieces.push_back(std::move(p));
        }
        gap.clear();
        hard = false;
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            if (hard) {
                pieces.push_back(Piece{{}, 0, std::move(gap), 0, true}); // an empty line
            }
            gap.clear();
            hard = true;
            inWord = false;
            glueNext = false;
            continue;
        }
        if (c == U'\r') {
            continue;
        }
        if (LineBreaker::IsSpace(c)) {
            gap.push_back(c);
            inWord = false;
            glueNext = false;
            continue;
        }
        bool cjk = LineBreaker::IsCjk(c);
        if (!cjk && inWord && gap.empty() && !hard) {
            pieces.back().text.push_back(c);
        } else {
            start(c);
        }
        inWord = !cjk;
        glueNext = LineBreaker::IsOpeningPunctuation(c);
    }
    if (hard) {
        pieces.push_back(Piece{{}, 0, {}, 0, true});
    }
    return pieces;
}

} // namespace

bool LineBreaker::IsCjk(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || // Hangul Jamo
           (c >= 0x2E80 && c <= 0x2FDF) || // radicals
           (c >= 0x3000 && c <= 0x303F) || // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) || // kana
           (c >= 0x3100 && c <= 0x31FF) || // bopomofo, kana extensions
           (c >= 0x3400 && c <= 0x4DBF) || // extension A
           (c >= 0x4E00 && c <= 0x9FFF) || // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) || // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

bool LineBreaker::IsClosingPunctuation(char32_t c)
{
    return kClosing.find(c) != std::u32string_view::npos;
}

bool LineBreaker::IsOpeningPunctuation(char32_t c)
{
    return kOpening.find(c) != std::u32string_view::npos;
}

std::vector<LineBreaker::Line> LineBreaker::Break(std::u32string_view text, float maxWidth, const Advance& advance)
{
    std::vector<Line> lines;
    if (text.empty()) {
        return lines;
    }
    bool wrap = std::isfinite(maxWidth) && maxWidth > 0;
    constexpr float kSlack = 1e-3f;
    Line line;
    bool softStart = false; // the line began at a soft break, so its leading spaces are dropped
    auto finish = [&](bool soft) {
        lines.push_back(std::move(line));
        line = Line{};
        softStart = soft;
    };
    for (Piece& p : Pieces(text)) {
        p.width = Measure(p.text, advance);
        p.gapWidth = Measure(p.gap, advance);
        if (p.hardBreakBefore) {
            finish(false);
        }
        bool keepGap = !(line.text.empty() && softStart);
        float gapWidth = keepGap ? p.gapWidth : 0;
        if (wrap && !line.text.empty() && line.width + gapWidth + p.width > maxWidth + kSlack) {
            finish(true);
            keepGap = false;
            gapWidth = 0;
        }
        if (keepGap) {
            line.text += p.gap;
            line.width += gapWidth;
        }
        if (wrap && line.width + p.width > maxWidth + kSlack) {
            // Wider than a whole line: cut between characters, at least one character a line.
            for (char32_t c : p.text) {
                float w = advance(c);
                if (!line.text.empty() && line.width + w > maxWidth + kSlack) {
                    finish(true);
                }
                line.text.push_back(c);
                line.width += w;
            }
            continue;
        }
        line.text += p.text;
        line.width += p.width;
    }
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> LineBreaker::BreakUtf8(std::string_view text, float maxWidth, const Advance& advance)
{
    std::vector<std::string> out;
    for (const Line& line : Break(Utf8::Decode(text), maxWidth, advance)) {
        out.push_back(Utf8::Encode(line.text));
    }
    return out;
}

} // namespace engine
