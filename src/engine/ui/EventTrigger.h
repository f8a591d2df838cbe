#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Hands the UI's drag events of its object (and of the graphics below it that take no drags themselves) to
// listeners: begin-drag, drag and end-drag, each with the pointer's data. Classes that derive from it may
// override the three handlers instead.
class EventTrigger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    UIEvent<PointerEventData&> onBeginDrag;
    UIEvent<PointerEventData&> onDrag;
    UIEvent<PointerEventData&> onEndDrag;

    void OnBeginDrag(PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(PointerEventData& data) override { onEndDrag.Invoke(data); }
};

} // namespace engine
