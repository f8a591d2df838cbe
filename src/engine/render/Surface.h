#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Texture.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// An RGBA8 picture that frames are drawn into: row 0 is the bottom row, as screen coordinates count.
class Surface
{
public:
    Surface() = default;
    Surface(int width, int height);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    void Resize(int width, int height);

    // Transparent black outside the picture.
    Color32 GetPixel(int x, int y) const;
    void Fill(const PixelRect& rect, Color32 color);
    Color32* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width); }
    const std::vector<Color32>& GetPixels() const { return m_pixels; }

    std::shared_ptr<Texture> ToTexture() const;
    // Writes the picture as PNG; false, with one log line naming the file, when that fails.
    bool WritePNG(const std::filesystem::path& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color32> m_pixels;
};

} // namespace engine
