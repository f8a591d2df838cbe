/*
 * Checks the rectangle arithmetic of UI elements: how anchors, pivot, size delta and anchored
 * position give a size and a local position, and how these follow the parent. A size is the
 * parent's size times the span of the anchors, plus the size delta; local positions count from the
 * parent's pivot. Most tests hang a child under a 400 x 200 parent centred on its pivot, so its
 * edges lie at -200, 200, -100 and 100. They read values straight after setting them, without a
 * frame in between, so the results have to be current at once.
 */
#include "UiFixture.h"

#include "engine/ui/Text.h"

using namespace engine;

namespace {

class RectTransformTest : public UiTest
{
protected:
    // A plain parent of 400 x 200 units, pivot in the centre, outside any canvas.
    RectTransform* Parent()
    {
        auto* go = GameObject::Create("Parent");
        auto* rt = go->AddComponent<RectTransform>();
        // There is no parent rectangle for the anchors to span, so the size delta is the whole
        // size.
        rt->SetSizeDelta({400, 200});
        return rt;
    }
};

TEST_F(RectTransformTest, AddingItReplacesThePlainTransformAndKeepsPlacement)
{
    auto* go = GameObject::Create("Panel");
    go->GetTransform()->SetLocalPosition({3, 4, 5});
    auto* child = GameObject::Create("Child", go->GetTransform());
    // The new component takes over as the object's transform, so a pointer got from GetTransform
    // before this line no longer names it. Position and child links have to be carried over.
    auto* rt = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->GetTransform(), rt);
    EXPECT_EQ(rt->GetLocalPosition(), (Vector3{3, 4, 5}));
    EXPECT_EQ(rt->GetChild(0), child->GetTransform());
    EXPECT_EQ(child->GetTransform()->GetParent(), rt);
}

TEST_F(RectTransformTest, ACentredElementSitsAtItsAnchoredPosition)
{
    RectTransform* child = Element("Child", Parent(), {10, 20}, {100, 50});
    // The rectangle is relative to the element's own pivot, so with a centred pivot it starts at
    // minus half the size, wherever the element is placed.
    EXPECT_EQ(child->GetRect(), (Rect{-50, -25, 100, 50}));
    EXPECT_EQ(child->GetLocalPosition(), (Vector3{10, 20, 0}));
    EXPECT_EQ(child->GetAnchoredPosition(), (Vector2{10, 20}));
}

TEST_F(RectTransformTest, StretchedAnchorsAddTheSizeDeltaToTheParentsSize)
{
    RectTransform* child = Element("Child", Parent(), {0, 0}, {-20, -10}, {0, 0}, {1, 1});
    // The anchors span the whole parent: 400 - 20 and 200 - 10.
    EXPECT_EQ(child->GetSize(), (Vector2{380, 190}));
    RectTransform* half = Element("Half", Parent(), {0, 0}, {0, 0}, {0, 0}, {0.5f, 1});
    EXPECT_EQ(half->GetSize(), (Vector2{200, 200}));
    // The anchors run from the left edge to the middle, x from -200 to 0, so the centre of the
    // span is at -100.
    EXPECT_EQ(half->GetLocalPosition(), (Vector3{-100, 0, 0}));
}

TEST_F(RectTransformTest, TheAnchorReferenceFollowsThePivot)
{
    RectTransform* child = Element("TopLeft", Parent(), {5, -5}, {40, 20}, {0, 1}, {0, 1});
    child->SetPivot({0, 1});
    EXPECT_EQ(child->GetAnchoredPosition(), (Vector2{5, -5}));
    // The top left anchor is at (-200, 100) from the parent's pivot, and adding (5, -5) gives
    // (-195, 95). Changing the pivot kept the anchored position, so it is now the element's top
    // left corner that sits there.
    EXPECT_EQ(child->GetLocalPosition(), (Vector3{-195, 95, 0}));
    EXPECT_EQ(child->GetRect(), (Rect{0, -20, 40, 20}));
}

