/*
 * Shows a long list with few objects by filling just the rows around the visible window. ShowList
 * stores the settings, hooks the scroll event and resets the range to empty; from then on that
 * event and ShowList itself both lead to OnUpdate. It computes the new range from the content's
 * anchored y and handles just the difference from m_indexTop..m_indexBottom. Rows that leave wait
 * in m_objectPool, from which AddItem takes them through TakeItem, places them and passes them to
 * the fill callbacks.
 */
#include "framework/ScrollViewMoveControl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/lua/ValueConvert.h"
#include "framework/UtilityScene.h"

#include <algorithm>
#include <string>

namespace {

// Gives null for a null object and for one whose transform is not a RectTransform, so callers test
// the result.
engine::RectTransform* RectOf(engine::GameObject* go)
{
    return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
}

// Truncation toward zero of a window bound, held within [lo, hi] first so that a list without a step gives a
// bound and not an undefined conversion.
int TruncWithin(float value, int lo, int hi)
{
    // The comparison is negated so that NaN, which 0 / 0 gives when the step is 0, also ends here
    // instead of reaching the cast.
    if (!(value > static_cast<float>(lo))) {
        return lo;
    }
    if (!(value < static_cast<float>(hi))) {
        return hi;
    }
    return static_cast<int>(value);
}

void DestroyAll(std::deque<engine::Ref<engine::GameObject>>& items)
{
    for (const engine::Ref<engine::GameObject>& item : items) {
        if (engine::GameObject* go = item.Get()) {
            engine::Object::Destroy(go);
        }
    }
    items.clear();
}

} // namespace

void ScrollViewMoveControl::ShowList(engine::GameObject* root, engine::GameObject* prefab, int yOffset, int yStep,
                                     int count, ShowOneListCallback callback, engine::LuaFunction callbackFunc)
{
    m_root = root;
    m_template = prefab;
    m_yOffset = yOffset;
    m_yStep = yStep;
    m_count = count;
    m_callback = std::move(callback);
    m_callbackLua = std::move(callbackFunc);

    engine::Transform* parent = root != nullptr ? root->GetTransform()->GetParent() : nullptr;
    engine::ScrollRect* scroll =
        parent != nullptr ? parent->GetGameObject()->GetComponent<engine::ScrollRect>() : nullptr;
    if (scroll == nullptr) {
        return;
    }
    // Restarting on the same scroll view keeps the existing listener; on another one the old
    // listener goes first, because m_listenerId has room for one.
    if (m_listenedScrollRect.Get() != scroll) {
        StopListening();
        m_listenerId =
            scroll->onValueChanged.AddListener([this](engine::Vector2 delta) { OnScrollValueChange(delta); });
        m_listenedScrollRect = scroll;
    }
    m_rectScrollRect = RectOf(scroll->GetGameObject());
    m_rectTransform = RectOf(root);
    if (engine::RectTransform* content = m_rectTransform.Get()) {
        content->SetAnchoredPosition({0, 0});
    }
    // Old rows are destroyed, pooled ones included, because TakeItem would otherwise hand out
    // copies of the previous template.
    for (auto& [index, item] : m_dicItems) {
        if (engine::GameObject* go = item.Get()) {
            engine::Object::Destroy(go);
        }
    }
    m_dicItems.clear();
    DestroyAll(m_objectPool);
    // 0 and -1 describe an empty range, so OnUpdate sees every row of the first window as new.
    m_indexTop = 0;
    m_indexBottom = -1;
    OnUpdate();
}

void ScrollViewMoveControl::SetScrollValueChange(Callback<engine::Vector2> callback, engine::LuaFunction callbackLua)
{
    m_onScrollValueChange = std::move(callback);
    m_onScrollValueChangeLua = std::move(callbackLua);
}

// The event's own value is ignored: the content's position is what counts, and the rows are
// brought up to date before the callbacks hear of it.
void ScrollViewMoveControl::OnScrollValueChange(engine::Vector2)
{
    OnUpdate();
    engine::RectTransform* content = m_rectTransform.Get();
    const engine::Vector2 position = content != nullptr ? content->GetAnchoredPosition() : engine::Vector2{};
    if (m_onScrollValueChange) {
        m_onScrollValueChange(position);
    }
    if (m_onScrollValueChangeLua) {
        m_onScrollValueChangeLua.Call({engine::ToValue(position)});
    }
}

