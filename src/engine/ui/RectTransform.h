#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <array>
#include <vector>

namespace engine {

// The transform of UI elements: a rectangle placed by anchors in its parent's rectangle. The anchors (0..1 of
// the parent's rectangle, anchorMin the lower left) mark a region of the parent; the rectangle's size is that
// region's size plus sizeDelta; its pivot (0..1 of its own rectangle) sits at anchoredPosition from the anchor
// reference point, the point of the anchor region at the pivot's fractions. Under a parent without a
// RectTransform the parent's rectangle is an empty one at its origin.
//
// The local position stays the truth of the placement (tweens and SetLocalPosition move UI elements as any
// other); the anchored position is read from it. Changing anchors, pivot or sizeDelta keeps the anchored
// positions of this element and of every RectTransform below it, so children stay where their anchors put them.
class RectTransform : public Transform
{
public:
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };

    RectTransform();
    ~RectTransform() override;

    Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The rectangle in local units, relative to the pivot: (-pivot x size, size).
    Rect GetRect() const;
    Vector2 GetSize() const;
    // Sets the rectangle's size along one axis (or both), keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);
    // The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rectangle of a parent transform (empty without a RectTransform).
    static Rect ParentRect(const Transform* parent);

protected:
    void TakeOver(Transform& old) override;

private:
    struct Saved
    {
        RectTransform* transform;
        Vector2 anchored;
    };

    // The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    void PlaceAt(Vector2 anchored);
    // Runs a change of this rectangle and puts this element and its RectTransform descendants back at their
    // anchored positions.
    template <class F> void Relayout(F&& change);
    static void Save(RectTransform* transform, std::vector<Saved>& out);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
};

} // namespace engine
