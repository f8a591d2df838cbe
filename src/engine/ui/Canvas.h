#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasScale.h"

#include <functional>
#include <vector>

namespace engine {

class Camera;
class Graphic;
class RectTransform;
class Transform;

// A clipping rectangle in world x-y (the canvas plane); inactive clips nothing.
struct ClipRect
{
    bool active = false;
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    bool Contains(Vector2 p) const { return !active || (p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax); }
    ClipRect Intersect(const ClipRect& o) const;
};

// The root of a UI: its object's RectTransform spans the screen in design units (CanvasScale.h gives the match
// rule), and a UI camera on the same object (an orthographic Camera kept disabled, so only the canvas draws
// through it) looks at it, one world unit per design unit. UI elements below it are RectTransforms whose world
// positions live in that camera's space; elements with 2D colliders therefore take part in hit tests made with
// the UI camera. Canvases draw after every scene camera, lower sort order first (ties: creation order).
//
// A canvas below another canvas draws as part of it, unless it overrides sorting: then it draws as a layer of its
// own with its own sort order, through the root canvas's camera and scale. A root canvas's own object stays where
// its transform puts it; keep separate UIs apart from the scene's world region (or on layers the scene's queries
// leave out), since their colliders share the 2D world.
class Canvas : public Component
{
public:
    Canvas();
    ~Canvas() override;

    Vector2 GetDesignSize() const { return m_designSize; }
    void SetDesignSize(Vector2 size) { m_designSize = size; }
    // 0 matches the width, 1 the height (CanvasScale.h).
    float GetMatch() const { return m_match; }
    void SetMatch(float match) { m_match = match; }
    int GetSortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    bool GetOverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool override) { m_overrideSorting = override; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    // Whether it draws as a layer of its own (a root, or a nested canvas that overrides sorting).
    bool IsLayer() const { return IsRootCanvas() || m_overrideSorting; }
    // Screen pixels per design unit, and the canvas size in design units (of the root canvas).
    float GetScaleFactor();
    Vector2 GetSize();
    // The root canvas's UI camera.
    Camera* GetUICamera();
    RectTransform* GetRectTransform() const;

    // Brings the root canvas's size and camera in line with the screen; the UI does this every frame before it
    // delivers events and before it draws.
    void UpdateLayout();

    // Every graphic this layer draws, back to front, with the clip of the masks above it. Inactive objects,
    // disabled graphics and nested layers are left out.
    void ForEachGraphic(const std::function<void(Graphic&, const ClipRect&)>& visit) const;
    // The draw position of an object in this layer (higher is in front), or -1 when the layer does not draw it.
    int DrawIndexOf(const Transform* transform) const;

    // The layer canvas that draws an element: the nearest enabled canvas above it (or on it) that is a layer.
    static Canvas* LayerOf(const Transform* transform);
    static Canvas* RootOf(const Transform* transform);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureCamera();

    Vector2 m_designSize{1280, 720};
    float m_match = 1;
    int m_sortOrder = 0;
    bool m_overrideSorting = false;
    CanvasScale m_scale;
    Ref<Camera> m_camera;
};

} // namespace engine
