/*
 * Places the battle camera at once or slides it to a point over time, and moves the scene's camera
 * floor along with it. The timed entry points end in one shared start routine, which clamps the
 * goal, starts the tweens and keeps references to them so that they can be stopped together. Both
 * placing and sliding by request cancel the following of a general. The recorded camera position
 * changes on a placement or at the end of a move, so during a slide it still holds the earlier
 * place.
 */
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaError.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/startup/GamePublic.h"

#include <algorithm>

namespace {

// Camera moves cover this many units a second.
constexpr float kCameraSpeed = 1300;
// The longest a move of the native forms takes.
constexpr float kCameraMoveCap = 0.3f;

engine::Transform* SceneCameraTransform()
{
    engine::Camera* camera = GamePublic::Instance().SceneCamera();
    return camera != nullptr ? camera->GetTransform() : nullptr;
}

} // namespace

// Takes the position as given: no clamping, no observer call, and the follow setting stays as it
// is. That lets the frame step call it repeatedly while following a general without switching the
// following off.
void WarControl::PlaceCamera(engine::Vector3 pos)
{
    m_cameraPosCur = pos;
    if (m_warScene && m_warScene->m_cameraFloor) {
        m_warScene->m_cameraFloor->SetLocalPosition(pos);
    }
    if (engine::Transform* camera = SceneCameraTransform()) {
        camera->SetLocalPosition(pos);
    }
}

void WarControl::SetCameraPosition(engine::Vector3 pos)
{
    // The observer gets the point asked for, before clamping; a request for x 1200 is reported as
    // 1200 but placed at 1000.
    if (m_cameraObserver) {
        m_cameraObserver(pos, true);
    }
    _cameraFollow = 0;
    PlaceCamera({std::clamp(pos.x, -CAMERA_POS_MAX_X, CAMERA_POS_MAX_X), 0,
                 std::clamp(pos.z, -CAMERA_POS_MAX_Z, CAMERA_POS_MAX_Z)});
}

float WarControl::CameraDistanceTo(engine::Vector3 goal) const
{
    engine::Transform* camera = SceneCameraTransform();
    return camera != nullptr ? (goal - camera->GetLocalPosition()).Magnitude() : 0.0f;
}

void WarControl::StartCameraMove(engine::Vector3 goal, float duration, std::function<void()> onFinish)
{
    _cameraFollow = 0;
    m_isCameraMoving = true;
    goal = {std::clamp(goal.x, -CAMERA_POS_MAX_X, CAMERA_POS_MAX_X), goal.y,
            std::clamp(goal.z, -CAMERA_POS_MAX_Z, CAMERA_POS_MAX_Z)};
    // References whose tween is gone are dropped here, so the list does not grow with each move of
    // a long battle.
    std::erase_if(m_cameraMoves, [](const engine::Ref<engine::Tween>& move) { return !move; });
    if (m_warScene && m_warScene->m_cameraFloor) {
        engine::Tween& floor = *engine::TweenLocalMove(m_warScene->m_cameraFloor.Get(), goal, duration);
        floor.SetEase(engine::Ease::Linear).SetIgnoreTimeScale(true);
        m_cameraMoves.emplace_back(&floor);
    }
    // The position and the moving flag are settled before the callback runs, because the callback
    // may start another move; clearing the flag afterwards would mark that new move as finished.
    auto finish = [this, goal, onFinish = std::move(onFinish)] {
        m_cameraPosCur = goal;
        m_isCameraMoving = false;
        if (onFinish) {
            onFinish();
        }
    };
    engine::Transform* camera = SceneCameraTransform();
    if (camera == nullptr) {
        // Nothing to move: the move is over at once.
        finish();
        return;
    }
    engine::Tween& move = *engine::TweenLocalMove(camera, goal, duration);
    // Only the camera's tween carries the finish, so the callback does not run a second time for
    // the floor's tween.
    move.SetEase(engine::Ease::Linear).SetIgnoreTimeScale(true).OnComplete(std::move(finish));
    m_cameraMoves.emplace_back(&move);
}

void WarControl::SetCameraMoveTo(engine::Vector3 pos)
{
    _cameraFollow = 0;
    SetCameraMoveToCS(pos, Callback<>());
}

void WarControl::SetCameraMoveToCS(engine::Vector3 pos, Callback<> onFinish)
{
    // A distance of 260 takes 0.2 seconds; from 390 upward the cap holds it at 0.3, so longer
    // moves are faster. Without a camera the distance and the duration are 0.
    const float duration = std::min(CameraDistanceTo(pos) / kCameraSpeed, kCameraMoveCap);
    SetCameraMoveToCS(pos, duration, std::move(onFinish));
}

void WarControl::SetCameraMoveToCS(engine::Vector3 pos, float time, Callback<> onFinish)
{
    if (m_cameraObserver) {
        m_cameraObserver(pos, false);
    }
    StartCameraMove(pos, time, [onFinish = std::move(onFinish)] {
        if (onFinish) {
            onFinish();
        }
    });
}

void WarControl::SetCameraMoveToLua(engine::Vector3 pos, engine::LuaFunction onFinish, std::vector<engine::Value> args)
{
    // No cap applies here, so a script's move over 1300 units takes a full second.
    const float duration = CameraDistanceTo(pos) / kCameraSpeed;
    StartCameraMove(pos, duration, [onFinish = std::move(onFinish), args = std::move(args)] {
        if (!onFinish.IsValid()) {
            return;
        }
        try {
            onFinish.Call(args);
        } catch (const engine::LuaError& e) {
            engine::Log::Error("WarControl SetCameraMoveToLua: the finish failed: " + e.Message(), e.Traceback());
        }
    });
}

void WarControl::StopCameraMoves()
{
    for (engine::Ref<engine::Tween>& move : m_cameraMoves) {
        if (move) {
            move->Kill(false);
        }
    }
    m_cameraMoves.clear();
    m_isCameraMoving = false;
}
