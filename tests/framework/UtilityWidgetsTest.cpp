/*
 * Checks the widget helpers of Utility: aligning names, handing out pooled buttons and toggles,
 * setting texts, colours and sprites, and adding a component by class name. The pool tests follow
 * a widget from the ButtonsPool singleton to a parent below the UI root and back, with its
 * handlers going through InputManager. The fixture has to put the templates and the pool object in
 * place before the pools are initialised. The setters are also tried on null and on objects
 * without the component they need.
 */
#include "framework/StartUpFixture.h"
#include "framework/Utility.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/MyTween.h"
#include "framework/UIButton.h"
#include "framework/UIToggle.h"

#include <filesystem>
#include <string>
#include "TianxiaSourcePaths.h"

using namespace engine;

namespace {

struct AlignCase
{
    // Becomes part of the test's name, so it must be unique within the list and consist of ASCII
    // letters, digits or underscores, which rules out using the text itself.
    const char* name;
    const char* text;
    const char* expected;
};

class AlignTextTest : public testing::TestWithParam<AlignCase>
{
};

// Blanks at the ends go first, the ideographic U+3000 included. If exactly two characters remain,
// four blanks go between them. Characters count, not bytes, so "ab" and "刘备" are treated alike,
// while "a b" has three with its inner blank and stays as it is.
TEST_P(AlignTextTest, TrimsAndSpreadsTwoCharacterNames)
{
    EXPECT_EQ(Utility::AlignText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, AlignTextTest,
                         testing::Values(AlignCase{"TwoCjk", "刘备", "刘    备"},
                                         AlignCase{"TwoWithBlankBefore", " 关羽", "关    羽"},
                                         AlignCase{"TwoWithIdeographicBlanks", "\u3000张飞\u3000", "张    飞"},
                                         AlignCase{"TwoAscii", "ab", "a    b"}, AlignCase{"OneCjk", " 曹 ", "曹"},
                                         AlignCase{"ThreeCjk", "  诸葛亮\t", "诸葛亮"},
                                         AlignCase{"ThreeAscii", "abc", "abc"},
                                         AlignCase{"TwoWithBlankBetween", "a b", "a b"}, AlignCase{"Empty", "   ", ""}),
                         [](const testing::TestParamInfo<AlignCase>& testCase) { return testCase.param.name; });

// The pools over the game's own button and toggle templates, under "UI Root/Pool".
class UtilityWidgetsTest : public StartUpTest
{
protected:
    // The order matters: template files first, then the objects, and Initialize last, when both
    // are there for the pools to use.
    UtilityWidgetsTest()
    {
        namespace fs = std::filesystem;
        for (const char* name : {"FontButtonExample.prefab.xml", "FontToggleExample.prefab.xml"}) {
            const fs::path relative = fs::path("Prefabs/UI/ButtonExample") / name;
            // Copies the game's real templates into the test's own content folder. Overwriting
            // keeps the copy from failing if the file is already there.
            fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / relative, content / relative,
                          fs::copy_options::overwrite_existing);
        }
        GameObject* uiRoot = GameObject::Create("UI Root");
        pool = GameObject::Create("Pool", uiRoot->GetTransform());
        menu = GameObject::Create("Menu", uiRoot->GetTransform());
        menu->SetLayer(5);
        ButtonsPool::Instance().Initialize();
    }

    // Widgets given back are moved below `pool`; those in use hang below `menu`.
    GameObject* pool = nullptr;
    GameObject* menu = nullptr;
};

// The label goes through the same alignment as AlignText: the leading blank is dropped and the two
// characters are spread. The result serves as both the object's name and its visible text.
TEST_F(UtilityWidgetsTest, APooledButtonIsLabelledAttachedAndActive)
{
    GameObject* button = Utility::AddChildButton(menu, " 出征");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetTransform()->GetParent(), menu->GetTransform());
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_EQ(button->GetName(), "出    征");
    EXPECT_EQ(Utility::GetText(button), "出    征");
    EXPECT_EQ(ButtonsPool::Instance().ButtonPool().CurrentUsedCount(), 1);
}

// The pool keeps the object for later use, so a handler left on it would answer the clicks of its
// next user. RemoveButton therefore has to drop the handler besides hiding the button, moving it
// below the pool and lowering the used count.
TEST_F(UtilityWidgetsTest, AGivenBackButtonLosesItsClickHandler)
{
    GameObject* button = Utility::AddChildButton(menu, "退出");
    int clicks = 0;
    InputManager::Instance().AddOnClickEvent(button, [&clicks](GameObject*) { ++clicks; });
    InputManager::Instance().OnClick(button);
    EXPECT_EQ(clicks, 1);

    Utility::RemoveButton(button);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_EQ(button->GetTransform()->GetParent(), pool->GetTransform());
    EXPECT_EQ(ButtonsPool::Instance().ButtonPool().CurrentUsedCount(), 0);
    // Clicked directly through InputManager although the button is inactive; the count stays at 1
    // because the handler is gone.
    InputManager::Instance().OnClick(button);
    EXPECT_EQ(clicks, 1);
    Utility::RemoveButton(nullptr);
}

// The group is the ToggleGroup on the parent. Passing false leaves the toggle without one even
// though `menu` has it, so the second toggle doesn't take part in the first one's selection.
TEST_F(UtilityWidgetsTest, APooledToggleJoinsTheParentsGroupOnlyWhenAsked)
{
    menu->AddComponent<ToggleGroup>();
    GameObject* grouped = Utility::AddChildToggle(menu, "魏国", true);
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(grouped->GetTransform()->GetParent(), menu->GetTransform());
    EXPECT_EQ(grouped->GetName(), "魏    国");
    GameObject* label = grouped->GetTransform()->Find("LabelNormal")->GetGameObject();
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "魏    国");
    EXPECT_EQ(grouped->GetComponent<Toggle>()->GetGroup(), menu->GetComponent<ToggleGroup>());

    GameObject* alone = Utility::AddChildToggle(menu, "蜀汉国", false);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetName(), "蜀汉国");
    EXPECT_EQ(alone->GetComponent<Toggle>()->GetGroup(), nullptr);
}

