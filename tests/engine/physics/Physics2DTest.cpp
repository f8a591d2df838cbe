/*
 * Exercises 2D point queries, raycasts, layer masks and world bounds on box colliders. A test
 * places boxes through the fixture's helper, then asks either one box directly or the shared
 * Physics2D instance, which also has to pick between overlapping boxes. Moves, scaling and
 * enabling are expected to show in the very next query; a frame is run only for deferred
 * destruction and scene loading. Because the instance is shared and some tests expect exact
 * collider counts, each test relies on starting with no colliders left over.
 */
#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/OverlapOrder.h"
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

class Physics2DTest : public EngineTest
{
protected:
    Physics2D& physics = Physics2D::Instance();

    // The position is local to the parent, and its z decides which box wins a query. Boxes with
    // equal z are ranked newest first, so the order of calls to this helper matters in the tests
    // that overlap them.
    BoxCollider2D* MakeBox(const std::string& name, Vector3 position, Vector2 size = {1, 1},
                           Transform* parent = nullptr)
    {
        GameObject* go = GameObject::Create(name, parent);
        go->GetTransform()->SetLocalPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    struct PointCase
    {
        Vector2 point;
        bool inside;
    };

    // Asks the box itself, so depth order, layers and other colliders play no part. The trace
    // names the point, since every failure in the loop would otherwise report the same line.
    static void ExpectPoints(const BoxCollider2D* box, std::initializer_list<PointCase> cases)
    {
        for (const PointCase& c : cases) {
            SCOPED_TRACE("(" + std::to_string(c.point.x) + ", " + std::to_string(c.point.y) + ")");
            EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
        }
    }
};

TEST_F(Physics2DTest, AxisAlignedBoxContainsPointsInsideAndOnItsEdges)
{
    // The offset moves the centre to x 10.5, so the box covers x 9.5 to 11.5 and y 4.5 to 5.5.
    // Points exactly on the edge count as inside.
    BoxCollider2D* box = MakeBox("box", {10, 5, 0}, {2, 1});
    box->SetOffset({0.5f, 0});
    ExpectPoints(box, {{{10.5f, 5}, true},
                       {{9.5f, 5.5f}, true},
                       {{11.5f, 4.5f}, true},
                       {{9.49f, 5}, false},
                       {{11.51f, 5}, false},
                       {{10.5f, 5.51f}, false},
                       {{0, 0}, false}});
}

TEST_F(Physics2DTest, RotatedBoxIsHitWhereItAppears)
{
    // Turned by 90 degrees, the 4 x 1 bar reaches 2 up and down but only 0.5 to each side, so (0,
    // 1.9) is a hit and (1.9, 0) is not.
    BoxCollider2D* box = MakeBox("bar", {0, 0, 0}, {4, 1});
    box->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    ExpectPoints(box,
                 {{{0, 1.9f}, true}, {{0, -1.9f}, true}, {{0.4f, 0}, true}, {{1.9f, 0}, false}, {{0.6f, 0}, false}});

    box->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    // The point (r, r) is 1.9 from the centre along the bar's long axis, just inside its half
    // length of 2. The point (r, -r) is as far away, but across the bar, where the half width is
    // 0.5.
    float r = 1.9f / std::sqrt(2.0f);
    ExpectPoints(box, {{{r, r}, true}, {{-r, -r}, true}, {{r, -r}, false}, {{1.9f, 0}, false}});
}

TEST_F(Physics2DTest, ScaledAndMirroredBoxesFollowTheirScale)
{
    BoxCollider2D* box = MakeBox("scaled", {0, 0, 0});
    // The unit box becomes 2 x 3, with half extents of 1 and 1.5.
    box->GetTransform()->SetLocalScale({2, 3, 1});
    ExpectPoints(box, {{{0.99f, 1.49f}, true}, {{1.01f, 0}, false}, {{0, 1.51f}, false}});

    // A mirrored object: the offset lands on the other side.
    box->SetOffset({1, 0});
    // An offset of 1 times a scale of -2 puts the centre at x -2, so the box covers x -3 to -1.
    box->GetTransform()->SetLocalScale({-2, 1, 1});
    ExpectPoints(box,
                 {{{-2, 0}, true}, {{-2.99f, 0.49f}, true}, {{-1.01f, 0}, true}, {{2, 0}, false}, {{-0.9f, 0}, false}});

    // Negative sizes count as their absolute value.
    box->SetOffset({0, 0});
    box->SetSize({-1, -1});
    ExpectPoints(box, {{{0.9f, 0.4f}, true}, {{1.1f, 0}, false}});
}

TEST_F(Physics2DTest, ParentPlacementAppliesToChildColliders)
{
    // The child's position is scaled, then turned, then moved: (1, 0) becomes (2, 0), then (0, 2),
    // then (100, 52). The last point checked, (102, 50), is where the child would be if the turn
    // were left out.
    Transform* parent = GameObject::Create("parent")->GetTransform();
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    BoxCollider2D* box = MakeBox("child", {1, 0, 0}, {1, 1}, parent);
    // Local (1, 0) of the parent is world (100, 52); the unit box becomes 2 x 2.
    ExpectPoints(box, {{{100, 52}, true}, {{100.9f, 52.9f}, true}, {{101.1f, 52}, false}, {{102, 50}, false}});
}

TEST_F(Physics2DTest, BoxSeenEdgeOnContainsNothing)
{
    BoxCollider2D* box = MakeBox("flat", {0, 0, 0});
    // Zero scale and a quarter turn about y both leave the box without width in the xy plane. Even
    // its centre must miss then, although edges otherwise count as inside.
    box->GetTransform()->SetLocalScale({0, 1, 1});
    ExpectPoints(box, {{{0, 0}, false}});
    box->GetTransform()->SetLocalScale({1, 1, 1});
    box->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    ExpectPoints(box, {{{0, 0}, false}});
}

TEST_F(Physics2DTest, OverlapPointFindsTheColliderUnderThePointTriggersIncluded)
{
    BoxCollider2D* city = MakeBox("city", {0, 0, 0}, {4, 4});
    city->SetTrigger(true);
    MakeBox("far", {50, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({1, 1}), city);
    EXPECT_EQ(physics.OverlapPoint({10, 10}), nullptr);
    EXPECT_EQ(physics.GetColliderCount(), 2);
}

TEST_F(Physics2DTest, NearestToTheCameraWinsThenTheNewest)
{
    // Lower z is nearer. City and flag tie at 0, so the newer flag comes first. At (1.5, 1.5) the
    // flag and the army are too small to reach, which leaves the city ahead of the map.
    BoxCollider2D* map = MakeBox("map", {0, 0, 10}, {100, 100});
    BoxCollider2D* city = MakeBox("city", {0, 0, 0}, {4, 4});
    BoxCollider2D* flag = MakeBox("flag", {0, 0, 0}, {2, 2});
    BoxCollider2D* army = MakeBox("army", {0, 0, -1}, {1, 1});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), army);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<BoxCollider2D*>{army, flag, city, map}));
    EXPECT_EQ(physics.OverlapPoint({1.5f, 1.5f}), city);
    EXPECT_EQ(physics.OverlapPointAll({1.5f, 1.5f}), (std::vector<BoxCollider2D*>{city, map}));
    EXPECT_EQ(physics.OverlapPoint({30, 30}), map);

    // The rule is one comparison.
    EXPECT_TRUE(OverlapsBefore({-1, 1}, {0, 9}));
    // The first value is the depth, lower first; the second is the creation order, higher first.
    // Equal pairs give false, as a comparison used for sorting must.
    EXPECT_TRUE(OverlapsBefore({0, 9}, {0, 1}));
    EXPECT_FALSE(OverlapsBefore({0, 1}, {0, 1}));
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersAreIgnored)
{
    // Both boxes share one place and depth, so top wins only by being newer, and under shows
    // through whenever top drops out.
    BoxCollider2D* under = MakeBox("under", {0, 0, 0});
    BoxCollider2D* top = MakeBox("top", {0, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), top);

    top->SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), under);
    EXPECT_EQ(physics.GetColliderCount(), 1);
    top->SetEnabled(true);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), top);

    top->GetGameObject()->SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), under);
    top->GetGameObject()->SetActive(true);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), top);

    // Destroy is checked after a frame has run, while DestroyImmediate below is checked at once.
    // The latter is given the component, not its game object.
    Object::Destroy(top->GetGameObject());
    app.RunFrame();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), under);
    Object::DestroyImmediate(under);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.GetColliderCount(), 0);
}

