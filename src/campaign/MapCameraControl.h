#pragma once

#include "engine/core/Vector.h"
#include "framework/InputManager.h"
#include "framework/Singleton.h"

namespace engine {
class Camera;
}

// Keeps the orthographic scene camera inside the map picture, centred on the scene origin, while the player pans
// and zooms. Every entry into the map starts at the same zoom; the position is the map's to keep.
class MapCameraControl : public Singleton<MapCameraControl>
{
public:
    // The sizes a clamp reads: the design screen (W, H), the screen's scale ratio r and the map picture.
    struct Frame
    {
        int designWidth = 0;
        int designHeight = 0;
        float scaleRatio = 1;
        float mapSizeX = 0;
        float mapSizeY = 0;
    };
    // The half ranges of the camera position at a zoom, and a position clamped into them.
    struct Clamp
    {
        float xOffMax = 0;
        float yOffMax = 0;
        engine::Vector3 position;
    };

    static constexpr float kStartSize = 240;

    using Singleton<MapCameraControl>::Initialize;
    // Sets the screen control up, starts the scene camera at the start zoom inside the map and listens to the
    // pointer's pans and zooms.
    void Initialize() override;
    void UnInitialize() override;

    // Clamps and sets the scene camera's position.
    void Check(engine::Vector3 position);
    void OnMouseMove(engine::Vector3 delta);
    void OnZoom(float delta);

    // The clamp at orthographic size `size`: H / 2 divides as integers; an x below the lower bound is tested
    // first, so a map narrower than the view pins x to the upper bound.
    static Clamp ClampToMap(engine::Vector3 position, float size, const Frame& frame);
    // The frame of the global config and the screen control.
    static Frame CurrentFrame();

    float xOffMax = 0;
    float yOffMax = 0;
    float m_cameraSizeMin = 150;
    float m_cameraSizeMax = 0;
    float m_zoomSpeed = 100;

private:
    static engine::Camera* SceneCamera();

    InputManager::OnMouseMoveDelegate m_onMove{this, &MapCameraControl::OnMouseMove};
    InputManager::OnMouseZoomDelegate m_onZoom{this, &MapCameraControl::OnZoom};
};
