/*
 * Turns pointer clicks and presses into the button's events, raising them only while it is active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        onPressDown.Invoke();
    }
}

} // namespace engine
