/*
 * Opens message boxes and presses their buttons, checking which callback runs, when the box goes
 * away and how it is laid out. A click marks the box for destruction at once, but the object goes
 * only when a frame runs, so cases run a frame before they look for it to be gone. Boxes take
 * native or Lua callbacks, and several can be open together.
 */
#include "PanelTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/MessageBox.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class MessageBoxTest : public PanelTest
{
protected:
    // A Lua function defined by the body.
    LuaFunction Function(const std::string& name, const std::string& body)
    {
        // The function is defined as a global and then looked up by name, so two functions in one
        // case need different names.
        Run("function " + name + "() " + body + " end");
        return *Lua().FindFunction(name);
    }
    static GameObject* BoxObject(MessageBox* box) { return box->GetGameObject(); }
    static float OKx(MessageBox* box) { return box->m_buttonOK.Get()->GetTransform()->GetLocalPosition().x; }
};

TEST_F(MessageBoxTest, TwoBoxesStayOpenAtOnceAndOKCallsOnlyItsOwnBoxsCallback)
{
    std::vector<std::string> calls;
    MessageBox* first = MessageBox::Show(
        "第一", [&] { calls.push_back("first ok"); }, [&] { calls.push_back("first cancel"); });
    MessageBox* second = MessageBox::Show("第二", [&] { calls.push_back("second ok"); });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // A Ref reads as null once its object is destroyed, which a plain pointer cannot show. The
    // first box is expected to go, so it is held this way.
    Ref<GameObject> firstObject = BoxObject(first);
    GameObject* secondObject = BoxObject(second);
    app.RunFrame();

    input().OnClick(first->m_buttonOK.Get());
    EXPECT_EQ(calls, std::vector<std::string>{"first ok"});
    app.RunFrame();
    EXPECT_EQ(firstObject.Get(), nullptr);
    // Closing the first box must leave the second one open with its own text and callback.
    EXPECT_TRUE(Alive(secondObject));
    EXPECT_EQ(second->m_message.Get()->GetText(), "第二");

    input().OnClick(second->m_buttonOK.Get());
    app.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok", "second ok"}));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(MessageBoxTest, CancelCallsTheCancelCallbackAndDestroysTheBox)
{
    std::vector<std::string> calls;
    MessageBox* box = MessageBox::Show(
        "确定要退出吗？", [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    Ref<GameObject> object = BoxObject(box);
    app.RunFrame();
    EXPECT_TRUE(box->m_buttonCancel.Get()->IsActiveSelf());
    input().OnClick(box->m_buttonCancel.Get());
    app.RunFrame();
    // Exactly one entry: cancelling must not run the OK callback as well.
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(MessageBoxTest, OneButtonHidesCancelAndPutsOKAtTheMiddleKeepingItsHeight)
{
    MessageBox* two = MessageBox::Show(
        "两个按钮", [] {}, [] {});
    // The box with two buttons is the reference. Its OK button stands left of the middle, and its
    // height is what the boxes with one button must keep.
    const Vector3 twoOK = two->m_buttonOK.Get()->GetTransform()->GetLocalPosition();
    EXPECT_TRUE(two->m_buttonCancel.Get()->IsActiveSelf());
    EXPECT_LT(twoOK.x, 0);

    struct Case
    {
        const char* name;
        MessageBox* box;
    };
    // A box without a cancel callback gets one button, whichever form opened it and whether or not
    // OK has a callback.
    const Case cases[] = {
        {"no callback", MessageBox::Show("一个按钮")},
        {"with callback", MessageBox::Show("一个按钮", [] {})},
        {"Lua, no callback", MessageBox::ShowLua("一个按钮")},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.box, nullptr) << c.name;
        EXPECT_FALSE(c.box->m_buttonCancel.Get()->IsActiveSelf()) << c.name;
        const Vector3 ok = c.box->m_buttonOK.Get()->GetTransform()->GetLocalPosition();
        EXPECT_FLOAT_EQ(ok.x, 0) << c.name;
        EXPECT_FLOAT_EQ(ok.y, twoOK.y) << c.name;
        EXPECT_FLOAT_EQ(ok.z, 0) << c.name;
    }
}

TEST_F(MessageBoxTest, TheBoxIsDestroyedBeforeTheNativeCallbackWhichRunsBeforeTheLuaOne)
{
    // The Lua callback appends L and the native one below appends N to the same global, so its
    // final text records the order of the calls.
    MessageBox* box = MessageBox::ShowLua("顺序", Function("luaOK", "order = (order or '') .. 'L'"));
    ASSERT_NE(box, nullptr);
    bool destroyedFirst = false;
    // Taken before the click, because the callback must look at the object after the box has
    // started to go. The object is then only marked, so the pointer can still be read.
    GameObject* object = BoxObject(box);
    // ShowLua sets only Lua callbacks. Filling the native one by hand makes both run on one click.
    box->m_onOK = [&] {
        destroyedFirst = object->IsDestroyRequested();
        Run("order = (order or '') .. 'N'");
    };
    app.RunFrame();
    input().OnClick(box->m_buttonOK.Get());
    EXPECT_TRUE(destroyedFirst);
    EXPECT_EQ(Eval("order").AsText(), "NL");
}

TEST_F(MessageBoxTest, EachFormClearsTheCallbacksOfTheOther)
{
    MessageBox* box = MessageBox::Show(
        "x", [] {}, [] {});
    // Called on an existing box, this overload refills that box instead of opening another. Native
    // callbacks left from the first use must go, or one click would run both.
    box->ShowLua("y", Function("f", "return 1"), LuaFunction(), 2);
    EXPECT_FALSE(static_cast<bool>(box->m_onOK));
    EXPECT_FALSE(static_cast<bool>(box->m_onCancel));
    EXPECT_TRUE(static_cast<bool>(box->m_onOKLua));
    box->Show(
        "z", [] {}, nullptr, 2);
    // The same rule in the other direction: going back to native callbacks drops the Lua one.
    EXPECT_FALSE(static_cast<bool>(box->m_onOKLua));
    EXPECT_TRUE(static_cast<bool>(box->m_onOK));
    EXPECT_EQ(box->m_message.Get()->GetText(), "z");
}

TEST_F(MessageBoxTest, TheBodyTakesTheTextsPreferredHeightAndKeepsItsWidth)
{
    MessageBox* box = MessageBox::Show("一行");
    RectTransform* content = RectOf(box->m_content.Get());
    Text* text = box->m_message.Get();
    // Both sizes are kept from the short text, so the long one can be shown to change the height
    // alone.
    const float width = content->GetSize().x;
    const float oneLine = content->GetSize().y;
    EXPECT_FLOAT_EQ(oneLine, text->GetPreferredHeight());
    EXPECT_GT(oneLine, 0);

    box->SetMessageText("很长的一段话，" + std::string(60, 'x') + "，要分成好几行才能放下。");
    // Setting the text resizes the body at once; no frame has to run in between.
    EXPECT_FLOAT_EQ(content->GetSize().y, text->GetPreferredHeight());
    EXPECT_GT(content->GetSize().y, oneLine);
    EXPECT_FLOAT_EQ(content->GetSize().x, width);
}

TEST_F(MessageBoxTest, BoxesAreMadeAtTheSceneRootWithACanvasAboveTheViews)
{
    MessageBox* box = MessageBox::Show("根");
    GameObject* object = BoxObject(box);
    EXPECT_EQ(object->GetTransform()->GetParent(), nullptr);
    auto* own = object->GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    // With no parent and a root canvas of its own, the box sorts by its own order, which has to be
    // above that of the views' canvas to be drawn over them.
    EXPECT_TRUE(own->IsRootCanvas());
    EXPECT_GT(own->GetSortOrder(), canvas->GetSortOrder());
    // The UI manager does not list the box as a view, so looking it up there by template path
    // finds nothing.
    EXPECT_EQ(UIManager::Instance().GetView(MessageBox::TemplatePath), nullptr);
}

TEST_F(MessageBoxTest, TheBackKeyDoesNotCloseABox)
{
    MessageBox* box = MessageBox::Show("返回键");
    GameObject* object = BoxObject(box);
    app.RunFrame();
    // An open box adds nothing to the escape stack, so the key press below has no handler to close
    // it with.
    EXPECT_EQ(input().EscapeStackSize(), 0u);
    driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_TRUE(Alive(object));
}

TEST_F(MessageBoxTest, ATapOnTheOKButtonThroughTheScreenClosesTheBox)
{
    int calls = 0;
    MessageBox* box = MessageBox::Show("点一下", [&] { ++calls; });
    Ref<GameObject> object = BoxObject(box);
    app.RunFrame();
    // Unlike the direct clicks above, this goes through the screen by the button's path, so it
    // also needs the button to be reachable there.
    EXPECT_EQ(driver().TapObject("MessageBox/Content/ButtonOK"), 2);
    RunQueued();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object.Get(), nullptr);
}

} // namespace
