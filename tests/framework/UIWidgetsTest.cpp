/*
 * Drives the button and toggle widgets of a menu with simulated taps and direct calls, and checks
 * what reaches the handlers in the InputManager. A tap goes through the engine's own component to
 * the game widget on the same object, which passes it on as an event. Handlers append short texts
 * to one list, so the order across several objects can be compared. The tests also pin when the
 * accept sound is made and how SetText, SetGroup and SetEnable act on the engine components.
 */
#include "WidgetTestSupport.h"

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/UIButton.h"
#include "framework/UINormalToggle.h"
#include "framework/UIToggle.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Wei and Shu share a group that may not be empty, and Wei starts on. Wei has both labels and Shu
// has none, which the text test needs. Sound stands outside the group and uses the widget that can
// be switched off.
constexpr const char* kMenu = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="Menu" layer="5">
    <RectTransform sizeDelta="600,400"/>
    <GameObject name="OK" layer="5">
        <RectTransform sizeDelta="160,40" anchoredPosition="0,150"/>
        <Text text="OK"/>
        <Button/>
        <UIButton/>
    </GameObject>
    <GameObject name="Options" layer="5">
        <RectTransform sizeDelta="400,40"/>
        <ToggleGroup allowSwitchOff="false"/>
        <GameObject name="Wei" layer="5">
            <RectTransform sizeDelta="160,40" anchoredPosition="-100,0"/>
            <Image/>
            <Toggle group="Options" isOn="true"/>
            <UIToggle/>
            <GameObject name="LabelNormal" layer="5"><RectTransform/><Text raycastTarget="false"/></GameObject>
            <GameObject name="LabelCheck" layer="5"><RectTransform/><Text raycastTarget="false"/></GameObject>
        </GameObject>
        <GameObject name="Shu" layer="5">
            <RectTransform sizeDelta="160,40" anchoredPosition="100,0"/>
            <Image/>
            <Toggle group="Options"/>
            <UIToggle/>
        </GameObject>
    </GameObject>
    <GameObject name="Sound" layer="5">
        <RectTransform sizeDelta="160,40" anchoredPosition="0,-150"/>
        <Image/>
        <Toggle/>
        <UINormalToggle/>
    </GameObject>
</GameObject>
)";

class UIWidgetsTest : public WidgetTest
{
protected:
    UIWidgetsTest() : menu(Build(kMenu)) {}

    // Takes a path relative to the menu. It must name an existing object, since the result of Find
    // is used directly.
    GameObject* Child(const std::string& path) const { return menu->GetTransform()->Find(path)->GetGameObject(); }
    void Tap(const std::string& path)
    {
        // The driver wants the path from the root, unlike Child. RunQueued then works off the
        // queued input, so the effects can be checked on return.
        driver().TapObject("UI Root/Menu/" + path);
        RunQueued();
    }
    // Toggle handlers of the object that write "name on" or "name off".
    void RecordToggles(GameObject* go)
    {
        input().AddOnToggleEvent(
            go, [this](GameObject* g, bool on) { events.push_back(g->GetName() + (on ? " on" : " off")); });
    }

    GameObject* menu;
    std::vector<std::string> events;
};

TEST_F(UIWidgetsTest, TappingAButtonClicksItsObjectThroughTheInputManagerAndPlaysAccept)
{
    GameObject* ok = Child("OK");
    input().AddOnClickEvent(ok, [&](GameObject* go) { events.push_back("click " + go->GetName()); });
    input().AddOnPressEvent(
        ok, [&](GameObject* go, bool down) { events.push_back((down ? "down " : "up ") + go->GetName()); });
    // Adding handlers makes no sound, so the one found after the tap comes from the tap.
    EXPECT_FALSE(AcceptMade());
    driver().TapObject("UI Root/Menu/OK");
    app.RunFrames(2);
    // The widget's click comes in the input phase, before the input step sees the release.
    EXPECT_EQ(events, (std::vector<std::string>{"down OK", "click OK", "up OK"}));
    EXPECT_TRUE(AcceptPlays());
    // Once the tap is over, the input manager must hold neither a drag nor a pressed object.
    EXPECT_FALSE(input().IsMouseMove());
    EXPECT_EQ(input().PressedObject(), nullptr);
}

TEST_F(UIWidgetsTest, AButtonThatIsNotInteractableDoesNothing)
{
    GameObject* ok = Child("OK");
    auto* button = ok->GetComponent<UIButton>();
    int clicks = 0;
    input().AddOnClickEvent(ok, [&](GameObject*) { ++clicks; });
    button->SetEnable(false);
    EXPECT_FALSE(ok->GetComponent<Button>()->IsInteractable());
    Tap("OK");
    // Direct calls go past the engine button and its own check, so the widget has to test the
    // state itself.
    button->OnClick();
    button->OnPressDown();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(AcceptMade());
    EXPECT_EQ(input().PressedObject(), nullptr);
    // Enabling again brings the same handler back to life; it did not have to be added a second
    // time.
    button->SetEnable(true);
    Tap("OK");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIWidgetsTest, SetTextNamesTheButtonAndShowsTheText)
{
    auto* button = Child("OK")->GetComponent<UIButton>();
    button->SetText("出征");
    EXPECT_EQ(button->GetGameObject()->GetName(), "出征");
    EXPECT_EQ(button->GetComponent<Text>()->GetText(), "出征");
}

