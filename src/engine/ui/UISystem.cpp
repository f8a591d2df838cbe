/*
 * Ties the UI into the application's frame. The constructor hooks event processing into the input
 * phase and drawing into the render overlay, and the destructor takes both back. Canvases are kept
 * as raw pointers in one list sorted by GetOrder, so each must be removed before it is destroyed.
 * Drawing updates the root layouts first, then gives each layer that has a camera its own pass of
 * clipped quads.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// The screen point of a UI element's centre, for InputDriver taps.
std::optional<Vector2> LocateUIObject(std::string_view path)
{
    if (Application::Current() == nullptr) {
        return std::nullopt;
    }
    GameObject* go = GameObject::Find(path);
    auto* rt = go != nullptr ? dynamic_cast<RectTransform*>(go->GetTransform()) : nullptr;
    Canvas* root = rt != nullptr ? Canvas::RootOf(rt) : nullptr;
    if (root == nullptr) {
        return std::nullopt;
    }
    // The rectangle read below depends on the layout, which may have changed since the last draw
    // updated it.
    root->UpdateLayout();
    Camera* camera = root->GetUICamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    Vector2 centre = rt->GetRect().center();
    Vector3 screen = camera->WorldToScreenPoint(rt->TransformPoint({centre.x, centre.y, 0}));
    return Vector2{screen.x, screen.y};
}

} // namespace

UISystem::UISystem()
{
    Application& app = Application::Get();
    // Input is polled before the UI reads it: its hook must come first.
    InputSystem::Get();
    m_inputHook = app.AddPhaseHook(Application::Phase::Input, [this] { m_events.Process(); });
    m_overlay = RenderSystem::Get().AddOverlay([this](const std::function<DrawPass&()>& next) { DrawCanvases(next); });
    InputDriver::SetObjectLocator(LocateUIObject);
}

UISystem::~UISystem()
{
    // The application or the renderer may already be gone at this point, so each is looked up in a
    // way that allows null.
    if (Application* app = Application::Current()) {
        app->RemovePhaseHook(m_inputHook);
    }
    if (RenderSystem* render = RenderSystem::Find()) {
        render->RemoveOverlay(m_overlay);
    }
}

UISystem& UISystem::Get()
{
    return Application::Get().Service<UISystem>();
}

UISystem* UISystem::Find()
{
    Application* app = Application::Current();
    return app != nullptr ? app->FindService<UISystem>() : nullptr;
}

void UISystem::AddCanvas(Canvas* canvas)
{
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) != m_canvases.end()) {
        return;
    }
    // Equal orders go after those present: adding a 3 to 1, 3, 5 puts it before the 5.
    auto at = std::upper_bound(m_canvases.begin(), m_canvases.end(), canvas,
                               [](const Canvas* a, const Canvas* b) { return a->GetOrder() < b->GetOrder(); });
    m_canvases.insert(at, canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas)
{
    std::erase(m_canvases, canvas);
}

std::vector<Canvas*> UISystem::GetLayers() const
{
    std::vector<Canvas*> layers;
    for (Canvas* c : m_canvases) {
        if (c->IsActiveAndEnabled() && c->IsLayer()) {
            layers.push_back(c);
        }
    }
    // Stability keeps list order among equals: sort orders 0, 5, 0 draw as first, third, second.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->GetSortOrder() < b->GetSortOrder(); });
    return layers;
}

void UISystem::UpdateLayouts()
{
    // Iterates over a copy, so a canvas added or removed during a layout update does not
    // invalidate the loop.
    auto canvases = m_canvases;
    for (Canvas* c : canvases) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            c->UpdateLayout();
        }
    }
}

void UISystem::DrawCanvases(const std::function<DrawPass&()>& nextPass)
{
    UpdateLayouts();
    RenderSystem& render = RenderSystem::Get();
    std::vector<UIQuad> quads;
    for (Canvas* layer : GetLayers()) {
        Camera* camera = layer->GetUICamera();
        if (camera == nullptr) {
            continue;
        }
        DrawPass& pass = nextPass();
        pass.quads.clear();
        pass.textures.clear();
        pass.viewport = PixelRect{0, 0, render.GetScreenWidth(), render.GetScreenHeight()};
        // Clearing nothing leaves the scene and the earlier layers visible beneath this one.
        pass.clearFlags = CameraClearFlags::Nothing;
        pass.perspective = false;
        pass.viewProjection = camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix();
        pass.cameraRight = camera->GetRight();
        pass.cameraUp = camera->GetUp();
        if (pass.viewport.IsEmpty()) {
            continue;
        }
        GraphicContext context;
        context.scale = layer->GetScaleFactor();
        // An exact comparison: a camera turned even slightly does not count as aligned.
        context.alignedWithScreen = pass.cameraRight == Vector3{1, 0, 0} && pass.cameraUp == Vector3{0, 1, 0};
        context.viewProjection = pass.viewProjection;
        context.screenWidth = pass.viewport.width;
        context.screenHeight = pass.viewport.height;
        layer->ForEachGraphic([&](Graphic& graphic, const ClipRect& clip) {
            // One buffer serves all graphics, so it is emptied before each Populate; otherwise
            // earlier quads would be added again.
            quads.clear();
            graphic.Populate(context, quads);
            for (UIQuad& q : quads) {
                if (ClipQuad(q.quad, clip)) {
                    pass.Add(q.quad, q.texture);
                }
            }
        });
    }
}

} // namespace engine
