#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Surface.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Renderer;

// The application's renderer: it knows the enabled cameras and renderers, builds each frame's draw list in the
// render phase (cameras by depth, then each camera's renderers by sorting order and distance) and hands it to
// the backend. It starts with no backend output at the --window size; the game or a test picks the backend.
class RenderSystem
{
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current application's render system, made on first use.
    static RenderSystem& Get();
    // Null when there is no application or it has no render system yet.
    static RenderSystem* Find();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& GetBackend() { return *m_backend; }
    void UseOffscreen(int width, int height);
    void UseNone(int width, int height);

    int GetScreenWidth() const { return m_backend->GetWidth(); }
    int GetScreenHeight() const { return m_backend->GetHeight(); }
    // The offscreen picture; null for other backends.
    const Surface* GetSurface() const { return m_backend->GetSurface(); }

    // Builds and presents a frame now (the render phase does this every frame).
    void Render();
    void BuildFrame(FrameDrawList& frame);
    const FrameDrawList& GetLastFrame() const { return m_frame; }
    // The last frame as a picture: the offscreen surface, or the window's last frame drawn in software.
    Surface CaptureLastFrame() const;
    bool WriteScreenshot(const std::filesystem::path& path) const;

    const std::shared_ptr<Material>& GetDefaultMaterial() const { return m_defaultMaterial; }

    // Enabled cameras and renderers, in creation order (their components register themselves).
    const std::vector<Camera*>& GetCameras() const { return m_cameras; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);

    // Passes drawn after every camera's (the UI's canvases), by builders in the order they were added. A builder
    // fills as many passes as it needs, each taken from `nextPass`.
    using OverlayBuilder = std::function<void(const std::function<DrawPass&()>& nextPass)>;
    int AddOverlay(OverlayBuilder builder);
    void RemoveOverlay(int id);

private:
    struct SortEntry
    {
        int sortingOrder;
        float distance;
        uint64_t order;
        const Renderer* renderer;
    };

    void BuildPass(const Camera& camera, DrawPass& pass);

    std::unique_ptr<RenderBackend> m_backend;
    std::shared_ptr<Material> m_defaultMaterial;
    std::vector<Camera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<SortEntry> m_sort;
    std::vector<std::pair<int, OverlayBuilder>> m_overlays;
    int m_nextOverlay = 1;
    FrameDrawList m_frame;
    int m_hook = 0;
};

} // namespace engine
