/*
 * Checks how long an engine object lives while Lua holds a handle to it, and what that handle
 * reads as once the object is destroyed. Scripts make textures through the bound AssetHandles
 * functions, while the C++ side watches them through weak pointers such as LastMade. Tests end a
 * reference on one side and then look whether the weak pointer has expired. Dropping a script
 * variable is not enough for that: a collection has to run before the check, because Lua gives up
 * a userdata only when its collector finalizes it.
 */
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/lua/LuaTestSupport.h"
#include "engine/lua/shapes/AssetHandles.h"
#include "engine/resources/Resources.h"

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

class LuaAssetHandleTest : public LuaTest
{
protected:
    LuaAssetHandleTest() { RegisterAssetHandles(lua.State()); }
    // Kept is reached through a static call, not through the fixture, so a texture left there by
    // one test would stay alive into the next.
    ~LuaAssetHandleTest() override { AssetHandles::Kept().reset(); }

    Value CallWith(const std::string& function, const std::vector<Value>& args) { return probe.Call(function, args); }
};

TEST_F(LuaAssetHandleTest, ATextureGivenToAScriptLivesWhileTheScriptHoldsIt)
{
    Run("t = AssetHandles.Make(7, 3)");
    // t still refers to the userdata, so a full collection must not release the texture.
    lua.CollectGarbage();
    ASSERT_FALSE(AssetHandles::LastMade().expired());
    EXPECT_EQ(Eval("t.width").AsInt(), 7);
    EXPECT_EQ(Eval("t.height").AsInt(), 3);

    Run("t = nil collectgarbage()");
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, AValueMadeFromAPlainPointerCarriesTheOwnerToTheScript)
{
    Run("t = AssetHandles.MakeAsValue(3, 2) collectgarbage()");
    ASSERT_FALSE(AssetHandles::LastMade().expired());
    EXPECT_EQ(Eval("t.width").AsInt(), 3);
    Run("t = nil collectgarbage()");
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, EveryScriptHandleKeepsTheTextureUntilTheLastGoes)
{
    // One texture with three script references. Dropping t and copy leaves held[1], which must be
    // enough to keep it.
    Run("t = AssetHandles.Make(2, 2) copy = t held = {t}");
    Run("t = nil copy = nil collectgarbage()");
    EXPECT_FALSE(AssetHandles::LastMade().expired());
    EXPECT_EQ(Eval("held[1].width").AsInt(), 2);
    Run("held = nil collectgarbage()");
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, ATextureNoOneKeepsIsReleasedOnceTheScriptDropsIt)
{
    // A result the script never stores goes with the next collection.
    EXPECT_EQ(Eval("AssetHandles.Make(5, 1).width").AsInt(), 5);
    lua.CollectGarbage();
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, ADestroyedTextureReadsAsNilThoughTheScriptHoldsIt)
{
    Run("t = AssetHandles.Make(4, 4)");
    // The temporary from lock() owns the texture until the statement ends, so the raw pointer
    // stays valid for the whole call.
    Object::DestroyImmediate(AssetHandles::LastMade().lock().get());
    EXPECT_TRUE(Eval("t").IsNil());
    // Like every destroyed engine object, it is refused as an argument.
    EXPECT_EQ(ErrorOf("AssetHandles.PlainWidth(t)"), "bad argument #1 to 'PlainWidth' (Texture expected, got nil)");
    EXPECT_EQ(ErrorOf("AssetHandles.SharedWidth(t)"), "bad argument #1 to 'SharedWidth' (Texture expected, got nil)");
    EXPECT_EQ(Eval("tostring(t)").AsText(), "null");
    Run("t = nil collectgarbage()");
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, ADeferredDestroyTakesEffectAtTheFlush)
{
    Run("t = AssetHandles.Make(4, 4)");
    // Destroy only queues the texture: its width still reads 4 until the flush, and only then does
    // t turn nil.
    Object::Destroy(AssetHandles::LastMade().lock().get());
    EXPECT_EQ(Eval("t.width").AsInt(), 4);
    Object::FlushPendingDestroys();
    EXPECT_TRUE(Eval("t").IsNil());
}

