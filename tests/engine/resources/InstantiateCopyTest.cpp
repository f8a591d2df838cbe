/*
 * Copies a live object tree with Instantiate and compares the result with the original. The
 * fixture builds a row with an inactive button below it and an object outside, wired so that
 * references point both into and out of the tree. The tests then cover reference remapping, copied
 * values, the moment Awake runs, shared assets, and what is left out: unregistered components and
 * things already marked for destruction. Field values travel through the registry, so the types
 * registered by ResourceTest decide what can be copied.
 */
#include "ResourceTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"

#include <gtest/gtest.h>

using namespace engine;
using resources_test::Holder;
using resources_test::Leaf;
using resources_test::Mood;
using resources_test::ResourceTest;
using resources_test::Stranger;
using resources_test::WideTransform;

namespace {

// A row with a button below it, and an object outside the row.
class InstantiateCopyTest : public ResourceTest
{
protected:
    // The base constructor has already loaded an empty scene, so objects can be created here.
    // Tests change this tree freely, since googletest builds a new fixture for each one.
    InstantiateCopyTest()
    {
        outside = GameObject::Create("Outside");
        outsideHolder = outside->AddComponent<Holder>();
        row = GameObject::Create("Row");
        row->SetLayer(5);
        row->GetTransform()->SetLocalPosition({1, 2, 3});
        row->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        row->GetTransform()->SetLocalScale({1, -1, 1});
        rowHolder = row->AddComponent<Holder>();
        button = GameObject::Create("Button", row->GetTransform());
        // Deactivated before its Holder is added, so that the inactive state is in place when the
        // component arrives.
        button->SetActive(false);
        buttonHolder = button->AddComponent<Holder>();

        // The row's two references point inside the tree, one to an object and one to a component.
        // The button's two point outside it. A copy has to treat these pairs differently.
        rowHolder->target = button;
        rowHolder->peer = buttonHolder;
        // None of these values is the default of its field, so a field that was skipped shows up
        // as a mismatch.
        rowHolder->count = 9;
        rowHolder->speed = 0.25f;
        rowHolder->flag = true;
        rowHolder->label = "行";
        rowHolder->offset = {4, 5};
        rowHolder->direction = {6, 7, 8};
        rowHolder->tint = {0.5f, 0.25f, 1, 0.75f};
        rowHolder->mood = Mood::Angry;
        buttonHolder->target = outside;
        buttonHolder->peer = outsideHolder;
        buttonHolder->SetEnabled(false);
    }

    GameObject* outside;
    Holder* outsideHolder;
    GameObject* row;
    Holder* rowHolder;
    GameObject* button;
    Holder* buttonHolder;
};

TEST_F(InstantiateCopyTest, ACopyRemapsReferencesInsideTheTreeAndKeepsThoseOutsideIt)
{
    GameObject* list = GameObject::Create("List");
    GameObject* copy = Instantiate(row, list->GetTransform());
    ASSERT_NE(copy, nullptr);
    GameObject* copiedButton = copy->GetTransform()->Find("Button")->GetGameObject();
    auto* copiedRow = copy->GetComponent<Holder>();
    auto* copiedButtonHolder = copiedButton->GetComponent<Holder>();

    // The expected targets are found by walking the copy's own hierarchy, so a reference still
    // aimed at the original button fails here.
    EXPECT_EQ(copiedRow->target.Get(), copiedButton);
    EXPECT_EQ(copiedRow->peer.Get(), copiedButtonHolder);
    // Nothing outside the tree was copied, so these references keep their old targets.
    EXPECT_EQ(copiedButtonHolder->target.Get(), outside);
    EXPECT_EQ(copiedButtonHolder->peer.Get(), outsideHolder);
    // The original is untouched.
    EXPECT_EQ(rowHolder->target.Get(), button);
    EXPECT_EQ(rowHolder->peer.Get(), buttonHolder);
}

TEST_F(InstantiateCopyTest, ACopyKeepsNamesFlagsLayersPlacementAndValues)
{
    GameObject* list = GameObject::Create("List");
    GameObject* copy = Instantiate(row, list->GetTransform());
    EXPECT_EQ(copy->GetName(), "Row");
    EXPECT_EQ(copy->GetLayer(), 5);
    EXPECT_EQ(copy->GetTransform()->GetParent(), list->GetTransform());
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform()->GetLocalEulerAngles(), Vector3(0, 0, 45));
    EXPECT_EQ(copy->GetTransform()->GetLocalScale(), Vector3(1, -1, 1));
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->count, 9);
    EXPECT_FLOAT_EQ(h->speed, 0.25f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "行");
    EXPECT_EQ(h->offset, Vector2(4, 5));
    EXPECT_EQ(h->direction, Vector3(6, 7, 8));
    EXPECT_EQ(h->tint, Color(0.5f, 0.25f, 1, 0.75f));
    EXPECT_EQ(h->mood, Mood::Angry);

    GameObject* copiedButton = copy->GetTransform()->Find("Button")->GetGameObject();
    EXPECT_FALSE(copiedButton->IsActiveSelf());
    EXPECT_FALSE(copiedButton->GetComponent<Holder>()->IsEnabled());
    // The button's copy is inactive as well, so its Awake has not run.
    EXPECT_FALSE(copiedButton->GetComponent<Holder>()->awoke);
}

