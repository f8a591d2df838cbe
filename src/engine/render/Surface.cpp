/*
 * Holds a picture as one array of pixels, row after row, for frames to be drawn into and then
 * passed on. Resize sets the dimensions that the other methods index by, GetPixel and Fill accept
 * coordinates outside them, and WritePNG goes through ToTexture to get its encoder.
 */
#include "engine/render/Surface.h"

#include "engine/core/Log.h"
#include "engine/render/PackedPixel.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {

Surface::Surface(int width, int height)
{
    Resize(width, height);
}

void Surface::Resize(int width, int height)
{
    // Negative sizes count as zero and give an empty picture. Assigning overwrites old pixels too,
    // so even a resize to the same size leaves opaque black.
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Color32{0, 0, 0, 255});
}

Color32 Surface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return Color32{0, 0, 0, 0};
    }
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Surface::Fill(const PixelRect& rect, Color32 color)
{
    // Both ends are clamped, not the width: x -5 with width 10 fills columns 0 to 4. A rectangle
    // wholly outside collapses to an empty range and returns below.
    int x0 = std::clamp(rect.x, 0, m_width);
    int x1 = std::clamp(rect.x + rect.width, 0, m_width);
    int y0 = std::clamp(rect.y, 0, m_height);
    int y1 = std::clamp(rect.y + rect.height, 0, m_height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // Whole words, and one run when the rectangle spans whole rows.
    uint32_t word = PackedPixel::Pack(color);
    auto* pixels = reinterpret_cast<uint32_t*>(m_pixels.data());
    auto width = static_cast<size_t>(m_width);
    if (x0 == 0 && x1 == m_width) {
        std::fill(pixels + static_cast<size_t>(y0) * width, pixels + static_cast<size_t>(y1) * width, word);
        return;
    }
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * width;
        std::fill(row + x0, row + x1, word);
    }
}

std::shared_ptr<Texture> Surface::ToTexture() const
{
    auto t = Texture::Create(m_width, m_height, "Screen");
    t->SetPixels32(m_pixels);
    t->Apply();
    return t;
}

bool Surface::WritePNG(const std::filesystem::path& path) const
{
    std::vector<uint8_t> bytes = ToTexture()->EncodeToPNG();
    if (bytes.empty()) {
        Log::Error("Cannot write picture " + path.string() + ": nothing to encode");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so testing the stream afterwards also catches a disk
    // that fills up at the very end, as well as a failed open.
    out.close();
    if (!out) {
        Log::Error("Cannot write picture " + path.string());
        return false;
    }
    return true;
}

} // namespace engine
