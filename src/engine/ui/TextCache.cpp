/*
 * Turns lists of broken lines into textures and shares each one between requests with the same
 * lines, pixel size, alignment and line skip. Render first lets Sweep drop stale entries, then
 * looks up the key and calls Draw on a miss. Blocks are handed out as shared pointers, so dropping
 * an entry leaves a block intact for a holder that still shows it. Time is counted in frames, and
 * sweeping happens only as part of a Render call.
 */
#include "engine/ui/TextCache.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {

// Both are in frames: at 60 frames a second, a sweep at most every 2 seconds, and removal after
// more than 10 seconds without a request.
constexpr int64_t kSweepEvery = 120;
constexpr int64_t kKeepUnused = 600;

std::string KeyOf(const std::vector<std::string>& lines, int pixels, TextCache::Align align, int lineSkip)
{
    std::string key =
        std::to_string(pixels) + ':' + std::to_string(static_cast<int>(align)) + ':' + std::to_string(lineSkip) + ':';
    for (const auto& line : lines) {
        key += line;
        // Ending each line keeps different breaks apart: "ab" gives "ab\n", while "a" and "b" give
        // "a\nb\n".
        key += '\n';
    }
    return key;
}

} // namespace

TextCache::TextCache() = default;
TextCache::~TextCache() = default;

TextCache& TextCache::Get()
{
    return Application::Get().Service<TextCache>();
}

void TextCache::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_entries.clear();
    }
}

std::shared_ptr<const TextCache::Block> TextCache::Draw(const std::vector<std::string>& lines, int pixels, Align align,
                                                        int lineSkip)
{
    ++m_renders;
    FontLibrary& fonts = FontLibrary::Get();
    auto block = std::make_shared<Block>();
    // All lines are measured before drawing, because the widest sets the block's width and the
    // others are aligned against it.
    std::vector<int> widths;
    for (const auto& line : lines) {
        widths.push_back(fonts.LineWidth(pixels, line));
        block->width = std::max(block->width, widths.back());
    }
    block->height = lineSkip * static_cast<int>(lines.size());
    // With no lines or no width there is nothing to allocate; the texture stays null, which
    // Text::Populate checks for.
    if (block->width <= 0 || block->height <= 0) {
        block->width = 0;
        block->height = 0;
        return block;
    }
    // Drawn top row first, as SDL2_ttf gives lines, then turned so that row 0 is the bottom.
    std::vector<Color32> top(static_cast<size_t>(block->width) * static_cast<size_t>(block->height),
                             Color32{255, 255, 255, 0});
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = 0;
        if (align == Align::Center) {
            // An odd remainder goes to the right: a line of 40 in a block of 101 starts at 30.
            x = (block->width - widths[i]) / 2;
        } else if (align == Align::Right) {
            x = block->width - widths[i];
        }
        fonts.DrawLine(pixels, lines[i], top, block->width, block->height, x, static_cast<int>(i) * lineSkip);
    }
    std::vector<Color32> bottomUp(top.size());
    auto w = static_cast<size_t>(block->width);
    for (int y = 0; y < block->height; ++y) {
        // In a block 40 rows high, row 0 is copied from row 39.
        auto from = static_cast<size_t>(block->height - 1 - y) * w;
        std::copy_n(top.begin() + static_cast<std::ptrdiff_t>(from), w,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * w));
    }
    block->texture = Texture::Create(block->width, block->height, "Text");
    block->texture->SetWrapMode(TextureWrapMode::Clamp);
    // Drawn one texel a pixel it samples as it would at the nearest texel; turned or scaled, it stays whole.
    block->texture->SetFilterMode(FilterMode::Bilinear);
    block->texture->SetPixels32(std::move(bottomUp));
    block->texture->Apply();
    return block;
}

std::shared_ptr<const TextCache::Block> TextCache::Render(const std::vector<std::string>& lines, int pixels,
                                                          Align align, int lineSkip)
{
    if (!m_enabled) {
        return Draw(lines, pixels, align, lineSkip);
    }
    int64_t frame = Time::frameCount();
    // Sweeping comes before the lookup, so it cannot erase the entry that the iterator points to.
    Sweep(frame);
    std::string key = KeyOf(lines, pixels, align, lineSkip);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        it = m_entries.emplace(std::move(key), Entry{Draw(lines, pixels, align, lineSkip), frame}).first;
    }
    // A hit renews the entry's age, so text requested regularly is not swept.
    it->second.lastFrame = frame;
    return it->second.block;
}

void TextCache::Sweep(int64_t frame)
{
    if (frame - m_lastSweep < kSweepEvery) {
        return;
    }
    m_lastSweep = frame;
    std::erase_if(m_entries, [frame](const auto& e) { return frame - e.second.lastFrame > kKeepUnused; });
}

} // namespace engine
