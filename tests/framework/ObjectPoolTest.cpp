/*
 * Exercises the object pool with a creator that counts and numbers the objects it makes.
 * Initialize takes a minimum, a maximum and the creator; the pool starts with the minimum, grows
 * on demand up to the maximum and shrinks again as objects are given back. The tests compare the
 * creation count, the pool's own counts and the error log to tell reuse, creation and refusal
 * apart.
 */
#include "framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

class ObjectPoolTest : public EngineTest
{
protected:
    // The creator captures the fixture, so the numbering runs on across pools and repeated
    // Initialize calls within one test.
    CreateObjectDelegate Creator()
    {
        return [this] {
            ++created;
            return engine::GameObject::Create("pooled " + std::to_string(created));
        };
    }

    // Destruction is only requested at first and completes in a later frame, so the pointer can
    // still be asked as long as no frame has run since.
    bool IsGone(engine::GameObject* go) { return go->IsDestroyRequested(); }

    ObjectPool pool;
    int created = 0;
};

TEST_F(ObjectPoolTest, InitializeMakesTheMinimumOfInactiveFreeObjects)
{
    pool.Initialize(2, 3, Creator());
    EXPECT_EQ(created, 2);
    EXPECT_EQ(pool.PoolObjectCount(), 2);
    EXPECT_EQ(pool.CurrentUsedCount(), 0);
    EXPECT_FALSE(engine::GameObject::Find("pooled 1")); // inactive objects are not found by name
}

TEST_F(ObjectPoolTest, APoolHandsOutItsObjectsThenANewOneThenOneOfThemAgain)
{
    pool.Initialize(2, 3, Creator());
    engine::GameObject* a = pool.GetObject();
    engine::GameObject* b = pool.GetObject();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(created, 2);
    // Both starting objects are in use and the pool is below its maximum of 3, so a third is
    // created.
    engine::GameObject* c = pool.GetObject();
    EXPECT_EQ(created, 3);
    EXPECT_EQ(c->GetName(), "pooled 3");
    // At the maximum with nothing free, the pool hands out an object that is already in use. Two
    // callers can therefore hold the same one, and the used count stays at 3.
    engine::GameObject* d = pool.GetObject();
    EXPECT_EQ(created, 3);
    EXPECT_TRUE(d == a || d == b || d == c);
    for (engine::GameObject* go : {a, b, c}) {
        EXPECT_TRUE(go->IsActiveSelf());
    }
    EXPECT_EQ(pool.CurrentUsedCount(), 3);
}

TEST_F(ObjectPoolTest, GivingBackAboveTheMinimumDestroysTheObject)
{
    pool.Initialize(2, 3, Creator());
    pool.GetObject();
    pool.GetObject();
    engine::GameObject* third = pool.GetObject();
    // Three objects are above the minimum of 2, so giving one back removes it from the pool
    // instead of freeing it for reuse.
    pool.GiveBackObject(third);
    EXPECT_EQ(pool.PoolObjectCount(), 2);
    EXPECT_FALSE(pool.IsPooled(third));
    engine::Ref<engine::GameObject> ref(third);
    app.RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectPoolTest, GivingBackAtTheMinimumFreesAndDeactivatesTheObject)
{
    pool.Initialize(2, 3, Creator());
    engine::GameObject* a = pool.GetObject();
    // The pool holds exactly its minimum of 2 here, so the object is kept, switched off and marked
    // free.
    pool.GiveBackObject(a);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(IsGone(a));
    EXPECT_EQ(pool.CurrentUsedCount(), 0);

    engine::GameObject* stranger = engine::GameObject::Create("stranger");
    pool.GiveBackObject(stranger); // not pooled: left alone
    EXPECT_TRUE(stranger->IsActiveSelf());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ObjectPoolTest, GivingBackAllObjectsSkipsNone)
{
    pool.Initialize(1, 4, Creator());
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 4; ++i) {
        out.push_back(pool.GetObject());
    }
    EXPECT_EQ(pool.PoolObjectCount(), 4);
    // With a minimum of 1, the count falls 4, 3, 2, 1: three objects are destroyed and the last is
    // kept. Entries disappear during the walk, so a loop that advanced past a removed entry would
    // leave some in use.
    pool.GiveBackAllObjects();
    EXPECT_EQ(pool.PoolObjectCount(), 1);
    EXPECT_EQ(pool.CurrentUsedCount(), 0);
    int destroyed = 0;
    for (engine::GameObject* go : out) {
        if (IsGone(go)) {
            ++destroyed;
        } else {
            EXPECT_TRUE(pool.IsPooled(go));
            EXPECT_FALSE(go->IsActiveSelf());
        }
    }
    EXPECT_EQ(destroyed, 3);
}

