/*
 * Passes an engine button's click and press on to InputManager. Awake binds two listeners that
 * lead to OnClick and OnPressDown, and both drop the event while the button is not interactable.
 * The setters fetch the button through TakeButton, so they do not depend on Awake having run.
 */
#include "framework/UIButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/InputManager.h"
#include "framework/SoundController.h"

void UIButton::Awake()
{
    engine::Button* button = TakeButton();
    if (button == nullptr) {
        return;
    }
    // The listeners hold this reference and test it at each event, so an event that comes when the
    // component is gone does nothing.
    engine::Ref<UIButton> self(this);
    button->onClick.AddListener([self] {
        if (UIButton* b = self.Get()) {
            b->OnClick();
        }
    });
    button->onPressDown.AddListener([self] {
        if (UIButton* b = self.Get()) {
            b->OnPressDown();
        }
    });
}

engine::Button* UIButton::TakeButton()
{
    // Searches only while the reference is empty. IsInteractable does not search, so it answers
    // false until a button has been taken.
    if (m_buttonScript.Get() == nullptr) {
        m_buttonScript = GetComponent<engine::Button>();
    }
    return m_buttonScript.Get();
}

bool UIButton::IsInteractable() const
{
    engine::Button* button = m_buttonScript.Get();
    return button != nullptr && button->IsInteractable();
}

void UIButton::OnClick()
{
    if (!IsInteractable()) {
        return;
    }
    InputManager::Instance().OnClick(GetGameObject());
    PlayClickSound();
}

void UIButton::PlayClickSound()
{
    if (engine::Application* app = engine::Application::Current(); app != nullptr && app->IsPlaying()) {
        SoundController::Instance().PlaySound(ClickSound);
    }
}

void UIButton::OnPressDown()
{
    if (!IsInteractable()) {
        return;
    }
    InputManager::Instance().OnPress(GetGameObject(), true);
}

void UIButton::SetText(const std::string& value)
{
    GetGameObject()->SetName(value);
    if (auto* text = GetComponent<engine::Text>()) {
        text->SetText(value);
    }
}

void UIButton::SetEnable(bool value)
{
    if (engine::Button* button = TakeButton()) {
        button->SetInteractable(value);
    }
}

void UIButton::SetPressedSprite(std::shared_ptr<engine::Sprite> sprite)
{
    if (engine::Button* button = TakeButton()) {
        // The states are read, changed and written back as a whole, which keeps the other sprites.
        engine::SpriteState states = button->GetSpriteState();
        states.pressed = std::move(sprite);
        button->SetSpriteState(states);
    }
}
