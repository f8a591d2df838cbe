#pragma once

namespace engine {

class InputState;
struct PointerEventData;

// What a component implements to take pointer events. The event system sends each event to the first object,
// from the raycast target up through its parents, that has an enabled component taking that kind of event, and
// there to every such component.
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// The selected object: the last selectable pressed. Deselected when another press selects something else or
// lands on nothing selectable.
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData* data) = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData* data) = 0;
};

// The keyboard's owner (a text field while it is being edited) sees each frame's keys when events are
// delivered, before any Update, and may take keys it acts on (InputState::UseKey), so nothing else acts on
// them that frame.
class IKeyboardOwner
{
public:
    virtual ~IKeyboardOwner() = default;
    virtual void OnKeyboard(InputState& state) = 0;
};

} // namespace engine
