#pragma once

#include "engine/core/Color.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureWrapMode
{
    Repeat = 0,
    Clamp = 1,
};

// How a picture drawn larger or smaller than its pixels is sampled: the nearest texel (pixel art stays crisp),
// or a blend of the four texels around the sample point (pictures and text stay whole when scaled).
enum class FilterMode
{
    Point = 0,
    Bilinear = 1,
};

// An RGBA8 picture without mipmaps. Pixel (0, 0) is the lower-left corner, as sprites and UVs count;
// PNG files are stored top row first and are flipped on the way in and out.
class Texture : public Asset
{
public:
    // Largest side and area a picture file may declare, so a hostile header cannot ask for gigabytes: decoding
    // holds the picture about three times over (decoder, conversion, pixels), so 8192x8192 at most.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t{8192} * 8192;

    Texture(int width, int height);
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // Decodes PNG bytes into a new texture; null (and one log line naming `name`) when they cannot be decoded.
    static std::shared_ptr<Texture> FromPNG(std::span<const uint8_t> bytes, const std::string& name);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    TextureWrapMode GetWrapMode() const { return m_wrap; }
    void SetWrapMode(TextureWrapMode mode) { m_wrap = mode; }
    // Point unless told otherwise: the game's sprites are pixel art.
    FilterMode GetFilterMode() const { return m_filter; }
    void SetFilterMode(FilterMode mode) { m_filter = mode; }

    // Reads follow the wrap mode outside the picture; writes outside it are ignored.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    std::vector<Color> GetPixels() const;
    // Row by row from the bottom; the count must be width x height.
    bool SetPixels(const std::vector<Color>& pixels);
    const std::vector<Color32>& GetPixels32() const { return m_pixels; }
    bool SetPixels32(std::vector<Color32> pixels);
    // Raw RGBA bytes, bottom row first.
    std::span<const uint8_t> GetRawData() const;

    // Makes pixel changes visible to renderers (they re-upload when the version changes).
    void Apply() { ++m_version; }
    uint64_t GetVersion() const { return m_version; }

    // Replaces size and pixels with a decoded PNG; false (with a log line naming `name`) on bad bytes.
    bool LoadImage(std::span<const uint8_t> bytes, const std::string& name = "PNG");
    std::vector<uint8_t> EncodeToPNG() const;

protected:
    void Release() override;

private:
    size_t Index(int x, int y) const;

    int m_width;
    int m_height;
    TextureWrapMode m_wrap = TextureWrapMode::Repeat;
    FilterMode m_filter = FilterMode::Point;
    std::vector<Color32> m_pixels;
    uint64_t m_version = 1;
};

} // namespace engine
