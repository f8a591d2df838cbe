#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The UI's font, opened through SDL2_ttf once per pixel size: the CJK font of fonts-wqy-microhei unless told
// otherwise. A font that cannot be opened logs one line ("Cannot open the font PATH: why") and every query then
// answers as for an empty font, so text draws nothing rather than failing.
class FontLibrary
{
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& Get();

    const std::string& GetFontPath() const { return m_path; }
    // Closes the sizes opened so far; the next query opens the new file.
    void SetFontPath(std::string path);

    // Null when the font cannot be opened.
    TTF_Font* AtSize(int pixels);
    bool IsAvailable() { return AtSize(16) != nullptr; }
    // The advance of one code point at a pixel size (0 without a font).
    float Advance(int pixels, char32_t c);
    // The distance between two lines' baselines.
    int LineSkip(int pixels);
    // Draws one line white on transparent into `pixels` (top row first, `width` x `height`), starting at column x
    // and row y; the width in pixels of what was drawn, 0 for nothing.
    int DrawLine(int pixels, std::string_view utf8, std::vector<Color32>& out, int width, int height, int x, int y);
    // The width in pixels of a line.
    int LineWidth(int pixels, std::string_view utf8);

private:
    void CloseAll();

    std::string m_path = kDefaultFontPath;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<uint64_t, float> m_advances;
    bool m_initialised = false;
    bool m_failed = false; // logged once for this path
};

} // namespace engine
