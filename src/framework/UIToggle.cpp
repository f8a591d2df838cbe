/*
 * Connects an engine toggle to the game's handlers. Awake finds the toggle and adds the listener;
 * a change then runs the virtual OnToggle, so a subclass override replaces the locking, reporting
 * and sound together. The other methods work on the toggle reference taken earlier and skip it
 * when it is null.
 */
#include "framework/UIToggle.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/InputManager.h"
#include "framework/UIButton.h"

void UIToggle::Awake()
{
    engine::Toggle* toggle = TakeToggle();
    if (toggle == nullptr) {
        return;
    }
    engine::Ref<UIToggle> self(this);
    toggle->onValueChanged.AddListener([self](bool state) {
        if (UIToggle* t = self.Get()) {
            t->OnToggle(state);
        }
    });
}

engine::Toggle* UIToggle::TakeToggle()
{
    m_toggleScripts = GetComponent<engine::Toggle>();
    return m_toggleScripts.Get();
}

bool UIToggle::IsOn() const
{
    engine::Toggle* toggle = m_toggleScripts.Get();
    return toggle != nullptr && toggle->GetIsOn();
}

void UIToggle::OnToggle(bool state)
{
    if (engine::Toggle* toggle = m_toggleScripts.Get()) {
        // On locks the toggle against clicks, and the change back to off unlocks it.
        toggle->SetInteractable(!state);
    }
    InputManager::Instance().OnToggle(GetGameObject(), state);
    UIButton::PlayClickSound();
}

void UIToggle::SetGroup(engine::GameObject* go)
{
    engine::Toggle* toggle = m_toggleScripts.Get();
    if (toggle == nullptr) {
        return;
    }
    // An object without a ToggleGroup passes null too, just like a null object.
    toggle->SetGroup(go != nullptr ? go->GetComponent<engine::ToggleGroup>() : nullptr);
}

void UIToggle::SetText(const std::string& value)
{
    // Takes the toggle without adding a listener, so calling this before or after Awake does not
    // double the reports.
    TakeToggle();
    GetGameObject()->SetName(value);
    for (const char* label : {"LabelNormal", "LabelCheck"}) {
        if (engine::Transform* child = GetTransform()->Find(label)) {
            if (auto* text = child->GetGameObject()->GetComponent<engine::Text>()) {
                text->SetText(value);
            }
        }
    }
}

void UIToggle::Toggle(bool state)
{
    if (engine::Toggle* toggle = m_toggleScripts.Get()) {
        toggle->SetIsOn(state);
    }
}

void UIToggle::SetEnable(bool value)
{
    if (engine::Toggle* toggle = m_toggleScripts.Get()) {
        // Holds until the next value change, when UIToggle::OnToggle sets the flag again from the
        // state.
        toggle->SetInteractable(value);
    }
}
