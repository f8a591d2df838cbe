/*
 * Checks how transforms combine positions through a parent and how the object tree is searched and
 * rearranged. A child's expected world position is its local position scaled, then rotated, then
 * moved by the parent. Positions and scales are compared with a small tolerance, while Euler
 * angles are compared by what they do to a point, since different angles can describe one
 * rotation.
 */
#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

using TransformTest = EngineTest;

void ExpectNear(Vector3 a, Vector3 b)
{
    // Rotations go through sines and cosines, so a coordinate that should be 0 may come out
    // slightly off; exact comparison would fail.
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPositionComposesParentsTranslationRotationAndScale)
{
    struct Case
    {
        Vector3 parentPos, parentEuler, parentScale, childLocal, expectedWorld;
    };
    // In the last case the parent turns {0, 0, 1} by 90 degrees about y into {1, 0, 0}, and its
    // position adds 5, giving {6, 0, 0}. The negative scale in the fourth mirrors x.
    const Case cases[] = {
        {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
        {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {1, 1, 0}, {-1, 1, 0}},
        {{5, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {6, 0, 0}},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("p");
        parent->GetTransform()->SetLocalPosition(c.parentPos);
        parent->GetTransform()->SetLocalEulerAngles(c.parentEuler);
        parent->GetTransform()->SetLocalScale(c.parentScale);
        GameObject* child = GameObject::Create("c", parent->GetTransform());
        child->GetTransform()->SetLocalPosition(c.childLocal);
        ExpectNear(child->GetTransform()->GetPosition(), c.expectedWorld);
        Object::DestroyImmediate(parent);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesAsAsked)
{
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* a = GameObject::Create("a");
    a->GetTransform()->SetLocalPosition({4, 4, 0});
    GameObject* b = GameObject::Create("b");
    b->GetTransform()->SetLocalPosition({4, 4, 0});

    // Keeping the world placement means solving for local values: (4 - 10) / 2 = -3 and 4 / 2 = 2,
    // with scale 1 / 2.
    a->GetTransform()->SetParent(parent->GetTransform(), true);
    // Keeping the local values lets the object jump in the world: 10 + 2 * 4 = 18 and 2 * 4 = 8.
    b->GetTransform()->SetParent(parent->GetTransform(), false);

    ExpectNear(a->GetTransform()->GetPosition(), {4, 4, 0});
    ExpectNear(a->GetTransform()->GetLocalPosition(), {-3, 2, 0});
    ExpectNear(a->GetTransform()->GetLocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(b->GetTransform()->GetLocalPosition(), {4, 4, 0});
    ExpectNear(b->GetTransform()->GetPosition(), {18, 8, 0});
    EXPECT_EQ(parent->GetTransform()->Find("b"), b->GetTransform());
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 2);
}

TEST_F(TransformTest, FindWalksPathsAndSiblingOrderCanChange)
{
    GameObject* root = GameObject::Create("UI Root");
    GameObject* pool = GameObject::Create("Pool", root->GetTransform());
    GameObject* button = GameObject::Create("Button", pool->GetTransform());
    GameObject* other = GameObject::Create("Other", root->GetTransform());
    // A path given to a transform starts below it and leaves out its own name, while
    // GameObject::Find takes a path from the root.
    EXPECT_EQ(root->GetTransform()->Find("Pool/Button"), button->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("Pool/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("UI Root/Pool"), pool);
    // A bare name is found at any depth; this one is two levels down.
    EXPECT_EQ(GameObject::Find("Button"), button);
    other->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0), other->GetTransform());
    // "Pool" was at 0 and moved up one place when "Other" went to the front.
    EXPECT_EQ(pool->GetTransform()->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->GetTransform());
    // This would close a loop, as "b" is already below "a". The call is refused with one logged
    // error and "a" stays a root.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
}

TEST_F(TransformTest, EulerAnglesRoundTripThroughRotations)
{
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 270}, {10, 20, 30}, {80, 200, 10}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Three different nonzero coordinates, so a wrong turn about any single axis moves the
        // point visibly.
        Vector3 p{1, 2, 3};
        ExpectNear(q * p, back * p);
    }
}

} // namespace
