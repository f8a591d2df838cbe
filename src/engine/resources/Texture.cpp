/*
 * Holds a picture as one array of RGBA pixels, bottom row first, and converts it from and to PNG.
 * Decoding passes the header check, then SDL_image, then a conversion to one pixel format before
 * the rows are copied in reverse order. The pixel setters do not touch the version, so a caller
 * changes as many pixels as it likes and then calls Apply once; LoadImage raises the version
 * itself. Size and array length must agree, as Index does no checking.
 */
#include "engine/resources/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace engine {

namespace {
// Brings a coordinate into 0..size-1; size must be above zero. With size 4, Clamp turns -1 into 0
// and 5 into 3. Repeat turns 5 into 1, and -1 into 3, because the remainder of a negative number
// is negative in C++ and needs size added.
int Wrap(int v, int size, TextureWrapMode mode)
{
    if (mode == TextureWrapMode::Clamp) {
        return std::clamp(v, 0, size - 1);
    }
    int m = v % size;
    return m < 0 ? m + size : m;
}

// The caller must make sure that four bytes follow `at`. Bytes 0, 0, 1, 0 give 256. Each byte is
// widened to unsigned before the shift, so a high first byte does not run into the sign bit of an
// int.
uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, size_t at)
{
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

// Why the bytes cannot be decoded, judged from the header alone, or empty. The decoder allocates the whole
// picture the header declares before it reads a row, so a few bytes could otherwise claim gigabytes.
std::string RefusalFromHeader(std::span<const uint8_t> bytes)
{
    // The signature, then the header chunk: its length (13), "IHDR", width and height.
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr uint8_t kHeaderChunk[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr size_t kSizeAt = sizeof(kSignature) + sizeof(kHeaderChunk);
    // The sizes start at byte 16 and take 8 more, so at least 24 bytes are needed. This test comes
    // first because the reads below rely on it.
    if (bytes.size() < kSizeAt + 8 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        return "not a PNG file";
    }
    if (!std::equal(std::begin(kHeaderChunk), std::end(kHeaderChunk), bytes.begin() + sizeof(kSignature))) {
        return "no PNG header";
    }
    uint32_t width = ReadBigEndian32(bytes, kSizeAt);
    uint32_t height = ReadBigEndian32(bytes, kSizeAt + 4);
    constexpr auto kMax = static_cast<uint32_t>(Texture::kMaxSide);
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width > kMax || height > kMax) {
        return size + " is over the largest picture, " + std::to_string(kMax) + " pixels a side";
    }
    // The area has its own limit, since both sides can pass and still be too much: 16384x8192 is
    // twice the allowed pixels, while 16384x4096 just fits. The product is taken in 64 bits so
    // that it cannot wrap.
    if (uint64_t{width} * height > static_cast<uint64_t>(Texture::kMaxPixels)) {
        return size + " is over the largest picture, " + std::to_string(Texture::kMaxPixels) + " pixels";
    }
    return {};
}
} // namespace

// Negative sizes become 0. The pixel array is sized from the members, not the arguments, which
// works because m_width and m_height are declared before m_pixels.
Texture::Texture(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height))
{}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name)
{
    auto t = std::make_shared<Texture>(width, height);
    t->SetName(std::move(name));
    return t;
}

std::shared_ptr<Texture> Texture::FromPNG(std::span<const uint8_t> bytes, const std::string& name)
{
    auto t = std::make_shared<Texture>(0, 0);
    t->SetName(name);
    if (!t->LoadImage(bytes, name)) {
        return nullptr;
    }
    return t;
}

// Rows lie one after another: in a texture 4 wide, (1, 2) is at 2 * 4 + 1 = 9. Callers must pass
// coordinates inside the picture.
size_t Texture::Index(int x, int y) const
{
    return static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
}

Color32 Texture::GetPixel32(int x, int y) const
{
    // An empty texture reads as transparent black. Without this test Wrap would divide by zero or
    // clamp to an upper bound of -1.
    if (m_width == 0 || m_height == 0) {
        return Color32{0, 0, 0, 0};
    }
    return m_pixels[Index(Wrap(x, m_width, m_wrap), Wrap(y, m_height, m_wrap))];
}

Color Texture::GetPixel(int x, int y) const
{
    return GetPixel32(x, y).ToColor();
}

