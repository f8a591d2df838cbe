/*
 * Builds UI views from XML templates and checks that the resulting objects are laid out, linked to
 * each other and respond to input as the markup says. The path is text to Template::Parse to
 * Instantiate, with the UI components registered beforehand so that their tags can be resolved.
 * Other tests write a live view back to text, copy it directly, place a second canvas over the
 * first, and feed the log viewer from the main thread and from a worker.
 */
#include "UiFixture.h"

#include "engine/render/Surface.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIComponents.h"

#include <thread>

using namespace engine;

namespace {

// A view laid out in a template, as the game's views are.
constexpr const char* kDialog = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="Dialog" layer="5">
    <RectTransform sizeDelta="400,300" anchoredPosition="0,20"/>
    <Image color="#334455FF"/>
    <GameObject name="Title">
        <RectTransform anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" sizeDelta="-20,40" anchoredPosition="0,-10"/>
        <Text text="提示" fontSize="24" alignment="4" raycastTarget="false" color="1,1,0.5,1"/>
    </GameObject>
    <GameObject name="OK">
        <RectTransform sizeDelta="120,40" anchoredPosition="-80,-100"/>
        <Image/>
        <Button transition="1" pressedColor="0.5,0.5,0.5,1"/>
    </GameObject>
    <GameObject name="Options">
        <RectTransform sizeDelta="200,40"/>
        <ToggleGroup allowSwitchOff="false"/>
        <GameObject name="A">
            <RectTransform sizeDelta="40,40" anchoredPosition="-50,0"/>
            <Image/>
            <Toggle group="Options" graphic="Options/A/Check" isOn="true"/>
            <GameObject name="Check"><RectTransform sizeDelta="20,20"/><Image color="0,0,0,1"/></GameObject>
        </GameObject>
        <GameObject name="B">
            <RectTransform sizeDelta="40,40" anchoredPosition="50,0"/>
            <Image/>
            <Toggle group="Options"/>
        </GameObject>
    </GameObject>
    <GameObject name="List">
        <RectTransform sizeDelta="200,100" anchoredPosition="0,60"/>
        <Image/>
        <RectMask/>
        <ScrollRect content="List/Content" verticalScrollbar="List/Bar" scrollSensitivity="25"/>
        <GameObject name="Content">
            <RectTransform anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" sizeDelta="0,300"/>
        </GameObject>
        <GameObject name="Bar">
            <RectTransform anchorMin="1,0" anchorMax="1,1" pivot="1,0.5" sizeDelta="10,0"/>
            <Scrollbar direction="2" handleRect="List/Bar/Handle"/>
            <GameObject name="Handle"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><Image/></GameObject>
        </GameObject>
    </GameObject>
    <GameObject name="Input">
        <RectTransform sizeDelta="200,40" anchoredPosition="0,-50"/>
        <Image/>
        <InputField contentType="2" characterLimit="5" textComponent="Input/Text" placeholder="Input/Hint"/>
        <GameObject name="Text"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><Text/></GameObject>
        <GameObject name="Hint"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><Text text="数量"/></GameObject>
    </GameObject>
</GameObject>
)";

class UiTemplatesTest : public UiTest
{
protected:
    // Registration has to come before any Build call, because templates name their components by
    // tag.
    void SetUp() override { RegisterUIComponents(ComponentRegistry::Global()); }

    static GameObject* Build(const char* xml, Transform* parent)
    {
        // The XML comes from the string; the path only names the source and no such file is read
        // here. A null parent builds the view at the top level, as the tests with their own canvas
        // do.
        return Instantiate(Template::Parse(xml, "Prefabs/UI/Test.prefab.xml"), parent);
    }
};