TEST_F(Physics2DTest, ZeroDirectionRaycastIsThePointQuery)
{
    MakeBox("under", {0, 0, 0}, {2, 2});
    BoxCollider2D* top = MakeBox("top", {0, 0, -0.5f});
    // With no direction given, the ray becomes a point test: the nearer box wins, the distance is
    // 0 and the hit point is the origin.
    RaycastHit2D hit = physics.Raycast({0.2f, 0.3f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, top);
    EXPECT_EQ(hit.GetTransform(), top->GetTransform());
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector2(0.2f, 0.3f));
    EXPECT_FALSE(physics.Raycast({5, 5}, {0, 0}));
}

TEST_F(Physics2DTest, DirectedRaycastHitsTheFirstColliderAlongTheRay)
{
    BoxCollider2D* near = MakeBox("near", {5, 0, 0}, {2, 2});
    BoxCollider2D* far = MakeBox("far", {10, 0, 0}, {2, 2});
    far->GetTransform()->SetLocalEulerAngles({0, 0, 45});

    // The direction has length 3, yet the distance is in world units: the near box starts at x 4,
    // so the answer is 4 and not 4/3.
    RaycastHit2D hit = physics.Raycast({0, 0}, {3, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_EQ(hit.point, Vector2(4, 0));

    // Turned by 45 degrees, the 2 x 2 box points a corner at the ray. The corner lies at 10 +
    // sqrt(2), about 8.59 from the start at 20.
    hit = physics.Raycast({20, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);

    // These miss because the range ends before x 4, the boxes lie behind the start, or the ray
    // passes above them.
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 3.5f));
    EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}));
    EXPECT_FALSE(physics.Raycast({0, 5}, {1, 0}));

    // A ray that starts inside a box hits it at distance 0.
    hit = physics.Raycast({5.5f, 0.5f}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(Physics2DTest, LayerMasksSelectColliders)
{
    BoxCollider2D* ui = MakeBox("ui", {0, 0, -5});
    ui->GetGameObject()->SetLayer(5);
    BoxCollider2D* world = MakeBox("world", {0, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), ui);
    // A mask has one bit per layer. The world box never sets its layer and is found under bit 0,
    // although the ui box is nearer; an empty mask matches nothing.
    EXPECT_EQ(physics.OverlapPoint({0, 0}, 1 << 0), world);
    EXPECT_EQ(physics.OverlapPoint({0, 0}, 1 << 5), ui);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}, 0).size(), 0u);
    EXPECT_EQ(physics.Raycast({0, 0}, {}, 1, 1 << 0).collider, world);
}

