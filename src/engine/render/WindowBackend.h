#pragma once

#include "engine/core/Object.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Surface.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;

// A resizable SDL window with an accelerated renderer. Quads are clipped and projected on the CPU as for the
// offscreen surface, then drawn as triangles with SDL_RenderGeometry; under perspective cameras each quad is
// cut into a grid first, since the triangles' texture coordinates are interpolated without perspective.
class WindowBackend : public RenderBackend
{
public:
    // Opens the window; null, with the reason in error, when no display is available.
    static std::unique_ptr<WindowBackend> Open(int width, int height, bool fullscreen, std::string& error);
    ~WindowBackend() override;

    RenderBackendKind GetKind() const override { return RenderBackendKind::Window; }
    int GetWidth() const override;
    int GetHeight() const override;
    void Present(const FrameDrawList& frame) override;
    bool Capture(const FrameDrawList& frame, Surface& out) override;

    SDL_Window* GetWindow() const { return m_window; }
    // The renderer SDL chose ("opengl", "software", ...) and its video driver ("x11", "wayland", ...).
    std::string GetRendererName() const;
    std::string GetDriverName() const;
    // Reads back what the next frame draws, just before it is shown (checks of the window's own drawing).
    void CaptureNextFrame() { m_captureNext = true; }
    const Surface& GetCapture() const { return m_capture; }

private:
    struct CachedTexture
    {
        SDL_Texture* texture = nullptr;
        std::shared_ptr<Object::Handle> handle;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        int64_t lastFrame = 0;
        bool failed = false;
        bool linear = false;
    };

    WindowBackend(SDL_Window* window, SDL_Renderer* renderer);
    SDL_Texture* Upload(const Texture& texture);
    void DrawPass(const engine::DrawPass& pass, int screenHeight);
    void AddPolygon(const engine::DrawQuad& quad, const struct ScreenPolygon& polygon, int screenHeight);
    void Flush(SDL_Texture* texture);
    void EvictUnused();
    void Draw(const FrameDrawList& frame);
    bool ReadBack(Surface& out);

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    std::unordered_map<int, CachedTexture> m_textures;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int64_t m_frame = 0;
    bool m_captureNext = false;
    Surface m_capture;
};

} // namespace engine
