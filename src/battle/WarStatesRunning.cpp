#include "battle/WarStatesRunning.h"

#include "battle/WarControl.h"
#include "battle/WarStatesManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/ClickIsOverUI.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

#include <algorithm>

namespace {

// The pointer id of the mouse for the UI event system.
constexpr int kMousePointer = -1;
// A press that moves farther than this, in design units, becomes a drag.
constexpr float kDragThreshold = 5;

engine::Vector3 ViewportPointOf(engine::Vector3 screen)
{
    if (engine::Camera* camera = GamePublic::Instance().SceneCamera()) {
        return camera->ScreenToViewportPoint(screen);
    }
    return {screen.x / static_cast<float>(std::max(1, engine::Screen::width())),
            screen.y / static_cast<float>(std::max(1, engine::Screen::height())), 0};
}

// The press lies over a UI element: the first touch when there is one, else the mouse pointer (the HUD's controls
// inside the battlefield's area must not open the menu on the desktop either).
bool PressIsOverUI()
{
    const ClickIsOverUI& ui = ClickIsOverUI::Instance();
    if (engine::Input::touchCount() > 0) {
        return ui.IsPointerOverUIObject(engine::Input::GetTouch(0).fingerId);
    }
    return ui.IsPointerOverUIObject(kMousePointer);
}

} // namespace

WarStatesRunning::WarStatesRunning()
    : m_scale(640.0f / static_cast<float>(std::max(1, engine::Screen::width())),
              480.0f / static_cast<float>(std::max(1, engine::Screen::height())), 0)
{}

void WarStatesRunning::Update()
{
    if (WarControl::Instance().m_isCameraMoving) {
        return;
    }
    OnPointer();
    WiseControl::Instance().Update();
}

void WarStatesRunning::OnPointer()
{
    WarControl& war = WarControl::Instance();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (war.IsPause() || war.m_isCameraMoving) {
            return;
        }
        engine::Vector3 viewport = ViewportPointOf(pointer);
        if (viewport.y < 0.25f || viewport.x < 0.0625f || viewport.x > 0.9375f) {
            m_isMouseDown = false;
            return;
        }
        if (PressIsOverUI()) {
            return;
        }
        m_isMouseMove = false;
        m_isMouseDown = true;
        m_mouseDownPos = pointer;
        return;
    }
    if (!m_isMouseDown) {
        return;
    }
    if (!m_isMouseMove) {
        if (engine::Input::GetMouseButtonUp(0)) {
            m_isMouseDown = false;
            if (!war.IsPause() && !war.m_isCameraMoving && war.m_statesManager != nullptr) {
                war.m_statesManager->ChangeState("WarStatesMenu");
            }
            return;
        }
        if (!engine::Input::GetMouseButton(0)) {
            return;
        }
        engine::Vector3 offset((pointer.x - m_mouseDownPos.x) * m_scale.x, (pointer.y - m_mouseDownPos.y) * m_scale.y,
                               (pointer.z - m_mouseDownPos.z) * m_scale.z);
        if (offset.Magnitude() > kDragThreshold) {
            m_isMouseMove = true;
            m_mouseDownPos = pointer;
        }
        return;
    }
    if (engine::Input::GetMouseButton(0)) {
        engine::Vector3 current = war.m_cameraPosCur;
        war.SetCameraPosition({current.x + (m_mouseDownPos.x - pointer.x) * m_scale.x, current.y,
                               current.z + (m_mouseDownPos.y - pointer.y) * m_scale.y});
        m_mouseDownPos = pointer;
    } else {
        // The drag ends with the release, without the menu.
        m_isMouseDown = false;
    }
}
