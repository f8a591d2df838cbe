/*
 * Moves a focus over a menu's buttons and toggles with the up and down arrows and presses the
 * focused one with Return. Enabled menus share one list, and only the one enabled last reacts to
 * keys, so a menu opened over another holds the keyboard until it is disabled. The items are
 * collected afresh at each key press, so a child hidden or made non-interactable since the last
 * one is skipped.
 */
#include "framework/KeyboardMenu.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace {

// The enabled menus, oldest first; the last one takes the keys.
std::vector<engine::Ref<KeyboardMenu>>& EnabledMenus()
{
    static std::vector<engine::Ref<KeyboardMenu>> menus;
    return menus;
}

// Also drops entries whose menu is gone.
void ForgetMenu(const KeyboardMenu* menu)
{
    auto& menus = EnabledMenus();
    std::erase_if(menus, [menu](const engine::Ref<KeyboardMenu>& m) { return m.Get() == nullptr || m.Get() == menu; });
}

// A button wins over a toggle on the same object, the order PressFocus follows too; null when it
// has neither.
const engine::Selectable* SelectableOf(const engine::GameObject* go)
{
    if (const auto* button = go->GetComponent<engine::Button>()) {
        return button;
    }
    return go->GetComponent<engine::Toggle>();
}

} // namespace

void KeyboardMenu::OnEnable()
{
    // Removing first keeps one entry per menu and puts a re-enabled one on top.
    ForgetMenu(this);
    EnabledMenus().emplace_back(this);
}

void KeyboardMenu::OnDisable()
{
    ForgetMenu(this);
}

bool KeyboardMenu::IsTopmost() const
{
    auto& menus = EnabledMenus();
    // A dead entry left at the back would keep the menus below it from getting keys.
    std::erase_if(menus, [](const engine::Ref<KeyboardMenu>& m) { return m.Get() == nullptr; });
    return !menus.empty() && menus.back().Get() == this;
}

std::vector<engine::GameObject*> KeyboardMenu::Items() const
{
    std::vector<engine::GameObject*> items;
    engine::GameObject* root = m_itemsRoot.Get();
    if (root == nullptr) {
        return items;
    }
    engine::Transform* transform = root->GetTransform();
    // Direct children only; their order is the order the focus moves in.
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        const engine::Selectable* selectable = SelectableOf(child);
        if (child->IsActiveInHierarchy() && selectable != nullptr && selectable->IsInteractable()) {
            items.push_back(child);
        }
    }
    return items;
}

engine::GameObject* KeyboardMenu::Focus() const
{
    return m_focus.Get();
}

void KeyboardMenu::MoveFocus(int step)
{
    std::vector<engine::GameObject*> items = Items();
    if (items.empty()) {
        return;
    }
    const auto size = static_cast<int>(items.size());
    auto it = std::find(items.begin(), items.end(), m_focus.Get());
    // Without a listed focus, down starts at the first item and up at the last. Otherwise it
    // wraps: of 3 items, up from 0 gives (-1 % 3 + 3) % 3 = 2; the added size is needed because %
    // keeps the minus sign.
    int index = it == items.end() ? (step > 0 ? 0 : size - 1)
                                  : ((static_cast<int>(it - items.begin()) + step) % size + size) % size;
    ShowFocus(items[static_cast<size_t>(index)]);
}

void KeyboardMenu::PressFocus()
{
    engine::GameObject* item = m_focus.Get();
    std::vector<engine::GameObject*> items = Items();
    // This applies only with no focus at all; a focused item that is no longer listed makes the
    // press do nothing.
    if (item == nullptr && m_enterPressesFirst && !items.empty()) {
        item = items.front();
    }
    if (item == nullptr || std::find(items.begin(), items.end(), item) == items.end()) {
        return;
    }
    if (auto* button = item->GetComponent<engine::Button>()) {
        button->onClick.Invoke();
    } else if (auto* toggle = item->GetComponent<engine::Toggle>()) {
        toggle->SetIsOn(!toggle->GetIsOn());
    }
}

void KeyboardMenu::ShowFocus(engine::GameObject* item)
{
    // Stored before the mark is checked, so the focus works without a mark.
    m_focus = item;
    engine::GameObject* mark = m_focusMark.Get();
    if (mark == nullptr || item == nullptr) {
        return;
    }
    mark->SetActive(true);
    mark->GetTransform()->SetPosition(item->GetTransform()->GetPosition());
    auto* markRect = dynamic_cast<engine::RectTransform*>(mark->GetTransform());
    auto* itemRect = dynamic_cast<engine::RectTransform*>(item->GetTransform());
    if (markRect != nullptr && itemRect != nullptr) {
        // A frame a little larger than the item.
        markRect->SetSize(itemRect->GetRect().size() + engine::Vector2{12, 12});
    }
}

void KeyboardMenu::Update()
{
    if (!IsTopmost()) {
        return;
    }
    // One key per frame: down goes before up, up before Return.
    if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) {
        MoveFocus(1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) {
        MoveFocus(-1);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        PressFocus();
    }
}
