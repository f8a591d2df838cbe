/*
 * Checks an object pool whose creator instantiates a template from content files. The fixture
 * writes a small prefab with one child, and each test passes FromTemplate to Initialize and
 * inspects the objects the pool then holds. The parent is optional, and a parent destroyed before
 * creation counts as none.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ObjectPool.h"
#include "framework/ScriptHostFixture.h"

#include <string>
#include <vector>

namespace {

class ObjectPoolTemplateTest : public ScriptHostTest
{
protected:
    ObjectPoolTemplateTest()
    {
        Write("Prefabs/UI/Pooled.prefab.xml", "<GameObject name=\"Pooled\"><GameObject name=\"Label\"/></GameObject>");
    }

    ObjectPool pool;
};

TEST_F(ObjectPoolTemplateTest, ATemplateCreatorBuildsTheTemplateUnderTheParent)
{
    engine::GameObject* root = engine::GameObject::Create("Pool Root");
    pool.Initialize(2, 3, ObjectPool::FromTemplate("Prefabs/UI/Pooled", root->GetTransform()));
    ASSERT_EQ(pool.PoolObjectCount(), 2);
    EXPECT_EQ(root->GetTransform()->GetChildCount(), 2);
    for (const auto& go : pool.ListObject()) {
        ASSERT_TRUE(go);
        EXPECT_EQ(go->GetName(), "Pooled");
        EXPECT_FALSE(go->IsActiveSelf());
        EXPECT_EQ(go->GetTransform()->GetParent(), root->GetTransform());
        EXPECT_NE(go->GetTransform()->Find("Label"), nullptr);
    }
    engine::GameObject* out = pool.GetObject();
    EXPECT_TRUE(out->IsActiveSelf());
}

TEST_F(ObjectPoolTemplateTest, WithoutAParentOrOnceItIsGoneTheObjectsAreSceneRoots)
{
    pool.Initialize(1, 2, ObjectPool::FromTemplate("Prefabs/UI/Pooled"));
    EXPECT_EQ(pool.ListObject()[0]->GetTransform()->GetParent(), nullptr);

    engine::GameObject* root = engine::GameObject::Create("Short-lived");
    ObjectPool later;
    later.Initialize(0, 2, ObjectPool::FromTemplate("Prefabs/UI/Pooled", root->GetTransform()));
    // The creator was made while the parent existed, but the pool starts with no objects, so the
    // first creation happens after the parent is gone. It has to notice that and build a scene
    // root.
    engine::Object::DestroyImmediate(root);
    ASSERT_EQ(later.CreateOneObject(), 0);
    EXPECT_EQ(later.ListObject()[0]->GetTransform()->GetParent(), nullptr);
}

TEST_F(ObjectPoolTemplateTest, AMissingTemplateMakesNothing)
{
    pool.Initialize(0, 2, ObjectPool::FromTemplate("Prefabs/UI/Missing"));
    // The creator yields null for a missing template; the pool reports that as -1 with a logged
    // error and keeps no entry.
    EXPECT_EQ(pool.CreateOneObject(), -1);
    EXPECT_EQ(pool.PoolObjectCount(), 0);
    EXPECT_EQ(log.Count("The object is null"), 1u);
}

} // namespace
