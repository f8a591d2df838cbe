/*
 * Reports the new state and plays the click sound, leaving the toggle's interactable flag alone.
 */
#include "framework/UINormalToggle.h"

#include "framework/InputManager.h"
#include "framework/UIButton.h"

void UINormalToggle::OnToggle(bool state)
{
    InputManager::Instance().OnToggle(GetGameObject(), state);
    UIButton::PlayClickSound();
}
