#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A handle that covers `size` (0..1) of its track and stands at `value` (0..1) along it. Dragging the handle, or
// pressing the track, moves the value while interactable; a change raises onValueChanged.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler
{
public:
    enum class Direction
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    UIEvent<float> onValueChanged;

    float GetValue() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetSize() const { return m_size; }
    void SetSize(float size);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);
    Ref<RectTransform> GetHandleRect() const { return m_handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The pointer's place along the track (0..1), or false.
    bool PointerAlong(const PointerEventData& data, float& along) const;
    void MoveHandleTo(float centre);

    float m_value = 0;
    float m_size = 0.2f;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_handleRect;
    float m_grabOffset = 0; // from the handle's centre to where the drag took it, along the track
};

} // namespace engine
