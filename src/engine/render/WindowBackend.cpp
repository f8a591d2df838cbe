/*
 * Shows frames in an SDL window and keeps GPU copies of the textures they use. Present and Capture
 * both go through Draw, which clears the target and runs DrawPass for each pass; there quads are
 * projected, gathered by AddPolygon into shared vertex and index lists, and sent by Flush whenever
 * the texture changes. Upload supplies the SDL texture for a quad and stamps it with the frame
 * counter, by which EvictUnused later decides what to drop. The engine counts rows from the bottom
 * and SDL from the top, so positions are turned over on the way out and rows on the way back.
 */
#include "engine/render/WindowBackend.h"

#include "engine/core/Log.h"
#include "engine/render/QuadProjection.h"
#include "engine/resources/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Grid cells per side of a quad under a perspective camera.
constexpr int kPerspectiveGrid = 4;
// Textures not drawn for this many frames give back their GPU copy.
constexpr int64_t kEvictAfterFrames = 300;

// SDL wants the distance from the top to the rectangle's top edge: on a screen 600 high, y 100
// with height 200 becomes y 300.
SDL_Rect ToSdl(const PixelRect& r, int screenHeight)
{
    return SDL_Rect{r.x, screenHeight - (r.y + r.height), r.width, r.height};
}
} // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(int width, int height, bool fullscreen, std::string& error)
{
    // SDL counts these initialisations, so each failing path after this one quits the subsystem
    // once, and the destructor does so for a window that opened.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing when there is no display; only take them when asked to.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable of that name, so asking for a driver either
    // way is honoured.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        error = std::string("SDL offers only its ") + driver + " video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Tianxia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Presenting on the display's refresh where the driver offers it; the application's frame cap keeps the
    // rate where it does not.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "): drawing the window in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here the backend owns
    // both the window and the renderer.
    return std::unique_ptr<WindowBackend>(new WindowBackend(window, renderer));
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* renderer) : m_window(window), m_renderer(renderer) {}

WindowBackend::~WindowBackend()
{
    // Textures belong to the renderer and the renderer to the window, so they are destroyed in
    // that order; destroying the renderer first would free the textures and leave these pointers
    // dangling.
    for (auto& [id, entry] : m_textures) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowBackend::GetWidth() const
{
    int w = 0;
    int h = 0;
    // Measured in the renderer's output pixels, the units that drawing and reading back use. A
    // failed query reads as zero, which Draw and ReadBack treat as nothing to work on.
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) {
        return 0;
    }
    return std::max(0, w);
}

int WindowBackend::GetHeight() const
{
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) {
        return 0;
    }
    return std::max(0, h);
}

