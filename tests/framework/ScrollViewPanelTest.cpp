/*
 * Tests the panel that lets the player pick a name from a long list, from the opening slide to the
 * callback. Open shows the panel with a callback that collects choices in chosen; clicks on its
 * items and buttons go through the input object, and app.Advance moves time through the slide and
 * the wait before closing. The panel keeps the full list apart from the names now listed, and a
 * search filters the first into the second and restarts the list. The view is on the escape stack
 * while it is open, so the stack's size shows whether closing cleaned up.
 */
#include "PanelTestSupport.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ScrollViewMoveControl.h"
#include "framework/ScrollViewPanel.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ScrollViewPanelTest : public PanelTest
{
protected:
    ScrollViewPanel* Open(const std::vector<std::string>& names)
    {
        return ScrollViewPanel::Show(
            "选择武将", names, [this](const std::string& s) { chosen.push_back(s); }, LuaFunction());
    }
    static GameObject* View() { return UIManager::Instance().GetView(ScrollViewPanel::TemplatePath); }
    static ScrollViewMoveControl* List(ScrollViewPanel* panel)
    {
        return panel->m_scrollViewContentRoot.Get()->GetComponent<ScrollViewMoveControl>();
    }
    // Only rows near the window have an item, so the index has to be one the list holds now; at
    // fails on any other.
    static GameObject* Item(ScrollViewPanel* panel, int index) { return List(panel)->m_dicItems.at(index).Get(); }
    static std::string ItemText(ScrollViewPanel* panel, int index)
    {
        return Item(panel, index)->GetComponent<Text>()->GetText();
    }
    // The body starts at -600, rests at 0 and leaves towards positive x.
    static float BodyX(ScrollViewPanel* panel)
    {
        return panel->m_scrollViewRoot.Get()->GetTransform()->GetLocalPosition().x;
    }

    // Names are numbered from 0, so the number in a name is also its index in the list.
    static std::vector<std::string> Names(int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back("武将" + std::to_string(i));
        }
        return names;
    }

    std::vector<std::string> chosen;
};

TEST_F(ScrollViewPanelTest, TheSearchKeepsTheOrderTrimsBlanksAndIgnoresCaseOnlyAfterTheFirstCharacter)
{
    const std::vector<std::string> names = {"Zhao Yun", "zhaoyun", "Azhao", "孙权", "孙尚香", "Guan Yu"};
    struct Case
    {
        const char* text;
        std::vector<std::string> found;
    };
    // A name is found if it contains the text exactly, or if it contains it in other case anywhere
    // but at the start. For "zhao", "Zhao Yun" matches only in other case at position 0 and is
    // left out, while for "ZHAO" the match in "Azhao" is at position 1 and counts.
    const Case cases[] = {
        {"zhao", {"zhaoyun", "Azhao"}},     // exact anywhere; other case at the start is not enough
        {"  zhao\t", {"zhaoyun", "Azhao"}}, // blanks around are ignored
        {"ZHAO", {"Azhao"}},                // other case only after the first character
        {"yun", {"Zhao Yun", "zhaoyun"}},   // other case after the first character
        {"Zhao", {"Zhao Yun", "Azhao"}},    // exact at the start, other case later
        {"孙", {"孙权", "孙尚香"}},         // exact at the first character
        {"权", {"孙权"}},                   //
        {"\xE3\x80\x80尚香 ", {"孙尚香"}},  // the ideographic space is a blank too
        {"", names},                        // empty lists all
        {"   ", names},                     //
        {"xyz", {}},                        //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollViewPanel::Search(names, c.text), c.found) << '"' << c.text << '"';
    }
}

