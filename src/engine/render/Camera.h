#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine {

// Looks along its transform's forward (+z) with +x to the right and +y up, from its world position and
// rotation (its scale is ignored). Screen points are pixels from the lower-left corner of the screen, with the
// distance along the view as z; viewport points run 0..1 across the camera's rectangle.
class Camera : public Component
{
public:
    Camera();
    ~Camera() override;

    // The first enabled camera tagged main, else the first enabled camera; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the height of the view in world units.
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical field of view in degrees.
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float GetNearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float GetFarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }
    // Cameras draw in order of depth, lower first.
    float GetDepth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color) { m_background = color; }
    // Bit n set: objects on layer n are seen.
    int GetCullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const;
    // The part of the screen it draws into, 0..1 from the lower left.
    Rect GetRect() const { return m_rect; }
    void SetRect(Rect rect) { m_rect = rect; }
    // Marks the camera as the main one (what a "MainCamera" tag does in a template).
    bool IsTaggedMain() const { return m_taggedMain; }
    void SetTaggedMain(bool tagged) { m_taggedMain = tagged; }

    // The rectangle in screen pixels, and its size.
    Rect GetPixelRect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const;

    Vector3 GetPosition() const;
    Vector3 GetForward() const;
    Vector3 GetRight() const;
    Vector3 GetUp() const;
    // World to the camera's view space, in the convention of the projection matrix (looking down -z).
    Matrix4x4 GetWorldToCameraMatrix() const;
    Matrix4x4 GetProjectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // From the near plane through the point; orthographic rays all run along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The camera's own axes: x right, y up, z the distance along the view.
    Vector3 ViewportToCamera(Vector3 viewport) const;
    Vector3 CameraToViewport(Vector3 local) const;
    float TanHalfFov() const;

    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_depth = 0;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_background{0.19f, 0.30f, 0.47f, 1};
    int m_cullingMask = -1;
    Rect m_rect{0, 0, 1, 1};
    bool m_taggedMain = false;
};

} // namespace engine
