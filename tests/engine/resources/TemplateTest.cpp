/*
 * Parses prefab XML into a Template and instantiates it, then checks the resulting GameObject
 * tree, the error texts and the log lines. Many tests go through Build, which parses inline XML
 * under one fixed path and instantiates it in the same call; others load the Panel prefab or call
 * Parse and Instantiate apart to show which of the two fails. Holder serves as the probe: its
 * fields receive the attribute values, and it notes what was already set when it woke. Broken XML
 * or references surface as a TemplateError, while a missing asset or an unusable template gives
 * null and a log line.
 */
#include "engine/resources/Template.h"
#include "ResourceTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"

#include <gtest/gtest.h>

using namespace engine;
using resources_test::Holder;
using resources_test::Leaf;
using resources_test::Mood;
using resources_test::ResourceTest;
using resources_test::WideTransform;

namespace {

class TemplateTest : public ResourceTest
{
protected:
    // The fixed path is part of the results: error messages start with it, and a root without a
    // name attribute is named after the file, so here it becomes "Test". A TemplateError from
    // Parse leaves this method before Instantiate is reached.
    GameObject* Build(const std::string& xml, Transform* parent = nullptr)
    {
        return Instantiate(Template::Parse(xml, "Prefabs/Test.prefab.xml"), parent);
    }
};

TEST_F(TemplateTest, InstantiatingBuildsTheTreeWithNamesFlagsLayersAndPlacement)
{
    GameObject* parent = GameObject::Create("UI Root");
    // The values checked below belong to the Panel prefab, so a change to that asset has to be
    // matched here.
    GameObject* panel = Instantiate(Res().LoadTemplate("Prefabs/UI/Panel"), parent->GetTransform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "Panel");
    EXPECT_EQ(panel->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(panel->GetLayer(), 5);
    EXPECT_EQ(panel->GetTransform()->GetLocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(panel->GetTransform()->GetLocalEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(panel->GetTransform()->GetLocalScale(), Vector3(2, 2, 1));

    Transform* button = panel->GetTransform()->Find("Body/Button");
    ASSERT_NE(button, nullptr);
    // The false has to come from the button's own element, since its parent Body is checked as
    // active on the next line.
    EXPECT_FALSE(button->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(panel->GetTransform()->Find("Body")->GetGameObject()->IsActiveSelf());
    // The panel's scale of (2, 2, 1) must stay on the panel; a child's local scale does not take
    // it over.
    EXPECT_EQ(button->GetLocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(panel->GetComponent<Holder>()->label, "面板");
}

TEST_F(TemplateTest, ReferencesPointIntoTheirOwnInstanceAndTwoInstancesDoNotShare)
{
    auto panelTemplate = Res().LoadTemplate("Prefabs/UI/Panel");
    GameObject* a = Instantiate(panelTemplate);
    GameObject* b = Instantiate(panelTemplate);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (GameObject* panel : {a, b}) {
        GameObject* button = panel->GetTransform()->Find("Body/Button")->GetGameObject();
        auto* rootHolder = panel->GetComponent<Holder>();
        auto* buttonHolder = button->GetComponent<Holder>();
        // Root and button refer to each other, which tests a path down the tree and one back up.
        // The component reference must yield the Holder on the named object, not the object.
        EXPECT_EQ(rootHolder->target.Get(), button);
        EXPECT_EQ(rootHolder->peer.Get(), buttonHolder);
        EXPECT_EQ(buttonHolder->target.Get(), panel);
        EXPECT_EQ(rootHolder->count, 3);
        EXPECT_EQ(buttonHolder->count, 7);
    }
    // The loop would also pass if both calls had returned the same tree; this comparison rules
    // that out.
    EXPECT_NE(a->GetComponent<Holder>()->target.Get(), b->GetComponent<Holder>()->target.Get());
}

TEST_F(TemplateTest, AwakeSeesEveryFieldAndReferenceAlreadySet)
{
    // The root's references name an object that appears further down the text, so they can only be
    // resolved once the child and its Holder exist.
    GameObject* root = Build(R"(
        <GameObject name="Root">
            <resources.Holder peer="Child" target="Child" count="1"/>
            <GameObject name="Child">
                <resources.Holder target="." count="2"/>
            </GameObject>
        </GameObject>)");
    auto* first = root->GetComponent<Holder>();
    auto* second = root->GetTransform()->Find("Child")->GetGameObject()->GetComponent<Holder>();
    EXPECT_TRUE(first->awoke);
    // The AtAwake values are snapshots. Looking at target or peer now would not reveal references
    // filled in too late, because by this point they would be set either way.
    EXPECT_TRUE(first->targetSetAtAwake);
    EXPECT_TRUE(first->peerSetAtAwake);
    EXPECT_EQ(first->countAtAwake, 1);
    // The child's fields were set before the root's component woke, though the child comes later in the file.
    EXPECT_EQ(first->peerCountAtAwake, 2);
    EXPECT_TRUE(second->targetSetAtAwake);
}

TEST_F(TemplateTest, ComponentsOfInactiveObjectsWaitToWakeUntilActivated)
{
    // The path "." means the root of the template, not the object carrying the component: this
    // Holder sits on Hidden, yet its target is expected to be Root.
    GameObject* root = Build(R"(
        <GameObject name="Root">
            <GameObject name="Hidden" active="false">
                <resources.Holder target="." />
            </GameObject>
        </GameObject>)");
    GameObject* hidden = root->GetTransform()->Find("Hidden")->GetGameObject();
    auto* holder = hidden->GetComponent<Holder>();
    // Only the waking is put off. The reference is already in place on the inactive object, so
    // activating it later needs no further lookup in the template.
    EXPECT_FALSE(holder->awoke);
    EXPECT_EQ(holder->target.Get(), root);
    // Waking happens inside SetActive: no frame is run between this call and the checks that
    // follow.
    hidden->SetActive(true);
    EXPECT_TRUE(holder->awoke);
    EXPECT_TRUE(holder->targetSetAtAwake);
}

TEST_F(TemplateTest, AnInactiveRootStaysInactive)
{
    GameObject* root = Build(R"(<GameObject name="Root" active="false"><resources.Holder/></GameObject>)");
    // Instantiate must not switch the root on as its last step; doing so would also wake the
    // Holder checked next.
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_FALSE(root->GetComponent<Holder>()->awoke);
}

TEST_F(TemplateTest, EveryValueKindReadsFromItsTextForm)
{
    // The picture has to be on disk before Build, because the sprite attribute is looked up by its
    // path.
    WritePNG("Shape/Icon.png", 8, 4);
    // One element covers the text forms: "True" with a capital is accepted, the enum is given by
    // its number, and spaces around the label are kept. The tint is read as red, green, blue,
    // alpha in hex pairs, so #FF000080 becomes 255, 0, 0, 128.
    GameObject* root = Build(R"(
        <GameObject>
            <resources.Holder count="-12" speed="2.5" flag="True" label="  spaced  " offset="1,2" direction="3,4,5"
                    tint="#FF000080" mood="2" sprite="Shape/Icon" notes="Texts/Hello"/>
        </GameObject>)");
    auto* h = root->GetComponent<Holder>();
    EXPECT_EQ(root->GetName(), "Test");
    EXPECT_EQ(h->count, -12);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "  spaced  ");
    EXPECT_EQ(h->offset, Vector2(1, 2));
    EXPECT_EQ(h->direction, Vector3(3, 4, 5));
    EXPECT_EQ(h->tint, (Color32{255, 0, 0, 128}.ToColor()));
    // One attribute must lead to one assignment, so that a setter with side effects does not run
    // twice while the object is built.
    EXPECT_EQ(h->tintSets, 1);
    EXPECT_EQ(h->mood, Mood::Angry);
    ASSERT_NE(h->sprite, nullptr);
    // This compares pointers: the attribute and a direct load by the same path must give the same
    // Sprite object.
    EXPECT_EQ(h->sprite, Res().LoadSprite("Shape/Icon"));
    ASSERT_NE(h->notes, nullptr);
    EXPECT_EQ(h->notes->GetText(), "天下三分\nline two\n");
}

TEST_F(TemplateTest, AMissingAssetIsNullWithTheResourceLogLine)
{
    // Both fields end up null, but for different reasons. A path that finds nothing is logged,
    // while empty text means no asset and is silent, which is why exactly one line is expected.
    // Neither stops the object from being built.
    GameObject* root = Build(R"(<GameObject><resources.Holder sprite="Shape/Nowhere" notes=""/></GameObject>)");
    EXPECT_EQ(root->GetComponent<Holder>()->sprite, nullptr);
    EXPECT_EQ(root->GetComponent<Holder>()->notes, nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Resources: no Sprite \"Shape/Nowhere\""});
}

TEST_F(TemplateTest, TheEnabledAttributeSetsTheComponentsFlag)
{
    // Two components of one type may sit on the same object, and GetComponents returns them in the
    // order of their elements, so index 0 is the disabled one.
    GameObject* root = Build(R"(<GameObject><resources.Holder enabled="false"/><resources.Holder/></GameObject>)");
    auto holders = root->GetComponents<Holder>();
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_FALSE(holders[0]->IsEnabled());
    EXPECT_TRUE(holders[1]->IsEnabled());
}

TEST_F(TemplateTest, ADerivedTransformElementReplacesTheObjectsTransform)
{
    GameObject* root = Build(R"(
        <GameObject name="Root">
            <GameObject name="Wide">
                <resources.WideTransform position="1,2,3" width="40"/>
                <GameObject name="Inner"/>
            </GameObject>
        </GameObject>)");
    Transform* wide = root->GetTransform()->Find("Wide");
    // The cast gives null if the object kept a plain Transform, and the assert then stops the test
    // before width is read.
    auto* t = dynamic_cast<WideTransform*>(wide);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->width, 40);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t->GetParent(), root->GetTransform());
    ASSERT_NE(root->GetTransform()->Find("Wide/Inner"), nullptr);
    // The replacement must take over the whole place in the tree: its parent is still Root, and
    // Inner, written after it, hangs from the new transform.
    EXPECT_EQ(root->GetTransform()->Find("Wide/Inner")->GetParent(), t);
}

TEST_F(TemplateTest, RegisteredBaseFieldsAreSetOnDerivedComponents)
{
    // Attributes for fields registered on a base go on the derived element itself; the base gets
    // no element of its own.
    GameObject* root = Build(R"(<GameObject><resources.Leaf level="3" weight="1.5"/></GameObject>)");
    auto* leaf = root->GetComponent<Leaf>();
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->level, 3);
    EXPECT_FLOAT_EQ(leaf->weight, 1.5f);
}

TEST_F(TemplateTest, ErrorsNameTheFileTheLineAndTheElement)
{
    struct Case
    {
        std::string xml;
        std::string message;
    };
    const Case cases[] = {
        {"<GameObject name=\"Root\">\n  <GameObject name=\"Panel\">\n    <Frobnicator/>\n  </GameObject>\n"
         "</GameObject>",
         "Prefabs/Test.prefab.xml:3: <Frobnicator> in \"Root/Panel\": unknown component \"Frobnicator\""},
        {"<GameObject name=\"Root\">\n<resources.Holder count=\"1\" colour=\"red\"/></GameObject>",
         "Prefabs/Test.prefab.xml:2: <resources.Holder colour> in \"Root\": unknown attribute; resources.Holder has no "
         "field "
         "\"colour\""},
        {"<GameObject name=\"Root\" visible=\"true\"/>",
         "Prefabs/Test.prefab.xml:1: <GameObject visible> in \"Root\": unknown attribute; a GameObject has name, "
         "active and layer"},
        {"<GameObject name=\"Root\" active=\"maybe\"/>",
         "Prefabs/Test.prefab.xml:1: <GameObject active> in \"Root\": expected true or false, got \"maybe\""},
        {"<GameObject name=\"Root\"><resources.Holder count=\"many\"/></GameObject>",
         "Prefabs/Test.prefab.xml:1: <resources.Holder count> in \"Root\": expected an integer, got \"many\""},
        {"<GameObject name=\"Root\">\n<resources.Holder target=\"Panel/Missing\"/>\n<GameObject name=\"Panel\"/>\n"
         "</GameObject>",
         "Prefabs/Test.prefab.xml:2: <resources.Holder target> in \"Root\": no object \"Panel/Missing\" in the "
         "template"},
        {"<GameObject name=\"Root\"><resources.Holder target=\"Panel/\"/><GameObject name=\"Panel\"/></GameObject>",
         "Prefabs/Test.prefab.xml:1: <resources.Holder target> in \"Root\": no object \"Panel/\" in the template"},
        {"<GameObject name=\"Root\"><Transform/><Transform/></GameObject>",
         "Prefabs/Test.prefab.xml:1: <Transform> in \"Root\": a second transform on one object"},
        {"<GameObject name=\"Root\"><Transform enabled=\"false\"/></GameObject>",
         "Prefabs/Test.prefab.xml:1: <Transform enabled> in \"Root\": unknown attribute; Transform has no field "
         "\"enabled\""},
        {"<GameObject name=\"Root\"><resources.Branch level=\"1\"/></GameObject>",
         "Prefabs/Test.prefab.xml:1: <resources.Branch> in \"Root\": resources.Branch is registered as a base and "
         "cannot be created"},
        {"<GameObject name=\"Root\">\n  words\n</GameObject>",
         "Prefabs/Test.prefab.xml:1: text \"words\" in \"Root\"; templates hold elements only"},
        {"<Thing/>", "Prefabs/Test.prefab.xml:1: <Thing>: the root element must be a GameObject"},
        {"<GameObject/>\n<GameObject/>", "Prefabs/Test.prefab.xml:2: <GameObject>: a template has one root GameObject"},
        {"<!-- nothing -->", "Prefabs/Test.prefab.xml:1: No document element found"},
        {"<GameObject>\n<resources.Holder count=\"1\">\n</GameObject>",
         "Prefabs/Test.prefab.xml:3: Start-end tags mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            // Parse alone must throw. A target such as "Panel/Missing" is therefore checked
            // against the template's own elements, before any object is created.
            Template::Parse(c.xml, "Prefabs/Test.prefab.xml");
            // Reached only if Parse returned normally; without it, a case that stopped throwing
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(TemplateTest, AComponentReferenceToAnObjectWithoutThatComponentFailsAndLeavesNothing)
{
    // Parse succeeds here because an object named Empty does exist. That it has no Holder comes
    // out only in Instantiate, when part of the tree may already be built.
    auto t = Template::Parse(
        R"(<GameObject name="Root"><resources.Holder peer="Empty"/><GameObject name="Empty"/></GameObject>)",
        "Prefabs/Test.prefab.xml");
    // Counted before the attempt, so the comparison after the failure shows whether a half-built
    // root stayed in the scene.
    size_t roots = app.Scenes().GetActiveScene()->GetRootGameObjects().size();
    try {
        Instantiate(t);
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Prefabs/Test.prefab.xml:1: <resources.Holder peer> in \"Root\": no resources.Holder on \"Empty\"");
    }
    EXPECT_EQ(app.Scenes().GetActiveScene()->GetRootGameObjects().size(), roots);
    // Running a frame after the failure gives leftovers from the abandoned tree a chance to show
    // up.
    app.RunFrame();
}

TEST_F(TemplateTest, ANullOrDestroyedTemplateGivesNullAndOneLine)
{
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Instantiate: no template"});
    auto t = Template::Parse("<GameObject/>", "Prefabs/Gone.prefab.xml");
    // The shared pointer itself stays non-null after this, so Instantiate has to notice the
    // destroyed state as a case separate from the empty pointer above. The logged name Gone comes
    // from the file name.
    Object::DestroyImmediate(t.get());
    log.Clear();
    EXPECT_EQ(Instantiate(t), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Instantiate: the template Gone was destroyed"});
}

TEST_F(TemplateTest, TreesNestedTooDeepAreRefused)
{
    // Opens the given number of objects inside one another, then closes as many; each has the same
    // name, which keeps the expected path easy to build.
    auto nested = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i) {
            xml += "<GameObject name=\"o\">";
        }
        for (int i = 0; i < depth; ++i) {
            xml += "</GameObject>";
        }
        return xml;
    };
    // The limit is inclusive: 200 levels parse, 201 do not.
    EXPECT_NO_THROW(Template::Parse(nested(200), "Prefabs/Deep.prefab.xml"));
    // Starts with one name and adds 199, giving the path of the 200th object. The error names that
    // parent, not the 201st object that was refused.
    std::string parentPath = "o";
    for (int i = 1; i < 200; ++i) {
        parentPath += "/o";
    }
    try {
        Template::Parse(nested(201), "Prefabs/Deep.prefab.xml");
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        EXPECT_EQ(std::string(e.what()), "Prefabs/Deep.prefab.xml:1: <GameObject> in \"" + parentPath +
                                             "\": objects nested more than 200 deep");
    }
}

TEST_F(TemplateTest, CommentsAndTheDeclarationAreAllowed)
{
    // Comments are skipped both before the root and inside it, unlike plain words, which are an
    // error between elements.
    GameObject* root = Build("<?xml version=\"1.0\"?>\n<!-- a -->\n<GameObject name=\"R\"><!-- b --></GameObject>");
    EXPECT_EQ(root->GetName(), "R");
}

} // namespace
