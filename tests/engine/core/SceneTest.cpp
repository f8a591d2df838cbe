/*
 * Unloads a scene and checks which root objects are destroyed, in what order, and what happens
 * when destroy hooks change the scene meanwhile. A test builds roots that carry a DestroyProbe,
 * sets their hooks, and calls Unload(), which asks for the scene "Next" and runs one frame. The
 * probes append names to a static list that the fixture points at its own vector, so a test can
 * compare the order afterwards. Hooks must be set before Unload(), since they run inside it.
 */
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records its object's name when destroyed and runs an optional hook then.
class DestroyProbe : public Component
{
public:
    // Shared by the probes, so one created inside a hook is recorded without any wiring. Null
    // turns recording off.
    static inline std::vector<std::string>* order = nullptr;
    std::function<void()> onDestroy;

protected:
    void OnDestroy() override
    {
        if (order != nullptr) {
            order->push_back(GetGameObject()->GetName());
        }
        // The name is recorded before the hook runs, so an object destroyed by the hook comes
        // after this one in the list.
        if (onDestroy) {
            onDestroy();
        }
    }
};

class SceneUnloadTest : public EngineTest
{
protected:
    SceneUnloadTest()
    {
        DestroyProbe::order = &destroyed;
        // The new scene has exactly one root, so a root count of 1 after Unload() means nothing of
        // the old scene stayed in it.
        app.Scenes().RegisterScene("Next", [] { GameObject::Create("next"); });
    }
    // The vector dies before the base class is torn down, so a probe still alive then must not
    // find it.
    ~SceneUnloadTest() override { DestroyProbe::order = nullptr; }

    DestroyProbe* Root(const std::string& name) { return GameObject::Create(name)->AddComponent<DestroyProbe>(); }

    void Unload()
    {
        app.Scenes().LoadScene("Next");
        app.RunFrame();
    }

    std::vector<std::string> destroyed;
};

TEST_F(SceneUnloadTest, RootsAreDestroyedInCreationOrderAndTheNextSceneStartsAlone)
{
    for (const char* name : {"a", "b", "c", "d"}) {
        Root(name);
    }
    Unload();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b", "c", "d"}));
    Scene* scene = app.Scenes().GetActiveScene();
    ASSERT_EQ(scene->GetRootCount(), 1);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->GetName(), "next");
}

TEST_F(SceneUnloadTest, ADestroyHookStillFindsTheRootsNotYetDestroyedAndCountsOnlyThem)
{
    Scene* scene = app.Scenes().GetActiveScene();
    std::vector<int> counts;
    std::vector<bool> found;
    for (const char* name : {"a", "b", "c"}) {
        Root(name)->onDestroy = [&, scene] {
            counts.push_back(scene->GetRootCount());
            found.push_back(GameObject::Find("c") != nullptr);
        };
    }
    Unload();
    // Each hook runs before its own object leaves the list.
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1}));
    // The last true is "c" finding itself while its own hook runs.
    EXPECT_EQ(found, (std::vector<bool>{true, true, true}));
}

TEST_F(SceneUnloadTest, AHookThatDestroysALaterRootDestroysItOnce)
{
    DestroyProbe* first = Root("a");
    Root("b");
    GameObject* c = Root("c")->GetGameObject();
    // Destroys "c" in the middle of the hook of "a", hence the order a, c, b; the unload must then
    // not visit "c" again.
    first->onDestroy = [c] { Object::DestroyImmediate(c); };
    Unload();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(app.Scenes().GetActiveScene()->GetRootCount(), 1);
}

TEST_F(SceneUnloadTest, RootsCreatedByDestroyHooksGoWithTheScene)
{
    Root("a")->onDestroy = [] { GameObject::Create("late")->AddComponent<DestroyProbe>(); };
    Root("b");
    Unload();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_EQ(GameObject::Find("late"), nullptr);
    EXPECT_NE(GameObject::Find("next"), nullptr);
}

TEST_F(SceneUnloadTest, AHookThatReordersOrReparentsRootsMidUnloadLeavesAConsistentScene)
{
    GameObject* b = Root("b")->GetGameObject();
    GameObject* c = Root("c")->GetGameObject();
    GameObject* d = Root("d")->GetGameObject();
    std::vector<int> indexes;
    // "a" is destroyed first; its hook sees the others at their places in the list, then moves them about.
    Root("a")->GetTransform()->SetSiblingIndex(0);
    DestroyProbe* a = GameObject::Find("a")->GetComponent<DestroyProbe>();
    a->onDestroy = [&] {
        indexes = {b->GetTransform()->GetSiblingIndex(), c->GetTransform()->GetSiblingIndex(),
                   d->GetTransform()->GetSiblingIndex()};
        d->GetTransform()->SetSiblingIndex(0);
        c->GetTransform()->SetParent(b->GetTransform());
    };
    Unload();
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(destroyed.front(), "a");
    // Four entries for four objects, including "c", which is now a child of "b". The order after
    // "a" is left open.
    EXPECT_EQ(destroyed.size(), 4U);
    EXPECT_EQ(app.Scenes().GetActiveScene()->GetRootCount(), 1);
}

TEST_F(SceneUnloadTest, ARootMarkedToSurviveByAnEarlierRootsHookIsKept)
{
    GameObject* later = nullptr;
    // Captured by reference because the pointer is still null here and is set on the next line.
    Root("a")->onDestroy = [&later] { Object::DontDestroyOnLoad(later); };
    later = Root("later")->GetGameObject();
    Root("b");
    Unload();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GameObject::Find("later"), later);
    EXPECT_EQ(later->GetScene(), app.Scenes().GetPersistentScene());
}

} // namespace
