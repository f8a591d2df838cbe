/*
 * Drives the widgets through simulated mouse, key and text input and checks the values, graphics
 * and events that come out. Most tests build widgets on a fresh canvas, hook counting listeners to
 * them, queue input through Driver() and then run the app so that the input is handled before
 * anything is checked. Checks that follow a setter directly, with no frame between, show that the
 * setter takes effect at once. A small key-watching component stands in for the rest of a game
 * where keyboard ownership matters, and the plain event class is tested without any fixture.
 */
#include "UiFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UITweens.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class WidgetsTest : public UiTest
{
protected:
    // Widget() parents everything to this canvas, so it has to exist before a test body starts.
    void SetUp() override { canvas = MakeCanvas(); }

    // The panel's Image is on the object before T is added, which gives a selectable widget a
    // graphic to tint or swap: the tests below read it back through GetTargetGraphic().
    template <class T> T* Widget(const std::string& name, Vector2 position, Vector2 size)
    {
        Image* image = Panel(name, canvas->GetTransform(), position, size);
        return image->GetGameObject()->AddComponent<T>();
    }

    Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, AButtonThatIsNotInteractableNeitherPressesNorClicks)
{
    auto* button = Widget<Button>("Button", {0, 0}, {100, 40});
    int clicks = 0;
    int presses = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onPressDown.AddListener([&] { ++presses; });
    button->SetInteractable(false);
    Driver().Tap(CentreOf(button));
    RunQueued();
    // Both counters start at 0 and only go up, so a sum of 0 proves that neither event was raised.
    EXPECT_EQ(clicks + presses, 0);
    button->SetInteractable(true);
    // The same tap on the same button now has to count, which shows that the silence above came
    // from the interactable flag and not from a tap that missed.
    Driver().Tap(CentreOf(button));
    RunQueued();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
}

// The centres are 200 apart and each button is 100 wide, so the release lands clearly outside the
// first one. One counter serves both buttons, since neither may click.
TEST_F(WidgetsTest, PressingOneButtonAndReleasingOverAnotherClicksNeither)
{
    auto* a = Widget<Button>("A", {-100, 0}, {100, 40});
    auto* b = Widget<Button>("B", {100, 0}, {100, 40});
    int clicks = 0;
    a->onClick.AddListener([&] { ++clicks; });
    b->onClick.AddListener([&] { ++clicks; });
    Driver().MouseDown(0, CentreOf(a));
    Driver().MouseUp(0, CentreOf(b), 1);
    RunQueued();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AClickInsideAChildGoesToTheButtonAbove)
{
    auto* button = Widget<Button>("Button", {0, 0}, {200, 60});
    // The icon covers the middle of the button, exactly where the tap lands. It has no click
    // handler of its own, so the click has to travel up to the parent.
    Panel("Icon", button->GetTransform(), {0, 0}, {20, 20});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Driver().Tap(CentreOf(button));
    RunQueued();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ColourTintShowsTheState)
{
    auto* button = Widget<Button>("Button", {0, 0}, {100, 40});
    Graphic* g = button->GetTargetGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetTint(), button->GetColors().normal);
    Driver().MouseDown(0, CentreOf(button));
    app.RunFrame();
    EXPECT_EQ(g->GetTint(), button->GetColors().pressed);
    Driver().MouseUp(0, CentreOf(button));
    app.RunFrame();
    // The pointer still rests on the button after the release, so the state falls back to
    // highlighted and not to normal.
    EXPECT_EQ(g->GetTint(), button->GetColors().highlighted);
    button->SetInteractable(false);
    // No frame runs between the setter and this check: turning a button off must recolour it
    // immediately.
    EXPECT_EQ(g->GetTint(), button->GetColors().disabled);
}

TEST_F(WidgetsTest, SpriteSwapReplacesOnlyThePressedSpriteWhenAsked)
{
    auto* button = Widget<Button>("Button", {0, 0}, {100, 40});
    button->SetTransition(Selectable::Transition::SpriteSwap);
    auto tex = Texture::Create(2, 2, "t");
    auto highlighted = Sprite::Create(tex, Rect{0, 0, 2, 2});
    auto pressed = Sprite::Create(tex, Rect{0, 0, 1, 1});
    button->SetHighlightedSprite(highlighted);
    button->SetPressedSprite(pressed);
    auto* image = dynamic_cast<Image*>(button->GetTargetGraphic());
    Driver().MouseDown(0, CentreOf(button));
    app.RunFrame();
    EXPECT_EQ(image->GetActiveSprite(), pressed);
    auto other = Sprite::Create(tex, Rect{1, 1, 1, 1});
    // The button is still held down here, so replacing the pressed sprite has to show at once,
    // without a new press or a frame, and must leave the highlighted sprite alone.
    button->SetPressedSprite(other);
    EXPECT_EQ(image->GetActiveSprite(), other);
    EXPECT_EQ(button->GetSpriteState().highlighted, highlighted);
    Driver().MouseUp(0, CentreOf(button));
    app.RunFrame();
    EXPECT_EQ(image->GetActiveSprite(), highlighted);
}

