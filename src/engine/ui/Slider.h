#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rectangle (anchored from the start to the value) and a
// handle (anchored at the value). Pressing or dragging on it moves the value to the pointer, while interactable.
// A change raises onValueChanged.
class Slider : public Selectable, public IDragHandler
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
    float GetMinValue() const { return m_minValue; }
    void SetMinValue(float value);
    float GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);
    // 0..1 between the minimum and the maximum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);

    Ref<RectTransform> GetFillRect() const { return m_fillRect; }
    void SetFillRect(Ref<RectTransform> rect);
    Ref<RectTransform> GetHandleRect() const { return m_handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void MoveTo(const PointerEventData& data);

    float m_value = 0;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

// Anchors a rectangle along one axis of its parent from `from` to `to` (0..1), the other axis spanning it whole.
void AnchorAlong(RectTransform& rect, int axis, float from, float to);

} // namespace engine
