#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "framework/Callback.h"
#include "framework/ScrollViewMoveControl.h"

#include <functional>
#include <vector>

// The list functions of Utility: a fixed list of every item below a root, the recycling list of a scroll view
// (ScrollViewMoveControl) and its scroll callbacks.
struct UtilityLists
{
    // Fills the instance made for one item of the list.
    template <class T> using ShowOneListCallback = std::function<void(engine::GameObject*, const T&)>;

    // The six-argument form with yOffset -50.
    template <class T>
    static void ShowList(engine::GameObject* root, engine::GameObject* prefab, int yStep,
                         const std::vector<T>& listData, ShowOneListCallback<T> callback)
    {
        ShowList<T>(root, prefab, -50, yStep, listData, std::move(callback));
    }
    // Hides the template; with items, makes root yStep x count high and attaches an active instance of the
    // template for each item in order, anchored at (0, yOffset), yOffset falling by yStep from item to item.
    template <class T>
    static void ShowList(engine::GameObject* root, engine::GameObject* prefab, int yOffset, int yStep,
                         const std::vector<T>& listData, ShowOneListCallback<T> callback)
    {
        if (!BeginList(root, prefab, yStep, static_cast<int>(listData.size()))) {
            return;
        }
        for (const T& item : listData) {
            engine::GameObject* go = AddListItem(root, prefab, yOffset);
            if (go != nullptr && callback) {
                callback(go, item);
            }
            yOffset -= yStep;
        }
    }

    // Hides the template, makes root yStep x count + 50 high and (re)starts root's ScrollViewMoveControl, added
    // when missing.
    static void ShowScrowView(engine::GameObject* root, engine::GameObject* prefab, int yOffset, int yStep, int count,
                              ScrollViewMoveControl::ShowOneListCallback callback, engine::LuaFunction callbackLua);
    // Passed on to root's ScrollViewMoveControl when it has one.
    static void SetScrollValueChange(engine::GameObject* root, Callback<engine::Vector2> callback,
                                     engine::LuaFunction callbackLua);
    // With a ScrollViewMoveControl on root: root at anchored (0, its height - half its parent's height), then the
    // window update.
    static void ScrollToBottom(engine::GameObject* root);

private:
    // Hides the template; false for an empty list, else root gets the list's height.
    static bool BeginList(engine::GameObject* root, engine::GameObject* prefab, int yStep, int count);
    static engine::GameObject* AddListItem(engine::GameObject* root, engine::GameObject* prefab, int y);
};
