/*
 * Turns pointer pans and zooms into camera changes that keep the view within the map. Initialize
 * prepares the screen ratio, the zoom limit and the starting view, then registers the two
 * handlers. Both handlers end in Check, the one place that sets the camera position, which asks
 * ClampToMap for the range at the current zoom. A zoom must therefore set the size before it calls
 * Check.
 */
#include "campaign/MapCameraControl.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/GlobalConfig.h"
#include "framework/ScreenControl.h"
#include "framework/startup/GamePublic.h"

namespace {

float Bound(float value, float offMax)
{
    if (value < -offMax) {
        return -offMax;
    }
    if (value > offMax) {
        return offMax;
    }
    return value;
}

} // namespace

MapCameraControl::Clamp MapCameraControl::ClampToMap(engine::Vector3 position, float size, const Frame& frame)
{
    const int halfHeight = frame.designHeight / 2;
    // The orthographic size is half the view's height, so k is map units per design unit. With a
    // 960 x 720 design, size 240 and ratio 1, k is 240 / 360 and the view is 640 x 480; on a 2000
    // x 1200 map the camera may move 680 sideways and 360 up or down.
    const float k = halfHeight != 0 ? size / static_cast<float>(halfHeight) : 0.0f;
    Clamp clamp;
    clamp.xOffMax = (frame.mapSizeX - k * static_cast<float>(frame.designWidth) * frame.scaleRatio) * 0.5f;
    clamp.yOffMax = (frame.mapSizeY - k * static_cast<float>(frame.designHeight)) * 0.5f;
    clamp.position = {Bound(position.x, clamp.xOffMax), Bound(position.y, clamp.yOffMax), position.z};
    return clamp;
}

MapCameraControl::Frame MapCameraControl::CurrentFrame()
{
    Frame frame;
    // Without a config the sizes stay zero, which Initialize tests for before it sets up the
    // screen control.
    if (GlobalConfig::Data) {
        frame.designWidth = GlobalConfig::Data->DesignScreenWidth;
        frame.designHeight = GlobalConfig::Data->DesignScreenHeight;
        frame.mapSizeX = static_cast<float>(GlobalConfig::Data->MapSizeX);
        frame.mapSizeY = static_cast<float>(GlobalConfig::Data->MapSizeY);
    }
    frame.scaleRatio = ScreenControl::Instance().ScaleRatio();
    return frame;
}

engine::Camera* MapCameraControl::SceneCamera()
{
    return GamePublic::Instance().SceneCamera();
}

void MapCameraControl::Initialize()
{
    Frame frame = CurrentFrame();
    if (frame.designWidth <= 0 || frame.designHeight <= 0) {
        // The screen's ratios would divide by zero; the camera keeps the last ratio instead.
        engine::Log::Error("MapCameraControl Initialize: no design screen size in the global config");
    } else {
        ScreenControl::Instance().Initialize(static_cast<float>(frame.designWidth),
                                             static_cast<float>(frame.designHeight));
        // Read again because the scale ratio can differ once the screen control is initialized.
        frame = CurrentFrame();
    }
    // The largest size lies midway between half the design height and half the map height: for a
    // design height of 720 and a map height of 1200 it is 120 + 360 = 480, a view 960 high.
    m_cameraSizeMax = (frame.mapSizeY - static_cast<float>(frame.designHeight)) * 0.5f * 0.5f +
                      static_cast<float>(frame.designHeight / 2);
    if (engine::Camera* camera = SceneCamera()) {
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kStartSize);
        // Follows the size change, since the allowed range depends on the zoom.
        Check(camera->GetTransform()->GetPosition());
    } else {
        engine::Log::Error("MapCameraControl Initialize: no scene camera");
    }
    // The delegates are members so that UnInitialize can remove the same ones that are added here.
    InputManager::Instance().AddOnMouseMoveEvent(m_onMove);
    InputManager::Instance().AddOnMouseZoomEvent(m_onZoom);
}

void MapCameraControl::UnInitialize()
{
    InputManager::Instance().RemoveOnMouseMoveEvent(m_onMove);
    InputManager::Instance().RemoveOnMouseZoomEvent(m_onZoom);
}

void MapCameraControl::Check(engine::Vector3 position)
{
    engine::Camera* camera = SceneCamera();
    if (camera == nullptr) {
        return;
    }
    Clamp clamp = ClampToMap(position, camera->GetOrthographicSize(), CurrentFrame());
    xOffMax = clamp.xOffMax;
    yOffMax = clamp.yOffMax;
    camera->GetTransform()->SetPosition(clamp.position);
}

void MapCameraControl::OnMouseMove(engine::Vector3 delta)
{
    if (engine::Camera* camera = SceneCamera()) {
        Check(camera->GetTransform()->GetPosition() + delta);
    }
}

void MapCameraControl::OnZoom(float delta)
{
    engine::Camera* camera = SceneCamera();
    if (camera == nullptr) {
        return;
    }
    // A positive delta widens the view: at speed 100, a delta of 0.5 takes size 240 to 290, before
    // the limits apply.
    float size = camera->GetOrthographicSize() + m_zoomSpeed * delta;
    if (size < m_cameraSizeMin) {
        size = m_cameraSizeMin;
    } else if (size > m_cameraSizeMax) {
        size = m_cameraSizeMax;
    }
    camera->SetOrthographicSize(size);
    // A wider view leaves less room to move, so a camera near the map's edge has to be pulled
    // inwards.
    Check(camera->GetTransform()->GetPosition());
}
