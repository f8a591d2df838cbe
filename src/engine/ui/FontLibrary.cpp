/*
 * Opens the UI font at the sizes asked for and measures or draws single lines with it. The queries
 * go through AtSize, which caches one handle per size, and Advance keeps a second cache of glyph
 * widths on top. Both caches belong to the current path and are emptied together when it changes.
 * A failed start or open is remembered in m_failed, so later queries return null or 0 without
 * trying again.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>

namespace engine {

namespace {

// SDL2_ttf takes sizes as points at 72 dpi, which is one pixel each; very large sizes only waste memory.
constexpr int kMaxPixels = 512;

} // namespace

FontLibrary::FontLibrary()
{
    if (TTF_Init() == 0) {
        m_initialised = true;
    } else {
        Log::Error(std::string("Cannot start SDL2_ttf: ") + TTF_GetError());
        m_failed = true;
    }
}

// The fonts have to be closed while SDL2_ttf is still running, so TTF_Quit comes last, and only if
// the start succeeded.
FontLibrary::~FontLibrary()
{
    CloseAll();
    if (m_initialised) {
        TTF_Quit();
    }
}

FontLibrary& FontLibrary::Get()
{
    return Application::Get().Service<FontLibrary>();
}

void FontLibrary::CloseAll()
{
    for (auto& [size, font] : m_fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    m_fonts.clear();
    m_advances.clear();
}

void FontLibrary::SetFontPath(std::string path)
{
    CloseAll();
    m_path = std::move(path);
    // A new path gets a fresh attempt, unless SDL2_ttf itself never started.
    m_failed = !m_initialised;
}

TTF_Font* FontLibrary::AtSize(int pixels)
{
    if (!m_initialised) {
        return nullptr;
    }
    pixels = std::clamp(pixels, 1, kMaxPixels);
    auto it = m_fonts.find(pixels);
    if (it != m_fonts.end()) {
        return it->second;
    }
    TTF_Font* font = nullptr;
    if (!m_failed) {
        font = TTF_OpenFontIndex(m_path.c_str(), pixels, 0);
        if (font == nullptr) {
            Log::Error("Cannot open the font " + m_path + ": " + TTF_GetError());
            m_failed = true;
        }
    }
    // A null is cached as well, so this size is answered from the map next time.
    m_fonts[pixels] = font;
    return font;
}

float FontLibrary::Advance(int pixels, char32_t c)
{
    // The size fills the upper 32 bits and the code point the lower: size 16 with 'A' (65) gives
    // 16 x 2^32 + 65, so no two pairs share a key.
    uint64_t key = (static_cast<uint64_t>(pixels) << 32) | c;
    auto it = m_advances.find(key);
    if (it != m_advances.end()) {
        return it->second;
    }
    float advance = 0;
    if (TTF_Font* font = AtSize(pixels)) {
        int minx, maxx, miny, maxy, adv;
        if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &adv) == 0) {
            advance = static_cast<float>(adv);
        }
    }
    m_advances[key] = advance;
    return advance;
}

int FontLibrary::LineSkip(int pixels)
{
    TTF_Font* font = AtSize(pixels);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

int FontLibrary::LineWidth(int pixels, std::string_view utf8)
{
    TTF_Font* font = AtSize(pixels);
    if (font == nullptr || utf8.empty()) {
        return 0;
    }
    // SDL2_ttf needs a terminated string, which a string_view does not promise.
    std::string text(utf8);
    int w = 0;
    int h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

int FontLibrary::DrawLine(int pixels, std::string_view utf8, std::vector<Color32>& out, int width, int height, int x,
                          int y)
{
    TTF_Font* font = AtSize(pixels);
    if (font == nullptr || utf8.empty()) {
        return 0;
    }
    std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        return 0;
    }
    // In this format the bytes lie in memory as R, G, B, A on any platform, which is why alpha is
    // read at offset 3 below.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return 0;
    }
    SDL_LockSurface(surface);
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    for (int sy = 0; sy < surface->h; ++sy) {
        int ty = y + sy;
        if (ty < 0 || ty >= height) {
            continue;
        }
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
        const uint8_t* row = bytes + static_cast<size_t>(sy) * static_cast<size_t>(surface->pitch);
        for (int sx = 0; sx < surface->w; ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= width) {
                continue;
            }
            uint8_t a = row[sx * 4 + 3];
            if (a != 0) {
                // `out` must already hold width x height pixels. Covered pixels are overwritten,
                // not blended; fully transparent ones leave what was there.
                out[static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx)] =
                    Color32{255, 255, 255, a};
            }
        }
    }
    // The full width of the line, even when part of it fell outside the target.
    int drawn = surface->w;
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return drawn;
}

} // namespace engine
