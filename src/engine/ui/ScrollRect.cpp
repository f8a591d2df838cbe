/*
 * Scrolls a content rectangle within a view. Drags, the wheel, the scrollbar and the normalized
 * setters all end in SetContentAnchoredPosition, which freezes disabled axes, corrects the request
 * with HoldOffset, writes the position, refreshes the scrollbar and notifies listeners if the
 * normalized position changed. LateUpdate takes the same path when the content has ended up
 * outside its limits. Bounds are measured in the view's local units, so they can be compared
 * directly with the view's own rectangle.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollRect::ScrollRect() = default;
ScrollRect::~ScrollRect() = default;

void ScrollRect::OnEnable()
{
    ListenToScrollbar();
    UpdateScrollbar();
}

// The listener is not removed on disable, so the scrollbar can still move the content of a
// disabled view until the view is destroyed or linked to another bar.
void ScrollRect::OnDestroy()
{
    if (Scrollbar* s = m_listenedScrollbar.Get()) {
        s->onValueChanged.RemoveListener(m_scrollbarListener);
    }
}

void ScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar)
{
    m_verticalScrollbar = scrollbar;
    // While inactive only the reference is stored, and OnEnable makes the link later.
    if (IsActiveAndEnabled()) {
        ListenToScrollbar();
        UpdateScrollbar();
    }
}

void ScrollRect::ListenToScrollbar()
{
    // OnEnable runs this on every enabling, and without this check the same bar would gain another
    // listener each time.
    if (m_listenedScrollbar == m_verticalScrollbar) {
        return;
    }
    if (Scrollbar* old = m_listenedScrollbar.Get()) {
        old->onValueChanged.RemoveListener(m_scrollbarListener);
    }
    // The listened bar is remembered apart from m_verticalScrollbar because the listener id
    // belongs to it, and the setter has already replaced the other field by the time the old
    // listener must go.
    m_listenedScrollbar = m_verticalScrollbar;
    if (Scrollbar* s = m_verticalScrollbar.Get()) {
        // The callback holds a Ref and looks the view up on each call, so it does nothing once the
        // view is gone.
        Ref<ScrollRect> self(this);
        m_scrollbarListener = s->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* me = self.Get()) {
                me->SetVerticalNormalizedPosition(value);
            }
        });
    }
}

RectTransform* ScrollRect::ViewRect() const
{
    if (RectTransform* v = m_viewport.Get()) {
        return v;
    }
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::ContentBounds() const
{
    RectTransform* view = ViewRect();
    RectTransform* content = m_content.Get();
    if (view == nullptr || content == nullptr) {
        return {};
    }
    auto corners = content->GetWorldCorners();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector3 p = view->InverseTransformPoint(corners[i]);
        if (i == 0) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Returns the correction to add on top of moveBy. With a view from -100 to 100 and content 500
// tall whose top would land at 80, the y offset is 100 - 80 = 20, which closes the gap at the top.
Vector2 ScrollRect::HoldOffset(Vector2 moveBy) const
{
    RectTransform* view = ViewRect();
    if (view == nullptr) {
        return {};
    }
    Rect v = view->GetRect();
    Rect c = ContentBounds();
    c.x += moveBy.x;
    c.y += moveBy.y;
    Vector2 offset;
    // Shorter content sits at the top; taller content may not leave a gap at either end.
    if (c.height <= v.height) {
        offset.y = v.yMax() - c.yMax();
    } else if (c.yMax() < v.yMax()) {
        offset.y = v.yMax() - c.yMax();
    } else if (c.yMin() > v.yMin()) {
        offset.y = v.yMin() - c.yMin();
    }
    if (c.width <= v.width) {
        offset.x = v.xMin() - c.xMin();
    } else if (c.xMin() > v.xMin()) {
        offset.x = v.xMin() - c.xMin();
    } else if (c.xMax() < v.xMax()) {
        offset.x = v.xMax() - c.xMax();
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    if (content == nullptr) {
        return;
    }
    Vector2 current = content->GetAnchoredPosition();
    if (!m_horizontal) {
        position.x = current.x;
    }
    if (!m_vertical) {
        position.y = current.y;
    }
    // The difference of anchored positions is used as a shift of the bounds, which holds only
    // while the content is an unscaled child of the view.
    Vector2 hold = HoldOffset(position - current);
    if (m_horizontal) {
        position.x += hold.x;
    }
    if (m_vertical) {
        position.y += hold.y;
    }
    // A request that is not finite is dropped here. SetAnchoredPosition would turn it into 0 and
    // make the content jump.
    if (std::isfinite(position.x) && std::isfinite(position.y) &&
        (position.x != current.x || position.y != current.y)) {
        content->SetAnchoredPosition(position);
    }
    UpdateScrollbar();
    Vector2 n = GetNormalizedPosition();
    if (n.x != m_lastNotified.x || n.y != m_lastNotified.y) {
        // Stored before the call, so a listener that sets the same position again does not set off
        // another round of notifications.
        m_lastNotified = n;
        onValueChanged.Invoke(n);
    }
}

Vector2 ScrollRect::GetNormalizedPosition()
{
    RectTransform* view = ViewRect();
    if (view == nullptr || !m_content) {
        return {};
    }
    Rect v = view->GetRect();
    Rect c = ContentBounds();
    // Content that fits reports left and top, matching where HoldOffset rests it.
    Vector2 n{0, 1};
    if (c.width > v.width) {
        n.x = std::clamp((v.xMin() - c.xMin()) / (c.width - v.width), 0.0f, 1.0f);
    }
    if (c.height > v.height) {
        // With a view from -100 to 100 and content 500 tall, a content bottom at -400 gives 300 /
        // 300 = 1 (top), and a bottom at -100 gives 0.
        n.y = std::clamp((v.yMin() - c.yMin()) / (c.height - v.height), 0.0f, 1.0f);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    RectTransform* view = ViewRect();
    RectTransform* content = m_content.Get();
    if (view == nullptr || content == nullptr) {
        return;
    }
    Rect v = view->GetRect();
    Rect c = ContentBounds();
    Vector2 target = content->GetAnchoredPosition();
    if (c.width > v.width && std::isfinite(position.x)) {
        float wantMin = v.xMin() - std::clamp(position.x, 0.0f, 1.0f) * (c.width - v.width);
        target.x += wantMin - c.xMin();
    }
    if (c.height > v.height && std::isfinite(position.y)) {
        float wantMin = v.yMin() - std::clamp(position.y, 0.0f, 1.0f) * (c.height - v.height);
        target.y += wantMin - c.yMin();
    }
    SetContentAnchoredPosition(target);
}

void ScrollRect::SetVerticalNormalizedPosition(float y)
{
    SetNormalizedPosition({GetNormalizedPosition().x, y});
}

void ScrollRect::UpdateScrollbar()
{
    Scrollbar* bar = m_verticalScrollbar.Get();
    RectTransform* view = ViewRect();
    if (bar == nullptr || view == nullptr || !m_content) {
        return;
    }
    float vh = view->GetRect().height;
    float ch = ContentBounds().height;
    // A view 200 high over content 500 high gives a handle of 0.4. Content without height fills
    // the track.
    bar->SetSize(ch > 0 ? std::clamp(vh / ch, 0.0f, 1.0f) : 1.0f);
    // A notifying call would come back through the listener and move the content again.
    bar->SetValueWithoutNotify(GetNormalizedPosition().y);
}

void ScrollRect::LateUpdate()
{
    // Content resized or moved by code: hold it inside again and keep the scrollbar in step.
    if (RectTransform* content = m_content.Get()) {
        Vector2 hold = HoldOffset({});
        // The tolerance keeps rounding errors from repositioning the content every frame.
        if ((m_vertical && std::fabs(hold.y) > 1e-3f) || (m_horizontal && std::fabs(hold.x) > 1e-3f)) {
            SetContentAnchoredPosition(content->GetAnchoredPosition());
        } else {
            UpdateScrollbar();
        }
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    // The pointer is measured in the view's space because the content itself moves during the
    // drag.
    RectTransform* view = ViewRect();
    if (!IsActiveAndEnabled() || view == nullptr || !m_content ||
        !UIGeometry::ScreenToLocalPoint(*view, data.position, m_pointerStart)) {
        return;
    }
    m_contentStart = m_content->GetAnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    Vector2 local;
    if (!m_dragging || view == nullptr || !UIGeometry::ScreenToLocalPoint(*view, data.position, local)) {
        return;
    }
    // Placed from the drag's start, not by adding up steps, so a pointer that went 50 units beyond
    // where the content stopped must come back those 50 before the content moves again.
    SetContentAnchoredPosition(m_contentStart + (local - m_pointerStart));
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !m_content) {
        return;
    }
    Vector2 position = m_content->GetAnchoredPosition();
    Vector2 delta = data.scrollDelta;
    if (m_vertical) {
        // A positive wheel step lowers the content and so reveals what is above: at the default
        // sensitivity, a delta of 1 moves it down 40 units.
        position.y -= delta.y * m_scrollSensitivity;
    } else if (m_horizontal) {
        // A plain wheel scrolls a horizontal-only view sideways.
        position.x += delta.y * m_scrollSensitivity;
    }
    if (m_horizontal && m_vertical) {
        position.x -= delta.x * m_scrollSensitivity;
    }
    SetContentAnchoredPosition(position);
}

} // namespace engine