TEST_F(InstantiateCopyTest, AwakeOfACopySeesItsReferencesAlreadySet)
{
    // The row is active, so Awake runs inside this call. Holder records there what it saw, which
    // tells whether the fields were filled before or after it.
    GameObject* copy = Instantiate(row);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_TRUE(h->awoke);
    EXPECT_TRUE(h->targetSetAtAwake);
    EXPECT_TRUE(h->peerSetAtAwake);
    // The recorded count starts at -1, and the field itself at 0, so 9 means the copied value was
    // there when Awake ran.
    EXPECT_EQ(h->countAtAwake, 9);
    // With no parent given, the copy becomes a root object of the active scene.
    EXPECT_EQ(copy->GetScene(), app.Scenes().GetActiveScene());
    EXPECT_EQ(copy->GetTransform()->GetParent(), nullptr);
}

TEST_F(InstantiateCopyTest, ACopyUnderTheOriginalItselfCopiesTheTreeOnce)
{
    GameObject* copy = Instantiate(row, row->GetTransform());
    // The original now has the button at index 0 and the copy at index 1.
    ASSERT_EQ(row->GetTransform()->GetChildCount(), 2);
    EXPECT_EQ(row->GetTransform()->GetChild(1)->GetGameObject(), copy);
    // The copy holds only its button. It would have a second child if the copying also took in the
    // new object being added below the row.
    EXPECT_EQ(copy->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(copy->GetComponent<Holder>()->target.Get(), copy->GetTransform()->GetChild(0)->GetGameObject());
}

TEST_F(InstantiateCopyTest, AssetsAreSharedByTheCopy)
{
    WritePNG("Shape/Icon.png", 2, 2);
    rowHolder->sprite = Res().LoadSprite("Shape/Icon");
    // This sprite is made in memory and comes from no file, so the copy can only get it by sharing
    // the pointer, not by loading a path again.
    auto made = Sprite::Create(Texture::Create(1, 1), Rect{0, 0, 1, 1});
    buttonHolder->sprite = made;
    GameObject* copy = Instantiate(row);
    // Comparing shared pointers checks for the same sprite object, not for an equal one.
    EXPECT_EQ(copy->GetComponent<Holder>()->sprite, rowHolder->sprite);
    EXPECT_EQ(copy->GetTransform()->Find("Button")->GetGameObject()->GetComponent<Holder>()->sprite, made);
}

TEST_F(InstantiateCopyTest, UnregisteredComponentsAreLeftOutWithAWarning)
{
    row->AddComponent<Stranger>();
    GameObject* copy = Instantiate(row);
    EXPECT_EQ(copy->GetComponent<Stranger>(), nullptr);
    EXPECT_NE(copy->GetComponent<Holder>(), nullptr);
    // The line names the C++ type, as there is no registered name to use, and the object that
    // carries it.
    EXPECT_EQ(
        log.Texts(LogType::Warning),
        std::vector<std::string>{"Instantiate: resources_test::Stranger on \"Row\" is not registered; not copied"});
}

TEST_F(InstantiateCopyTest, DerivedTransformsAndRegisteredBaseFieldsAreCopied)
{
    GameObject* wide = GameObject::Create("Wide");
    auto* t = wide->AddComponent<WideTransform>();
    t->width = 12;
    t->SetLocalPosition({3, 3, 3});
    auto* leaf = wide->AddComponent<Leaf>();
    // "level" is declared and registered on Branch, so this value reaches the copy only if the
    // base's fields are copied too.
    leaf->level = 4;
    leaf->weight = 2;
    GameObject* copy = Instantiate(wide);
    // The copy's own transform must be a WideTransform; a plain Transform would lose the width.
    auto* ct = dynamic_cast<WideTransform*>(copy->GetTransform());
    ASSERT_NE(ct, nullptr);
    EXPECT_FLOAT_EQ(ct->width, 12);
    EXPECT_EQ(ct->GetLocalPosition(), Vector3(3, 3, 3));
    ASSERT_NE(copy->GetComponent<Leaf>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Leaf>()->level, 4);
    EXPECT_FLOAT_EQ(copy->GetComponent<Leaf>()->weight, 2);
}

TEST_F(InstantiateCopyTest, ObjectsAndComponentsBeingDestroyedAreNotCopied)
{
    GameObject* doomed = GameObject::Create("Doomed", row->GetTransform());
    // Destroy is deferred to the end of the frame, so both doomed things still exist while the
    // tree is copied and have to be skipped by their mark.
    Object::Destroy(doomed);
    Object::Destroy(buttonHolder);
    GameObject* copy = Instantiate(row);
    // Only the button is left as a child; the doomed object has no copy.
    EXPECT_EQ(copy->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(copy->GetTransform()->Find("Button")->GetGameObject()->GetComponent<Holder>(), nullptr);
    // The row's reference to the doomed component keeps pointing at the original, which goes at the frame's end.
    EXPECT_EQ(copy->GetComponent<Holder>()->peer.Get(), buttonHolder);
    // Running the frame carries out the pending destroys, after which the copied reference reads
    // as empty.
    app.RunFrame();
    EXPECT_FALSE(copy->GetComponent<Holder>()->peer);
}

TEST_F(InstantiateCopyTest, CopyingNothingGivesNullAndOneLine)
{
    // The cast gives the null the static type of an object pointer, so the call is the
    // object-copying one.
    EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Instantiate: no object to copy"});
}

} // namespace
