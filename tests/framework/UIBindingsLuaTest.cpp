/*
 * Runs Lua snippets against the exported UI classes and checks the outcome both from Lua, with
 * Eval, and on the C++ objects behind them. The fixture first builds a menu from XML and then
 * imports the script classes, so a test finds its widgets in place. Lua globals such as done, seen
 * and got carry what a callback received from one Run to the later Eval calls. ErrorOf pins the
 * messages for wrong arguments, absent constructors and read-only properties. The last test goes
 * the other way and hands a Lua function to C++ tweens.
 */
#include "WidgetTestSupport.h"

#include "bindings/BindingFixture.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Scrollbar.h"
#include "framework/FadePanel.h"
#include "framework/MyTween.h"
#include "framework/ScreenControl.h"
#include "framework/TweenComponent.h"
#include "framework/UIManager.h"
#include "framework/UIScrollbar.h"

#include <string>

using namespace engine;

namespace {

// Each game widget sits on the same object as the engine component it drives. The attributes of
// UIScrollbar refer to objects by path, starting with the object's own name, so renaming Amount,
// Add or Subtract means changing them there too.
constexpr const char* kMenu = R"(<?xml version="1.0" encoding="utf-8"?>
<GameObject name="Menu" layer="5">
    <RectTransform sizeDelta="600,400"/>
    <GameObject name="OK" layer="5">
        <RectTransform sizeDelta="160,40" anchoredPosition="0,150"/>
        <Text text="OK"/>
        <Button/>
        <UIButton/>
    </GameObject>
    <GameObject name="Flag" layer="5">
        <RectTransform sizeDelta="160,40"/>
        <Image/>
        <Toggle/>
        <UIToggle/>
        <GameObject name="LabelNormal" layer="5"><RectTransform/><Text/></GameObject>
    </GameObject>
    <GameObject name="Mute" layer="5">
        <RectTransform sizeDelta="160,40" anchoredPosition="0,-60"/>
        <Image/>
        <Toggle/>
        <UINormalToggle/>
    </GameObject>
    <GameObject name="Amount" layer="5">
        <RectTransform sizeDelta="300,30" anchoredPosition="0,-150"/>
        <Image/>
        <Scrollbar/>
        <UIScrollbar m_scrollbar="Amount" m_buttonAdd="Amount/Add" m_buttonSubtract="Amount/Subtract"/>
        <GameObject name="Add" layer="5"><RectTransform/></GameObject>
        <GameObject name="Subtract" layer="5"><RectTransform/></GameObject>
    </GameObject>
</GameObject>
)";

// Scripts use the game's UI libraries over the demo content, with a menu of widgets below the UI root.
class UIBindingsLuaTest : public WidgetTestOf<BindingTest>
{
protected:
    UIBindingsLuaTest()
    {
        // These singletons outlive a single test, so they are cleared before the menu and the
        // scripts can reach them, and again in the destructor.
        UIManager::Reset();
        FadePanel::Reset();
        ScreenControl::Reset();
        Build(kMenu);
        // The script's Find helper puts the menu's path in front, so Find('OK') looks up 'UI
        // Root/Menu/OK'. It relies on GameObject being imported earlier in the same script.
        Run("import('UIManager') import('FadePanel') import('ScreenControl') import('UIButton') import('UIToggle') "
            "import('UINormalToggle') import('UIScrollbar') import('InputManager') import('Object') "
            "import('GameObject') "
            "import('DelegateFactory') "
            "function Find(path) return GameObject.Find('UI Root/Menu/' .. path) end");
    }
    ~UIBindingsLuaTest() override
    {
        // The tween test stops the game time. The scale is shared state, so it has to be back at 1
        // for whatever runs next.
        Time::SetTimeScale(1);
        UIManager::Reset();
        FadePanel::Reset();
        ScreenControl::Reset();
    }
};

TEST_F(UIBindingsLuaTest, ScriptsOpenAndCloseViewsByNameAndByObject)
{
    Run("ui = UIManager.Instance view = ui:ShowView('Prefabs/UI/FadePanel')");
    EXPECT_EQ(Eval("view.name").AsText(), "FadePanel");
    EXPECT_EQ(Eval("ui.UIRoot.name").AsText(), "UI Root");
    EXPECT_EQ(Eval("ui.m_dicUIView.Count").AsInt(), 1);
    EXPECT_TRUE(Eval("ui:GetView('Prefabs/UI/FadePanel') == view").AsBool());
    // Hiding only deactivates the view. Its entry stays in the map until the destroy below, which
    // takes the object here and the name further down.
    Run("ui:HideView('Prefabs/UI/FadePanel')");
    EXPECT_FALSE(Eval("view.activeSelf").AsBool());
    Run("ui:DestroyView(view)");
    EXPECT_EQ(Eval("ui.m_dicUIView.Count").AsInt(), 0);
    Run("ui:ShowView('Prefabs/UI/FloatTips') ui:DestroyView('Prefabs/UI/FloatTips')");
    EXPECT_EQ(UIManager::Instance().GetView("Prefabs/UI/FloatTips"), nullptr);
    Run("ui:ShowView('Prefabs/UI/FloatTips') ui:DestroyAllView()");
    EXPECT_TRUE(UIManager::Instance().m_dicUIView.empty());
    // A number matches neither the name form nor the object form, so the call ends in a script
    // error that names the method.
    EXPECT_EQ(ErrorOf("ui:DestroyView(3)"), "invalid arguments to method: UIManager.DestroyView");
}