TEST_F(LuaAssetHandleTest, TheSameTextureIsAlwaysTheSameUserdata)
{
    auto texture = Texture::Create(3, 3, "shared");
    Run("function keep(t) kept = t end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(texture)});
    // rawequal bypasses __eq, so it holds only if the shared pointer and the raw pointer both
    // arrive as the very userdata stored in kept.
    EXPECT_TRUE(CallWith("function(t) return rawequal(t, kept) end", {Value(texture)}).AsBool());
    EXPECT_TRUE(CallWith("function(t) return rawequal(t, kept) end", {Value(texture.get())}).AsBool());

    AssetHandles::Keep(texture);
    EXPECT_TRUE(Eval("rawequal(AssetHandles.KeptPlain(), AssetHandles.KeptPlain())").AsBool());
    EXPECT_TRUE(Eval("rawequal(AssetHandles.KeptPlain(), kept)").AsBool());
}

TEST_F(LuaAssetHandleTest, APlainPointerPushedFirstStillKeepsTheTextureOnceTheHostLetsGo)
{
    auto texture = Texture::Create(6, 1, "plain");
    std::weak_ptr<Texture> watch = texture;
    AssetHandles::Keep(texture);
    // With the local owner gone, Kept holds the texture while KeptPlain pushes it. Once Kept is
    // reset too, the script's handle alone must keep it alive.
    texture.reset();
    Run("t = AssetHandles.KeptPlain()");
    AssetHandles::Kept().reset();
    lua.CollectGarbage();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(Eval("t.width").AsInt(), 6);
    Run("t = nil collectgarbage()");
    EXPECT_TRUE(watch.expired());
}

TEST_F(LuaAssetHandleTest, AScriptHandsItsTextureBackAsASharedOwnerOrAPlainPointer)
{
    Run("t = AssetHandles.Make(5, 2)");
    EXPECT_EQ(Eval("AssetHandles.SharedWidth(t)").AsInt(), 5);
    EXPECT_EQ(Eval("AssetHandles.PlainWidth(t)").AsInt(), 5);
    // nil is accepted for a shared parameter and answered with -1, whereas a destroyed texture is
    // refused.
    EXPECT_EQ(Eval("AssetHandles.SharedWidth(nil)").AsInt(), -1);

    Run("AssetHandles.Keep(t) t = nil collectgarbage()");
    ASSERT_FALSE(AssetHandles::LastMade().expired());
    EXPECT_EQ(AssetHandles::Kept()->GetWidth(), 5);
    // The script's reference is already collected, so resetting the slot must release the texture
    // at once, with no further collection.
    AssetHandles::Kept().reset();
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, AValueReadFromAScriptKeepsTheTexture)
{
    Value v = Eval("AssetHandles.Make(8, 8)");
    // No script variable holds the texture, so the Value in C++ must carry it through this
    // collection.
    lua.CollectGarbage();
    ASSERT_FALSE(AssetHandles::LastMade().expired());
    ASSERT_NE(v.AsObject<Texture>(), nullptr);
    EXPECT_EQ(v.AsObject<Texture>()->GetWidth(), 8);
    v = Value();
    EXPECT_TRUE(AssetHandles::LastMade().expired());
}

TEST_F(LuaAssetHandleTest, ClosingTheStateReleasesEveryTextureItsScriptsHeld)
{
    auto other = std::make_unique<LuaState>();
    RegisterAssetHandles(other->State());
    other->DoChunk("a = AssetHandles.Make(1, 1) b = a list = {a, a}", "test");
    // LastMade follows the newest texture, so the first one is noted before the next Make replaces
    // it.
    std::weak_ptr<Texture> first = AssetHandles::LastMade();
    other->DoChunk("c = AssetHandles.Make(2, 2)", "test");
    std::weak_ptr<Texture> second = AssetHandles::LastMade();
    ASSERT_FALSE(first.expired());
    ASSERT_FALSE(second.expired());
    // No variable is cleared and no collection is asked for: destroying the state alone must end
    // its handles.
    other.reset();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
}

TEST_F(LuaAssetHandleTest, AGameObjectStaysWeakWhileAScriptHoldsIt)
{
    auto* go = GameObject::Create("held");
    Run("function keep(g) kept = g end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(go)});
    EXPECT_FALSE(Eval("kept").IsNil());
    // kept still refers to the object here, but a game object's life does not depend on script
    // references.
    Object::DestroyImmediate(go);
    EXPECT_TRUE(Eval("kept").IsNil());
    EXPECT_EQ(Eval("tostring(kept)").AsText(), "null");
}

TEST_F(LuaAssetHandleTest, UnloadingUnusedAssetsSparesWhatAScriptHolds)
{
    const auto folder = app.DataFolder() / "content";
    const auto png = Texture::Create(9, 4, "picture")->EncodeToPNG();
    std::filesystem::create_directories(folder / "Shape");
    ASSERT_TRUE(FileSystem::WriteAllBytes(folder / "Shape" / "Picture.png", png));
    Resources resources(folder);
    // The returned owner is not stored, so the texture surviving this statement shows that the
    // cache owns it.
    std::weak_ptr<Texture> watch = resources.LoadTexture("Shape/Picture");
    ASSERT_FALSE(watch.expired());
    Run("function keep(x) t = x end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(watch.lock())});

    // The script's share makes the texture count as used. After t is collected the same call
    // unloads it and returns 1.
    EXPECT_EQ(resources.UnloadUnusedAssets(), 0);
    EXPECT_EQ(resources.CachedCount(), 1u);
    EXPECT_EQ(Eval("t.width").AsInt(), 9);

    Run("t = nil collectgarbage()");
    EXPECT_EQ(resources.UnloadUnusedAssets(), 1);
    EXPECT_TRUE(watch.expired());
}

} // namespace
