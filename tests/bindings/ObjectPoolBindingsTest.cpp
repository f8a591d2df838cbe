/*
 * Runs the object pool from Lua, with script functions creating the pooled scene objects. The
 * fixture's make function counts its calls in the global made and numbers the objects, so the
 * tests can tell when the pool creates and when it reuses. Further tests look at the pool's
 * parallel lists, at creators that return the wrong thing, at logged misuse and at destruction.
 */
#include "bindings/BindingFixture.h"
#include "engine/core/GameObject.h"

#include <string>

using namespace engine;

namespace {

class ObjectPoolBindingsTest : public BindingTest
{
protected:
    ObjectPoolBindingsTest()
    {
        Run("import('ObjectPool') import('Object') import('GameObject') import('DelegateFactory') made = 0 "
            "function make() made = made + 1 return GameObject.New('pooled ' .. made) end");
    }
};

TEST_F(ObjectPoolBindingsTest, APoolWithALuaCreatorHandsOutItsObjects)
{
    // Two objects are made at once, and the pool may grow to three.
    Run("pool = ObjectPool.New() pool:Initialize(2, 3, make)");
    EXPECT_EQ(Eval("made").AsInt(), 2);
    EXPECT_EQ(Eval("pool.PoolObjectCount").AsInt(), 2);
    // The first two calls use the ready objects, the third makes another, and the fourth is past
    // the limit of three, so it hands out one that is already in use.
    Run("a = pool:GetObject() b = pool:GetObject() c = pool:GetObject() d = pool:GetObject()");
    EXPECT_EQ(Eval("made").AsInt(), 3);
    EXPECT_EQ(Eval("c.name").AsText(), "pooled 3");
    EXPECT_TRUE(Eval("a.activeSelf and b.activeSelf and c.activeSelf").AsBool());
    EXPECT_TRUE(Eval("d == a or d == b or d == c").AsBool());
    EXPECT_EQ(Eval("pool.CurrentUsedCount").AsInt(), 3);
    // The third object was made on demand. Giving it back brings the pool from three down to its
    // initial two instead of keeping it in reserve.
    Run("pool:GiveBackObject(c)");
    EXPECT_EQ(Eval("pool.PoolObjectCount").AsInt(), 2);
    Run("pool:GiveBackAllObjects()");
    EXPECT_EQ(Eval("pool.CurrentUsedCount").AsInt(), 0);
    // Objects given back are switched off, so one still held by a script reads as inactive.
    EXPECT_FALSE(Eval("a.activeSelf").AsBool());
}

TEST_F(ObjectPoolBindingsTest, TheListsReadAsArrayValues)
{
    // m_listState runs parallel to m_listObject: the entry at an index tells whether the object at
    // that index is handed out.
    Run("pool = ObjectPool.New() pool:Initialize(2, 2, make) first = pool:GetObject()");
    EXPECT_EQ(Eval("pool.m_listObject.Length").AsInt(), 2);
    EXPECT_EQ(Eval("pool.m_listState.Length").AsInt(), 2);
    // Exactly the handed-out object's entry is true, whichever of the two was drawn.
    for (int i : {0, 1}) {
        std::string at = "[" + std::to_string(i) + "]";
        EXPECT_EQ(Eval("pool.m_listState" + at).AsBool(), Eval("pool.m_listObject" + at + " == first").AsBool());
    }
    // With one of two objects out, the flags must differ. This rules out lists that are all true
    // or all false.
    EXPECT_NE(Eval("pool.m_listState[0]").AsBool(), Eval("pool.m_listState[1]").AsBool());
    EXPECT_EQ(ErrorOf("pool.PoolObjectCount = 4"), "field or property PoolObjectCount does not exist");
}

TEST_F(ObjectPoolBindingsTest, ACreatorFromTheDelegateFactoryServesAsWell)
{
    // CreateOneObject adds an object even though the pool was set up with a limit of one, hence
    // the count of 2.
    Run("creator = DelegateFactory.ObjectPool_CreateObjectDelegate(make) pool = ObjectPool.New() "
        "pool:Initialize(1, 1, creator) pool:CreateOneObject()");
    EXPECT_EQ(Eval("tostring(creator)").AsText(), "ObjectPool.CreateObjectDelegate");
    EXPECT_EQ(Eval("pool.PoolObjectCount").AsInt(), 2);
}

TEST_F(ObjectPoolBindingsTest, ACreatorThatGivesNoSceneObjectFailsTheCall)
{
    Run("pool = ObjectPool.New()");
    // Three results are told apart: a value that is no scene object raises an error, returning
    // nothing raises another, and an explicit nil is accepted but logged and adds no object.
    EXPECT_NE(ErrorOf("pool:Initialize(1, 1, function() return 5 end)").find("scene object or nil"), std::string::npos);
    EXPECT_NE(ErrorOf("pool:Initialize(1, 1, function() end)").find("must return"), std::string::npos);
    Run("pool:Initialize(1, 1, function() return nil end)");
    EXPECT_EQ(Eval("pool.PoolObjectCount").AsInt(), 0);
    EXPECT_TRUE(log.Contains("The object is null"));
}

TEST_F(ObjectPoolBindingsTest, MisuseIsLoggedWithThePoolsTexts)
{
    // None of these calls raises an error; the pool logs and the chunk goes on. The last two
    // messages belong to the nil object and to the object the pool never made.
    Run("pool = ObjectPool.New() pool:Initialize(0, 2, nil) pool:CreateOneObject() pool:GetObject() "
        "pool:DestroyOneObject(nil) pool:DestroyOneObject(GameObject.New('stranger'))");
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"The m_createObjectFunc is null", "The pool is null;", "The object is null",
                                        "The object is not in the list"}));
    // A creator of the wrong type is refused by the binding, so it raises a script error instead
    // of being logged.
    EXPECT_EQ(ErrorOf("pool:Initialize(0, 2, 3)"),
              "bad argument #3 to 'Initialize' (ObjectPool.CreateObjectDelegate expected, got number)");
}

TEST_F(ObjectPoolBindingsTest, DestroyAllEmptiesThePool)
{
    // out is still handed out when DestroyAll runs, so objects in use are destroyed along with the
    // idle ones.
    Run("pool = ObjectPool.New() pool:Initialize(2, 2, make) out = pool:GetObject() pool:DestroyAll()");
    EXPECT_EQ(Eval("pool.PoolObjectCount").AsInt(), 0);
    // Destruction takes effect with the frame; after it the script's reference reads as nil.
    app.RunFrame();
    EXPECT_TRUE(Eval("out").IsNil());
    // A pool emptied by DestroyAll can be initialized again.
    Run("pool:Initialize(1, 1, make) pool:UnInitialize()");
    EXPECT_EQ(Eval("pool.PoolObjectCount").AsInt(), 0);
}

} // namespace
