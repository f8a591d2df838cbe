/*
 * Drives the dispatcher from Lua and from C++ at once and checks how the two kinds of handler
 * share an event. Script handlers append letters to the global string "order", and native ones do
 * the same through Mark, so one string shows the sequence across both languages. Gestures go
 * through the driver and need RunQueued, while direct calls such as OnClick or OnEscapeEvent act
 * at once. Other tests cover how callbacks are matched for removal, when Lua functions are
 * released and what bad arguments produce.
 */
#include "InputTestSupport.h"

#include "bindings/BindingFixture.h"

#include <string>

using namespace engine;

namespace {

// Scripts reach the input dispatcher through its library, with the scene of InputTest.
class InputManagerLuaTest : public InputTestOf<BindingTest>
{
protected:
    // The base constructor has already set up the dispatcher and the camera. The target must exist
    // before the script runs, since GameObject.Find looks it up by name.
    InputManagerLuaTest()
    {
        city = Target("City", {0, 0});
        Run("import('InputManager') import('Object') import('GameObject') import('DelegateFactory') "
            "im = InputManager.Instance city = GameObject.Find('City') order = ''");
    }

    std::string Order() { return Eval("order").AsText(); }
    // A native handler that writes its mark into the script's order.
    void Mark(const std::string& mark) { Run("order = order .. '" + mark + "'"); }

