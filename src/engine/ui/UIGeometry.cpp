/*
 * Converts between screen pixels and an element's local units. The screen conversions go through
 * the UI camera of the root canvas and give false or a zero point without one. LocalPointAt needs
 * only the rectangle.
 */
#include "engine/ui/UIGeometry.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::UIGeometry {

namespace {

Camera* CameraOf(const RectTransform& rect)
{
    Canvas* root = Canvas::RootOf(&rect);
    return root != nullptr ? root->GetUICamera() : nullptr;
}

} // namespace

bool ScreenToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local)
{
    Camera* camera = CameraOf(rect);
    if (camera == nullptr) {
        return false;
    }
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The camera supplies x and y; z is the element's own, so the inverse transform starts at its
    // depth.
    Vector3 p = rect.InverseTransformPoint({world.x, world.y, rect.GetPosition().z});
    // An infinite or NaN result is refused, and local stays unwritten.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        return false;
    }
    local = {p.x, p.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen)
{
    Vector2 local;
    return ScreenToLocalPoint(rect, screen, local) && rect.GetRect().Contains(local);
}

Vector2 ScreenCenter(const RectTransform& rect)
{
    Camera* camera = CameraOf(rect);
    if (camera == nullptr) {
        return {};
    }
    Vector2 c = rect.GetRect().center();
    Vector3 s = camera->WorldToScreenPoint(rect.TransformPoint({c.x, c.y, 0}));
    return {s.x, s.y};
}

Vector2 LocalPointAt(const RectTransform& rect, Vector2 fraction)
{
    // With x -50 and width 100, a fraction of 0.25 gives -25.
    Rect r = rect.GetRect();
    return {r.x + r.width * fraction.x, r.y + r.height * fraction.y};
}

} // namespace engine::UIGeometry
