/*
 * Checks the Utility helpers that work on the object tree: attaching and creating children,
 * mapping the pointer to UI coordinates, and starting animations. Tests that need a prefab or a
 * picture write it into the content folder before the call. The helpers that return an object or a
 * component give null when its source is absent, and the tests cover that beside the normal path.
 */
#include "framework/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/ContentFixture.h"

using namespace engine;

namespace {

using UtilitySceneTest = ContentTest;

TEST_F(UtilitySceneTest, SetObjectChildPutsTheObjectAtItsParentsOriginOnItsLayer)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLayer(5);
    // Away from the world origin, and the child gets its own position, rotation and scale below,
    // so the checks show that all three are reset relative to the parent.
    parent->GetTransform()->SetLocalPosition({100, 0, 0});
    GameObject* go = GameObject::Create("Child");
    go->GetTransform()->SetLocalPosition({1, 2, 3});
    go->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    go->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* active = GameObject::Create("Active", go->GetTransform());
    GameObject* hidden = GameObject::Create("Hidden", go->GetTransform());
    hidden->SetActive(false);
    Utility::SetObjectChild(parent, go);
    EXPECT_EQ(go->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(go->GetTransform()->GetLocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(go->GetTransform()->GetLocalEulerAngles(), (Vector3{0, 0, 0}));
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(go->GetLayer(), 5);
    EXPECT_EQ(active->GetLayer(), 5);
    // The layer reaches the active child but not the inactive one, which keeps layer 0.
    EXPECT_EQ(hidden->GetLayer(), 0);
}

TEST_F(UtilitySceneTest, AddChildMakesAnEmptyObjectOrAnInstance)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* empty = Utility::AddChild(parent);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetTransform()->GetParent(), parent->GetTransform());

    // Position 9 and scale 3 differ from the defaults, so the scale check below shows that
    // AddChild resets the instance.
    WriteText(content / "Prefabs/Common/Mark.prefab.xml", R"(<GameObject name="Mark">
    <Transform position="9,9,9" rotation="0,0,0" scale="3,3,3"/>
    <SpriteRenderer/>
</GameObject>)");
    // The explicit string_view marks the path form of AddChild, as opposed to the form below that
    // copies an object.
    GameObject* mark = Utility::AddChild(parent, std::string_view("Prefabs/Common/Mark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetName(), "Mark");
    EXPECT_NE(mark->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(mark->GetTransform()->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(Utility::AddChild(parent, std::string_view("Prefabs/Common/None")), nullptr);

    GameObject* copy = Utility::AddChild(parent, mark);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, mark);
    // The empty object, the prefab instance and the copy; the prefab that was not found added no
    // child.
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 3);
}

TEST_F(UtilitySceneTest, ThePointerMapsToA640By480SpaceCentredOnZero)
{
    struct Case
    {
        Vector2 screen;
        Vector3 ui;
    };
    // The screen is 1280 x 720. For {320, 540}: 320 / 1280 * 640 - 320 = -160, and 540 / 720 * 480
    // - 240 = 120.
    const Case cases[] = {
        {{640, 360}, {0, 0, 0}},
        {{1280, 720}, {320, 240, 0}},
        {{0, 0}, {-320, -240, 0}},
        {{320, 540}, {-160, 120, 0}},
    };
    for (const Case& c : cases) {
        Input::Driver().MouseMove(c.screen);
        // The frame runs between the move and the query so that the input system takes up the new
        // position.
        app.RunFrame();
        EXPECT_EQ(Utility::GetMousePointToUIPoint(), c.ui) << c.screen.x << "," << c.screen.y;
    }
}

TEST_F(UtilitySceneTest, AddAnimationObjectPlaysOnANewChild)
{
    WritePicture("Shape/Fx/f0", 2, 2);
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLayer(3);
    // The new child takes the parent's layer 3, as with SetObjectChild.
    AnimationComponent* animation = Utility::AddAnimationObject(parent, "Fx", "f0", true);
    ASSERT_NE(animation, nullptr);
    GameObject* go = animation->GetGameObject();
    EXPECT_EQ(go->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(go->GetLayer(), 3);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->GetSprite()->GetName(), "f0");
}

TEST_F(UtilitySceneTest, AddMagicAnimationObjectPlaysOnAnInstanceOfTheEffectTemplate)
{
    WritePicture("Shape/Fx/f0", 2, 2);
    GameObject* parent = GameObject::Create("Parent");
    // The picture exists but the template has not been written yet, so the missing template alone
    // gives null.
    EXPECT_EQ(Utility::AddMagicAnimationObject(parent, "Fx", "f0", false), nullptr);

    WriteText(content / "Prefabs/Magic/MagicAnimation.prefab.xml", R"(<GameObject name="MagicAnimation">
    <SpriteRenderer sortingOrder="7"/>
    <AnimationComponent/>
</GameObject>)");
    AnimationComponent* animation = Utility::AddMagicAnimationObject(parent, "Fx", "f0", false);
    ASSERT_NE(animation, nullptr);
    GameObject* go = animation->GetGameObject();
    EXPECT_EQ(go->GetName(), "MagicAnimation");
    // A fresh component plays, also when the template carries one.
    EXPECT_EQ(go->GetComponents<AnimationComponent>().size(), 2u);
    // The template's own component comes first, and the returned one is the component added after
    // it.
    EXPECT_EQ(go->GetComponents<AnimationComponent>()[1], animation);
    // The order 7 comes from the template, so adding an animation leaves the template's renderer
    // settings in place.
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->GetSortingOrder(), 7);
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->GetSprite()->GetName(), "f0");
}

TEST_F(UtilitySceneTest, TheBattleEffectOfAnUnknownSequenceIsLoggedAndNotMade)
{
    // This form takes a sequence key instead of a folder and a name; an unknown key gives null and
    // exactly one log entry.
    EXPECT_EQ(Utility::AddMagicAnimationObject("m018E074", {1, 2, 0}, false), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"魔法模型不存在! key: m018E074"});
}

TEST_F(UtilitySceneTest, PlayAnimationUsesTheObjectsComponentOrAddsOne)
{
    WritePicture("Shape/Fx/f0", 2, 2);
    WritePicture("Shape/Fx/f1", 2, 2);
    GameObject* go = GameObject::Create("Flag");
    // The object has no animation component yet, so this call adds one, and the second call must
    // reuse it.
    Utility::PlayAnimation(go, "Fx", "f0", true);
    auto* animation = go->GetComponent<AnimationComponent>();
    ASSERT_NE(animation, nullptr);
    Utility::PlayAnimation(go, "Fx", "f1", true);
    EXPECT_EQ(go->GetComponents<AnimationComponent>().size(), 1u);
    // The pointer was taken before the second call, so the original component itself switched to
    // "f1".
    EXPECT_EQ(animation->currentAnimation(), "f1");
    Utility::PlayAnimation(nullptr, "Fx", "f1", true);
}

} // namespace
