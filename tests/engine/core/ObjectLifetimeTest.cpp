/*
 * Follows objects and components from creation to destruction and checks when each change takes
 * effect. Destroys and scene loads are requested first and carried out while a frame runs, so the
 * tests look at the state both before and after RunFrame. Ref handles tell whether an object still
 * exists, since the raw pointers must not be used once it is gone. A counting component shows how
 * often the engine called it.
 */
#include "support/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

class Counter : public Component
{
public:
    int updates = 0;
    // Static because the count is read after the instance is gone. It is shared by the tests in
    // this process, so a test must reset it before relying on it.
    static inline int destroyed = 0;

protected:
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
};

using ObjectLifetimeTest = EngineTest;

TEST_F(ObjectLifetimeTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenReadNull)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    auto* counter = child->AddComponent<Counter>();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Counter> counterRef(counter);

    Object::Destroy(parent);
    // Still usable for the rest of the call that destroyed it.
    EXPECT_TRUE(parentRef);
    // The request is visible at once, although the object and its tie to the child remain intact
    // until the frame runs.
    EXPECT_TRUE(parent->IsDestroyRequested());
    EXPECT_EQ(child->GetTransform()->GetParent(), parent->GetTransform());

    // Reset after the Destroy call on purpose: an OnDestroy that ran inside that call would be
    // wiped out here, and the count below would be 0.
    Counter::destroyed = 0;
    app.RunFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(counterRef);
    // The component sits on the child, so a count of 1 shows that destroying the parent reached
    // it, and reached it once.
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
}

TEST_F(ObjectLifetimeTest, DestroyingAComponentLeavesItsObject)
{
    GameObject* go = GameObject::Create("go");
    auto* counter = go->AddComponent<Counter>();
    Ref<Counter> ref(counter);
    Object::Destroy(counter);
    app.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
    // The object is still found under its name; just the component was removed.
    EXPECT_EQ(GameObject::Find("go"), go);
}

TEST_F(ObjectLifetimeTest, ObjectsMarkedToSurviveAreKeptAcrossASceneLoad)
{
    app.Scenes().RegisterScene("Other", [] { GameObject::Create("fresh"); });
    GameObject* keep = GameObject::Create("keep");
    GameObject* keptChild = GameObject::Create("kept-child", keep->GetTransform());
    auto* counter = keptChild->AddComponent<Counter>();
    GameObject* lose = GameObject::Create("lose");
    Ref<GameObject> loseRef(lose);
    // Marking a child keeps its whole root.
    Object::DontDestroyOnLoad(counter);

    // Takes effect during the next frame, so "lose" is still there when RunFrame is called.
    app.Scenes().LoadScene("Other");
    app.RunFrame();
    EXPECT_FALSE(loseRef);
    EXPECT_EQ(GameObject::Find("keep"), keep);
    EXPECT_EQ(GameObject::Find("keep/kept-child"), keptChild);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    // The loading frame may already have updated the component, so the check compares with this
    // value instead of a fixed total.
    int before = counter->updates;
    app.RunFrame();
    EXPECT_EQ(counter->updates, before + 1);
}

TEST_F(ObjectLifetimeTest, InactiveObjectsAreNotFoundAndTheirComponentsDoNotUpdate)
{
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->GetTransform());
    auto* counter = child->AddComponent<Counter>();
    root->SetActive(false);
    app.RunFrame();
    EXPECT_EQ(counter->updates, 0);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // Switching off the root leaves the child's own flag untouched, which is how the child comes
    // back with the root below.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    root->SetActive(true);
    app.RunFrame();
    // One update, for the one active frame; the frame spent inactive is not made up for.
    EXPECT_EQ(counter->updates, 1);
}

TEST_F(ObjectLifetimeTest, AComponentThatThrowsIsLoggedAndTheOthersStillRun)
{
    struct Thrower : Component
    {
        // Were this exception to escape the update pass, components later in that pass would miss
        // their update.
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    GameObject::Create("a")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("b")->AddComponent<Counter>();
    app.RunFrame();
    EXPECT_EQ(counter->updates, 1);
    EXPECT_EQ(log.Count("boom in update"), 1u);
}

TEST_F(ObjectLifetimeTest, ComponentsAddedDuringUpdateStartOnTheNextFrame)
{
    struct Spawner : Component
    {
        Counter* spawned = nullptr;
        void Update() override
        {
            // Adds a single Counter, in the first update, so that its count can be followed over
            // two frames.
            if (spawned == nullptr) {
                spawned = GetGameObject()->AddComponent<Counter>();
            }
        }
    };
    auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
    app.RunFrame();
    ASSERT_NE(spawner->spawned, nullptr);
    // The Counter was added while updates were running and must not join that same pass.
    EXPECT_EQ(spawner->spawned->updates, 0);
    app.RunFrame();
    EXPECT_EQ(spawner->spawned->updates, 1);
}

} // namespace
