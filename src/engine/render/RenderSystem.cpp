/*
 * Turns the registered cameras and renderers into a list of draw passes in each render phase and
 * gives it to the current backend. Cameras and renderers are held as raw pointers that the system
 * does not own, so they must be removed before they are destroyed. The built frame stays in
 * m_frame after it is presented, which lets a later capture draw it again.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the list sorted by GetOrder and free of duplicates. With orders 1, 4 and 7 present, an
// item of order 5 goes before the 7, so a component that is disabled and enabled again returns to
// its old place.
template <class T> void InsertByOrder(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) != list.end()) {
        return;
    }
    auto at = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->GetOrder() < b->GetOrder(); });
    list.insert(at, item);
}

template <class T> void RemoveItem(std::vector<T*>& list, T* item)
{
    auto at = std::find(list.begin(), list.end(), item);
    // A missing item is ignored, because a renderer asks for removal both when disabled and when
    // destroyed.
    if (at != list.end()) {
        list.erase(at);
    }
}

// Rounds edges, not sizes, so neighbours still meet: 0 to 100.5 and 100.5 to 201 become 0 to 101
// and 101 to 201. Rounding both widths to 101 would push the second one to 202.
PixelRect ToPixels(const Rect& r)
{
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int y1 = static_cast<int>(std::lround(r.y + r.height));
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

} // namespace

RenderSystem::RenderSystem() : m_defaultMaterial(Material::Create("Sprites-Default"))
{
    Application& app = Application::Get();
    m_backend = std::make_unique<NullBackend>(app.Options().windowWidth, app.Options().windowHeight);
    // The hook captures this, so the destructor has to remove it while an application still
    // exists.
    m_hook = app.AddPhaseHook(Application::Phase::Render, [this] { Render(); });
}

RenderSystem::~RenderSystem()
{
    if (Application* app = Application::Current()) {
        app->RemovePhaseHook(m_hook);
    }
}

RenderSystem& RenderSystem::Get()
{
    return Application::Get().Service<RenderSystem>();
}

RenderSystem* RenderSystem::Find()
{
    Application* app = Application::Current();
    return app != nullptr ? app->FindService<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend)
{
    // A null backend is ignored, so m_backend stays usable without checks elsewhere.
    if (backend) {
        m_backend = std::move(backend);
    }
}

void RenderSystem::UseOffscreen(int width, int height)
{
    SetBackend(std::make_unique<OffscreenBackend>(width, height));
}

void RenderSystem::UseNone(int width, int height)
{
    SetBackend(std::make_unique<NullBackend>(width, height));
}

void RenderSystem::AddCamera(Camera* camera)
{
    InsertByOrder(m_cameras, camera);
}

void RenderSystem::RemoveCamera(Camera* camera)
{
    RemoveItem(m_cameras, camera);
}

void RenderSystem::AddRenderer(Renderer* renderer)
{
    InsertByOrder(m_renderers, renderer);
}

void RenderSystem::RemoveRenderer(Renderer* renderer)
{
    RemoveItem(m_renderers, renderer);
}

void RenderSystem::Render()
{
    // m_frame is not rebuilt here and keeps its earlier contents.
    if (m_backend->GetKind() == RenderBackendKind::None) {
        return;
    }
    BuildFrame(m_frame);
    m_backend->Present(m_frame);
}

void RenderSystem::BuildFrame(FrameDrawList& frame)
{
    frame.width = m_backend->GetWidth();
    frame.height = m_backend->GetHeight();
    std::vector<Camera*> cameras;
    for (Camera* c : m_cameras) {
        if (c->IsActiveAndEnabled()) {
            cameras.push_back(c);
        }
    }
    // Higher depths come later and paint over lower ones; the stable sort keeps creation order
    // among equal depths.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
    // Passes keep their allocations from frame to frame.
    size_t used = 0;
    // A reused pass still holds old contents, so whoever takes it must reset it, as BuildPass
    // does. Finish with one pass before taking the next, since growing the list may move them.
    auto nextPass = [&frame, &used]() -> DrawPass& {
        if (used == frame.passes.size()) {
            frame.passes.emplace_back();
        }
        return frame.passes[used++];
    };
    for (Camera* camera : cameras) {
        BuildPass(*camera, nextPass());
    }
    auto overlays = m_overlays; // a builder may add or remove overlays
    for (auto& [id, build] : overlays) {
        build(nextPass);
    }
    // Drops leftovers: if the last frame had three passes and this one used two, the third goes.
    frame.passes.resize(used);
}

int RenderSystem::AddOverlay(OverlayBuilder builder)
{
    int id = m_nextOverlay++;
    m_overlays.emplace_back(id, std::move(builder));
    return id;
}

void RenderSystem::RemoveOverlay(int id)
{
    // An overlay removed during a build still runs in that frame, because BuildFrame walks a copy.
    std::erase_if(m_overlays, [id](const auto& o) { return o.first == id; });
}

void RenderSystem::BuildPass(const Camera& camera, DrawPass& pass)
{
    pass.quads.clear();
    pass.textures.clear();
    pass.viewport = ToPixels(camera.GetPixelRect());
    pass.clearFlags = camera.GetClearFlags();
    pass.background = Color32::FromColor(camera.GetBackgroundColor());
    pass.perspective = !camera.IsOrthographic();
    pass.viewProjection = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    pass.cameraRight = camera.GetRight();
    pass.cameraUp = camera.GetUp();
    // The clear settings and matrices are already filled in, so an empty viewport leaves a
    // complete pass without quads.
    if (pass.viewport.IsEmpty()) {
        return;
    }
    Vector3 eye = camera.GetPosition();
    Vector3 forward = camera.GetForward();
    m_sort.clear();
    for (const Renderer* r : m_renderers) {
        GameObject* go = r->GetGameObject();
        if (go == nullptr || !r->IsActiveAndEnabled() || !camera.SeesLayer(go->GetLayer())) {
            continue;
        }
        // Depth along the view, not straight-line distance: from the origin looking along +z, a
        // point at (3, 0, 4) counts as 4, not 5.
        float distance = Vector3::Dot(r->GetSortPoint() - eye, forward);
        if (!std::isfinite(distance)) {
            distance = 0; // keeps the order strict when a transform holds NaN
        }
        m_sort.push_back(SortEntry{r->GetSortingOrder(), distance, r->GetOrder(), r});
    }
    // Sorting orders 0, 0, 1 at distances 2, 9, 20 draw as 9, 2, 20: distance matters only within
    // one sorting order, and creation order settles ties.
    std::sort(m_sort.begin(), m_sort.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.order < b.order;
    });
    for (const auto& e : m_sort) {
        e.renderer->CollectQuads(camera, pass);
    }
}

Surface RenderSystem::CaptureLastFrame() const
{
    if (const Surface* s = m_backend->GetSurface()) {
        return *s;
    }
    Surface surface;
    // A window reads back its own drawing of the frame, so a screenshot shows what the window showed.
    if (m_backend->Capture(m_frame, surface)) {
        return surface;
    }
    SoftwareRasterizer::DrawFrame(m_frame, surface);
    return surface;
}

bool RenderSystem::WriteScreenshot(const std::filesystem::path& path) const
{
    return CaptureLastFrame().WritePNG(path);
}

} // namespace engine