TEST_F(ObjectPoolTest, APoolWithoutObjectsLogsAndGivesNone)
{
    // A maximum of 5 makes no difference: a pool that holds no objects gives null rather than
    // growing on request.
    for (int max : {0, 5}) {
        SCOPED_TRACE(max);
        log.Clear();
        pool.Initialize(0, max, Creator());
        EXPECT_EQ(pool.GetObject(), nullptr);
        EXPECT_EQ(log.Texts(engine::LogType::Error), std::vector<std::string>{"The pool is null;"});
        EXPECT_EQ(created, 0); // it does not create
    }
}

TEST_F(ObjectPoolTest, MisuseIsLoggedAndChangesNothing)
{
    ObjectPool noCreator;
    noCreator.Initialize(0, 2, nullptr);
    // Without a creator the result is 0, not -1, although nothing was made, so 0 alone does not
    // prove that an object was added.
    EXPECT_EQ(noCreator.CreateOneObject(), 0);
    EXPECT_EQ(noCreator.PoolObjectCount(), 0);

    pool.Initialize(1, 2, Creator());
    pool.DestroyOneObject(nullptr);
    pool.DestroyOneObject(engine::GameObject::Create("stranger"));
    EXPECT_EQ(pool.PoolObjectCount(), 1);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (std::vector<std::string>{"The m_createObjectFunc is null", "The object is null",
                                        "The object is not in the list"}));
}

TEST_F(ObjectPoolTest, GivingBackAboveTheMinimumSomethingNotPooledIsLogged)
{
    pool.Initialize(0, 2, Creator());
    pool.CreateOneObject();
    // One object over a minimum of 0 puts the pool above its minimum, where giving back means
    // destroying. That path logs null and unknown objects, whereas at the minimum a stranger is
    // passed over silently.
    pool.GiveBackObject(nullptr);
    pool.GiveBackObject(engine::GameObject::Create("stranger"));
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (std::vector<std::string>{"The object is null", "The object is not in the list"}));
}

TEST_F(ObjectPoolTest, ACreatorThatMakesNothingAddsNothing)
{
    pool.Initialize(0, 2, [] { return static_cast<engine::GameObject*>(nullptr); });
    EXPECT_EQ(pool.CreateOneObject(), -1);
    EXPECT_EQ(pool.PoolObjectCount(), 0);
    EXPECT_EQ(log.Count("The object is null"), 1u);
}

TEST_F(ObjectPoolTest, DestroyAllEmptiesThePoolAndInitializeStartsAgain)
{
    pool.Initialize(3, 3, Creator());
    engine::GameObject* out = pool.GetObject();
    pool.DestroyAll();
    EXPECT_EQ(pool.PoolObjectCount(), 0);
    // DestroyAll also takes objects that are still handed out, so callers must drop their
    // pointers.
    EXPECT_TRUE(IsGone(out));
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_EQ(log.Count("The pool is null;"), 1u);

    pool.Initialize(2, 2, Creator());
    EXPECT_EQ(pool.PoolObjectCount(), 2);
    std::vector<engine::GameObject*> before = {pool.GetObject()};
    pool.Initialize(1, 1, Creator()); // an initialised pool is emptied first
    EXPECT_TRUE(IsGone(before[0]));
    EXPECT_EQ(pool.PoolObjectCount(), 1);
    pool.UnInitialize();
    EXPECT_EQ(pool.PoolObjectCount(), 0);
}

TEST_F(ObjectPoolTest, FreeObjectsAreDrawnAtRandom)
{
    pool.Initialize(3, 3, Creator());
    std::set<engine::GameObject*> seen;
    // Each object returns at the minimum of 3 and so survives for the next draw. With even odds,
    // the chance that 60 draws miss one of the three is about 3 * (2/3)^60, below one in ten
    // billion.
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* go = pool.GetObject();
        seen.insert(go);
        pool.GiveBackObject(go);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(created, 3);
}

} // namespace
