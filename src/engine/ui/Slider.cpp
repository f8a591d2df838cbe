/*
 * Holds a number between two limits and mirrors it in the anchors of a fill and a handle
 * rectangle. Presses and drags go through MoveTo, which turns a screen point into a 0..1 fraction
 * and passes it by SetNormalizedValue and SetValue to Set. Set is the one place that stores the
 * value, so clamping, redrawing and the event keep a fixed order. Changes to the limits or to
 * rounding also pass through it, while direction and rectangle changes only redraw.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnchorAlong(RectTransform& rect, int axis, float from, float to)
{
    Vector2 lo = axis == 0 ? Vector2{from, 0} : Vector2{0, from};
    Vector2 hi = axis == 0 ? Vector2{to, 1} : Vector2{1, to};
    // UpdateVisuals runs even when the value has not moved, so an anchor is written only if it
    // differs.
    if (!(rect.GetAnchorMin() == lo)) {
        rect.SetAnchorMin(lo);
    }
    if (!(rect.GetAnchorMax() == hi)) {
        rect.SetAnchorMax(hi);
    }
}

namespace {

int AxisOf(Slider::Direction d)
{
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}

bool Reversed(Slider::Direction d)
{
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

} // namespace

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::Clamp(float value) const
{
    // NaN would pass through std::clamp, as its comparisons are all false; it and both infinities
    // become the minimum.
    if (!std::isfinite(value)) {
        value = m_minValue;
    }
    // std::clamp needs its bounds in order, and the minimum may be set above the maximum.
    float lo = std::min(m_minValue, m_maxValue);
    float hi = std::max(m_minValue, m_maxValue);
    value = std::clamp(value, lo, hi);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    float v = Clamp(value);
    // The visuals are refreshed even for an equal value, because the limits may have moved: at
    // value 5, raising the maximum from 10 to 20 shifts the handle from 0.5 to 0.25 without an
    // event.
    if (v == m_value) {
        UpdateVisuals();
        return;
    }
    m_value = v;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(m_value);
    }
}

void Slider::SetMinValue(float value)
{
    m_minValue = value;
    Set(m_value, true);
}

void Slider::SetMaxValue(float value)
{
    m_maxValue = value;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetDirection(Direction direction)
{
    m_direction = direction;
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const
{
    float range = m_maxValue - m_minValue;
    // Limits in reverse order work too: from 10 to 0, value 7 gives -3 / -10 = 0.3.
    return range == 0 ? 0.0f : std::clamp((m_value - m_minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetFillRect(Ref<RectTransform> rect)
{
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    int axis = AxisOf(m_direction);
    float n = GetNormalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        if (Reversed(m_direction)) {
            // Reversed directions grow from the far end: at 0.3 the fill spans 0.7 to 1.
            AnchorAlong(*fill, axis, 1 - n, 1);
        } else {
            AnchorAlong(*fill, axis, 0, n);
        }
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        float at = Reversed(m_direction) ? 1 - n : n;
        AnchorAlong(*handle, axis, at, at);
    }
}

void Slider::MoveTo(const PointerEventData& data)
{
    // The pointer is measured in the area the handle (else the fill) moves in.
    RectTransform* area = nullptr;
    if (RectTransform* h = m_handleRect.Get()) {
        area = dynamic_cast<RectTransform*>(h->GetParent());
    }
    if (area == nullptr && m_fillRect) {
        area = dynamic_cast<RectTransform*>(m_fillRect->GetParent());
    }
    if (area == nullptr) {
        area = dynamic_cast<RectTransform*>(GetTransform());
    }
    Vector2 local;
    if (area == nullptr || !UIGeometry::ScreenToLocalPoint(*area, data.position, local)) {
        return;
    }
    Rect r = area->GetRect();
    int axis = AxisOf(m_direction);
    float size = axis == 0 ? r.width : r.height;
    if (!(size > 0)) {
        return;
    }
    // With r.x = -50, a width of 200 and local.x = 100 this gives 150 / 200 = 0.75, or 0.25 when
    // reversed. A pointer beyond the area gives a fraction outside 0..1, which SetNormalizedValue
    // clamps to an end.
    float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    SetNormalizedValue(Reversed(m_direction) ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        MoveTo(data);
    }
}

void Slider::OnDrag(PointerEventData& data)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        MoveTo(data);
    }
}

} // namespace engine
