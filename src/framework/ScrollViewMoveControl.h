#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/LuaRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Callback.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

// A vertical list on the content object of a scroll view that holds item objects only for the rows in and near
// the visible window (a margin of m_rectAppend above and below it), recycling the rows that leave through a
// first-in first-out pool. Item i sits at anchored y m_yOffset - i x m_yStep; the fill callbacks dress an item
// for its index each time the index comes into the window.
class ScrollViewMoveControl : public engine::Component
{
public:
    // Fills the item object of an index.
    struct ShowOneListCallback : std::function<void(engine::GameObject*, int)>
    {
        using std::function<void(engine::GameObject*, int)>::function;
    };

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_template;
    int m_yOffset = 0;
    int m_yStep = 0;
    int m_count = 0;
    ShowOneListCallback m_callback;
    engine::LuaFunction m_callbackLua;
    Callback<engine::Vector2> m_onScrollValueChange;
    engine::LuaFunction m_onScrollValueChangeLua;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::RectTransform> m_rectScrollRect;
    int m_indexTop = 0;
    int m_indexBottom = -1;
    std::deque<engine::Ref<engine::GameObject>> m_objectPool;
    std::map<int, engine::Ref<engine::GameObject>> m_dicItems;
    static constexpr int m_rectAppend = 50;

    // (Re)starts the list at the top: needs the scroll view on the parent of root, else shows nothing. Earlier
    // items are destroyed. The control listens to that scroll view once, however often the list restarts.
    void ShowList(engine::GameObject* root, engine::GameObject* prefab, int yOffset, int yStep, int count,
                  ShowOneListCallback callback, engine::LuaFunction callbackFunc);
    // Both may be empty.
    void SetScrollValueChange(Callback<engine::Vector2> callback, engine::LuaFunction callbackLua);
    // The window update, then the scroll callbacks with the content's anchored position.
    void OnScrollValueChange(engine::Vector2 delta);
    // Brings the items in line with the window at the content's current position.
    void OnUpdate();
    // The index's item goes to the pool where it stands; an index without an item is skipped.
    void RemoveItem(int index);
    // An item for the index, from the pool or new, placed and filled; an index outside the list logs "Index: "
    // and the index and adds nothing.
    void AddItem(int index);

protected:
    void OnDestroy() override;

private:
    engine::GameObject* TakeItem();
    void StopListening();

    engine::Ref<engine::ScrollRect> m_listenedScrollRect;
    uint64_t m_listenerId = 0;
};