TEST_F(UIWidgetsTest, SetPressedSpriteKeepsTheOtherSprites)
{
    auto texture = Texture::Create(4, 4);
    auto highlighted = Sprite::Create(texture, Rect{0, 0, 4, 4});
    auto pressed = Sprite::Create(texture, Rect{0, 0, 2, 2});
    auto* engineButton = Child("OK")->GetComponent<Button>();
    // Sprite states are read and written as one value. The other two are filled in first, so that
    // replacing the whole value with only a pressed sprite would fail below.
    SpriteState states;
    states.highlighted = highlighted;
    states.disabled = highlighted;
    engineButton->SetSpriteState(states);
    Child("OK")->GetComponent<UIButton>()->SetPressedSprite(pressed);
    EXPECT_EQ(engineButton->GetSpriteState().pressed, pressed);
    EXPECT_EQ(engineButton->GetSpriteState().highlighted, highlighted);
    EXPECT_EQ(engineButton->GetSpriteState().disabled, highlighted);
}

TEST_F(UIWidgetsTest, AToggleThatComesOnCannotBeClickedAgainAndGoesOffThroughItsGroup)
{
    GameObject* wei = Child("Options/Wei");
    GameObject* shu = Child("Options/Shu");
    RecordToggles(wei);
    RecordToggles(shu);
    // Lets the toggle that the scene starts as on settle. This must make no sound and, as the list
    // further down shows, send no event.
    app.RunFrame();
    EXPECT_FALSE(AcceptMade());
    auto* weiToggle = wei->GetComponent<UIToggle>();
    auto* shuToggle = shu->GetComponent<UIToggle>();
    ASSERT_TRUE(weiToggle->IsOn());

    Tap("Options/Shu");
    EXPECT_TRUE(shuToggle->IsOn());
    EXPECT_FALSE(weiToggle->IsOn());
    // A toggle that is on is locked, which prevents tapping it off; the one pushed off by the
    // group becomes tappable again.
    EXPECT_FALSE(shu->GetComponent<Toggle>()->IsInteractable());
    EXPECT_TRUE(wei->GetComponent<Toggle>()->IsInteractable());
    // The group switches the old toggle off before the new one reports, so off comes before on.
    EXPECT_EQ(events, (std::vector<std::string>{"Wei off", "Shu on"}));
    EXPECT_TRUE(AcceptPlays());

    // Shu is on and therefore locked, so a second tap adds no event and the list keeps its two
    // entries.
    Tap("Options/Shu");
    EXPECT_EQ(events.size(), 2u);
    // Switching from code takes the same way through the group as a tap: Shu goes off first, then
    // Wei reports on.
    weiToggle->Toggle(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Wei off", "Shu on", "Shu off", "Wei on"}));
}

TEST_F(UIWidgetsTest, ACheckBoxCanBeSwitchedOffAgain)
{
    GameObject* sound = Child("Sound");
    RecordToggles(sound);
    Tap("Sound");
    Tap("Sound");
    EXPECT_EQ(events, (std::vector<std::string>{"Sound on", "Sound off"}));
    // Unlike UIToggle, this widget does not lock itself when it comes on, which is what lets the
    // second tap switch it off.
    EXPECT_TRUE(sound->GetComponent<Toggle>()->IsInteractable());
    EXPECT_FALSE(sound->GetComponent<UINormalToggle>()->IsOn());
}

TEST_F(UIWidgetsTest, SetTextNamesTheToggleAndFillsBothLabels)
{
    auto* wei = Child("Options/Wei")->GetComponent<UIToggle>();
    wei->SetText("魏");
    EXPECT_EQ(wei->GetGameObject()->GetName(), "魏");
    // The object now has its new name, so the labels have to be looked up under the new path.
    EXPECT_EQ(menu->GetTransform()->Find("Options/魏/LabelNormal")->GetGameObject()->GetComponent<Text>()->GetText(),
              "魏");
    EXPECT_EQ(menu->GetTransform()->Find("Options/魏/LabelCheck")->GetGameObject()->GetComponent<Text>()->GetText(),
              "魏");
    // A toggle without labels only changes its name.
    Child("Options/Shu")->GetComponent<UIToggle>()->SetText("蜀");
    EXPECT_EQ(Child("Options/蜀")->GetName(), "蜀");
}

TEST_F(UIWidgetsTest, SetGroupJoinsTheGroupOfAnObjectAndNullLeavesIt)
{
    auto* sound = Child("Sound")->GetComponent<UINormalToggle>();
    // The argument is the object that carries the group; the toggle receives its ToggleGroup
    // component.
    sound->SetGroup(Child("Options"));
    EXPECT_EQ(Child("Sound")->GetComponent<Toggle>()->GetGroup(), Child("Options")->GetComponent<ToggleGroup>());
    sound->SetGroup(nullptr);
    EXPECT_EQ(Child("Sound")->GetComponent<Toggle>()->GetGroup(), nullptr);
    sound->SetEnable(false);
    EXPECT_FALSE(Child("Sound")->GetComponent<Toggle>()->IsInteractable());
}

TEST_F(UIWidgetsTest, AToggleWithoutAnEngineToggleIsOff)
{
    // There is no engine Toggle on this object, so switching has nothing to act on and the state
    // reads as off before and after.
    auto* lone = GameObject::Create("Lone")->AddComponent<UIToggle>();
    EXPECT_FALSE(lone->IsOn());
    lone->Toggle(true);
    EXPECT_FALSE(lone->IsOn());
}

} // namespace
