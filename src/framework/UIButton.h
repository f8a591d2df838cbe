#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

// The game's side of an engine button on the same object: its click and press go to InputManager's handlers of
// the object, and a click plays the sound "ACCEPT".
class UIButton : public engine::Component
{
public:
    engine::Ref<engine::Button> m_buttonScript;

    // Bound to the button's click: while interactable, the object's click handlers, then the sound.
    void OnClick();
    // Bound to the button's press: while interactable, InputManager OnPress with the object, down.
    void OnPressDown();
    // The object's name and the text on the same object both become value.
    void SetText(const std::string& value);
    void SetEnable(bool value);
    // Only the pressed sprite of the button's sprite states changes.
    void SetPressedSprite(std::shared_ptr<engine::Sprite> sprite);

    static constexpr const char* ClickSound = "ACCEPT";
    // "ACCEPT", while the application is playing (the widgets' click sound).
    static void PlayClickSound();

protected:
    // Takes the button and binds its events.
    void Awake() override;

private:
    engine::Button* TakeButton();
    bool IsInteractable() const;
};