// The same rule as for buttons: the toggle returns to the pool without its handler, so the second
// OnToggle leaves the count at 1.
TEST_F(UtilityWidgetsTest, AGivenBackToggleLosesItsToggleHandler)
{
    GameObject* toggle = Utility::AddChildToggle(menu, "吴", false);
    int changes = 0;
    InputManager::Instance().AddOnToggleEvent(toggle, [&changes](GameObject*, bool) { ++changes; });
    InputManager::Instance().OnToggle(toggle, true);
    EXPECT_EQ(changes, 1);

    Utility::RemoveToggle(toggle);
    EXPECT_EQ(toggle->GetTransform()->GetParent(), pool->GetTransform());
    EXPECT_EQ(ButtonsPool::Instance().TogglePool().CurrentUsedCount(), 0);
    InputManager::Instance().OnToggle(toggle, true);
    EXPECT_EQ(changes, 1);
    Utility::RemoveToggle(nullptr);
}

TEST_F(UtilityWidgetsTest, SetButtonEnableSwitchesTheButtonOrLogsItsAbsence)
{
    GameObject* button = Utility::AddChildButton(menu, "OK");
    Utility::SetButtonEnable(button, false);
    EXPECT_FALSE(button->GetComponent<Button>()->IsInteractable());
    Utility::SetButtonEnable(button, true);
    EXPECT_TRUE(button->GetComponent<Button>()->IsInteractable());
    // The log must still be empty here, because the comparison below covers all errors since the
    // start of the test.
    EXPECT_TRUE(log.Texts(LogType::Error).empty());

    Utility::SetButtonEnable(menu, true);
    Utility::SetButtonEnable(nullptr, true);
    // Two copies of the message: one for `menu`, which has no button, and one for the null object.
    const std::vector<std::string> expected(2, "Function:SetButtonEnable, can't find UIButton!");
    EXPECT_EQ(log.Texts(LogType::Error), expected);
}

// The name has a backslash and neither folder nor extension, yet it must find
// Shape/UI/Pressed.png. The helper thus supplies the folder and the ending and takes the backslash
// as a separator.
TEST_F(UtilityWidgetsTest, SetButtonPressedSpriteLoadsTheSpriteBelowShape)
{
    namespace fs = std::filesystem;
    auto texture = Texture::Create(3, 2);
    ASSERT_TRUE(FileSystem::WriteAllBytes(content / "Shape/UI/Pressed.png", texture->EncodeToPNG()));
    GameObject* button = Utility::AddChildButton(menu, "OK");
    Utility::SetButtonPressedSprite(button, "UI\\Pressed");
    const auto& pressed = button->GetComponent<Button>()->GetSpriteState().pressed;
    ASSERT_NE(pressed, nullptr);
    // The width of 3 identifies the picture written above.
    EXPECT_EQ(pressed->GetTexture()->GetWidth(), 3);
    // An object without a button is left alone.
    Utility::SetButtonPressedSprite(menu, "UI/Pressed");
    Utility::SetButtonPressedSprite(nullptr, "UI/Pressed");
}

// Each object carries just one of the two components, so each setter can be tried on a fitting and
// an unfitting object.
TEST_F(UtilityWidgetsTest, TextsAndColoursChangeOnlyObjectsThatCarryThem)
{
    GameObject* label = GameObject::Create("Label", menu->GetTransform());
    label->AddComponent<Text>();
    GameObject* picture = GameObject::Create("Picture", menu->GetTransform());
    picture->AddComponent<Image>();

    Utility::SetText(label, "黄巾之乱");
    EXPECT_EQ(Utility::GetText(label), "黄巾之乱");
    Utility::SetTextColor(label, Color(1, 0, 0, 1));
    EXPECT_EQ(label->GetComponent<Text>()->GetColor(), Color(1, 0, 0, 1));
    Utility::SetImageColor(picture, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(picture->GetComponent<Image>()->GetColor(), Color(0, 0, 1, 0.5f));

    // Without the component, or without an object: nothing, and the empty text.
    Utility::SetText(picture, "x");
    Utility::SetTextColor(picture, Color(1, 0, 0, 1));
    Utility::SetImageColor(label, Color(0, 1, 0, 1));
    // Still red after SetImageColor asked for green: a Text is not taken for an Image.
    EXPECT_EQ(label->GetComponent<Text>()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(Utility::GetText(picture), "");
    EXPECT_EQ(Utility::GetText(nullptr), "");
    Utility::SetText(nullptr, "x");
    // SetText did not add the Text that was absent.
    EXPECT_EQ(picture->GetComponent<Text>(), nullptr);
}

// The class is found by its name as a string, and the returned pointer is the component now on the
// object. An unknown name gives null and logs an error.
TEST_F(UtilityWidgetsTest, AddComponentMakesTheGameClassOfThatName)
{
    GameObject* go = GameObject::Create("Mover");
    Component* added = Utility::AddComponent(go, "MyTween");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added, go->GetComponent<MyTween>());

    EXPECT_EQ(Utility::AddComponent(go, "NoSuchClass"), nullptr);
    EXPECT_FALSE(log.Texts(LogType::Error).empty());
    EXPECT_EQ(Utility::AddComponent(nullptr, "MyTween"), nullptr);
}

} // namespace