TEST_F(UIBindingsLuaTest, AFadeCallsItsLuaFunctionOrItsCallbackObjectWhenItEnds)
{
    // Callbacks append to done instead of setting it, so a second call of the same function would
    // show in the text.
    Run("done = '' FadePanel.Instance:FadeOutLua(0.2, function() done = done .. 'out' end)");
    app.Advance(0.3);
    EXPECT_EQ(Eval("done").AsText(), "out");
    Run("FadePanel.Instance:FadeIn(0.2, DelegateFactory.Callback(function() done = done .. ' in' end))");
    app.Advance(0.3);
    EXPECT_EQ(Eval("done").AsText(), "out in");
    // The second fade is asked while the first one is still running. Its function is not called,
    // so only ' wrapped' is added.
    Run("FadePanel.Instance:FadeOut(0.2, function() done = done .. ' wrapped' end) "
        "FadePanel.Instance:FadeInLua(0.2, function() done = done .. ' dropped' end)");
    app.Advance(0.3);
    EXPECT_EQ(Eval("done").AsText(), "out in wrapped");
}

TEST_F(UIBindingsLuaTest, TheScreenRatiosAreReadOnly)
{
    // The expected 0.75 is the screen's aspect over the design's: 1024/768 = 1.3333, 1280/720 =
    // 1.7778, and 1.3333 / 1.7778 = 0.75.
    RenderSystem::Get().UseNone(1024, 768);
    Run("ScreenControl.Instance:Initialize(1280, 720)");
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("ScreenControl.Instance.FunctionRatio").AsNumber()), 0.75f);
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("ScreenControl.Instance.ScaleRatio").AsNumber()), 0.75f);
    EXPECT_NEAR(Eval("ScreenControl.Instance.DesignAspect").AsNumber(), 1280.0 / 720, 1e-5);
    EXPECT_NEAR(Eval("ScreenControl.Instance.ScreenAspectRatio").AsNumber(), 1024.0 / 768, 1e-5);
    // Assigning to a property without a setter is reported as if it did not exist, and the C++
    // value stays as it was.
    EXPECT_EQ(ErrorOf("ScreenControl.Instance.ScaleRatio = 2"), "field or property ScaleRatio does not exist");
    EXPECT_FLOAT_EQ(ScreenControl::Instance().ScaleRatio(), 0.75f);
}

TEST_F(UIBindingsLuaTest, AButtonFromTheSceneClicksAndTakesItsText)
{
    // SetText also renames the object, so the script keeps ok and btn in globals instead of
    // looking for the old path again.
    Run("ok = Find('OK') btn = ok:GetComponent(UIButton.GetClassType()) clicks = 0 "
        "InputManager.Instance:AddOnClickEvent(ok, function() clicks = clicks + 1 end) "
        "btn:OnClick() btn:SetText('Go')");
    EXPECT_EQ(Eval("clicks").AsInt(), 1);
    EXPECT_EQ(Eval("ok.name").AsText(), "Go");
    app.RunFrame();
    EXPECT_TRUE(AcceptPlays());
    // Calling the widget directly does not get round the disabled state, so the count stays at 1.
    Run("btn:SetEnable(false) btn:OnClick() btn:OnPressDown()");
    EXPECT_EQ(Eval("clicks").AsInt(), 1);
    // Fetching the component a second time must give a script value that compares equal to the
    // first.
    EXPECT_TRUE(Eval("btn == ok:GetComponent(UIButton.GetClassType())").AsBool());
    EXPECT_EQ(ErrorOf("UIButton.New()"), "UIButton class does not have a constructor function");
}

TEST_F(UIBindingsLuaTest, TogglesAreSwitchedAndReadFromScripts)
{
    Run("flag = Find('Flag'):GetComponent(UIToggle.GetClassType()) "
        "mute = Find('Mute'):GetComponent(UINormalToggle.GetClassType()) "
        "seen = '' InputManager.Instance:AddOnToggleEvent(Find('Flag'), function(go, on) "
        "  seen = seen .. tostring(on) end)");
    EXPECT_FALSE(Eval("flag.IsOn").AsBool());
    Run("flag:Toggle(true)");
    EXPECT_TRUE(Eval("flag.IsOn").AsBool());
    // One switch gives one event; a doubled report would read 'truetrue'.
    EXPECT_EQ(Eval("seen").AsText(), "true");
    // The mute toggle goes on and off again before it is disabled, so it ends off. SetGroup has to
    // accept nil as no group.
    Run("flag:SetText('旗') mute:SetText('静音') mute:Toggle(true) mute:Toggle(false) mute:SetGroup(nil) "
        "mute:SetEnable(false)");
    EXPECT_EQ(Eval("Find('旗').name").AsText(), "旗");
    EXPECT_FALSE(Eval("mute.IsOn").AsBool());
    EXPECT_EQ(ErrorOf("UINormalToggle.New()"), "UINormalToggle class does not have a constructor function");
}