// Of the four calls two raise the event: the first true, and the last true after the silent switch
// to false. The repeated true changes nothing, and SetIsOnWithoutNotify changes the state without
// telling the listeners, so two entries are expected.
TEST_F(WidgetsTest, SettingATogglesStateRaisesValueChangedOnce)
{
    auto* toggle = Widget<Toggle>("Toggle", {0, 0}, {40, 40});
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    Driver().Tap(CentreOf(toggle));
    RunQueued();
    EXPECT_FALSE(toggle->GetIsOn());
}

TEST_F(WidgetsTest, AToggleGroupSwitchesTheOthersOffAndKeepsOneOn)
{
    auto* group =
        Panel("Group", canvas->GetTransform(), {0, 0}, {10, 10})->GetGameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // The toggles stand at x -60, 0 and 60, each 40 wide, so they don't overlap.
        auto* t = Widget<Toggle>("T" + std::to_string(i), {static_cast<float>(i) * 60 - 60, 100}, {40, 40});
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time the event
        // is raised; the counters are captured by reference so that the test sees them change.
        t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(t);
    }
    app.RunFrame(); // the group starts with none on: the first comes on
    EXPECT_TRUE(toggles[0]->GetIsOn());
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->GetIsOn());
    EXPECT_TRUE(toggles[2]->GetIsOn());
    // The listeners were in place before the first frame, so toggle 0 counts twice: once when the
    // group switched it on and once when toggle 2 replaced it. Toggle 1 never changed.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    toggles[2]->SetIsOn(false); // the last one on stays on
    EXPECT_TRUE(toggles[2]->GetIsOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    // With switching off allowed, the same call that was refused above now goes through and the
    // group may be left with none on.
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());

    // Once out of the group, toggle 1 is no longer switched off when toggle 0 comes on, and the
    // group counts two members.
    toggles[1]->SetGroup(nullptr);
    toggles[1]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->GetIsOn());
    EXPECT_EQ(group->GetToggles().size(), 2u);
}