SDL_Texture* WindowBackend::Upload(const Texture& texture)
{
    // A first use creates an entry of size 0 by 0, which counts as a size change below and so
    // leads to creation and upload.
    CachedTexture& entry = m_textures[texture.GetInstanceID()];
    entry.lastFrame = m_frame;
    if (entry.handle == nullptr) {
        // The shared handle outlives the texture object, so EvictUnused can tell that the texture
        // is gone without touching it.
        entry.handle = texture.GetHandle();
    }
    bool sizeChanged = entry.width != texture.GetWidth() || entry.height != texture.GetHeight();
    // A failed creation is remembered, so a texture drawn every frame logs one error instead of
    // one per frame. It is tried again when its size changes or after its entry has been evicted.
    if (entry.failed && !sizeChanged) {
        return nullptr;
    }
    bool linear = texture.GetFilterMode() == FilterMode::Bilinear;
    if (entry.texture != nullptr && linear != entry.linear) {
        // The same sampling as the offscreen rasteriser: nearest, or linear where the texture asks for it.
        SDL_SetTextureScaleMode(entry.texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        entry.linear = linear;
    }
    // An equal version means the pixels have not changed since the last upload, so the copy is
    // used as it is.
    if (entry.texture != nullptr && !sizeChanged && entry.version == texture.GetVersion()) {
        return entry.texture;
    }
    // An SDL texture cannot be resized, so a new size needs a new one; new pixels at the same size
    // are written into the existing one.
    if (entry.texture != nullptr && sizeChanged) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    entry.width = texture.GetWidth();
    entry.height = texture.GetHeight();
    entry.failed = false;
    if (entry.texture == nullptr) {
        entry.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, entry.width, entry.height);
        if (entry.texture == nullptr) {
            Log::Error("Cannot upload texture " + texture.GetName() + ": " + SDL_GetError());
            entry.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        entry.linear = linear;
    }
    // Our rows start at the bottom; uploaded as they are, texture row v is our row v.
    SDL_UpdateTexture(entry.texture, nullptr, texture.GetRawData().data(), entry.width * 4);
    entry.version = texture.GetVersion();
    return entry.texture;
}

void WindowBackend::EvictUnused()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        CachedTexture& e = it->second;
        bool gone = e.handle == nullptr || e.handle->object == nullptr;
        // Present calls this every 60 frames, so eviction comes at the first such check past the
        // limit: a texture last drawn in frame 10 survives frame 300 and goes at frame 360.
        if (gone || m_frame - e.lastFrame > kEvictAfterFrames) {
            if (e.texture != nullptr) {
                SDL_DestroyTexture(e.texture);
            }
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void WindowBackend::Present(const FrameDrawList& frame)
{
    // Counted before drawing, so that Upload stamps textures with the current frame. Capture does
    // not advance the counter and so does not age the cache.
    ++m_frame;
    Draw(frame);
    // The pixels must be read before presenting, since SDL does not keep the back buffer's
    // contents afterwards. The request is cleared even if reading fails.
    if (m_captureNext) {
        m_captureNext = false;
        ReadBack(m_capture);
    }
    SDL_RenderPresent(m_renderer);
    if (m_frame % 60 == 0) {
        EvictUnused();
    }
}

bool WindowBackend::Capture(const FrameDrawList& frame, Surface& out)
{
    // The next frame clears what this leaves behind before it is shown.
    Draw(frame);
    return ReadBack(out);
}

void WindowBackend::Draw(const FrameDrawList& frame)
{
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // A frame built for another size (the window changed in between) waits for the next one.
    if (frame.width > 0 && frame.height > 0 && frame.width == GetWidth() && frame.height == GetHeight()) {
        for (const auto& pass : frame.passes) {
            DrawPass(pass, frame.height);
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

std::string WindowBackend::GetRendererName() const
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name != nullptr ? info.name : "";
}

std::string WindowBackend::GetDriverName() const
{
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

bool WindowBackend::ReadBack(Surface& out)
{
    int w = GetWidth();
    int h = GetHeight();
    // The surface takes the output size before anything is read, so on failure it holds opaque
    // black rather than an earlier picture.
    out.Resize(w, h);
    std::vector<Color32> rows(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (w == 0 || h == 0 ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4) != 0) {
        return false;
    }
    // SDL's first row is the top one; ours the bottom one.
    for (int y = 0; y < h; ++y) {
        // With 600 rows, our row 0 is copied from SDL's row 599.
        std::copy_n(rows.data() + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w), w, out.Row(y));
    }
    return true;
}

void WindowBackend::DrawPass(const engine::DrawPass& pass, int screenHeight)
{
    if (pass.viewport.IsEmpty()) {
        return;
    }
    SDL_Rect clip = ToSdl(pass.viewport, screenHeight);
    SDL_RenderSetClipRect(m_renderer, &clip);
    // Blending is off so that the background replaces what is there, alpha included, instead of
    // mixing with it. With other clear flags the pass draws over what earlier passes left.
    if (pass.clearFlags == CameraClearFlags::SolidColor || pass.clearFlags == CameraClearFlags::Skybox) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        SDL_RenderFillRect(m_renderer, &clip);
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    int grid = pass.perspective ? kPerspectiveGrid : 1;
    SDL_Texture* batchTexture = nullptr;
    ScreenPolygon polygon;
    for (const auto& quad : pass.quads) {
        if (quad.tint.a == 0) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        // A null SDL texture stands for a plain coloured quad, so a quad whose upload failed is
        // skipped; otherwise it would appear as a solid block of its tint.
        if (quad.texture != nullptr) {
            if (quad.texture->GetWidth() == 0 || quad.texture->GetHeight() == 0 ||
                (texture = Upload(*quad.texture)) == nullptr) {
                continue;
            }
        }
        // Only neighbouring quads with the same texture share a batch. Quads are not sorted by
        // texture, because later ones must blend over earlier ones.
        if (texture != batchTexture) {
            Flush(batchTexture);
            batchTexture = texture;
        }
        for (int i = 0; i < grid; ++i) {
            for (int j = 0; j < grid; ++j) {
                // With a grid of 4, i = 1 covers s from 0.25 to 0.5. Without perspective the
                // single cell covers 0 to 1, the whole quad.
                float s0 = static_cast<float>(i) / grid;
                float t0 = static_cast<float>(j) / grid;
                if (ProjectQuad(quad, pass.viewProjection, pass.viewport, polygon, s0, s0 + 1.0f / grid, t0,
                                t0 + 1.0f / grid)) {
                    AddPolygon(quad, polygon, screenHeight);
                }
            }
        }
    }
    // The last batch is still waiting when the loop ends, and must be drawn while this pass's clip
    // rectangle is set.
    Flush(batchTexture);
}

void WindowBackend::AddPolygon(const engine::DrawQuad& quad, const ScreenPolygon& polygon, int screenHeight)
{
    float tw = quad.texture != nullptr ? static_cast<float>(quad.texture->GetWidth()) : 1.0f;
    float th = quad.texture != nullptr ? static_cast<float>(quad.texture->GetHeight()) : 1.0f;
    // Several polygons share the vertex list, so this one's indices are offset by the vertices
    // already there.
    int base = static_cast<int>(m_vertices.size());
    SDL_Color color{quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
    for (int i = 0; i < polygon.count; ++i) {
        Vector2 p = polygon.points[i];
        Vector2 st = polygon.st[i];
        // Texels are interpolated across the quad and then divided by the texture size, as SDL
        // expects 0 to 1: u0 64, u1 128 and st.x 0.25 give texel 80, or 0.625 of a 128-wide
        // texture. Mirrored quads, with u0 above u1, need no special case.
        float u = quad.u0 + st.x * (quad.u1 - quad.u0);
        float v = quad.v0 + st.y * (quad.v1 - quad.v0);
        m_vertices.push_back(
            SDL_Vertex{SDL_FPoint{p.x, static_cast<float>(screenHeight) - p.y}, color, SDL_FPoint{u / tw, v / th}});
    }
    // Cuts the polygon into a fan around its first point: five points give 0-1-2, 0-2-3 and 0-3-4.
    // Fewer than three points add no triangle.
    for (int i = 1; i + 1 < polygon.count; ++i) {
        m_indices.push_back(base);
        m_indices.push_back(base + i);
        m_indices.push_back(base + i + 1);
    }
}

void WindowBackend::Flush(SDL_Texture* texture)
{
    if (!m_indices.empty()) {
        SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
    }
    // Cleared even when nothing was drawn, so that the next batch's indices count from zero again.
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine
