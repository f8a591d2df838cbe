/*
 * Builds a screen of widgets in code under one canvas. BuildUiDemo sets up the root and then calls
 * one Build function per widget group; these place rectangles with Element, dress them with Box
 * and Label, link the parts to their controller component and attach listeners. Positions are
 * written for a 1280 x 720 design with the origin in the centre, and AnchorToSide then ties the
 * side columns to the window edges. Listeners hold labels through Ref and test Get() before
 * writing, so a label that has gone is skipped.
 */
#include "engine/demo/UiDemo.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/demo/DemoArt.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace engine::demo {

namespace {

constexpr Color kPanel{0.20f, 0.23f, 0.30f, 1};
constexpr Color kAccent{0.85f, 0.55f, 0.20f, 1};
constexpr Color kInk{0.95f, 0.93f, 0.88f, 1};
constexpr Color kDarkInk{0.15f, 0.15f, 0.18f, 1};
// Used both to draw the box sprite and to set its slice borders in Box; the two must agree, or the
// rounded corners would be stretched.
constexpr int kBoxRadius = 8;
// The canvas size, the edge offsets in AnchorToSide and the aspect test in KeepDesignInView share
// this value, so a change moves them together. The positions passed to the Build functions are
// written for it by hand.
constexpr Vector2 kDesign{1280, 720};

// Constructing an Art draws both textures, so BuildUiDemo makes one and hands it to the builders
// by reference.
struct Art
{
    std::shared_ptr<Sprite> box = RoundedBox(32, kBoxRadius);
    std::shared_ptr<Sprite> check = CheckMark(32);
};

// The default anchors put position at an offset from the parent's centre and make size the real
// size. With anchors that are apart, size is added to the span between them: {0, 0} to {1, 1} with
// size {-36, -16} is the parent less 36 in width and 16 in height, and an empty size fills it.
RectTransform* Element(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                       Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f})
{
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Moves an element's anchors to the left (0) or right (1) side of the screen without moving it at the design size,
// so on other window shapes it keeps its distance from that edge.
RectTransform* AnchorToSide(RectTransform* rt, float side)
{
    // Expects an element anchored at the horizontal centre of a parent that is 1280 wide at the
    // design size, as direct children of the root are. The vertical anchors are kept.
    Vector2 anchor{side, rt->GetAnchorMin().y};
    Vector2 at = rt->GetAnchoredPosition();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax({side, rt->GetAnchorMax().y});
    // Half the design width makes up for the anchor's move: x -430 becomes 210 from the left edge,
    // and x 400 becomes -240 from the right edge.
    rt->SetAnchoredPosition({at.x - (side - 0.5f) * kDesign.x, at.y});
    return rt;
}

// For components returned by Label. The object must carry a RectTransform, since the cast result
// is used without a test; Element always adds one.
RectTransform* AnchorToSide(Component* c, float side)
{
    return AnchorToSide(dynamic_cast<RectTransform*>(c->GetTransform()), side);
}

constexpr float kLeft = 0;
constexpr float kRight = 1;

// The slice borders keep the corners at their drawn size while the middle stretches, so one
// 32-pixel sprite serves for a slider track as well as a large panel. The sprite is white, so the
// colour given here sets the look.
Image* Box(RectTransform* rt, const Art& art, Color color)
{
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->SetSprite(art.box);
    image->SetType(Image::Type::Sliced);
    image->SetBorderMin({kBoxRadius, kBoxRadius});
    image->SetBorderMax({kBoxRadius, kBoxRadius});
    image->SetColor(color);
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& text,
            int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = kInk)
{
    auto* t = Element(name, parent, position, size)->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(alignment);
    t->SetColor(color);
    // Text does not take the pointer by default here, so it cannot cover the control it lies on.
    // Callers that want it to, as the toggle rows do, switch it back on.
    t->SetRaycastTarget(false);
    return t;
}

// A label filling its parent.
Text* FillLabel(Transform* parent, const std::string& text, int fontSize, Color color = kInk)
{
    // Anchors in opposite corners with no size or offset make the label follow its parent's size.
    auto* rt = Element("Label", parent, {}, {}, {0, 0}, {1, 1});
    auto* t = rt->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    return t;
}

void BuildButton(Transform* root, const Art& art)
{
    auto* rt = AnchorToSide(Element("Button", root, {-430, 170}, {260, 64}), kLeft);
    Box(rt, art, kAccent);
    auto* button = rt->GetGameObject()->AddComponent<Button>();
    FillLabel(rt, "点击我", 28, kDarkInk);
    Ref<Text> count = Label("ClickCount", root, {-430, 112}, {320, 36}, "点击次数：0", 22);
    AnchorToSide(count.Get(), kLeft);
    // The counter outlives this function because the listener shares ownership of it, and copies
    // of the listener would count in the same integer. A captured plain int would be separate in
    // each copy.
    auto clicks = std::make_shared<int>(0);
    button->onClick.AddListener([count, clicks] {
        ++*clicks;
        // The count and the log line go on even when the label is gone.
        if (Text* t = count.Get()) {
            t->SetText("点击次数：" + std::to_string(*clicks));
        }
        Log::Info("Button clicked " + std::to_string(*clicks));
    });
}

// Builds three rows at y 45, -5 and -55, each with a box, a tick inside it and a name. The
// ToggleGroup sits on the parent and links them, and a shared label below reports the choice.
void BuildToggles(Transform* root, const Art& art)
{
    auto* group = AnchorToSide(Element("Toggles", root, {-430, -40}, {300, 220}), kLeft);
    auto* toggleGroup = group->GetGameObject()->AddComponent<ToggleGroup>();
    Label("Title", group, {0, 90}, {300, 32}, "兵种", 24);
    Ref<Text> chosen = Label("Chosen", group, {0, -95}, {300, 30}, "已选：步兵", 20);
    const std::array<const char*, 3> names{"步兵", "骑兵", "弓兵"};
    for (int i = 0; i < 3; ++i) {
        auto* rt =
            Element("Toggle" + std::to_string(i + 1), group, {0, 45.0f - 50.0f * static_cast<float>(i)}, {240, 40});
        auto* toggle = rt->GetGameObject()->AddComponent<Toggle>();
        // Anchored to the row's left edge, so x 20 is the box's centre and the box spans 4 to 36.
        auto* boxRt = Element("Box", rt, {20, 0}, {32, 32}, {0, 0.5f}, {0, 0.5f});
        Image* box = Box(boxRt, art, kInk);
        toggle->SetTargetGraphic(box);
        auto* markRt = Element("Checkmark", boxRt, {}, {28, 28});
        auto* mark = markRt->GetGameObject()->AddComponent<Image>();
        mark->SetSprite(art.check);
        mark->SetColor(kAccent);
        mark->SetRaycastTarget(false);
        toggle->SetGraphic(mark);
        // The label takes the pointer too, so the whole row toggles.
        Label("Label", rt, {40, 0}, {160, 36}, names[static_cast<size_t>(i)], 24, TextAnchor::MiddleLeft)
            ->SetRaycastTarget(true);
        // The first row starts on and the others off, set before each joins the group. No
        // notification is needed, as the label was created with the first name already in it.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(toggleGroup);
        std::string name = names[static_cast<size_t>(i)];
        toggle->onValueChanged.AddListener([chosen, name](bool on) {
            // A change of choice can report one toggle going off as well as another going on. Only
            // the one going on writes, so the result does not depend on which is reported first.
            if (Text* t = chosen.Get(); t != nullptr && on) {
                t->SetText("已选：" + name);
            }
        });
    }
}

// Builds the parts first and links them to the Slider afterwards. The label text, the fill's right
// anchor at 0.5 and the value 50 of 100 state the same starting point, so change them together.
void BuildSlider(Transform* root, const Art& art)
{
    Ref<Text> label = Label("VolumeLabel", root, {-430, -200}, {300, 30}, "音量：50", 20);
    AnchorToSide(label.Get(), kLeft);
    auto* rt = AnchorToSide(Element("Volume", root, {-430, -240}, {260, 20}), kLeft);
    auto* slider = rt->GetGameObject()->AddComponent<Slider>();
    Box(rt, art, Color(0.35f, 0.38f, 0.45f, 1));
    auto* area = Element("Fill Area", rt, {}, {}, {0, 0}, {1, 1});
    auto* fill = Element("Fill", area, {}, {}, {0, 0}, {0.5f, 1});
    // The fill lies over the track and leaves the pointer to it.
    Box(fill, art, kAccent)->SetRaycastTarget(false);
    auto* handleArea = Element("Handle Slide Area", rt, {}, {}, {0, 0}, {1, 1});
    // The height stretches with the track: 20 plus 12 gives a knob 32 high, standing 6 out above
    // and below. The width stays 28.
    auto* handle = Element("Handle", handleArea, {}, {28, 12}, {0.5f, 0}, {0.5f, 1});
    Image* knob = Box(handle, art, kInk);
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // The range comes before the value, so that 50 is already within it when it is set.
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(50);
    slider->onValueChanged.AddListener([label](float v) {
        if (Text* t = label.Get()) {
            // Whole numbers are switched on above, so the cast drops no fraction.
            t->SetText("音量：" + std::to_string(static_cast<int>(v)));
        }
    });
}

// The panel holds a masked viewport and a scrollbar side by side. The viewport spans 8 to 312 of
// the 340 width and the bar 316 to 332, so a change to one inset needs a look at the other.
void BuildScrollList(Transform* root, const Art& art)
{
    // The array size must match the number of names. A missing one would be a null pointer, which
    // Label's std::string parameter cannot be built from.
    static const std::array<const char*, 30> generals{
        "刘备",   "关羽", "张飞", "诸葛亮", "赵云", "曹操", "孙权", "周瑜", "吕布", "貂蝉",
        "司马懿", "马超", "黄忠", "魏延",   "姜维", "郭嘉", "荀彧", "典韦", "许褚", "夏侯惇",
        "陆逊",   "吕蒙", "甘宁", "太史慈", "孙策", "袁绍", "董卓", "华佗", "庞统", "徐庶"};
    Label("ListTitle", root, {-40, 262}, {340, 36}, "武将列表", 26);
    auto* rt = Element("ScrollList", root, {-40, -10}, {340, 480});
    Box(rt, art, kPanel);
    auto* scroll = rt->GetGameObject()->AddComponent<ScrollRect>();
    auto* viewport = Element("Viewport", rt, {-10, 0}, {-36, -16}, {0, 0}, {1, 1});
    // Clips the rows to the viewport, which shows 464 of the content's height at a time.
    viewport->GetGameObject()->AddComponent<RectMask>();
    constexpr float kStep = 48;
    // Thirty rows of 48 plus 8 make the content 1448 high. The anchors and pivot are at the top,
    // so position 0 shows the first row and the rows are placed downwards from there.
    auto* content = Element("Content", viewport, {0, 0}, {0, kStep * static_cast<float>(generals.size()) + 8}, {0, 1},
                            {1, 1}, {0.5f, 1});
    for (size_t i = 0; i < generals.size(); ++i) {
        // Rows are 44 high in steps of 48, leaving gaps of 4. The first starts 8 below the top;
        // the last ends at -1444, 4 above the content's end.
        auto* row = Element("Item" + std::to_string(i + 1), content, {0, -8 - kStep * static_cast<float>(i)}, {-8, 44},
                            {0, 1}, {1, 1}, {0.5f, 1});
        Box(row, art, i % 2 == 0 ? Color(0.28f, 0.32f, 0.40f, 1) : Color(0.25f, 0.28f, 0.36f, 1));
        row->GetGameObject()->AddComponent<Button>();
        Label("Rank", row, {-110, 0}, {80, 40}, "第" + std::to_string(i + 1) + "名", 20);
        Label("Name", row, {40, 0}, {180, 40}, generals[i], 22, TextAnchor::MiddleLeft);
    }
    auto* barRt = Element("Scrollbar", rt, {-8, 0}, {16, -16}, {1, 0}, {1, 1}, {1, 0.5f});
    Box(barRt, art, Color(0.14f, 0.16f, 0.20f, 1));
    auto* bar = barRt->GetGameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    auto* area = Element("Sliding Area", barRt, {}, {}, {0, 0}, {1, 1});
    auto* handle = Element("Handle", area, {}, {}, {0, 0}, {1, 1});
    bar->SetTargetGraphic(Box(handle, art, kAccent));
    bar->SetHandleRect(handle);
    // Linked last, when the content has its full height and the bar has its handle.
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetVerticalScrollbar(bar);
}

// Lays the typed text and the placeholder over each other in the same inset area, 356 x 44 inside
// the 380 x 56 box. The greeting below follows the field's changes, while the log gets the name
// when editing ends.
void BuildInput(Transform* root, const Art& art)
{
    AnchorToSide(Label("InputTitle", root, {400, 262}, {380, 36}, "主公大名", 26), kRight);
    auto* rt = AnchorToSide(Element("NameInput", root, {400, 200}, {380, 56}), kRight);
    Box(rt, art, kInk);
    auto* field = rt->GetGameObject()->AddComponent<InputField>();
    auto* textRt = Element("Text", rt, {}, {-24, -12}, {0, 0}, {1, 1});
    auto* text = textRt->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(26);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetColor(kDarkInk);
    text->SetRaycastTarget(false);
    // A name stays on one line, however long it is.
    text->SetWrap(false);
    auto* placeholder =
        Label("Placeholder", rt, {}, {}, "请输入名字……", 26, TextAnchor::MiddleLeft, Color(0.5f, 0.5f, 0.55f, 1));
    // Label gives centred anchors and was passed no size here, so the placeholder is stretched
    // afterwards. The inset must equal that of the text above, or the two would not line up.
    auto* prt = dynamic_cast<RectTransform*>(placeholder->GetTransform());
    prt->SetAnchorMin({0, 0});
    prt->SetAnchorMax({1, 1});
    prt->SetSizeDelta({-24, -12});
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    Ref<Text> greeting = Label("Greeting", root, {400, 140}, {380, 36}, "你好，无名氏！", 22);
    AnchorToSide(greeting.Get(), kRight);
    field->onValueChanged.AddListener([greeting](const std::string& value) {
        if (Text* t = greeting.Get()) {
            // An empty field falls back to the same words the label starts with, so clearing it
            // restores the first greeting.
            t->SetText("你好，" + (value.empty() ? std::string("无名氏") : value) + "！");
        }
    });
    field->onEndEdit.AddListener([](const std::string& value) { Log::Info("Name entered: " + value); });
}

// Three lengths of text at different sizes. The labels are 380 wide in a panel of 420, which
// leaves 20 on each side. If a full-width character is as wide as the font size, the medium text
// takes 17 x 22 = 374 units and just fits one line.
void BuildTexts(Transform* root, const Art& art)
{
    auto* panel = AnchorToSide(Element("Texts", root, {400, -110}, {420, 380}), kRight);
    Box(panel, art, kPanel);
    Label("Short", panel, {0, 150}, {380, 40}, "天下大势", 30);
    Label("Medium", panel, {0, 95}, {380, 40}, "话说天下大势，分久必合，合久必分。", 22);
    // Aligned to the upper left because it runs over several lines. It mixes Chinese, Latin words,
    // digits and brackets to show where lines break.
    Label("Long", panel, {0, -70}, {380, 250},
          "周末七国分争，并入于秦。及秦灭之后，楚、汉分争，又并入于汉。汉朝自高祖斩白蛇而起义，一统天下。"
          "Latin words stay whole: Three Kingdoms, (Romance) 1280x720 design.「引号」与（括号）不落行首。",
          20, TextAnchor::UpperLeft);
}

// The whole design stays in view on any window shape: the canvas matches the design height on windows at least as
// wide as the design and its width on narrower ones (4:3, portrait), where matching the height would cut the
// sides off. Wider windows then spread the side columns to the edges.
class KeepDesignInView : public Component
{
public:
    // A 1024 x 768 window has an aspect of 1.33, below the design's 1.78, so the match is 0 and
    // the width decides; 1920 x 1080 equals the design and takes 1, the height. A height of 0
    // counts as 1, which avoids a division by zero. Public so that BuildUiDemo can call it before
    // the first Update.
    void Fit()
    {
        auto* canvas = GetGameObject()->GetComponent<Canvas>();
        float screenAspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
        if (canvas != nullptr) {
            canvas->SetMatch(screenAspect < kDesign.x / kDesign.y ? 0.0f : 1.0f);
        }
    }

protected:
    // Repeated on every update, so a resized window is followed without a resize event.
    void Update() override { Fit(); }
};

// Escape quits the demo.
class UiDemoKeys : public Component
{
protected:
    void Update() override
    {
        if (Input::GetKeyDown(KeyCode::Escape)) {
            Application::Get().Quit();
        }
    }
};

} // namespace

