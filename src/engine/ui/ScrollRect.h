#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A view that scrolls its content rectangle inside a viewport (its own rectangle unless given one): dragging
// moves the content with the pointer, the wheel moves it by scrollSensitivity design units a notch (up shows
// what lies above). The content is held inside the viewport: it never moves past its own edges, and content
// shorter than the viewport stays at the top (narrower: at the left). Only the enabled axes move (vertical by
// default). Every move raises onValueChanged with the normalized position: x 0 at the left, y 1 at the top and
// 0 at the bottom, as a linked vertical scrollbar (bottom-to-top) shows it. The content is expected to be a child
// of the viewport, unscaled against it.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    ScrollRect();
    ~ScrollRect() override;

    UIEvent<Vector2> onValueChanged;

    Ref<RectTransform> GetContent() const { return m_content; }
    void SetContent(Ref<RectTransform> content) { m_content = content; }
    Ref<RectTransform> GetViewport() const { return m_viewport; }
    void SetViewport(Ref<RectTransform> viewport) { m_viewport = viewport; }
    bool GetHorizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool GetVertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    float GetScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float units) { m_scrollSensitivity = units; }
    Ref<Scrollbar> GetVerticalScrollbar() const { return m_verticalScrollbar; }
    void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);

    Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float GetVerticalNormalizedPosition() { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    bool IsDragging() const { return m_dragging; }

    // Moves the content to an anchored position, held inside the viewport.
    void SetContentAnchoredPosition(Vector2 position);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    RectTransform* ViewRect() const;
    // The content's bounds in the viewport's local units.
    Rect ContentBounds() const;
    // How far the content must move to be held inside the viewport.
    Vector2 HoldOffset(Vector2 moveBy) const;
    void UpdateScrollbar();
    void ListenToScrollbar();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Ref<Scrollbar> m_verticalScrollbar;
    bool m_horizontal = false;
    bool m_vertical = true;
    float m_scrollSensitivity = 40;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_lastNotified{-1, -1};
    uint64_t m_scrollbarListener = 0;
    Ref<Scrollbar> m_listenedScrollbar;
};

} // namespace engine