TEST_F(WidgetsTest, AToggleShowsItsCheckMarkWhileOn)
{
    auto* toggle = Widget<Toggle>("Toggle", {0, 0}, {40, 40});
    Image* mark = Panel("Check", toggle->GetTransform(), {0, 0}, {20, 20});
    toggle->SetGraphic(mark);
    // The toggle is off when it receives the graphic, so SetGraphic itself must hide the mark; no
    // state change follows that would do it.
    EXPECT_FALSE(mark->IsEnabled());
    toggle->SetIsOn(true);
    EXPECT_TRUE(mark->IsEnabled());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndHoldsItsRange)
{
    auto* slider = Widget<Slider>("Slider", {0, 0}, {200, 20});
    // Fill and handle area both stretch over the whole slider. The slider then moves the anchors
    // of the fill and the handle, which is why the checks below read anchors and not positions.
    RectTransform* fill = Element("Fill", slider->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    RectTransform* handleArea = Element("Area", slider->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    RectTransform* handle = Element("Handle", handleArea, {0, 0}, {10, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(25);
    EXPECT_EQ(slider->GetValue(), 10);
    slider->SetValue(-1);
    EXPECT_EQ(slider->GetValue(), 0);
    // The listener receives the value after clamping to 0..10, so 25 arrives as 10 and -1 as 0.
    EXPECT_EQ(values, (std::vector<float>{10, 0}));

    // A press three quarters along the slider.
    Vector2 c = CentreOf(slider);
    // The slider is 200 wide, so 50 right of the centre is 150 of 200, or 0.75 of the range: 7.5
    // out of 10. The fill ends and the handle sits at that same fraction.
    Driver().Tap(c + Vector2{50, 0});
    RunQueued();
    EXPECT_NEAR(slider->GetValue(), 7.5f, 1e-3);
    EXPECT_NEAR(fill->GetAnchorMax().x, 0.75f, 1e-5);
    EXPECT_NEAR(handle->GetAnchorMin().x, 0.75f, 1e-5);

    // Switching to whole numbers rounds the value already held, 7.5, up to 8 without waiting for
    // the next change.
    slider->SetWholeNumbers(true);
    EXPECT_EQ(slider->GetValue(), 8);
    // The drag ends 10 pixels from the left edge: 10 / 200 * 10 is 0.5, which rounds up to 1.
    // Rounding halves to the even number would give 0 here.
    Driver().Drag(c, c - Vector2{90, 0}, 3);
    RunQueued();
    EXPECT_EQ(slider->GetValue(), 1);
}

TEST_F(WidgetsTest, AScrollbarPlacesItsHandleAndTakesDrags)
{
    auto* bar = Widget<Scrollbar>("Bar", {0, 0}, {20, 200});
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    RectTransform* area = Element("Area", bar->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    RectTransform* handle = Element("Handle", area, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    bar->SetHandleRect(handle);
    // A handle of size 0.25 has 0.75 of the bar left to travel. At value 1 it starts at 0.75 and
    // ends at 1; at value 0.5 it would cover 0.375 to 0.625.
    bar->SetSize(0.25f);
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(handle->GetAnchorMin().y, 0.75f);
    EXPECT_FLOAT_EQ(handle->GetAnchorMax().y, 1.0f);
    std::vector<float> values;
    bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    bar->SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(values.empty());

    // Grab the handle at its centre (y 100 of 200 at value 0.5) and drag it to the bottom.
    Vector2 c = CentreOf(bar);
    // The travel is 0.75 of 200, or 150 pixels, so from value 0.5 the handle needs 75 to reach the
    // bottom. Dragging 150 goes well past that and the value has to stop at 0.
    Driver().Drag(c, c - Vector2{0, 150}, 5);
    RunQueued();
    EXPECT_FLOAT_EQ(bar->GetValue(), 0);
    EXPECT_FALSE(values.empty());

    // Reversing the direction moves value 0 to the top, so the handle's upper anchor is at 1
    // there.
    bar->SetDirection(Scrollbar::Direction::TopToBottom);
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(handle->GetAnchorMax().y, 1.0f);
    // NaN is unequal to everything, itself included, so the check passes only if the bar still
    // holds a real number, here 0.
    bar->SetValue(std::nanf(""));
    EXPECT_EQ(bar->GetValue(), 0);
}

// One row of the input filter table: the content type code, the text typed, the text the field
// must keep, and what its Text component must display.
struct ContentCase
{
    int code;
    std::string typed;
    std::string text;
    std::string shown;
};

TEST_F(WidgetsTest, InputFieldsFilterWhatTheirContentTypeTakes)
{
    // The filter depends on what is already in the field, not just on the character. With code 2 a
    // minus is taken only at the start, so "-12-" gives "-12"; code 3 takes one point, code 6 one
    // @, and code 5 drops a leading blank and the second of two in a row. Codes 7 and 8 keep the
    // real text but display one asterisk per character.
    const ContentCase cases[] = {
        {0, "ab 1天", "ab 1天", "ab 1天"},
        {1, "x y", "x y", "x y"},
        {2, "a1-2", "12", "12"},
        {2, "-12-", "-12", "-12"},
        {3, "1.2.3", "1.23", "1.23"},
        {3, "-0.5", "-0.5", "-0.5"},
        {4, "a_b1 天", "ab1", "ab1"},
        {5, " Liu  Bei刘", "Liu Bei刘", "Liu Bei刘"},
        {6, "a@b@c.d", "a@bc.d", "a@bc.d"},
        {7, "pw 1", "pw 1", "****"},
        {8, "12a3", "123", "***"},
        {9, "any", "any", "any"},
        {42, "any", "any", "any"}, // unknown codes are Standard
    };
    auto* field = Widget<InputField>("Field", {0, 0}, {300, 40});
    auto* text =
        Element("Text", field->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {1, 1})->GetGameObject()->AddComponent<Text>();
    field->SetTextComponent(text);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " typed " << c.typed);
        // One field serves all the rows, so it is emptied before the type changes; text left from
        // the last row would affect what the filter accepts.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.code);
        field->ActivateInputField();
        Driver().Text(c.typed);
        app.RunFrame();
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(text->GetText(), c.shown);
        // Ends the edit so that each row begins with its own activation under its own content
        // type.
        field->DeactivateInputField();
    }
}

TEST_F(WidgetsTest, AnInputFieldHoldsItsCharacterLimitAndMovesItsCaret)
{
    auto* field = Widget<InputField>("Field", {0, 0}, {300, 40});
    auto* text =
        Element("Text", field->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {1, 1})->GetGameObject()->AddComponent<Text>();
    field->SetTextComponent(text);
    // The limit counts characters and not bytes: each of these takes three bytes in UTF-8, yet
    // four of the six typed are kept.
    field->SetCharacterLimit(4);
    field->ActivateInputField();
    Driver().Text("天下大势分久");
    app.RunFrame();
    EXPECT_EQ(field->GetText(), "天下大势");
    // Home puts the caret at 0 and the right arrow at 1, so Delete removes the second character
    // and the caret stays at 1. Each key is run before the next is sent, so every step starts from
    // the result of the last.
    Driver().PressKey(KeyCode::Home);
    RunQueued();
    Driver().PressKey(KeyCode::RightArrow);
    RunQueued();
    Driver().PressKey(KeyCode::Delete);
    RunQueued();
    EXPECT_EQ(field->GetText(), "天大势");
    EXPECT_EQ(field->GetCaretPosition(), 1u);
    // The deletion left three characters, so there is room for one more under the limit, and it
    // goes in at the caret, not at the end.
    Driver().Text("地");
    RunQueued();
    EXPECT_EQ(field->GetText(), "天地大势");
    // The test creates no object of this name: finding it shows that the field built its caret
    // below the text component.
    GameObject* caret = GameObject::Find("UI Root/Field/Text/Caret");
    EXPECT_NE(caret, nullptr);
}

// Notes the frames on which it saw keys go down, in Update and in LateUpdate.
class KeyWatcher : public Component
{
public:
    // Grows until a test clears it; entries read like "update Home" or "late Home".
    std::vector<std::string> seen;

protected:
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

private:
    // Called from both phases of a frame, so a key that nobody takes is noted twice. A field that
    // took the key only after Update would still leave an "update" entry behind.
    void Note(const char* when)
    {
        for (auto [key, name] : {std::pair{KeyCode::Escape, "Escape"}, std::pair{KeyCode::Return, "Return"},
                                 std::pair{KeyCode::Home, "Home"}}) {
            if (Input::GetKeyDown(key)) {
                seen.push_back(std::string(when) + " " + name);
            }
        }
    }
};

TEST_F(WidgetsTest, TheKeyThatEndsAnEditIsTakenBeforeAnyoneElseSeesIt)
{
    // Created before the field, so it updates first: it still must not see the key the field acts on.
    auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    auto* field = Widget<InputField>("Field", {0, 0}, {300, 40});
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& s) { ended.push_back(s); });
    // Both ending keys go through the same steps, and the watcher's notes must be empty again at
    // the start of each round for the comparison with Home to hold.
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return}) {
        field->ActivateInputField();
        Driver().Text("关羽");
        Driver().PressKey(KeyCode::Home);
        RunQueued();
        // Keys the field does not end on are still everyone's.
        EXPECT_EQ(watcher->seen, (std::vector<std::string>{"update Home", "late Home"}));
        watcher->seen.clear();
        Driver().PressKey(key);
        RunQueued();
        EXPECT_FALSE(field->IsFocused());
        // The message is evaluated only when the check fails, that is when the list has an entry,
        // so front() is never called on an empty vector.
        EXPECT_TRUE(watcher->seen.empty()) << watcher->seen.front();
        EXPECT_EQ(Events().GetKeyboardOwner(), nullptr);
        // Without this the second round would type after the first round's text and end with it
        // doubled.
        field->SetTextWithoutNotify("");
    }
    // Escape reports the typed text just as Return does; it doesn't bring back the empty text from
    // before the edit.
    EXPECT_EQ(ended, (std::vector<std::string>{"关羽", "关羽"}));

    // Once the edit is over the same keys reach the others again.
    Driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"update Escape", "late Escape"}));
}

