#pragma once

#include "engine/resources/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Rendered text, kept per string and size: a block of already broken lines drawn white on transparent at a
// pixel size (texts tint it with their colour), each line aligned left, centred or right in the block. Entries
// that no text has asked for during a few seconds of frames are let go. Turned off, every request renders
// afresh (the benchmark compares both).
class TextCache
{
public:
    enum class Align
    {
        Left = 0,
        Center = 1,
        Right = 2,
    };

    struct Block
    {
        std::shared_ptr<Texture> texture; // null for a block with nothing to draw
        int width = 0;
        int height = 0;
    };

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    static TextCache& Get();

    // lineSkip: pixels from one line's top to the next's.
    std::shared_ptr<const Block> Render(const std::vector<std::string>& lines, int pixels, Align align, int lineSkip);

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    size_t GetEntryCount() const { return m_entries.size(); }
    // How many blocks have been drawn since the cache was made.
    int64_t GetRenderCount() const { return m_renders; }
    void Clear() { m_entries.clear(); }

private:
    struct Entry
    {
        std::shared_ptr<const Block> block;
        int64_t lastFrame = 0;
    };

    std::shared_ptr<const Block> Draw(const std::vector<std::string>& lines, int pixels, Align align, int lineSkip);
    void Sweep(int64_t frame);

    std::unordered_map<std::string, Entry> m_entries;
    bool m_enabled = true;
    int64_t m_renders = 0;
    int64_t m_lastSweep = 0;
};

} // namespace engine
