/*
 * Exercises creating components by registered name and the registry behind it: lookup by name, by
 * C++ type and by instance, plus the field tables an entry carries. The ResourceTest cases use the
 * global registry, which the fixture constructor fills before the test body runs. The plain TEST
 * cases build a registry of their own, so the clashing or broken registrations they try do not
 * reach the global one.
 */
#include "ResourceTestSupport.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using namespace engine;
using resources_test::Holder;
using resources_test::Leaf;
using resources_test::ResourceTest;
using resources_test::WideTransform;

namespace {

// Registered only in the local registries below, where it stands for a type with a table that can
// grow from one field to two.
class Other : public Component
{
public:
    int a = 0;
    int b = 0;
};

TEST_F(ResourceTest, AddComponentByNameMakesTheRegisteredType)
{
    GameObject* go = GameObject::Create("go");
    Component* c = AddComponent(go, "resources.Holder");
    ASSERT_NE(dynamic_cast<Holder*>(c), nullptr);
    EXPECT_EQ(go->GetComponent<Holder>(), c);
    // Holder sets this flag in Awake, so Awake has already run when AddComponent returns for an
    // active object. The cast relies on the assertion above.
    EXPECT_TRUE(static_cast<Holder*>(c)->awoke);
}

TEST_F(ResourceTest, AddComponentByNameOfATransformTypeReplacesTheTransform)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("go", parent->GetTransform());
    // Position and parent are set on the plain transform first, so the checks below show that the
    // replacement takes both over.
    go->GetTransform()->SetLocalPosition({1, 1, 1});
    Component* t = AddComponent(go, "resources.WideTransform");
    ASSERT_NE(dynamic_cast<WideTransform*>(t), nullptr);
    EXPECT_EQ(go->GetTransform(), t);
    EXPECT_EQ(go->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(go->GetTransform()->GetLocalPosition(), Vector3(1, 1, 1));
    // Asking again, or for the plain transform of a plain object, gives the one it has.
    EXPECT_EQ(AddComponent(go, "resources.WideTransform"), t);
    EXPECT_EQ(AddComponent(parent, "Transform"), parent->GetTransform());
}

TEST_F(ResourceTest, AddComponentByAnUnknownOrAbstractNameGivesNullAndOneLine)
{
    GameObject* go = GameObject::Create("go");
    EXPECT_EQ(AddComponent(go, "Nope"), nullptr);
    EXPECT_EQ(AddComponent(go, "resources.Branch"), nullptr);
    EXPECT_EQ(AddComponent(nullptr, "resources.Holder"), nullptr);
    // The whole log is compared, so each of the three failed calls must add exactly one line, in
    // call order.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "AddComponent: no component type named \"Nope\"",
                               "AddComponent: resources.Branch cannot be created (it is registered as a base)",
                               "AddComponent: no object to add resources.Holder to",
                           }));
    // The one component left is the object's transform; the failed calls attached nothing.
    EXPECT_EQ(go->GetComponentList().size(), 1u);
}

TEST_F(ResourceTest, TheRegistryFindsTypesByNameAndByTheirOwnType)
{
    auto& registry = ComponentRegistry::Global();
    auto holder = registry.Find("resources.Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name(), "resources.Holder");
    EXPECT_EQ(registry.Find(std::type_index(typeid(Holder))), holder);
    GameObject* go = GameObject::Create("go");
    auto* leaf = go->AddComponent<Leaf>();
    EXPECT_EQ(registry.Find(*leaf)->Name(), "resources.Leaf");
    EXPECT_EQ(registry.Find(*go->GetTransform())->Name(), "Transform");
    EXPECT_EQ(registry.Find("Nope"), nullptr);

    std::vector<std::string> leafFields;
    for (auto& f : registry.Find("resources.Leaf")->Fields()) {
        leafFields.push_back(f->Name());
    }
    // Leaf is registered with Branch as its base, so the inherited "level" comes before Leaf's own
    // "weight".
    EXPECT_EQ(leafFields, (std::vector<std::string>{"level", "weight"}));
    EXPECT_EQ(holder->FindField("target")->Kind(), FieldKind::Reference);
    // The type name is built from the registered name of the referenced component, not from its
    // C++ name.
    EXPECT_EQ(holder->FindField("peer")->TypeName(), "Ref<resources.Holder>");
    EXPECT_EQ(holder->FindField("sprite")->Kind(), FieldKind::Asset);
    EXPECT_EQ(holder->FindField("sprite")->TypeName(), "Sprite");
    EXPECT_EQ(holder->FindField("tint")->TypeName(), "Color");
    EXPECT_EQ(holder->FindField("mood")->TypeName(), "enum");
    EXPECT_EQ(holder->FindField("missing"), nullptr);
}

TEST(ComponentRegistryTest, RegisteringAgainReplacesTheFieldsOfTheSameType)
{
    ComponentRegistry registry;
    registry.Register<Other>("Other", {Field("a", &Other::a)});
    registry.Register<Other>("Other", {Field("a", &Other::a), Field("b", &Other::b)});
    // The second table takes the place of the first: two fields, not the three that appending
    // would give.
    EXPECT_EQ(registry.Find("Other")->Fields().size(), 2u);
    // A new registry already knows Transform without any call here.
    EXPECT_NE(registry.Find("Transform"), nullptr);
}

TEST(ComponentRegistryTest, ProgrammingErrorsInATableAreLogicErrors)
{
    ComponentRegistry registry;
    registry.Register<Other>("Other");
    EXPECT_THROW(registry.Register<Holder>("Other"), std::logic_error);
    EXPECT_THROW(registry.Register<Holder>(""), std::logic_error);
    EXPECT_THROW(registry.Register<Holder>("Twice", {Field("count", &Holder::count), Field("count", &Holder::count)}),
                 std::logic_error);
    // This registry has no Branch entry, and a base must be registered before a type that names
    // it. The extra parentheses keep the comma between the template arguments from splitting the
    // macro argument.
    EXPECT_THROW((registry.Register<Leaf, resources_test::Branch>("resources.Leaf")), std::logic_error);
}

TEST(ComponentRegistryTest, AFieldAppliedToAComponentOfAnotherTypeIsAFieldError)
{
    auto field = Field("a", &Other::a);
    Holder holder;
    FieldContext context(nullptr);
    // The text "1" is a valid int, so the error comes from the component not being an Other.
    EXPECT_THROW(field->Read(holder, "1", context), FieldError);
}

} // namespace