TEST_F(WidgetsTest, AFieldThatGoesAwayWhileEditingLeavesTheKeyboardFree)
{
    auto* field = Widget<InputField>("Field", {0, 0}, {300, 40});
    field->ActivateInputField();
    EXPECT_EQ(Events().GetKeyboardOwner(), field);
    // The object is destroyed in the middle of an edit, with no Deactivate call. After the frame
    // the event system must have dropped its pointer to the field, or it would keep offering keys
    // to a dead object.
    Object::Destroy(field->GetGameObject());
    app.RunFrame();
    EXPECT_EQ(Events().GetKeyboardOwner(), nullptr);
    auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    // A null owner alone doesn't prove that keys flow again, so the watcher must also see Escape
    // in both phases.
    Driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"update Escape", "late Escape"}));
}

TEST_F(WidgetsTest, AnEventTriggerHearsDragsAndTheButtonUnderItLosesItsClick)
{
    Image* pad = Panel("Pad", canvas->GetTransform(), {0, 0}, {300, 300});
    auto* trigger = pad->GetGameObject()->AddComponent<EventTrigger>();
    auto* button = Widget<Button>("Button", {0, 0}, {100, 100});
    // The button lies inside the pad, so the press starts on the button while the drag events go
    // up to the trigger on its parent.
    button->GetTransform()->SetParent(pad->GetTransform(), false);
    int begins = 0, drags = 0, ends = 0, clicks = 0;
    Vector2 moved;
    trigger->onBeginDrag.AddListener([&](PointerEventData&) { ++begins; });
    trigger->onDrag.AddListener([&](PointerEventData& d) {
        ++drags;
        moved += d.delta;
    });
    trigger->onEndDrag.AddListener([&](PointerEventData&) { ++ends; });
    button->onClick.AddListener([&] { ++clicks; });
    // Steps of 10 pixels: the first only reaches the threshold (a drag needs more), the second begins the drag.
    Vector2 c = CentreOf(button);
    // Steps two to four raise a drag each, and their deltas add up to 30: the first 10 pixels are
    // not reported. The release is 40 from the centre, still inside the button's half width of 50,
    // so the click is lost because of the drag and not because the pointer left.
    Driver().Drag(c, c + Vector2{40, 0}, 4);
    RunQueued();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(moved.x, 30, 1e-3);
}

