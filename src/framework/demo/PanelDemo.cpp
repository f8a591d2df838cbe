/*
 * Prepares a stage and opens two panels on it. The scripts and the config come first, then the
 * camera, the UI root with its backdrop and the input, sound and timer services, and the panels
 * last, once there is something to show and drive them. From then on PanelDemoInput steps the
 * input dispatcher each frame, and the panels report back through callbacks that only write to the
 * log.
 */
#include "framework/demo/PanelDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewPanel.h"
#include "framework/SoundController.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "framework/demo/DemoScripts.h"
#include "framework/startup/GamePublic.h"

#include <exception>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kGenerals = {
    "刘备", "关羽",   "张飞",   "诸葛亮", "赵云", "马超", "黄忠",   "庞统", "魏延", "姜维",
    "曹操", "夏侯惇", "夏侯渊", "典韦",   "许褚", "张辽", "徐晃",   "郭嘉", "荀彧", "司马懿",
    "孙权", "周瑜",   "鲁肃",   "吕蒙",   "陆逊", "甘宁", "太史慈", "黄盖", "吕布", "貂蝉",
};

// The scene camera of the input dispatcher, and the backdrop the panels sit over.
void BuildStage()
{
    engine::GameObject* cameraObject = engine::GameObject::Create("SceneCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(360);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.16f, 0.2f, 0.26f, 1));

    engine::GameObject* uiRoot =
        engine::Instantiate(engine::Resources::Get().LoadTemplate("Prefabs/Scenes/MainScene/UIRoot"));
    if (uiRoot == nullptr) {
        engine::Log::Error("panel-demo: no UI root");
        return;
    }
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", uiRoot->GetTransform());
    auto* rect = backdrop->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners and a size delta of zero stretch the backdrop over its whole
    // parent, whatever the resolution.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = backdrop->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.3f, 0.42f, 0.36f, 1));
    // The backdrop is only a picture: as a raycast target it would catch pointer hits across the
    // whole view.
    image->SetRaycastTarget(false);

    InputManager::Instance().Initialize();
    InputManager::Instance().SetSceneCamera(camera);
    // InputManager is not a component here, so this object exists to call its Update; without it
    // the buttons of both panels would get no clicks from the dispatcher.
    engine::GameObject::Create("PanelDemoInput")->AddComponent<PanelDemoInput>();
    SoundController::Instance().Initialize();
    TimerManager::Instance()->Initialize();
}

} // namespace

void PanelDemoInput::LateUpdate()
{
    InputManager::Instance().Update();
}

void BuildPanelDemo()
{
    // The result is left unused: the stage and the panels are built even when no global config was
    // loaded.
    LoadDemoScripts("panel-demo");
    BuildStage();
    // The choice is handled by the C++ callback, so the Lua function beside it is passed empty.
    ScrollViewPanel::Show(
        "选择武将", kGenerals, [](const std::string& name) { engine::Log::Info("panel-demo: chose " + name); },
        engine::LuaFunction());
    // Opened after the picker without waiting for a choice, so both are up together and the box
    // has to be dealt with over the list.
    MessageBox::Show("请从列表中选择一位武将。", [] { engine::Log::Info("panel-demo: the box was closed"); });
}