void ScrollViewMoveControl::OnUpdate()
{
    engine::RectTransform* content = m_rectTransform.Get();
    engine::RectTransform* window = m_rectScrollRect.Get();
    if (content == nullptr || window == nullptr) {
        return;
    }
    const float p = content->GetAnchoredPosition().y;
    const float h = window->GetRect().height;
    const float step = static_cast<float>(m_yStep);
    const float offset = static_cast<float>(m_yOffset);
    const int limit = std::max(m_count, 0);
    // With offset -20, step 35, a window 300 high and p = 350, the top is 320 / 35 - 1 = 8.14, so
    // 8, and the bottom 680 / 35 + 1 = 20.43, so 20. A count of 0 gives 0 and -1, the empty range
    // again.
    const int newTop = TruncWithin((p - m_rectAppend - offset) / step - 1, 0, limit);
    const int newBottom = std::min(TruncWithin((p + m_rectAppend + offset + h) / step + 1, -1, limit), m_count - 1);

    if (newTop > m_indexTop) {
        for (int i = newTop - 1; i >= m_indexTop; --i) {
            RemoveItem(i);
        }
    } else if (newTop < m_indexTop) {
        // Starting no lower than newBottom matters on long jumps: from 40..52 to 8..20 this adds
        // 20 down to 8, and the branch below then removes 21..52, skipping the indexes that hold
        // no item.
        for (int i = std::min(newBottom, m_indexTop - 1); i >= newTop; --i) {
            AddItem(i);
        }
    }
    if (newBottom > m_indexBottom) {
        // Likewise downward: from 8..20 to 40..52, rows 21 to 39 are never created.
        for (int i = std::max(m_indexBottom + 1, newTop); i <= newBottom; ++i) {
            AddItem(i);
        }
    } else if (newBottom < m_indexBottom) {
        for (int i = newBottom + 1; i <= m_indexBottom; ++i) {
            RemoveItem(i);
        }
    }
    m_indexTop = newTop;
    m_indexBottom = newBottom;
}

void ScrollViewMoveControl::RemoveItem(int index)
{
    auto it = m_dicItems.find(index);
    if (it == m_dicItems.end()) {
        return;
    }
    m_objectPool.push_back(it->second);
    m_dicItems.erase(it);
}

// Takes the row that has waited longest, dropping entries whose object is gone or about to be
// destroyed, and copies the template under m_root once the pool is empty.
engine::GameObject* ScrollViewMoveControl::TakeItem()
{
    while (!m_objectPool.empty()) {
        engine::GameObject* pooled = m_objectPool.front().Get();
        m_objectPool.pop_front();
        if (pooled != nullptr && !pooled->IsDestroyRequested()) {
            return pooled;
        }
    }
    return UtilityScene::AddChild(m_root.Get(), m_template.Get());
}

void ScrollViewMoveControl::AddItem(int index)
{
    if (index < 0 || index >= m_count) {
        engine::Log::Error("Index: " + std::to_string(index));
        return;
    }
    engine::GameObject* item = TakeItem();
    if (item == nullptr) {
        return;
    }
    item->SetActive(true);
    if (engine::RectTransform* rect = RectOf(item)) {
        rect->SetAnchoredPosition({0, static_cast<float>(m_yOffset - index * m_yStep)});
    }
    // An index keeps a single object: one still held for it is destroyed before the new one takes
    // its place.
    auto held = m_dicItems.find(index);
    if (held != m_dicItems.end()) {
        if (engine::GameObject* old = held->second.Get(); old != nullptr && old != item) {
            engine::Object::Destroy(old);
        }
        held->second = item;
    } else {
        m_dicItems.emplace(index, item);
    }
    // A recycled row still carries the content of its former index, so the callbacks must set
    // everything that differs between rows.
    if (m_callback) {
        m_callback(item, index);
    }
    if (m_callbackLua) {
        m_callbackLua.Call({engine::ToValue(item), engine::ToValue(index)});
    }
}

void ScrollViewMoveControl::StopListening()
{
    if (engine::ScrollRect* scroll = m_listenedScrollRect.Get()) {
        scroll->onValueChanged.RemoveListener(m_listenerId);
    }
    m_listenedScrollRect = nullptr;
    m_listenerId = 0;
}

// The listener captures a bare this, so it must be removed before the component goes away.
void ScrollViewMoveControl::OnDestroy()
{
    StopListening();
}