TEST_F(UiTemplatesTest, AViewLaidOutInATemplateBuildsAndWorks)
{
    Canvas* root = MakeCanvas();
    GameObject* dialog = Build(kDialog, root->GetTransform());
    ASSERT_NE(dialog, nullptr);
    app.RunFrame();
    // Checked before any input, so an error logged while building or in the first frame is not
    // mixed up with one from a later step.
    EXPECT_TRUE(log.Texts(LogType::Error).empty());

    auto* title = dialog->GetTransform()->Find("Title");
    auto* titleRect = dynamic_cast<RectTransform*>(title);
    ASSERT_NE(titleRect, nullptr);
    // The anchors stretch the title across the 400-wide dialog and its size delta takes 20 off,
    // giving 380. Vertically the anchors coincide, so the 40 is the height itself.
    EXPECT_EQ(titleRect->GetSize(), (Vector2{380, 40}));
    // The pivot is at the title's top edge, so the position is that edge and not the title's
    // centre.
    EXPECT_EQ(titleRect->GetPosition(), (Vector3{0, 160, 0})); // the dialog's top (20 + 150) less 10
    auto* text = title->GetGameObject()->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "提示");
    EXPECT_EQ(text->GetAlignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->IsRaycastTarget());

    auto* ok = dialog->GetTransform()->Find("OK")->GetGameObject()->GetComponent<Button>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetColors().pressed, Color(0.5f, 0.5f, 0.5f, 1));
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    Driver().TapObject("UI Root/Dialog/OK");
    RunQueued();
    EXPECT_EQ(clicks, 1);

    auto* a = dialog->GetTransform()->Find("Options/A")->GetGameObject()->GetComponent<Toggle>();
    auto* b = dialog->GetTransform()->Find("Options/B")->GetGameObject()->GetComponent<Toggle>();
    // References in the markup are paths from the template's root, without the root's own name:
    // group="Options" means the Options object under Dialog. Both toggles must have found the same
    // group for it to hold two.
    EXPECT_EQ(a->GetGroup()->GetToggles().size(), 2u);
    EXPECT_TRUE(a->GetIsOn());
    // The check mark is the toggle's graphic, and its enabled state follows whether the toggle is
    // on.
    EXPECT_TRUE(a->GetGraphic()->IsEnabled());
    Driver().TapObject("UI Root/Dialog/Options/B");
    RunQueued();
    EXPECT_TRUE(b->GetIsOn());
    // The tap goes to B only; A is turned off by the group they share.
    EXPECT_FALSE(a->GetIsOn());
    EXPECT_FALSE(a->GetGraphic()->IsEnabled());

    auto* scroll = dialog->GetTransform()->Find("List")->GetGameObject()->GetComponent<ScrollRect>();
    EXPECT_FLOAT_EQ(scroll->GetScrollSensitivity(), 25);
    // The list is 100 high and its content 300, so the handle takes up a third of the bar.
    EXPECT_FLOAT_EQ(scroll->GetVerticalScrollbar()->GetSize(), 100.0f / 300.0f);

    auto* input = dialog->GetTransform()->Find("Input")->GetGameObject()->GetComponent<InputField>();
    EXPECT_EQ(input->GetContentType(), 2);
    Driver().TapObject("UI Root/Dialog/Input");
    // The tap and the text are queued together and played in order, so the field has focus by the
    // time the characters arrive.
    Driver().Text("12a34567");
    RunQueued();
    // The letter is dropped, leaving 1234567, and the limit of 5 keeps 12345. Counting the limit
    // over the raw characters would have given 1234, so rejected characters must not use it up.
    EXPECT_EQ(input->GetText(), "12345");
    EXPECT_FALSE(input->GetPlaceholder()->IsEnabled());
}

TEST_F(UiTemplatesTest, AViewWrittenBackToATemplateReadsBackTheSame)
{
    Canvas* root = MakeCanvas();
    GameObject* dialog = Build(kDialog, root->GetTransform());
    std::string written = WriteTemplate(*dialog);
    // The copy has the same name and parent as the original, so everything below is looked up from
    // each object's own transform and not by a global path.
    GameObject* copy = Instantiate(Template::Parse(written, "written.prefab.xml"), root->GetTransform());
    // The paths mix centred, stretched and nested elements. The stored layout values are compared,
    // and not the resulting size alone, since different anchors and deltas can give the same size.
    for (const char* path : {"Title", "OK", "Options/A", "List/Content", "List/Bar/Handle", "Input/Text"}) {
        SCOPED_TRACE(path);
        auto* x = dynamic_cast<RectTransform*>(dialog->GetTransform()->Find(path));
        auto* y = dynamic_cast<RectTransform*>(copy->GetTransform()->Find(path));
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->GetAnchorMin(), y->GetAnchorMin());
        EXPECT_EQ(x->GetAnchorMax(), y->GetAnchorMax());
        EXPECT_EQ(x->GetPivot(), y->GetPivot());
        EXPECT_EQ(x->GetSizeDelta(), y->GetSizeDelta());
        EXPECT_EQ(x->GetAnchoredPosition(), y->GetAnchoredPosition());
    }
    // A live copy too.
    GameObject* clone = Instantiate(dialog, root->GetTransform());
    // The title's width depends on its parent's, so 380 also shows that the cloned dialog kept its
    // width of 400.
    EXPECT_EQ(dynamic_cast<RectTransform*>(clone->GetTransform()->Find("Title"))->GetSize(), (Vector2{380, 40}));
    // A reference between components has to survive the copy as well as plain values do.
    EXPECT_NE(clone->GetTransform()->Find("Input")->GetGameObject()->GetComponent<InputField>()->GetTextComponent(),
              nullptr);
}