void BuildUiDemo()
{
    Application::Get().SetTargetFrameRate(60);
    Art art;
    auto* rootGo = GameObject::Create("UI Root");
    rootGo->SetLayer(5);
    rootGo->AddComponent<RectTransform>();
    rootGo->AddComponent<Canvas>()->SetDesignSize(kDesign);
    // The Canvas must be added first, because Fit looks it up on the same object and does nothing
    // without it. Calling Fit here sets the match before the widgets are built.
    rootGo->AddComponent<KeepDesignInView>()->Fit();
    // Taken after the RectTransform is added, so the widgets get the object's final transform as
    // their parent.
    Transform* root = rootGo->GetTransform();

    auto* background = Element("Background", root, {}, {}, {0, 0}, {1, 1});
    auto* bg = background->GetGameObject()->AddComponent<Image>();
    bg->SetColor(Color(0.11f, 0.13f, 0.17f, 1));
    // The background fills the screen and must not take the pointer.
    bg->SetRaycastTarget(false);
    Label("Title", root, {0, 325}, {800, 50}, "天下 · 界面演示", 34);

    BuildButton(root, art);
    BuildToggles(root, art);
    BuildSlider(root, art);
    BuildScrollList(root, art);
    BuildInput(root, art);
    BuildTexts(root, art);
    Label("Hint", root, {0, -335}, {900, 30}, "F1 显示日志 · Esc 退出", 18, TextAnchor::MiddleCenter,
          Color(0.6f, 0.62f, 0.68f, 1));

    auto* logs = GameObject::Create("LogViewer");
    auto* viewer = logs->AddComponent<LogViewer>();
    viewer->SetVisible(false);
    logs->AddComponent<UiDemoKeys>();
}

} // namespace engine::demo