TEST_F(ScrollViewPanelTest, ShowListsTheNamesAndSlidesTheBodyInFromTheLeft)
{
    ScrollViewPanel* panel = Open(Names(30));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject(), View());
    EXPECT_EQ(panel->GetGameObject()->GetTransform()->GetParent()->GetGameObject()->GetName(), "UI Root");
    EXPECT_EQ(panel->m_scrollViewTitle.Get()->GetText(), "选择武将");
    EXPECT_EQ(panel->m_listTotalNames.size(), 30u);
    EXPECT_FALSE(panel->m_buttonExample.Get()->IsActiveSelf());
    EXPECT_EQ(List(panel)->m_yOffset, -20);
    EXPECT_EQ(List(panel)->m_yStep, 35);
    EXPECT_EQ(List(panel)->m_indexTop, 0);
    EXPECT_GT(List(panel)->m_indexBottom, 5);
    EXPECT_EQ(ItemText(panel, 0), "武将0");
    EXPECT_EQ(ItemText(panel, 3), "武将3");
    // A click is turned back into a name through the item's instance id.
    EXPECT_EQ(panel->m_dicInfo.at(Item(panel, 3)->GetInstanceID()), "武将3");
    EXPECT_EQ(input().EscapeStackSize(), 1u);

    EXPECT_FLOAT_EQ(BodyX(panel), -600);
    app.Advance(0.25);
    EXPECT_GT(BodyX(panel), -600);
    EXPECT_LT(BodyX(panel), 0);
    // 0.55 seconds have passed in all, and the slide has ended at exactly 0.
    app.Advance(0.3);
    EXPECT_FLOAT_EQ(BodyX(panel), 0);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(ScrollViewPanelTest, ChoosingANameSlidesOutAndAfterTheWaitDestroysTheViewThenCallsBack)
{
    ScrollViewPanel* panel = Open(Names(30));
    app.Advance(0.6);
    input().OnClick(Item(panel, 2));
    EXPECT_EQ(panel->m_selectItem, "武将2");
    EXPECT_TRUE(panel->IsClosing());
    // After 0.2 seconds the body is moving but the wait is not over, so the view still exists and
    // nothing has been called back. By 0.35 seconds both have happened.
    app.Advance(0.2);
    EXPECT_GT(BodyX(panel), 0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_NE(View(), nullptr);
    app.Advance(0.15);
    EXPECT_EQ(chosen, std::vector<std::string>{"武将2"});
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(input().EscapeStackSize(), 0u);
}

TEST_F(ScrollViewPanelTest, ClosingTwiceWithinTheWaitStartsOneWaitAndCallsBackOnce)
{
    ScrollViewPanel* panel = Open(Names(30));
    // A Ref reads as null once its object is destroyed, so it can be checked after the close, when
    // a plain pointer could not.
    Ref<GameObject> view = View();
    GameObject* close = panel->m_buttonClose.Get();
    GameObject* other = Item(panel, 5);
    app.Advance(0.6);
    input().OnClick(Item(panel, 1));
    app.Advance(0.1);
    input().OnEscapeEvent(); // the back key
    input().OnClick(close);
    input().OnClick(other); // a second tap on an item
    // Once the panel is closing, a tap on another item no longer changes the choice.
    EXPECT_EQ(panel->m_selectItem, "武将1");
    // Long enough for a second wait to have ended too, so an extra callback would show up in
    // chosen.
    app.Advance(1.0);
    EXPECT_EQ(chosen, std::vector<std::string>{"武将1"});
    EXPECT_EQ(view.Get(), nullptr);
    EXPECT_EQ(input().EscapeStackSize(), 0u);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(ScrollViewPanelTest, TheCloseButtonAndTheBackKeyCloseWithoutAChoice)
{
    for (bool backKey : {false, true}) {
        ScrollViewPanel* panel = Open(Names(4));
        Ref<GameObject> view = View();
        app.RunFrame();
        if (backKey) {
            // Here the key goes through the driver and the queued frames, as a real key press
            // does.
            driver().PressKey(KeyCode::Escape);
            RunQueued();
        } else {
            input().OnClick(panel->m_buttonClose.Get());
        }
        app.Advance(0.4);
        EXPECT_EQ(view.Get(), nullptr) << backKey;
        EXPECT_TRUE(chosen.empty()) << backKey;
        EXPECT_EQ(input().EscapeStackSize(), 0u) << backKey;
    }
}

TEST_F(ScrollViewPanelTest, TheSearchButtonListsTheFoundNamesFromTheTopAndAnEmptySearchListsAll)
{
    ScrollViewPanel* panel = Open({"刘备", "关羽", "张飞", "刘禅", "Liu Biao"});
    auto* scroll =
        panel->m_scrollViewContentRoot.Get()->GetTransform()->GetParent()->GetGameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    panel->m_inputSearch.Get()->SetText(" 刘 ");
    input().OnClick(panel->m_buttonSearch.Get());
    // The blanks around the text are dropped. "Liu Biao" is not found, since the search compares
    // characters and not their readings.
    EXPECT_EQ(panel->m_listNames, (std::vector<std::string>{"刘备", "刘禅"}));
    EXPECT_EQ(List(panel)->m_dicItems.size(), 2u);
    EXPECT_EQ(ItemText(panel, 1), "刘禅");
    EXPECT_EQ(panel->m_listTotalNames.size(), 5u);
    // A search restarts the list in the same view, so it adds neither a listener nor an entry on
    // the escape stack.
    EXPECT_EQ(scroll->onValueChanged.GetListenerCount(), 1u);
    EXPECT_EQ(input().EscapeStackSize(), 1u);

    panel->m_inputSearch.Get()->SetText("");
    input().OnClick(panel->m_buttonSearch.Get());
    EXPECT_EQ(panel->m_listNames.size(), 5u);

    // The search reads the full list, which SetTotalNames replaces.
    panel->SetTotalNames({"刘表"});
    panel->m_inputSearch.Get()->SetText("刘");
    input().OnClick(panel->m_buttonSearch.Get());
    EXPECT_EQ(panel->m_listNames, std::vector<std::string>{"刘表"});

    // Item 0 now stands for the first name found, so the choice follows the filtered list.
    input().OnClick(Item(panel, 0));
    app.Advance(0.4);
    EXPECT_EQ(chosen, std::vector<std::string>{"刘表"});
}

} // namespace
