/*
 * Converts points between world, camera, viewport and screen space, and builds the view and
 * projection matrices. The point conversions do not use the matrices: they work from position,
 * rotation, field of view or orthographic size, and the aspect of the pixel rectangle, so a change
 * to either path must be matched in the other. In camera space x is right, y is up and z is the
 * distance along the view direction, which passes through the conversions unchanged. Enabled
 * cameras are listed in the RenderSystem, where main and allCameras find them.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Perspective cameras need a near plane in front of the eye.
constexpr float kMinNear = 0.01f;
} // namespace

Camera::Camera() = default;

Camera::~Camera()
{
    // Find can return null, and then there is no list to leave.
    if (auto* system = RenderSystem::Find()) {
        system->RemoveCamera(this);
    }
}

void Camera::OnEnable()
{
    RenderSystem::Get().AddCamera(this);
}

void Camera::OnDisable()
{
    if (auto* system = RenderSystem::Find()) {
        system->RemoveCamera(this);
    }
}

Camera* Camera::main()
{
    auto* system = RenderSystem::Find();
    if (system == nullptr) {
        return nullptr;
    }
    const auto& cameras = system->GetCameras();
    // The first tagged camera wins; with none tagged, the first in the list stands in.
    for (Camera* c : cameras) {
        if (c->m_taggedMain) {
            return c;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras()
{
    auto* system = RenderSystem::Find();
    // Returned by value, so callers can loop over it while cameras are enabled or disabled.
    return system != nullptr ? system->GetCameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount()
{
    return static_cast<int>(allCameras().size());
}

bool Camera::SeesLayer(int layer) const
{
    // A layer outside 0 to 31 is never seen, not even with every mask bit set.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(m_cullingMask) >> layer) & 1u) != 0;
}

Rect Camera::GetPixelRect() const
{
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float x0 = std::clamp(m_rect.x, 0.0f, 1.0f);
    float y0 = std::clamp(m_rect.y, 0.0f, 1.0f);
    // Both edges are clamped, not the size, so only the part on screen remains: x -0.25 with width
    // 0.5 becomes 0 to 0.25, or 200 pixels of 800.
    float x1 = std::clamp(m_rect.x + m_rect.width, 0.0f, 1.0f);
    float y1 = std::clamp(m_rect.y + m_rect.height, 0.0f, 1.0f);
    return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::GetPixelWidth() const
{
    return static_cast<int>(std::lround(GetPixelRect().width));
}

int Camera::GetPixelHeight() const
{
    return static_cast<int>(std::lround(GetPixelRect().height));
}

float Camera::GetAspect() const
{
    Rect r = GetPixelRect();
    // An empty rectangle counts as square, which keeps zero out of the divisions by aspect.
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::GetPosition() const
{
    return GetTransform() != nullptr ? GetTransform()->GetPosition() : Vector3{};
}

Vector3 Camera::GetForward() const
{
    return GetTransform() != nullptr ? GetTransform()->GetRotation() * Vector3{0, 0, 1} : Vector3{0, 0, 1};
}

Vector3 Camera::GetRight() const
{
    return GetTransform() != nullptr ? GetTransform()->GetRotation() * Vector3{1, 0, 0} : Vector3{1, 0, 0};
}

Vector3 Camera::GetUp() const
{
    return GetTransform() != nullptr ? GetTransform()->GetRotation() * Vector3{0, 1, 0} : Vector3{0, 1, 0};
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const
{
    Quaternion rotation = GetTransform() != nullptr ? GetTransform()->GetRotation() : Quaternion{};
    // Scale is fixed at one, so scaling the object does not distort the view, in line with
    // WorldToViewportPoint, which uses only position and rotation.
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(GetPosition(), rotation, Vector3::one());
    // The projection looks down -z; the camera looks along +z.
    Matrix4x4 flip = Matrix4x4::TRS({}, Quaternion{}, {1, 1, -1});
    return flip * cameraToWorld.Inverse();
}

Matrix4x4 Camera::GetProjectionMatrix() const
{
    float aspect = GetAspect();
    if (m_orthographic) {
        // The orthographic size is half the view's height: size 5 at aspect 2 shows 10 units to
        // each side and 5 up and down.
        float h = m_orthographicSize;
        float w = h * aspect;
        float n = m_near;
        // Equal planes would leave no depth range to divide by.
        float f = m_far != m_near ? m_far : m_near + 1;
        return Matrix4x4::Orthographic(-w, w, -h, h, n, f);
    }
    float n = std::max(kMinNear, m_near);
    // Keeps far beyond near: near 0.3 with far 0.1 gives far 0.3003.
    float f = std::max(n * 1.001f, m_far);
    return Matrix4x4::Perspective(m_fieldOfView, aspect, n, f);
}

float Camera::TanHalfFov() const
{
    // Dividing by 360 turns degrees into radians and halves the angle at once: 90 degrees gives
    // tan 45 degrees, which is 1.
    return std::tan(m_fieldOfView * std::numbers::pi_v<float> / 360.0f);
}

Vector3 Camera::ViewportToCamera(Vector3 v) const
{
    // Viewport 0 to 1 becomes -1 to 1 about the centre of the view.
    float nx = v.x * 2 - 1;
    float ny = v.y * 2 - 1;
    float aspect = GetAspect();
    if (m_orthographic) {
        return {nx * m_orthographicSize * aspect, ny * m_orthographicSize, v.z};
    }
    float t = TanHalfFov();
    // The visible width grows with depth: at 90 degrees, aspect 2 and depth 10, the right edge is
    // at x = 20.
    return {nx * v.z * t * aspect, ny * v.z * t, v.z};
}

Vector3 Camera::CameraToViewport(Vector3 c) const
{
    float aspect = GetAspect();
    float nx = 0;
    float ny = 0;
    if (m_orthographic) {
        nx = m_orthographicSize != 0 ? c.x / (m_orthographicSize * aspect) : 0;
        ny = m_orthographicSize != 0 ? c.y / m_orthographicSize : 0;
    } else {
        float t = TanHalfFov();
        float d = c.z * t;
        // Behind the camera z is negative, which mirrors x and y, so callers need the returned z
        // to tell the two sides apart. At z = 0 the point falls back to the viewport's centre.
        nx = d != 0 ? c.x / (d * aspect) : 0;
        ny = d != 0 ? c.y / d : 0;
    }
    return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, c.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    Quaternion rotation = GetTransform() != nullptr ? GetTransform()->GetRotation() : Quaternion{};
    return CameraToViewport(rotation.Inverse() * (world - GetPosition()));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    Quaternion rotation = GetTransform() != nullptr ? GetTransform()->GetRotation() : Quaternion{};
    return GetPosition() + rotation * ViewportToCamera(viewport);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const
{
    Rect r = GetPixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const
{
    Rect r = GetPixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    // The screen point's z is the distance in front of the camera; in perspective, z = 0 gives the
    // camera's own position whatever x and y are.
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    // The same near plane as in GetProjectionMatrix, so rays start where drawing does.
    float n = m_orthographic ? m_near : std::max(kMinNear, m_near);
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, n});
    if (m_orthographic) {
        return Ray(origin, GetForward());
    }
    // In perspective each ray runs from the eye through its near-plane point. The clamped near
    // plane keeps the two apart, so the direction is not zero.
    return Ray(origin, origin - GetPosition());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace engine