void Texture::SetPixel32(int x, int y, Color32 c)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_pixels[Index(x, y)] = c;
    }
}

void Texture::SetPixel(int x, int y, Color c)
{
    SetPixel32(x, y, Color32::FromColor(c));
}

std::vector<Color> Texture::GetPixels() const
{
    std::vector<Color> out;
    out.reserve(m_pixels.size());
    for (auto p : m_pixels) {
        out.push_back(p.ToColor());
    }
    return out;
}

bool Texture::SetPixels(const std::vector<Color>& pixels)
{
    // A wrong count leaves the old pixels as they were.
    if (pixels.size() != m_pixels.size()) {
        Log::Error("Texture.SetPixels: " + std::to_string(pixels.size()) + " pixels for a " + std::to_string(m_width) +
                   "x" + std::to_string(m_height) + " texture");
        return false;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        m_pixels[i] = Color32::FromColor(pixels[i]);
    }
    return true;
}

bool Texture::SetPixels32(std::vector<Color32> pixels)
{
    if (pixels.size() != m_pixels.size()) {
        Log::Error("Texture.SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(m_width) + "x" + std::to_string(m_height) + " texture");
        return false;
    }
    // The vector was passed by value, so a caller that moves its own in avoids copying the pixels.
    m_pixels = std::move(pixels);
    return true;
}

std::span<const uint8_t> Texture::GetRawData() const
{
    // This is a view into m_pixels; SetPixels32, LoadImage and Release can leave it dangling.
    return {reinterpret_cast<const uint8_t*>(m_pixels.data()), m_pixels.size() * sizeof(Color32)};
}

bool Texture::LoadImage(std::span<const uint8_t> bytes, const std::string& name)
{
    // The members are not touched until decoding and conversion have both worked, so a failed load
    // keeps the old picture.
    if (std::string refusal = RefusalFromHeader(bytes); !refusal.empty()) {
        Log::Error("Cannot decode picture " + name + ": " + refusal);
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, on failure too. The stream reads the caller's bytes
    // in place.
    SDL_Surface* loaded = rw != nullptr ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (loaded == nullptr) {
        Log::Error("Cannot decode picture " + name + ": " + SDL_GetError());
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, which lets whole rows be
    // copied into Color32. The result is a new surface, so the loaded one is freed before the
    // check.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Error("Cannot decode picture " + name + ": " + SDL_GetError());
        return false;
    }
    m_width = rgba->w;
    m_height = rgba->h;
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Color32{});
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are copied one by one because a surface's pitch may be larger than width * 4. In a
    // picture 3 high, file row 0 goes to row 2.
    for (int row = 0; row < m_height; ++row) {
        // The file's top row is our last row.
        std::memcpy(&m_pixels[Index(0, m_height - 1 - row)], src + static_cast<ptrdiff_t>(row) * rgba->pitch,
                    static_cast<size_t>(m_width) * 4);
    }
    SDL_FreeSurface(rgba);
    ++m_version;
    return true;
}

std::vector<uint8_t> Texture::EncodeToPNG() const
{
    // An empty result stands for an empty texture as well as for a failed encoding.
    std::vector<uint8_t> out;
    if (m_width == 0 || m_height == 0) {
        return out;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return out;
    }
    auto* dst = static_cast<uint8_t*>(s->pixels);
    for (int row = 0; row < m_height; ++row) {
        std::memcpy(dst + static_cast<ptrdiff_t>(row) * s->pitch, &m_pixels[Index(0, m_height - 1 - row)],
                    static_cast<size_t>(m_width) * 4);
    }
    SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
    // The 0 keeps the stream open after saving, as the PNG is read back from it.
    if (rw != nullptr && IMG_SavePNG_RW(s, rw, 0) == 0) {
        // After the save the stream position is the length of the PNG, so it must be taken before
        // seeking back to the start.
        Sint64 size = SDL_RWtell(rw);
        out.resize(static_cast<size_t>(std::max<Sint64>(0, size)));
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        SDL_RWread(rw, out.data(), 1, out.size());
    }
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    SDL_FreeSurface(s);
    return out;
}

void Texture::Release()
{
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    // With the size at 0 the methods stay usable after release: reads give transparent black,
    // writes are ignored and EncodeToPNG returns nothing.
    m_width = 0;
    m_height = 0;
}

} // namespace engine
