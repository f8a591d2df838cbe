/*
 * Checks that scripts and C++ work on the same engine objects: what Lua sets is read back through
 * the C++ API, and C++ objects are handed to Lua functions as values. It covers scene objects and
 * parenting, component lookup, destroyed objects, the static Time and Application libraries,
 * sprites, cameras and renderers. Error texts are compared exactly for wrong arguments, read-only
 * fields and classes without a constructor. Lua globals hold the objects between the steps of a
 * test.
 */
#include "bindings/BindingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

using namespace engine;

namespace {

class EngineBindingsTest : public BindingTest
{
protected:
    EngineBindingsTest()
    {
        Run("import('Object') import('GameObject') import('Component') import('Transform') import('Vector3') "
            "import('Time') import('Application') import('Sprite') import('Vector2')");
    }
};

TEST_F(EngineBindingsTest, ScriptsMakeAndFindSceneObjects)
{
    // A class can be called directly as well as through New. The child is parented before its
    // local position is set, so (1, 2, 3) is relative to the panel; the panel stands at the
    // origin, so the world y is 2 as well.
    Run("go = GameObject.New('Panel') go.name = 'Renamed' go.layer = 5 child = GameObject('Child') "
        "child.transform:SetParent(go.transform) child.transform.localPosition = Vector3.New(1, 2, 3)");
    GameObject* go = GameObject::Find("Renamed");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetLayer(), 5);
    ASSERT_EQ(go->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(go->GetTransform()->GetChild(0)->GetLocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Eval("GameObject.Find('Renamed').transform.childCount").AsNumber(), 1);
    EXPECT_EQ(Eval("go.transform:Find('Child').gameObject.name").AsText(), "Child");
    EXPECT_TRUE(Eval("go.transform:GetChild(0).parent == go.transform").AsBool());
    EXPECT_EQ(Eval("child.transform.position.y").AsNumber(), 2);
    Run("go:SetActive(false)");
    EXPECT_FALSE(go->IsActiveSelf());
    // The child's own flag was not touched: it is inactive in the hierarchy because its parent is.
    EXPECT_FALSE(Eval("child.activeInHierarchy").AsBool());
}

TEST_F(EngineBindingsTest, SetParentIsChosenByArgumentCount)
{
    // With false the local position is kept, so b at local 0 moves to world x 10. The one-argument
    // form keeps the world position instead: c stays at world 0 and gets local x 0 - 10 = -10.
    Run("a = GameObject.New('A') b = GameObject.New('B') a.transform.position = Vector3.New(10, 0, 0) "
        "b.transform:SetParent(a.transform, false)");
    EXPECT_EQ(Eval("b.transform.position.x").AsNumber(), 10);
    Run("c = GameObject.New('C') c.transform:SetParent(a.transform)");
    EXPECT_EQ(Eval("c.transform.localPosition.x").AsNumber(), -10);
    EXPECT_EQ(ErrorOf("c.transform:SetParent()"), "invalid arguments to method: Transform.SetParent");
}

TEST_F(EngineBindingsTest, ComponentsAreFoundByTheirClassType)
{
    Run("go = GameObject.New('Holder')");
    // GetClassType gives the type value that the lookup needs; the class name as text is refused.
    // GameObject is a type but not a component, so asking for it finds nothing.
    EXPECT_TRUE(Eval("go:GetComponent(Transform.GetClassType()) == go.transform").AsBool());
    EXPECT_TRUE(Eval("go.transform:GetComponent(Transform.GetClassType()) == go.transform").AsBool());
    EXPECT_TRUE(Eval("go:GetComponent(GameObject.GetClassType()) == nil").AsBool());
    EXPECT_EQ(ErrorOf("go:GetComponent('Transform')"), "bad argument #1 to 'GetComponent' (Type expected, got string)");
    EXPECT_EQ(ErrorOf("Transform.New()"), "Transform class does not have a constructor function");
}

TEST_F(EngineBindingsTest, ADestroyedObjectReadsAsNil)
{
    Run("go = GameObject.New('Doomed') t = go.transform");
    // The immediate form destroys the object without waiting for the end of a frame, and its
    // transform goes with it. The Lua globals still refer to both.
    Object::DestroyImmediate(GameObject::Find("Doomed"));
    EXPECT_TRUE(Eval("Object.IsNull(go)").AsBool());
    // Reading a field and calling a method fail with different messages, but both treat the
    // destroyed object as nil.
    EXPECT_EQ(ErrorOf("return go.name"), "attempt to index name on a nil value");
    EXPECT_EQ(ErrorOf("go:SetActive(true)"), "calling 'SetActive' on bad self (GameObject expected, got nil)");
    EXPECT_TRUE(Eval("t").IsNil());
    EXPECT_EQ(ErrorOf("return t.position"), "attempt to index position on a nil value");
    Run("live = GameObject.New('Live')");
    EXPECT_FALSE(Eval("Object.IsNull(live)").AsBool());
}

TEST_F(EngineBindingsTest, TimeAndApplicationAreStaticLibraries)
{
    // A frame has to run first, so that the frame count and the step of 1/60 second come from a
    // real frame.
    app.RunFrame();
    EXPECT_EQ(Eval("Time.frameCount").AsNumber(), static_cast<double>(Time::frameCount()));
    EXPECT_NEAR(Eval("Time.deltaTime").AsNumber(), 1.0 / 60.0, 1e-6);
    Run("Time.timeScale = 0.5");
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // The time scale is global, so it is put back to normal speed after the script changed it.
    Time::SetTimeScale(1);
    EXPECT_EQ(Eval("Application.persistentDataPath").AsText(), app.DataFolder().string());
    Run("Application.targetFrameRate = 60");
    EXPECT_EQ(app.GetTargetFrameRate(), 60);
    // A property without a setter is reported as if it did not exist when a script writes to it.
    EXPECT_EQ(ErrorOf("Time.frameCount = 3"), "field or property frameCount does not exist");
    EXPECT_EQ(ErrorOf("Time.New()"), "Time class does not have a constructor function");
}

TEST_F(EngineBindingsTest, SpritesShowTheirPivotAndSize)
{
    auto texture = Texture::Create(64, 32);
    auto sprite = Sprite::Create(texture, Rect{0, 0, 64, 32}, Vector2(0.25f, 0.5f));
    sprite->SetName("tile");
    Value v = ToValue(sprite);
    // Width and height are packed into one number: 64 * 100 + 32 = 6432.
    EXPECT_EQ(probe.Call("function(s) return s.width * 100 + s.height end", {v}).AsNumber(), 6432);
    EXPECT_EQ(probe.Call("function(s) return s.pivot.x end", {v}).AsNumber(), 0.25);
    EXPECT_EQ(probe.Call("function(s) return s.name end", {v}).AsText(), "tile");
    // The class field names the type, which shows that the pivot arrives as a Vector2 and not as a
    // plain table.
    EXPECT_EQ(probe.Call("function(s) return s.pivot.class end", {v}).AsText(), "Vector2");
}

TEST_F(EngineBindingsTest, ScreenCamerasAndSpriteRenderersAreReachable)
{
    Run("import('Screen') import('Camera') import('Renderer') import('SpriteRenderer') import('Color')");
    EXPECT_EQ(Eval("Screen.width").AsNumber(), Screen::width());
    EXPECT_EQ(Eval("Screen.height").AsNumber(), Screen::height());
    auto* go = GameObject::Create("Eye");
    auto* camera = go->AddComponent<Camera>();
    // Camera.main finds a camera by this tag, so it must be set before the script uses it.
    camera->SetTaggedMain(true);
    Run("Camera.main.orthographic = true Camera.main.orthographicSize = 3.5 Camera.main.depth = 2");
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_EQ(camera->GetOrthographicSize(), 3.5f);
    EXPECT_EQ(camera->GetDepth(), 2);
    EXPECT_TRUE(Eval("Camera.main.gameObject.name == 'Eye'").AsBool());
    auto* holder = GameObject::Create("Picture");
    auto* renderer = holder->AddComponent<SpriteRenderer>();
    probe.Call("function(r) r.color = Color.New(1, 0, 0, 0.5) r.flipX = true r.sortingOrder = 7 end",
               {Value(renderer)});
    EXPECT_EQ(renderer->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(renderer->GetFlipX());
    EXPECT_EQ(renderer->GetSortingOrder(), 7);
    EXPECT_TRUE(probe.Call("function(r) return r.sprite == nil end", {Value(renderer)}).AsBool());
    // A sprite the script was handed, with no other owner left, goes onto the renderer and stays there.
    std::shared_ptr<Sprite> sprite = Sprite::Create(Texture::Create(4, 2), Rect{0, 0, 4, 2});
    probe.Call("function(s) held = s end", {ToValue(sprite)});
    // The weak pointer watches the sprite without owning it. After the reset, the script's global
    // held is the owner that keeps it alive.
    std::weak_ptr<Sprite> watch = sprite;
    sprite.reset();
    // Clearing held and collecting garbage removes the script's share, so the sprite survives only
    // if the renderer took ownership of its own.
    probe.Call("function(r) r.sprite = held held = nil collectgarbage() end", {Value(renderer)});
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite(), watch.lock());
    probe.Call("function(r) r.sprite = nil end", {Value(renderer)});
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    // Assigning nil releases the renderer's share, the last one, so the sprite must be gone; a
    // reference leaked by the binding would keep it alive.
    EXPECT_TRUE(watch.expired());
}

} // namespace