TEST_F(UIBindingsLuaTest, AScrollbarReportsToBothCallbackForms)
{
    // A plain Lua function and a wrapped delegate are kept side by side: setting the second does
    // not replace the first. The position 0.35 of 10 is 3.5, which rounds to 4 for both.
    Run("bar = Find('Amount'):GetComponent(UIScrollbar.GetClassType()) bar:Init(5, 10) "
        "got = -1 gotNative = -1 "
        "bar:SetOnValueChange(function(v) got = v end) "
        "bar:SetOnValueChange(DelegateFactory.Callback_int(function(v) gotNative = v end)) "
        "bar:OnValueChange(0.35)");
    EXPECT_EQ(Eval("got").AsInt(), 4);
    EXPECT_EQ(Eval("gotNative").AsInt(), 4);
    EXPECT_EQ(Eval("bar.m_currentValue").AsInt(), 4);
    EXPECT_EQ(Eval("bar.m_maxValue").AsInt(), 10);
    // The third argument is the step. SetValue does not snap to it, so 7 stays 7 although the step
    // is 2.
    Run("bar:Init(0, 10, 2) bar:SetValue(7)");
    EXPECT_EQ(Eval("bar.m_step").AsInt(), 2);
    EXPECT_EQ(Eval("got").AsInt(), 7);
    // One click on the add button moves by the step: 7 + 2 = 9.
    Run("InputManager.Instance:OnClick(bar.m_buttonAdd)");
    EXPECT_EQ(Eval("got").AsInt(), 9);
    // A range of 10 in steps of 2 has 5 steps, and each takes 0.02 off the handle: 1 - 5 * 0.02 =
    // 0.9.
    EXPECT_FLOAT_EQ(GameObject::Find("UI Root/Menu/Amount")->GetComponent<Scrollbar>()->GetSize(), 0.9f);
    // Too few arguments, like an argument of the wrong type below, match no form of the method and
    // give the same kind of error.
    EXPECT_EQ(ErrorOf("bar:Init(1)"), "invalid arguments to method: UIScrollbar.Init");
    EXPECT_EQ(ErrorOf("bar:SetOnValueChange(1)"), "invalid arguments to method: UIScrollbar.SetOnValueChange");
}

TEST_F(UIBindingsLuaTest, TweenCompletionsCallTheLuaFunctionWithTheArguments)
{
    // Joins its two arguments onto done, so the text shows that both arrive, in order, and how
    // often the function ran.
    Run("done = '' finish = function(a, b) done = done .. a .. b end");
    LuaFunction finish = *Eval("finish").AsFunction();

    auto* tip = GameObject::Create("Tip");
    tip->AddComponent<MyTween>()->TweenMove(0.2f, false, {0, 0, 0}, {10, 0, 0}, 0, finish, {Value("my"), Value(1)});
    // Slightly longer than the 0.2 seconds of the move, so the completion has been called by then.
    app.Advance(0.25);
    EXPECT_EQ(Eval("done").AsText(), "my1");

    // The library's move runs on without its component, here in real time while the game time stands still.
    auto* flag = GameObject::Create("Flag");
    auto* once = flag->AddComponent<TweenComponent>();
    once->TweenMove(1.0f, true, {0, 0, 0}, {100, 0, 0}, EaseCode(Ease::Linear), finish, {Value(" tc"), Value(2)});
    EXPECT_EQ(flag->GetTransform()->GetLocalPosition(), Vector3());
    Time::SetTimeScale(0);
    app.RunFrame();
    // One frame is enough for the component to be gone from its object, while the checks below
    // still see the move going on.
    EXPECT_EQ(flag->GetComponent<TweenComponent>(), nullptr);
    app.Advance(0.5);
    // Half of the linear one-second move gives x = 50; the tolerance of 2 leaves room for time
    // advancing in frame-sized steps.
    EXPECT_NEAR(flag->GetTransform()->GetLocalPosition().x, 50, 2);
    // Together 1.1 seconds, past the end of the move, so the position must now be exactly the
    // target and the completion has run once.
    app.Advance(0.6);
    EXPECT_EQ(flag->GetTransform()->GetLocalPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(Eval("done").AsText(), "my1 tc2");
}

} // namespace