TEST_F(UiTemplatesTest, APanelWithItsOwnCanvasDrawsAboveUIRoot)
{
    UseOffscreen(64, 48);
    Canvas* root = MakeCanvas();
    // Covers the whole screen in red, so the pixel read at the end can be blue only if the other
    // canvas is drawn over it.
    Panel("Under", root->GetTransform(), {0, 0}, {64, 48}, Color(1, 0, 0, 1));
    constexpr const char* kGray = R"(<GameObject name="GrayPanel">
        <RectTransform/>
        <Canvas sortOrder="10" designSize="64,48"/>
        <GameObject name="Image">
            <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
            <Image color="0,0,1,1"/>
        </GameObject>
    </GameObject>)";
    // Built without a parent, the panel is a second root canvas beside UI Root. Its sort order of
    // 10 against UI Root's 0 puts it in front.
    GameObject* gray = Build(kGray, nullptr);
    app.RunFrame();
    EXPECT_EQ(gray->GetComponent<Canvas>()->GetSortOrder(), 10);
    // The pixel is far from the centre (32, 24), so the blue image must really have stretched with
    // its canvas.
    EXPECT_EQ(RenderSystem::Get().CaptureLastFrame().GetPixel(10, 10), (Color32{0, 0, 255, 255}));
}

TEST_F(UiTemplatesTest, TheLogViewerFromATemplateShowsTheLatestLines)
{
    constexpr const char* kViewer = R"(<GameObject name="LogViewer">
        <LogViewer maxLines="3" toggleKey="283" fontSize="14"/>
    </GameObject>)";
    GameObject* go = Build(kViewer, nullptr);
    auto* viewer = go->GetComponent<LogViewer>();
    ASSERT_NE(viewer, nullptr);
    // The template lists no Canvas, so the viewer has to supply one itself, with its own sort
    // order.
    EXPECT_EQ(go->GetComponent<Canvas>()->GetSortOrder(), LogViewer::kSortOrder);
    for (int i = 1; i <= 5; ++i) {
        Log::Info("line " + std::to_string(i));
    }
    Log::Error("two\nlines");
    // The limit counts lines and not messages. The error takes two of the three places, its second
    // line indented by four spaces in place of a tag, which leaves room for only the last of the
    // five numbered lines.
    EXPECT_EQ(viewer->GetLines(), (std::vector<std::string>{"[Log] line 5", "[Error] two", "    lines"}));
    // The stored lines are already up to date; the frame is run so that the text element shows
    // them.
    app.RunFrame();
    GameObject* lines = GameObject::Find("LogViewer/LogViewerPanel/Lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetComponent<Text>()->GetText(), "[Log] line 5\n[Error] two\n    lines");

    // The key comes from the template's toggleKey. The panel starts out shown here, so the first
    // press hides it and the second brings it back.
    Driver().PressKey(KeyCode::F2);
    RunQueued();
    EXPECT_FALSE(viewer->IsVisible());
    // Find sees active objects only, so null here means the panel has been switched off, not
    // necessarily destroyed.
    EXPECT_EQ(GameObject::Find("LogViewer/LogViewerPanel"), nullptr);
    Driver().PressKey(KeyCode::F2);
    RunQueued();
    EXPECT_NE(GameObject::Find("LogViewer/LogViewerPanel"), nullptr);
}

TEST_F(UiTemplatesTest, TheLogViewerTakesLinesFromOtherThreads)
{
    GameObject* go = GameObject::Create("Logs");
    auto* viewer = go->AddComponent<LogViewer>();
    viewer->SetMaxLines(5);
    std::thread worker([] {
        for (int i = 0; i < 200; ++i) {
            Log::Warning("worker " + std::to_string(i));
        }
    });
    // Joining before the frame makes sure all 200 messages have been logged, so the result does
    // not depend on thread timing.
    worker.join();
    app.RunFrame();
    auto lines = viewer->GetLines();
    // Of the messages 0 to 199 only the newest five, 195 to 199, are kept.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "[Warning] worker 199");
    Object::Destroy(go);
    app.RunFrame();
    // Nothing is expected of this call except that it returns: a viewer that still listened to the
    // log after being destroyed would be reached here.
    Log::Info("after the viewer is gone");
}

} // namespace
