/*
 * Opens the message box and the name picker from Lua, clicks their controls as a player would, and
 * checks which callback the script hears. Answers are collected in the global table result, so a
 * missing entry means that a callback did not run. Box and Panel find the open view natively, and
 * time is advanced by hand where a panel answers late. The last tests fill a recycling list from a
 * script and turn a Lua function into a native callback.
 */
#include "framework/PanelTestSupport.h"

#include "bindings/DelegateFactory.h"
#include "engine/ui/InputField.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewMoveControl.h"
#include "framework/ScrollViewPanel.h"

#include <string>

using namespace engine;

namespace {

// Scripts open the message box and the name picker through their libraries and get the answers back.
class PanelsRoundTripTest : public PanelTest
{
protected:
    PanelsRoundTripTest()
    {
        Run("import('MessageBox') import('ScrollViewPanel') import('GameObject') import('Utility') "
            "import('List_string') result = {}");
    }

    // Null means that no box is open. A box that is waiting to be destroyed counts as closed,
    // since it can still be found by name until it is gone.
    static MessageBox* Box()
    {
        GameObject* go = GameObject::Find("MessageBox");
        return go != nullptr && !go->IsDestroyRequested() ? go->GetComponent<MessageBox>() : nullptr;
    }
    static ScrollViewPanel* Panel()
    {
        GameObject* view = UIManager::Instance().GetView(ScrollViewPanel::TemplatePath);
        return view != nullptr ? view->GetComponent<ScrollViewPanel>() : nullptr;
    }
};

TEST_F(PanelsRoundTripTest, AScriptAsksThroughABoxAndASearchablePickerAndGetsTheChoiceBack)
{
    // The picker is opened from inside the OK callback, so it appears only after the click. Its
    // callback is the fourth argument; the third, for a native-style callback, is nil.
    Run("MessageBox.ShowLua('要选一位武将吗？', function() result.ok = true "
        "  ScrollViewPanel.Show('武将', {'刘备', '关羽', '张飞', '关平'}, nil, "
        "    function(name) result.choice = name end) end, "
        "  function() result.cancel = true end)");
    ASSERT_NE(Box(), nullptr);
    // The cancel button is shown because a cancel callback was given.
    EXPECT_TRUE(Box()->m_buttonCancel.Get()->IsActiveSelf());
    app.RunFrame();
    input().OnClick(Box()->m_buttonOK.Get());
    EXPECT_TRUE(Eval("result.ok").AsBool());
    EXPECT_TRUE(Eval("result.cancel == nil").AsBool());

    ScrollViewPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    app.Advance(0.6);
    // The search text occurs in 关羽 and 关平 only, so two items remain, numbered 0 and 1 in list
    // order; item 1 is 关平.
    panel->m_inputSearch.Get()->SetText("关");
    input().OnClick(panel->m_buttonSearch.Get());
    ScrollViewMoveControl* list = panel->m_scrollViewContentRoot.Get()->GetComponent<ScrollViewMoveControl>();
    ASSERT_EQ(list->m_dicItems.size(), 2u);
    input().OnClick(list->m_dicItems.at(1).Get());
    // The click alone does not answer yet. The choice arrives while the time below passes, and by
    // then the panel is gone.
    EXPECT_TRUE(Eval("result.choice == nil").AsBool());
    app.Advance(0.4);
    EXPECT_EQ(Eval("result.choice").AsText(), "关平");
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(PanelsRoundTripTest, ThePickerTakesAListObjectAndANativeStyleCallbackMadeFromAFunction)
{
    // Here the names come as a List_string object instead of a Lua table, and the function stands
    // in the third place, the one for native-style callbacks.
    Run("names = List_string.New() names:Add('曹操') names:Add('曹丕') "
        "ScrollViewPanel.Show('魏', names, function(name) result.native = name end, nil)");
    ScrollViewPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_listNames, (std::vector<std::string>{"曹操", "曹丕"}));
    EXPECT_EQ(Eval("ScrollViewPanel.TemplatePath").AsText(), "Prefabs/UI/ScrollViewPanel");
    input().OnClick(
        panel->m_scrollViewContentRoot.Get()->GetComponent<ScrollViewMoveControl>()->m_dicItems.at(0).Get());
    app.Advance(0.4);
    EXPECT_EQ(Eval("result.native").AsText(), "曹操");
}

TEST_F(PanelsRoundTripTest, TheBoxFormsAreChosenByArgumentCount)
{
    // With the message alone there is nothing to cancel, so only the OK button is shown.
    Run("MessageBox.Show('一')");
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(Box()->m_buttonCancel.Get()->IsActiveSelf());
    // Destroyed at once, so that the next lookup by name cannot meet this box again.
    Object::DestroyImmediate(Box()->GetGameObject());

    Run("MessageBox.Show('二', function() result.a = 1 end, function() result.b = 2 end)");
    ASSERT_NE(Box(), nullptr);
    EXPECT_TRUE(Box()->m_buttonCancel.Get()->IsActiveSelf());
    app.RunFrame();
    // Cancel must run the second function and leave the first alone.
    input().OnClick(Box()->m_buttonCancel.Get());
    EXPECT_EQ(Eval("result.b").AsInt(), 2);
    EXPECT_TRUE(Eval("result.a == nil").AsBool());
    // The script below looks the box up by name without the filter that Box has, so a frame passes
    // first.
    app.RunFrame();

    // Five arguments, the first a box: the message on that box with the given button count.
    Run("MessageBox.Show('三', nil, nil) box = GameObject.Find('MessageBox'):GetComponent(MessageBox.GetClassType()) "
        "MessageBox.Show(box, '改', function() result.five = true end, nil, 1)");
    ASSERT_NE(Box(), nullptr);
    // The text changed from 三 to 改 on the box that was already open.
    EXPECT_EQ(Box()->m_message.Get()->GetText(), "改");
    // Cancel was visible for the three-argument form; the button count of 1 hides it again.
    EXPECT_FALSE(Box()->m_buttonCancel.Get()->IsActiveSelf());
    EXPECT_TRUE(Eval("box.m_buttonOK ~= nil").AsBool());
    app.RunFrame();
    input().OnClick(Box()->m_buttonOK.Get());
    EXPECT_TRUE(Eval("result.five").AsBool());
}

TEST_F(PanelsRoundTripTest, FourArgumentsAndConstructorsAreRefused)
{
    // Show has forms with one, three and five arguments here, so four match none of them.
    EXPECT_EQ(ErrorOf("MessageBox.Show('a', nil, nil, 1)"), "invalid arguments to method: MessageBox.Show");
    EXPECT_EQ(ErrorOf("MessageBox.ShowLua('a', function() end, function() end, 1)"),
              "invalid arguments to method: MessageBox.ShowLua");
    EXPECT_EQ(ErrorOf("MessageBox.New()"), "MessageBox class does not have a constructor function");
    EXPECT_EQ(ErrorOf("ScrollViewPanel.New()"), "ScrollViewPanel class does not have a constructor function");
    // The refused calls must fail before a box is opened.
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(PanelsRoundTripTest, AScriptFillsARecyclingListAndHearsItsScrolls)
{
    // An empty picker serves only as a ready scroll view; the script fills its content root
    // itself.
    ScrollViewPanel* panel = ScrollViewPanel::Show("x", {}, nullptr, LuaFunction());
    ASSERT_NE(panel, nullptr);
    Run("view = GameObject.Find('UI Root/ScrollViewPanel'):GetComponent(ScrollViewPanel.GetClassType()) "
        "filled = {} "
        "Utility.ShowScrowView(view.m_scrollViewContentRoot, view.m_buttonExample, -20, 35, 40, "
        "  function(go, index) filled[#filled + 1] = index end, nil) "
        "Utility.SetScrollValueChange(view.m_scrollViewContentRoot, nil, function(p) result.y = p.y end) "
        "Utility.ScrollToBottom(view.m_scrollViewContentRoot)");
    // The callback runs for every item put on show, so more than ten calls are expected over the
    // filling and the scroll to the bottom.
    EXPECT_GT(Eval("#filled").AsInt(), 10);
    // Lua tables count from 1 but item indexes from 0, so the first entry is 0.
    EXPECT_EQ(Eval("filled[1]").AsInt(), 0);
    ScrollViewMoveControl* list = panel->m_scrollViewContentRoot.Get()->GetComponent<ScrollViewMoveControl>();
    // Forty items end at index 39, which is the bottom one after ScrollToBottom.
    EXPECT_EQ(list->m_indexBottom, 39);
    // The scroll component sits on the parent of the content root, not on the root itself.
    auto* scroll =
        panel->m_scrollViewContentRoot.Get()->GetTransform()->GetParent()->GetGameObject()->GetComponent<ScrollRect>();
    // Moving the content natively must reach the script's handler, which stores the y it is given.
    scroll->SetContentAnchoredPosition({0, 100});
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("result.y").AsNumber()), 100);
}

TEST_F(PanelsRoundTripTest, TheDelegateFactoryMakesTheListItemCallback)
{
    Run("seen = {} function fill(go, index) seen[#seen + 1] = index end");
    // The factory is asked by callback type, as native code would do it, and is given a plain Lua
    // function.
    Value made = DelegateFactory::CreateDelegate(&LuaCallbackTypeOf<ScrollViewMoveControl::ShowOneListCallback>(),
                                                 *Lua().FindFunction("fill"));
    auto callback = made.AsRecord<ScrollViewMoveControl::ShowOneListCallback>();
    // A null here would mean that the value holds some other type, and the call below would
    // dereference it.
    ASSERT_NE(callback, nullptr);
    (*callback)(nullptr, 7);
    // The null object is passed on to the script without an error, and the index 7 arrives
    // unchanged.
    EXPECT_EQ(Eval("seen[1]").AsInt(), 7);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

} // namespace