TEST_F(RectTransformTest, ResizingAParentKeepsItsChildrenAtTheirAnchors)
{
    RectTransform* parent = Parent();
    RectTransform* right = Element("Right", parent, {-10, 0}, {20, 20}, {1, 0.5f}, {1, 0.5f});
    RectTransform* fill = Element("Fill", parent, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    RectTransform* inner = Element("Inner", fill, {0, 0}, {10, 10}, {1, 1}, {1, 1});
    // The right edge is at 200, less 10. Widening the parent to 600 moves the edge to 300 and the
    // element to 290, while its anchored position stays the same.
    EXPECT_EQ(right->GetLocalPosition().x, 190);
    parent->SetSizeDelta({600, 200});
    EXPECT_EQ(right->GetAnchoredPosition(), (Vector2{-10, 0}));
    EXPECT_EQ(right->GetLocalPosition().x, 290);
    EXPECT_EQ(fill->GetSize(), (Vector2{600, 200}));
    // The change passes through two levels: Fill grows with the parent, and Inner follows Fill's
    // top right corner at (300, 100).
    EXPECT_EQ(inner->GetLocalPosition(), (Vector3{300, 100, 0}));
    EXPECT_EQ(inner->GetPosition(), (Vector3{300, 100, 0}));
}

TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition)
{
    RectTransform* child = Element("Child", Parent(), {0, 0}, {10, 10}, {0, 0}, {0, 0});
    // The anchor is the bottom left corner at (-200, -100), so the anchored position is -150 + 200
    // and -60 + 100.
    child->SetLocalPosition({-150, -60, 0});
    EXPECT_EQ(child->GetAnchoredPosition(), (Vector2{50, 40}));
}

TEST_F(RectTransformTest, SizeCanBeSetKeepingTheAnchors)
{
    RectTransform* child = Element("Child", Parent(), {0, 0}, {-100, 0}, {0, 0}, {1, 1});
    // Touches one axis: the width stays 400 - 100 = 300, and the height delta becomes 50 - 200 =
    // -150.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_EQ(child->GetSize(), (Vector2{300, 50}));
    // The anchors still span the parent, so the delta has to make up the difference: 100 - 400 and
    // 20 - 200.
    child->SetSize({100, 20});
    EXPECT_EQ(child->GetSizeDelta(), (Vector2{-300, -180}));
}

TEST_F(RectTransformTest, WorldCornersFollowTheParentsScale)
{
    RectTransform* parent = Parent();
    parent->SetLocalScale({2, 2, 1});
    RectTransform* child = Element("Child", parent, {10, 0}, {20, 10});
    // Corner 0 is the bottom left and corner 2 the opposite one. Before scaling, the child covers
    // x 0 to 20 and y -5 to 5; the parent's scale of 2 doubles both position and size.
    auto corners = child->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{0, -10, 0}));
    EXPECT_EQ(corners[2], (Vector3{40, 10, 0}));
}

TEST_F(RectTransformTest, BadNumbersAreTakenAsZero)
{
    RectTransform* child = Element("Child", Parent(), {0, 0}, {10, 10});
    // Just the bad component becomes 0 and the good one beside it is kept. A NaN let through would
    // spread to whatever is computed from it.
    child->SetSizeDelta({std::nanf(""), 5});
    child->SetAnchoredPosition({std::numeric_limits<float>::infinity(), 1});
    EXPECT_EQ(child->GetSizeDelta(), (Vector2{0, 5}));
    EXPECT_EQ(child->GetAnchoredPosition(), (Vector2{0, 1}));
}

TEST_F(RectTransformTest, ZeroSizedRectanglesDrawAndTakeEventsWithoutTrouble)
{
    UseOffscreen(64, 64);
    Canvas* canvas = MakeCanvas();
    RectTransform* zero = Element("Zero", canvas->GetTransform(), {0, 0}, {0, 0});
    zero->GetGameObject()->AddComponent<Image>();
    auto* text = Element("ZeroText", zero, {0, 0}, {0, 0})->GetGameObject()->AddComponent<Text>();
    text->SetText("天下大势，分久必合");
    // Stretched anchors with a delta of -2000 take more than the canvas has, so the size falls
    // below zero.
    auto* collapsed = Element("Collapsed", canvas->GetTransform(), {0, 0}, {-2000, -2000}, {0, 0}, {1, 1});
    collapsed->GetGameObject()->AddComponent<Image>();
    // Taps the middle, where the empty rectangles sit; none of them may count as under the
    // pointer.
    Driver().Tap({32, 32});
    RunQueued();
    EXPECT_FALSE(Events().IsPointerOverGameObject());
    // A box with no width does not wrap, so the text stays on one line and still has a height.
    EXPECT_GT(text->GetPreferredHeight(), 0);
    EXPECT_EQ(text->GetLines().size(), 1u);
}

} // namespace
