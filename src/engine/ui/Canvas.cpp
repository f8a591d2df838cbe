/*
 * Fits a UI to the screen, keeps its camera, and walks the transform tree to decide what a canvas
 * draws and in which order. Layout lives on the root canvas: UpdateLayout stores scale and size
 * there, and nested canvases reach them and the camera through GetRootCanvas. ForEachGraphic and
 * DrawIndexOf share the WalkLayer traversal, so draw order and index agree. LayerOf and RootOf go
 * the other way, climbing the parents to find the canvas responsible for an element.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {

namespace {

Canvas* EnabledCanvasOn(const GameObject* go)
{
    for (Canvas* c : go->GetComponents<Canvas>()) {
        if (c->IsEnabled()) {
            return c;
        }
    }
    return nullptr;
}

// Pre-order walk of one layer; false from `visit` stops it.
bool WalkLayer(const Transform* t, bool isLayerRoot, ClipRect clip,
               const std::function<bool(const Transform&, const ClipRect&)>& visit)
{
    const GameObject* go = t->GetGameObject();
    // True here skips just this subtree and lets the siblings go on; false would end the whole
    // walk.
    if (go == nullptr || !go->IsActiveSelf()) {
        return true;
    }
    // The starting object is exempt, otherwise a canvas that overrides sorting would stop at
    // itself and draw nothing.
    if (!isLayerRoot) {
        if (Canvas* nested = EnabledCanvasOn(go); nested != nullptr && nested->GetOverrideSorting()) {
            return true;
        }
    }
    // The clip is a by-value parameter, so a mask narrows it for this object and its descendants
    // but not for its siblings.
    for (RectMask* mask : go->GetComponents<RectMask>()) {
        if (mask->IsEnabled()) {
            clip = clip.Intersect(mask->GetWorldClip());
        }
    }
    // Visiting before the children puts a parent behind them, and later siblings in front of
    // earlier ones.
    if (!visit(*t, clip)) {
        return false;
    }
    for (int i = 0; i < t->GetChildCount(); ++i) {
        if (!WalkLayer(t->GetChild(i), false, clip, visit)) {
            return false;
        }
    }
    return true;
}

} // namespace

ClipRect ClipRect::Intersect(const ClipRect& o) const
{
    if (!active) {
        return o;
    }
    if (!o.active) {
        return *this;
    }
    ClipRect r;
    r.active = true;
    r.xMin = std::max(xMin, o.xMin);
    r.yMin = std::max(yMin, o.yMin);
    // The upper edges never fall below the lower ones. For x ranges 0..10 and 20..30, xMin is 20
    // and the smaller xMax of 10 is raised to 20, giving zero width instead of an inverted
    // rectangle.
    r.xMax = std::max(r.xMin, std::min(xMax, o.xMax));
    r.yMax = std::max(r.yMin, std::min(yMax, o.yMax));
    return r;
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Awake()
{
    if (dynamic_cast<RectTransform*>(GetTransform()) == nullptr) {
        GetGameObject()->AddComponent<RectTransform>();
    }
    if (IsRootCanvas()) {
        EnsureCamera();
    }
}

void Canvas::OnEnable()
{
    UISystem::Get().AddCanvas(this);
    UpdateLayout();
}

void Canvas::OnDisable()
{
    if (UISystem* ui = UISystem::Find()) {
        ui->RemoveCanvas(this);
    }
}

void Canvas::EnsureCamera()
{
    // The Ref reads as null once the camera is destroyed, so a later call sets one up again.
    if (m_camera) {
        return;
    }
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        camera = GetGameObject()->AddComponent<Camera>();
    }
    // Disabled: the scene's render passes leave it out; the canvas draws through it.
    camera->SetEnabled(false);
    camera->SetOrthographic(true);
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->SetNearClipPlane(-10000);
    camera->SetFarClipPlane(10000);
    camera->SetRect(Rect{0, 0, 1, 1});
    m_camera = camera;
}

RectTransform* Canvas::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool Canvas::IsRootCanvas() const
{
    // The climb starts at the parent, so this canvas's own enabled state does not affect the
    // answer.
    for (const Transform* t = GetTransform() != nullptr ? GetTransform()->GetParent() : nullptr; t != nullptr;
         t = t->GetParent()) {
        if (EnabledCanvasOn(t->GetGameObject()) != nullptr) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::GetRootCanvas()
{
    Canvas* root = RootOf(GetTransform());
    return root != nullptr ? root : this;
}

void Canvas::UpdateLayout()
{
    if (!IsRootCanvas()) {
        return;
    }
    EnsureCamera();
    RenderSystem& render = RenderSystem::Get();
    Vector2 screen{static_cast<float>(render.GetScreenWidth()), static_cast<float>(render.GetScreenHeight())};
    m_scale = CanvasScale::Compute(screen, m_designSize, m_match);
    if (RectTransform* rt = GetRectTransform()) {
        // This runs every frame, so anchors, pivot and scale are written only when something has
        // changed them.
        if (!(rt->GetAnchorMin() == Vector2{0.5f, 0.5f}) || !(rt->GetAnchorMax() == Vector2{0.5f, 0.5f})) {
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
        }
        if (!(rt->GetPivot() == Vector2{0.5f, 0.5f})) {
            rt->SetPivot({0.5f, 0.5f});
        }
        rt->SetSizeDelta(m_scale.size);
        if (!(rt->GetLocalScale() == Vector3::one())) {
            rt->SetLocalScale(Vector3::one());
        }
    }
    if (Camera* camera = m_camera.Get()) {
        // The orthographic size is half the visible height: a canvas 720 units high gives 360,
        // which keeps one world unit equal to one design unit.
        camera->SetOrthographicSize(m_scale.size.y * 0.5f);
    }
}

float Canvas::GetScaleFactor()
{
    Canvas* root = GetRootCanvas();
    return root->m_scale.scale;
}

Vector2 Canvas::GetSize()
{
    Canvas* root = GetRootCanvas();
    // A zero width is taken to mean that the root has not been laid out yet, so the size can be
    // asked for before the first frame.
    if (root->m_scale.size.x == 0) {
        root->UpdateLayout();
    }
    return root->m_scale.size;
}

Camera* Canvas::GetUICamera()
{
    Canvas* root = GetRootCanvas();
    root->EnsureCamera();
    return root->m_camera.Get();
}

void Canvas::ForEachGraphic(const std::function<void(Graphic&, const ClipRect&)>& visit) const
{
    if (GetTransform() == nullptr) {
        return;
    }
    WalkLayer(GetTransform(), true, ClipRect{}, [&](const Transform& t, const ClipRect& clip) {
        for (Graphic* g : t.GetGameObject()->GetComponents<Graphic>()) {
            if (g->IsEnabled()) {
                visit(*g, clip);
            }
        }
        return true;
    });
}

int Canvas::DrawIndexOf(const Transform* transform) const
{
    // Counts visited objects, not graphics. The canvas's own object is 0, its first child 1, that
    // child's only child 2 and the canvas's second child 3; inactive objects and nested layers
    // take no number.
    int index = 0;
    int found = -1;
    if (GetTransform() == nullptr) {
        return found;
    }
    WalkLayer(GetTransform(), true, ClipRect{}, [&](const Transform& t, const ClipRect&) {
        if (&t == transform) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

Canvas* Canvas::LayerOf(const Transform* transform)
{
    for (const Transform* t = transform; t != nullptr; t = t->GetParent()) {
        // A nested canvas that does not override sorting is passed over, since its elements draw
        // as part of the layer further up.
        if (Canvas* c = EnabledCanvasOn(t->GetGameObject()); c != nullptr && c->IsLayer()) {
            return c;
        }
    }
    return nullptr;
}

Canvas* Canvas::RootOf(const Transform* transform)
{
    Canvas* root = nullptr;
    for (const Transform* t = transform; t != nullptr; t = t->GetParent()) {
        if (Canvas* c = EnabledCanvasOn(t->GetGameObject())) {
            // There is no early exit: each enabled canvas found higher up replaces the one before,
            // so the topmost wins.
            root = c;
        }
    }
    return root;
}

} // namespace engine
