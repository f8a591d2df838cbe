/*
 * Builds lists of template instances below a root object. BeginList and AddListItem are the
 * type-independent steps of the ShowList templates in the header: the first must run before the
 * second, as it hides the template and sizes the root. ShowScrowView and the scroll functions
 * instead hand the work to the ScrollViewMoveControl on the root. Sizes and positions are set only
 * on objects whose transform is a RectTransform.
 */
#include "framework/UtilityLists.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/UtilityScene.h"

namespace {

engine::RectTransform* RectOf(engine::GameObject* go)
{
    return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
}

void SetHeight(engine::GameObject* go, float height)
{
    if (engine::RectTransform* rect = RectOf(go)) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

void Hide(engine::GameObject* prefab)
{
    if (prefab != nullptr) {
        prefab->SetActive(false);
    }
}

} // namespace

bool UtilityLists::BeginList(engine::GameObject* root, engine::GameObject* prefab, int yStep, int count)
{
    Hide(prefab);
    // An empty list leaves the root at its former height; only the template is hidden.
    if (count == 0) {
        return false;
    }
    SetHeight(root, static_cast<float>(yStep * count));
    return true;
}

engine::GameObject* UtilityLists::AddListItem(engine::GameObject* root, engine::GameObject* prefab, int y)
{
    engine::GameObject* go = UtilityScene::AddChild(root, static_cast<const engine::GameObject*>(prefab));
    if (go == nullptr) {
        return nullptr;
    }
    // BeginList has hidden the template, so the instance is activated explicitly.
    go->SetActive(true);
    if (engine::RectTransform* rect = RectOf(go)) {
        rect->SetAnchoredPosition({0, static_cast<float>(y)});
    }
    return go;
}

void UtilityLists::ShowScrowView(engine::GameObject* root, engine::GameObject* prefab, int yOffset, int yStep,
                                 int count, ScrollViewMoveControl::ShowOneListCallback callback,
                                 engine::LuaFunction callbackLua)
{
    Hide(prefab);
    if (root == nullptr) {
        return;
    }
    // Ten items with a step of 80 give 850, the extra 50 being room beyond the rows.
    SetHeight(root, static_cast<float>(yStep * count + 50));
    root->GetOrAddComponent<ScrollViewMoveControl>()->ShowList(root, prefab, yOffset, yStep, count, std::move(callback),
                                                               std::move(callbackLua));
}

void UtilityLists::SetScrollValueChange(engine::GameObject* root, Callback<engine::Vector2> callback,
                                        engine::LuaFunction callbackLua)
{
    // The control is only looked up, not added, so ShowScrowView has to come first for the
    // callbacks to be kept.
    ScrollViewMoveControl* control = root != nullptr ? root->GetComponent<ScrollViewMoveControl>() : nullptr;
    if (control != nullptr) {
        control->SetScrollValueChange(std::move(callback), std::move(callbackLua));
    }
}

void UtilityLists::ScrollToBottom(engine::GameObject* root)
{
    ScrollViewMoveControl* control = root != nullptr ? root->GetComponent<ScrollViewMoveControl>() : nullptr;
    engine::RectTransform* rect = RectOf(root);
    if (control == nullptr || rect == nullptr) {
        return;
    }
    const float parentHeight = engine::RectTransform::ParentRect(rect->GetParent()).height;
    // With a root 1000 high in a parent 400 high, y becomes 1000 - 200 = 800.
    rect->SetAnchoredPosition({0, rect->GetRect().height - 0.5f * parentHeight});
    // Called after the move, so that the control works from the new position at once.
    control->OnUpdate();
}