TEST_F(Physics2DTest, BoundsSurroundTheBoxInTheWorld)
{
    BoxCollider2D* box = MakeBox("box", {3, 4, 2}, {2, 2});
    box->SetOffset({1, 0});
    Bounds b = box->GetBounds();
    EXPECT_EQ(b.center, Vector3(4, 4, 2));
    EXPECT_EQ(b.size, Vector3(2, 2, 0));

    box->SetOffset({0, 0});
    // A square of side 2 turned by 45 degrees needs bounds as wide as its diagonal, about 2.83,
    // around an unchanged centre.
    box->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    b = box->GetBounds();
    EXPECT_NEAR(b.size.x, 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.size.y, 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(b.center, Vector3(3, 4, 2));
}

TEST_F(Physics2DTest, CollidersOfAnUnloadedSceneLeaveTheQueries)
{
    app.Scenes().RegisterScene("Other", [] {});
    // This box is nearer than the kept one, so it would win the query if it outlived its scene.
    MakeBox("box", {0, 0, 0});
    BoxCollider2D* kept = MakeBox("kept", {0, 0, 1});
    Object::DontDestroyOnLoad(kept->GetGameObject());
    app.Scenes().LoadScene("Other");
    app.RunFrame();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), kept);
    EXPECT_EQ(physics.GetColliderCount(), 1);
}

} // namespace