    // The same object that the script's global "city" refers to.
    GameObject* city = nullptr;
};

TEST_F(InputManagerLuaTest, AScriptReceivesAClickAndAnEscapeFromInput)
{
    Run("clicked = {} escapes = 0 "
        "im:AddOnClickEvent(city, function(go) clicked[#clicked + 1] = go.name end) "
        "im:PushOnEscapeEvent(function() escapes = escapes + 1 end)");
    driver().Tap(ScreenOf({0, 0}));
    driver().PressKey(KeyCode::Escape);
    RunQueued();
    EXPECT_EQ(Eval("#clicked").AsInt(), 1);
    EXPECT_EQ(Eval("clicked[1]").AsText(), "City");
    EXPECT_EQ(Eval("escapes").AsInt(), 1);
}

TEST_F(InputManagerLuaTest, TheNativeHandlerRunsBeforeTheLuaOne)
{
    Run("im:AddOnClickEvent(city, function() order = order .. 'L' end)");
    // Registered after the Lua handler on purpose: "NL" shows that the order comes from the form
    // and not from the time of registration.
    input().AddOnClickEvent(city, [this](GameObject*) { Mark("N"); });
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(Order(), "NL");
    // A second Lua handler replaces the first; the native one stays.
    Run("im:AddOnClickEvent(city, function() order = order .. 'M' end)");
    // Calls the handlers directly, with no tap or frame. The string grows from "NL" to "NLNM".
    input().OnClick(city);
    EXPECT_EQ(Order(), "NLNM");
    // One removal drops both forms, so the next OnClick leaves the string as it was.
    Run("im:RemoveClickEvent(city)");
    input().OnClick(city);
    EXPECT_EQ(Order(), "NLNM");
}

TEST_F(InputManagerLuaTest, TheLuaHandlersOfADestroyedObjectAreReleased)
{
    // The table has weak keys, so it records the six functions without keeping them alive. After a
    // full collection an entry remains only if something else, such as the dispatcher, still
    // refers to its function.
    Run("held = setmetatable({}, {__mode = 'k'}) "
        "local function keep(f) held[f] = true return f end "
        "im:AddOnClickEvent(city, keep(function() order = order .. 'c' end)) "
        "im:AddOnPressEvent(city, keep(function() end)) "
        "im:AddOnToggleEvent(city, keep(function() end)) "
        "im:AddOnDragEvent(city, keep(function() end), keep(function() end), keep(function() end)) "
        "Object.Destroy(city)");
    app.RunFrames(2);
    EXPECT_EQ(input().HandledObjectCount(), 0u);
    Run("collectgarbage('collect') left = 0 for _ in pairs(held) do left = left + 1 end");
    EXPECT_EQ(Eval("left").AsInt(), 0);
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(Order(), "");
}

TEST_F(InputManagerLuaTest, TheLuaHandlerIsSkippedWhenTheNativeOneDestroyedTheObjectAtOnce)
{
    // Reading go.name would need the object alive, so a call made after the native handler has
    // destroyed it could not go unnoticed.
    Run("im:AddOnClickEvent(city, function(go) order = order .. 'L' .. go.name end)");
    input().AddOnClickEvent(city, [this](GameObject* go) {
        Mark("N");
        Object::DestroyImmediate(go);
    });
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(Order(), "N");
    EXPECT_EQ(input().HandledObjectCount(), 0u);
}

TEST_F(InputManagerLuaTest, ACallbackObjectRegistersTheNativeForm)
{
    // The factory turns the function into a native delegate, which fills the native slot. The
    // plain function then goes into the Lua slot instead of replacing it, and both run, native
    // first: "CCityL".
    Run("im:AddOnClickEvent(city, DelegateFactory.InputManager_OnClickDelegate(function(go) "
        "  order = order .. 'C' .. go.name end)) "
        "im:AddOnClickEvent(city, function() order = order .. 'L' end)");
    input().OnClick(city);
    EXPECT_EQ(Order(), "CCityL");
    EXPECT_EQ(ErrorOf("im:AddOnClickEvent(city, 5)"), "invalid arguments to method: InputManager.AddOnClickEvent");
}

TEST_F(InputManagerLuaTest, TheEscapeStackMixesNativeAndLuaHandlersAndFindsEachAgain)
{
    InputManager::Callback native = [this] { Mark("N"); };
    Run("f = function() order = order .. 'f' end g = function() order = order .. 'g' end im:PushOnEscapeEvent(f)");
    input().PushOnEscapeEventCS(native);
    // f and native are each pushed a second time. The size stays 3 and g is still the first to
    // run, so a repeated push neither adds an entry nor moves the old one to the top.
    Run("im:PushOnEscapeEvent(g) im:PushOnEscapeEvent(f)");
    input().PushOnEscapeEventCS(native);
    EXPECT_EQ(input().EscapeStackSize(), 3u);
    input().OnEscapeEvent();
    // Popping g by its function and native by its callback uncovers the handler beneath, which
    // gives "g", then "N", then "f".
    Run("im:PopOnEscapeEvent(g) im:OnEscapeEvent()");
    input().PopOnEscapeEventCS(native);
    input().OnEscapeEvent();
    EXPECT_EQ(Order(), "gNf");
}

TEST_F(InputManagerLuaTest, ACallbackObjectIsOneEscapeHandlerAndAFunctionWrappedTwiceIsTwo)
{
    // cb is one callback object, so its second push finds it already on the stack and the size is
    // 1.
    Run("cb = DelegateFactory.Callback(function() order = order .. 'c' end) "
        "im:PushOnEscapeEventCS(cb) im:PushOnEscapeEventCS(cb)");
    EXPECT_EQ(input().EscapeStackSize(), 1u);
    // Each call wraps the plain function in a new callback, and the two wrappers do not match each
    // other: 1 + 2 = 3.
    Run("h = function() order = order .. 'h' end im:PushOnEscapeEventCS(h) im:PushOnEscapeEventCS(h)");
    EXPECT_EQ(input().EscapeStackSize(), 3u);
    Run("im:PopOnEscapeEventCS(h)"); // a new wrapper: nothing to pop
    EXPECT_EQ(input().EscapeStackSize(), 3u);
    // Popping cb takes 3 down to 2, and pushing nil adds nothing.
    Run("im:PopOnEscapeEventCS(cb) im:PushOnEscapeEventCS(nil)");
    EXPECT_EQ(input().EscapeStackSize(), 2u);
    input().OnEscapeEvent();
    EXPECT_EQ(Order(), "h");
    EXPECT_EQ(ErrorOf("im:PushOnEscapeEventCS(3)"), "Callback expected, got number");
}

TEST_F(InputManagerLuaTest, HitListenersRunNativeFirstAndTheLuaFormIsRemovedByItsFunction)
{
    input().AddOnMouseHitObjectEvent([this](GameObject*) { Mark("N"); });
    // w goes in through the native form and h through the Lua form. h is added twice but listed
    // once, so a tap writes "LCity" a single time.
    Run("w = function() order = order .. 'W' end h = function(go) order = order .. 'L' .. go.name end "
        "im:AddOnMouseHitObjectEvent(w) im:AddOnMouseHitObjectEventLua(h) im:AddOnMouseHitObjectEventLua(h)");
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(Order(), "NWLCity");
    // h is found by its function and removed. w is wrapped anew for this call, matches no listener
    // and stays, hence "NW".
    Run("order = '' im:RemoveOnMouseHitObjectEvent(h) im:RemoveOnMouseHitObjectEvent(w)");
    driver().Tap(ScreenOf({0, 0}));
    RunQueued();
    EXPECT_EQ(Order(), "NW");
}

TEST_F(InputManagerLuaTest, LuaDragMoveAndZoomHandlersGetVectorsAndNumbers)
{
    Target("Army", {300, 0});
    // pan is also added twice; were it listed twice, px would come to -160 instead of -80.
    Run("army = GameObject.Find('Army') dx = 0 px = 0 zoom = 0 "
        "im:AddOnDragEvent(army, function(go) order = order .. 'b' end, "
        "  function(go, d) dx = dx + d.x end, function(go) order = order .. 'e' end) "
        "pan = function(d) px = px + d.x end im:AddOnMouseMoveEvent(pan) im:AddOnMouseMoveEvent(pan) "
        "im:AddOnMouseZoomEvent(function(z) zoom = zoom + z end) "
        "im:AddOnPressEvent(army, function(go, down) order = order .. (down and 'D' or 'U') end)");
    driver().Drag(ScreenOf({300, 0}), ScreenOf({400, 0}), 5);
    driver().Drag(ScreenOf({0, 0}), ScreenOf({100, 0}), 5);
    driver().Pinch(ScreenOf({0, 0}), 200, 100, 4);
    RunQueued();
    EXPECT_EQ(Order(), "DbUe");
    // Each drag makes five steps of 20 pixels and the first only passes the threshold, so 4 x 20 =
    // 80 is reported. Dragging adds the travel, while panning subtracts it. City takes no drags,
    // so the press that starts on it pans.
    EXPECT_NEAR(Eval("dx").AsNumber(), 80, 1e-2);
    EXPECT_NEAR(Eval("px").AsNumber(), -80, 1e-2);
    // The fingers close from 200 to 100 pixels on a viewport 1280 wide, scaled by 4: 0.3125 in
    // all, summed over the steps.
    EXPECT_NEAR(Eval("zoom").AsNumber(), 100.0 / 1280 * 4, 1e-4);
    Run("im:RemoveOnMouseMoveEvent(pan) px = 0");
    driver().Drag(ScreenOf({0, 0}), ScreenOf({100, 0}), 5);
    RunQueued();
    EXPECT_EQ(Eval("px").AsNumber(), 0);
}

TEST_F(InputManagerLuaTest, TheLuaPressFormIgnoresANullObjectWithoutALog)
{
    LuaFunction function = *Eval("function() end").AsFunction();
    input().AddOnPressEvent(nullptr, function);
    input().AddOnDragEvent(nullptr, function, function, function);
    // The press and drag forms return silently for a null object; the click and toggle forms
    // called next each log an error.
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    input().AddOnClickEvent(nullptr, function);
    input().AddOnToggleEvent(nullptr, function);
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{"Function:AddOnClickEvent, go == null",
                                                                   "Function:AddOnPressEvent, go == null"}));
}

TEST_F(InputManagerLuaTest, ScriptsDriveTheStateOfTheDispatcher)
{
    // The third OnToggle comes after the removal and adds nothing, so the string stops at "TF".
    Run("im:AddOnToggleEvent(city, function(go, on) order = order .. (on and 'T' or 'F') end) "
        "im:OnToggle(city, true) im:OnToggle(city, false) im:RemoveOnToggleEvent(city) im:OnToggle(city, true) "
        "im:OnPress(city, true)");
    EXPECT_EQ(Order(), "TF");
    EXPECT_EQ(input().PressedObject(), city);
    EXPECT_FALSE(Eval("im:IsMouseMove()").AsBool());
    // ResetInput forgets the press that OnPress began above.
    Run("im:ResetInput() im:SetEnable(false)");
    EXPECT_EQ(input().PressedObject(), nullptr);
    EXPECT_FALSE(input().IsEnabled());
    Run("im:SetEnable(true) im:UnInitialize() im:Initialize() im:Update()");
    // New makes a separate dispatcher and does not hand back the shared instance.
    EXPECT_TRUE(Eval("InputManager.New() ~= im").AsBool());
}

} // namespace
