/*
 * Holds a value and a handle size, both 0..1, and shows them by anchoring the handle within its
 * parent, the track. Pointer input runs the other way: PointerAlong turns a screen position into a
 * fraction of the track, MoveHandleTo turns that into a value, and Set stores it, redraws and
 * notifies. Reversed directions are mirrored both in drawing and in input, and the two must stay
 * in agreement.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int AxisOf(Scrollbar::Direction d)
{
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft ? 0 : 1;
}

bool Reversed(Scrollbar::Direction d)
{
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}

// std::clamp would let NaN through, and since NaN never equals itself, Set would then see a change
// on every call.
float Unit(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

} // namespace

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify)
{
    float v = Unit(value);
    // An unchanged value still redraws but raises no event.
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

void Scrollbar::SetSize(float size)
{
    m_size = Unit(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction)
{
    m_direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(Ref<RectTransform> rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = m_handleRect.Get();
    if (handle == nullptr) {
        return;
    }
    // The handle's start can only travel over what its size leaves free: size 0.2 and value 0.5
    // cover 0.4 to 0.6, and value 1 covers 0.8 to 1.
    float start = m_value * (1 - m_size);
    if (Reversed(m_direction)) {
        start = 1 - m_size - start;
    }
    AnchorAlong(*handle, AxisOf(m_direction), start, start + m_size);
}

bool Scrollbar::PointerAlong(const PointerEventData& data, float& along) const
{
    RectTransform* handle = m_handleRect.Get();
    auto* track = handle != nullptr ? dynamic_cast<RectTransform*>(handle->GetParent()) : nullptr;
    Vector2 local;
    if (track == nullptr || !UIGeometry::ScreenToLocalPoint(*track, data.position, local)) {
        return false;
    }
    Rect r = track->GetRect();
    int axis = AxisOf(m_direction);
    float length = axis == 0 ? r.width : r.height;
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!(length > 0)) {
        return false;
    }
    // Not clamped, so a pointer beyond the track gives less than 0 or more than 1; Set limits the
    // resulting value.
    along = axis == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    return true;
}

void Scrollbar::MoveHandleTo(float centre)
{
    float room = 1 - m_size;
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (room <= 0) {
        return;
    }
    float start = centre - m_size * 0.5f;
    float value = start / room;
    SetValue(Reversed(m_direction) ? 1 - value : value);
}

void Scrollbar::OnPointerDown(PointerEventData& data)
{
    // The base class gets the press first, even when the bar is not interactable, so its pressed
    // flag stays in step with the pointer.
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    float along;
    if (!PointerAlong(data, along)) {
        return;
    }
    float start = m_value * (1 - m_size);
    if (Reversed(m_direction)) {
        start = 1 - m_size - start;
    }
    // A press on the handle takes hold of it where it is; a press on the track brings the handle's centre there.
    if (along >= start && along <= start + m_size) {
        // Grabbing a handle that covers 0.4 to 0.6 at 0.55 stores 0.05, so dragging to 0.65 puts
        // its centre at 0.6 without a jump.
        m_grabOffset = along - (start + m_size * 0.5f);
    } else {
        m_grabOffset = 0;
        MoveHandleTo(along);
    }
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data)
{
    float along;
    if (IsActiveAndEnabled() && IsInteractable() && PointerAlong(data, along)) {
        MoveHandleTo(along - m_grabOffset);
    }
}

} // namespace engine