TEST_F(WidgetsTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun)
{
    auto* button = Widget<Button>("Button", {0, 0}, {100, 40});
    // Two buttons share one object, so a single tap reaches both. The exception from one must not
    // keep the other from its click, and its text must end up in the log.
    auto* second = button->GetGameObject()->AddComponent<Button>();
    int calls = 0;
    button->onClick.AddListener([] { throw std::runtime_error("handler failed"); });
    second->onClick.AddListener([&] { ++calls; });
    Driver().Tap(CentreOf(button));
    RunQueued();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("handler failed"));
}

TEST(UIEventTest, ListenersMayRemoveThemselvesAndAddOthersWhileCalled)
{
    UIEvent<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the listener because the lambda needs its own id to remove itself, and the
    // id is known only once AddListener returns.
    uint64_t first = 0;
    first = e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.RemoveListener(first);
        // A listener added during a call waits for the next one, so there is no "late 1" in the
        // result. It then hears 2 alone, as the first listener removed itself and the second was
        // removed in between.
        e.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    uint64_t second = e.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    e.RemoveListener(second);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "late 2"}));
}

TEST_F(WidgetsTest, GraphicsTakeColourTweens)
{
    Image* image = Panel("Image", canvas->GetTransform(), {0, 0}, {10, 10}, Color(1, 1, 1, 1));
    auto* text = Element("Text", canvas->GetTransform(), {0, 0}, {10, 10})->GetGameObject()->AddComponent<Text>();
    // Linear, so that half the time gives half the change: after 0.25 of 0.5 seconds green has
    // gone from 1 to about 0.5.
    TweenColor(image, Color(1, 0, 0, 1), 0.5f)->SetEase(Ease::Linear);
    TweenAlpha(text, 0, 0.5f);
    app.Advance(0.25);
    EXPECT_NEAR(image->GetColor().g, 0.5f, 0.05f);
    // The total is now 0.55 seconds, past the end of both tweens, so the end values must be exact
    // and not merely close.
    app.Advance(0.3);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(text->GetColor().a, 0);
    // The cast gives the null pointer its type; a missing graphic is refused right away with an
    // exception.
    EXPECT_THROW(TweenColor(static_cast<Graphic*>(nullptr), Color(), 1), std::runtime_error);

    // A tween of a destroyed graphic ends quietly.
    Ref<Tween> t = TweenColor(image, Color(0, 0, 1, 1), 1);
    Object::Destroy(image->GetGameObject());
    // Only a tenth of the tween's second has passed, so it ended because its graphic is gone and
    // not because it was done. The reference turns false with it.
    app.Advance(0.1);
    EXPECT_FALSE(t);
}

} // namespace
