/*
 * Makes game objects and hangs them under a parent. The AddChild overloads differ only in where
 * the object comes from: the path overload loads a template and passes it to the template
 * overload, and each of the others hands its new object to SetObjectChild, which sets parent,
 * local transform and layer. The pointer conversion at the end stands apart from them.
 */
#include "framework/UtilityScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Instantiate.h"
#include "framework/ResourcesManager.h"

engine::GameObject* UtilityScene::AddChild(engine::GameObject* parent)
{
    engine::GameObject* go = engine::GameObject::Create("New Game Object");
    SetObjectChild(parent, go);
    return go;
}

engine::GameObject* UtilityScene::AddChild(engine::GameObject* parent, std::string_view path)
{
    return AddChild(parent, ResourcesManager::Instance().Load<engine::Template>(path));
}

engine::GameObject* UtilityScene::AddChild(engine::GameObject* parent, const std::shared_ptr<engine::Template>& prefab)
{
    if (prefab == nullptr) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    SetObjectChild(parent, go);
    return go;
}

engine::GameObject* UtilityScene::AddChild(engine::GameObject* parent, const engine::GameObject* prefab)
{
    if (prefab == nullptr) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    SetObjectChild(parent, go);
    return go;
}

void UtilityScene::SetObjectChild(engine::GameObject* parent, engine::GameObject* go)
{
    if (go == nullptr) {
        return;
    }
    engine::Transform* t = go->GetTransform();
    // The parent comes first because the local values below count relative to it. With a null
    // parent the object gets the same reset but keeps its own layer.
    t->SetParent(parent != nullptr ? parent->GetTransform() : nullptr, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (parent == nullptr) {
        return;
    }
    const int layer = parent->GetLayer();
    go->SetLayer(layer);
    for (engine::GameObject* below : go->GetHierarchy(false)) {
        below->SetLayer(layer);
    }
}

engine::Vector3 UtilityScene::GetMousePointToUIPoint()
{
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Guards the divisions below. On a 1280 x 960 screen the pointer (960, 240) gives 960 * 640 /
    // 1280 - 320 = 160 and 240 * 480 / 960 - 240 = -120.
    if (width <= 0 || height <= 0) {
        return {0, 0, 0};
    }
    return {mouse.x * 640.0f / width - 320.0f, mouse.y * 480.0f / height - 240.0f, 0};
}
