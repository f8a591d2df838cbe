#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points and UI elements, through the UI camera of the element's root canvas.
namespace UIGeometry {

// The screen point in the element's local units (the plane of its rectangle); false outside any canvas.
bool ScreenToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local);
// Whether the screen point lies inside the element's rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
// The element's rectangle centre in screen pixels.
Vector2 ScreenCenter(const RectTransform& rect);
// The element's local point that fraction (0..1 of the rectangle) names.
Vector2 LocalPointAt(const RectTransform& rect, Vector2 fraction);

} // namespace UIGeometry

} // namespace engine
