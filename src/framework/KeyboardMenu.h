#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

// Arrow keys and Enter for a column of buttons and toggles, so a menu works without a pointer: Up and Down move
// the focus among the active, interactable buttons and toggles directly below m_itemsRoot (in child order, wrapping
// round), Enter presses the focused one exactly as a click does; with m_enterPressesFirst, Enter before any arrow key
// presses the first item (a box's OK). Only the most recently enabled menu takes the keys,
// so a panel opened over a menu takes them until it closes. The optional m_focusMark is moved onto the focus.
class KeyboardMenu : public engine::Component
{
public:
    engine::Ref<engine::GameObject> m_itemsRoot;
    engine::Ref<engine::GameObject> m_focusMark;
    bool m_enterPressesFirst = false;

    // The items that take the focus now, in order.
    std::vector<engine::GameObject*> Items() const;
    // The focused item, or null before the first key.
    engine::GameObject* Focus() const;
    // One item down (1) or up (-1); the first key lands on the first (or last) item.
    void MoveFocus(int step);
    // A click on the focused button, or a flip of the focused toggle.
    void PressFocus();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFocus(engine::GameObject* item);
    bool IsTopmost() const;

    engine::Ref<engine::GameObject> m_focus;
};
