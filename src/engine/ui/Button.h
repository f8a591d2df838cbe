#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A clickable widget: onPressDown when a pointer goes down on it, onClick when a press that began on it ends on
// it without having turned into a drag. Neither fires while it is not interactable.
class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<> onClick;
    UIEvent<> onPressDown;

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
};

} // namespace engine
