/*
 * Works out a rectangle on demand from the parent's rectangle, the anchors, the pivot and
 * sizeDelta, and keeps the placement only as the Transform's local position. A size query climbs
 * from parent to parent until it meets one without a RectTransform. Changes to anchors, pivot or
 * sizeDelta run through Relayout, which notes the anchored positions of the subtree, applies the
 * change and then writes fresh local positions. The setters replace components that are not finite
 * with 0 before storing them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

namespace {

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Values that are not finite would spread through every layout below them.
Vector2 Finite(Vector2 v)
{
    return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f};
}

} // namespace

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

// Writes the fields directly, so no relayout runs. If the old transform is a plain one, the
// defaults stay: centred anchors and pivot, 100 by 100.
void RectTransform::TakeOver(Transform& old)
{
    Transform::TakeOver(old);
    if (auto* rect = dynamic_cast<RectTransform*>(&old)) {
        m_anchorMin = rect->m_anchorMin;
        m_anchorMax = rect->m_anchorMax;
        m_pivot = rect->m_pivot;
        m_sizeDelta = rect->m_sizeDelta;
    }
}

Rect RectTransform::ParentRect(const Transform* parent)
{
    auto* rect = dynamic_cast<const RectTransform*>(parent);
    return rect != nullptr ? rect->GetRect() : Rect{};
}

Vector2 RectTransform::GetSize() const
{
    Rect parent = ParentRect(GetParent());
    return {parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Rect RectTransform::GetRect() const
{
    Vector2 size = GetSize();
    return Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const
{
    Rect parent = ParentRect(GetParent());
    return {parent.x + parent.width * Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x),
            parent.y + parent.height * Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y)};
}

Vector2 RectTransform::GetAnchoredPosition() const
{
    Vector3 local = GetLocalPosition();
    Vector2 ref = AnchorReference();
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::PlaceAt(Vector2 anchored)
{
    Vector2 ref = AnchorReference();
    Vector3 local = GetLocalPosition();
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    PlaceAt(Finite(position));
}

// Descent stops at a child without a RectTransform: what lies below it sees an empty parent
// rectangle, so this change cannot shift its anchor reference.
void RectTransform::Save(RectTransform* transform, std::vector<Saved>& out)
{
    out.push_back(Saved{transform, transform->GetAnchoredPosition()});
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(transform->GetChild(i))) {
            Save(child, out);
        }
    }
}

// The anchored positions must be read before the change runs, because they are derived from the
// local position and the current anchor reference. Read afterwards, they would already have
// absorbed the change.
template <class F> void RectTransform::Relayout(F&& change)
{
    std::vector<Saved> saved;
    Save(this, saved);
    change();
    // Parents come before their children, so each is placed in its parent's new rectangle.
    for (const Saved& s : saved) {
        s.transform->PlaceAt(s.anchored);
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    Relayout([&] { m_anchorMin = Finite(anchor); });
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    Relayout([&] { m_anchorMax = Finite(anchor); });
}

void RectTransform::SetPivot(Vector2 pivot)
{
    Relayout([&] { m_pivot = Finite(pivot); });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    sizeDelta = Finite(sizeDelta);
    if (sizeDelta.x == m_sizeDelta.x && sizeDelta.y == m_sizeDelta.y) {
        return;
    }
    Relayout([&] { m_sizeDelta = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    Rect parent = ParentRect(GetParent());
    Vector2 delta = m_sizeDelta;
    if (axis == Axis::Horizontal) {
        delta.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    } else {
        delta.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size)
{
    Rect parent = ParentRect(GetParent());
    SetSizeDelta({size.x - parent.width * (m_anchorMax.x - m_anchorMin.x),
                  size.y - parent.height * (m_anchorMax.y - m_anchorMin.y)});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    Rect r = GetRect();
    Matrix4x4 m = GetLocalToWorldMatrix();
    return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
            m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

} // namespace engine
