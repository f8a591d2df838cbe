/*
 * Exercises the UI classes from Lua on a live canvas and compares what the script sees with the
 * state of the C++ widgets. Tests either let a chunk find a widget by its path under "UI Root" or
 * hand the widget to a Lua function as a Value. Pointer and key input is queued on the input
 * driver and takes effect once frames are run. Listener results are left in Lua globals, which
 * later chunks and checks read back.
 */
#include "bindings/BindingFixture.h"
#include "bindings/UIEventBinding.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

using namespace engine;

namespace {

// A UI under "UI Root" (one design unit per screen pixel) that scripts reach through the UI libraries.
class UiBindingsTest : public BindingTest
{
protected:
    UiBindingsTest()
    {
        // The name is part of every path that the tests look up, so it has to stay "UI Root".
        auto* go = GameObject::Create("UI Root");
        go->AddComponent<RectTransform>();
        canvas = go->AddComponent<Canvas>();
        auto& render = RenderSystem::Get();
        // Matching the design size to the screen keeps positions in tests equal to pixel offsets.
        // The layout is then updated at once, without waiting for a frame.
        canvas->SetDesignSize(
            {static_cast<float>(render.GetScreenWidth()), static_cast<float>(render.GetScreenHeight())});
        canvas->UpdateLayout();
        Run("import('GameObject') import('RectTransform') import('Canvas') import('Image') import('Text') "
            "import('Button') import('Toggle') import('ToggleGroup') import('Slider') import('Scrollbar') "
            "import('ScrollRect') import('InputField') import('Color') import('Vector2')");
    }

    static RectTransform* Element(const std::string& name, Transform* parent, Vector2 position, Vector2 size)
    {
        auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    // An element with an image to take the pointer, and the widget on it.
    template <class W> W* Widget(const std::string& name, Transform* parent, Vector2 position = {0, 0})
    {
        // At 160 by 40, widgets placed 100 units apart vertically do not overlap, so a tap reaches
        // just the one it names.
        RectTransform* rt = Element(name, parent, position, {160, 40});
        rt->GetGameObject()->AddComponent<Image>();
        return rt->GetGameObject()->AddComponent<W>();
    }

    Transform* Root() { return canvas->GetTransform(); }

    static InputDriver& Driver() { return Input::Driver(); }
    // Runs every queued input frame, and one more.
    void RunQueued() { app.RunFrames(Driver().QueuedFrames() + 1); }

    // Whether the Lua function kept weakly under `key` in the global table "Weak" has been collected.
    bool Collected(const std::string& key)
    {
        // A weak entry disappears only when the collector runs, so a collection is forced before
        // the look. The key is pasted into the chunk as a field name and must be a valid Lua
        // identifier. The test has to create Weak itself.
        Lua().CollectGarbage();
        return Eval("Weak." + key + " == nil").AsBool();
    }

    // Set by the constructor. Root() relies on it.
    Canvas* canvas = nullptr;
};

TEST_F(UiBindingsTest, AScriptHearsTheButtonItFoundByPathWhenItIsTapped)
{
    Transform* panel = Element("Panel", Root(), {0, 0}, {400, 300});
    auto* ok = Widget<Button>("OK", panel, {0, -100});
    // The listener is kept in the global onOk because RemoveListener needs the same function value
    // that was added. An equal-looking new function would not match.
    Run("ok = GameObject.Find('UI Root/Panel/OK'):GetComponent(Button.GetClassType()) clicks = 0 "
        "onOk = function() clicks = clicks + 1 end ok.onClick:AddListener(onOk)");
    EXPECT_EQ(ok->onClick.GetListenerCount(), 1u);
    ASSERT_EQ(Driver().TapObject("UI Root/Panel/OK"), 2);
    RunQueued();
    EXPECT_EQ(Eval("clicks").AsNumber(), 1);

    Run("ok.interactable = false");
    EXPECT_FALSE(ok->IsInteractable());
    // The tap is still queued and run while the button is not interactable, so an unchanged count
    // shows that the button itself ignored it.
    Driver().TapObject("UI Root/Panel/OK");
    RunQueued();
    EXPECT_EQ(Eval("clicks").AsNumber(), 1);

    Run("ok.interactable = true ok.onClick:RemoveListener(onOk)");
    EXPECT_EQ(ok->onClick.GetListenerCount(), 0u);
    Driver().TapObject("UI Root/Panel/OK");
    RunQueued();
    EXPECT_EQ(Eval("clicks").AsNumber(), 1);
}

TEST_F(UiBindingsTest, AFunctionAddedTwiceIsRemovedWholeAndOthersStay)
{
    auto* button = Widget<Button>("Twice", Root());
    // f and g are globals so that the next call can name the same functions again. Listeners run
    // in the order they were added, and a function added twice runs twice, giving "f,g,f".
    probe.Call("function(b) calls = {} "
               "f = function() calls[#calls + 1] = 'f' end g = function() calls[#calls + 1] = 'g' end "
               "b.onClick:AddListener(f) b.onClick:AddListener(g) b.onClick:AddListener(f) end",
               {Value(button)});
    button->onClick.Invoke();
    EXPECT_EQ(Eval("table.concat(calls, ',')").AsText(), "f,g,f");
    // One RemoveListener drops both entries of f. The list calls is emptied first, so "g" is the
    // result of this Invoke alone.
    probe.Call("function(b) calls = {} b.onClick:RemoveListener(f) b.onClick:Invoke() end", {Value(button)});
    EXPECT_EQ(Eval("table.concat(calls, ',')").AsText(), "g");
    probe.Call("function(b) b.onClick:RemoveAllListeners() end", {Value(button)});
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);
}

TEST_F(UiBindingsTest, AddListenerTakesALuaFunctionOrAnEventActionAndNothingElse)
{
    auto* button = Widget<Button>("Kinds", Root());
    Run("import('DelegateFactory') made = 0");
    Value b(button);
    // The delegate form is accepted next to plain functions, and its listener stays for the final
    // count of 1.
    probe.Call("function(b) b.onClick:AddListener(DelegateFactory.EventAction(function() made = made + 1 end)) end",
               {b});
    button->onClick.Invoke();
    EXPECT_EQ(Eval("made").AsNumber(), 1);
    Run("target = GameObject.Find('UI Root/Kinds'):GetComponent(Button.GetClassType())");
    // The third case is a delegate too, but of the wrong type, so being made by DelegateFactory is
    // not enough.
    for (const char* bad : {"target.onClick:AddListener(3)", "target.onClick:AddListener(nil)",
                            "target.onClick:AddListener(DelegateFactory.Callback(function() end))"}) {
        EXPECT_EQ(ErrorOf(bad), "invalid arguments to method: UIEvent.AddListener") << bad;
    }
    // RemoveListener takes just a function, so the message names the argument, whereas AddListener
    // reports that none of its forms fit.
    EXPECT_EQ(ErrorOf("target.onClick:RemoveListener(3)"),
              "bad argument #1 to 'RemoveListener' (function expected, got number)");
    EXPECT_EQ(ErrorOf("target.onClick.New()"), "UIEvent class does not have a constructor function");
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);
}

TEST_F(UiBindingsTest, AListenerLetsItsFunctionGoWhenRemovedOrWhenItsWidgetGoes)
{
    auto* kept = Widget<Button>("Kept", Root());
    auto* doomed = Widget<Button>("Doomed", Root(), {0, 100});
    // The weak values in the table do not keep f and g alive. g is held by its listener alone,
    // while f is also captured by the closure Removed.
    probe.Call("function(a, b) Weak = setmetatable({}, {__mode = 'v'}) "
               "local f = function() end local g = function() end Weak.f = f Weak.g = g "
               "a.onClick:AddListener(f) b.onClick:AddListener(g) Removed = function() a.onClick:RemoveListener(f) end "
               "end",
               {Value(kept), Value(doomed)});
    EXPECT_FALSE(Collected("f"));
    EXPECT_FALSE(Collected("g"));
    // Removed has to be cleared after the call, since its captured f would otherwise keep the
    // function alive and hide whether the listener let go.
    Run("Removed() Removed = nil");
    EXPECT_TRUE(Collected("f"));
    // Immediate destruction takes the widget and its event away without a frame in between. The
    // registry count below then covers both ways of losing a listener.
    Object::DestroyImmediate(doomed->GetGameObject());
    EXPECT_TRUE(Collected("g"));
    EXPECT_EQ(UIListenerRegistry::LiveCount(), 0u);
}

TEST_F(UiBindingsTest, ALuaErrorInAClickListenerIsLoggedAndTheUiGoesOn)
{
    Widget<Button>("Faulty", Root());
    // The count goes up before the error, so taps shows that the listener was entered even when it
    // fails.
    Run("taps = 0 local b = GameObject.Find('UI Root/Faulty'):GetComponent(Button.GetClassType()) "
        "b.onClick:AddListener(function() taps = taps + 1 error('boom') end)");
    Driver().TapObject("UI Root/Faulty");
    RunQueued();
    auto exceptions = log.Texts(LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("boom"), std::string::npos) << exceptions[0];
    // The second tap shows that a failing listener stays attached: taps reaches 2, and each
    // failure adds one logged exception.
    Driver().TapObject("UI Root/Faulty");
    RunQueued();
    EXPECT_EQ(Eval("taps").AsNumber(), 2);
    EXPECT_EQ(log.Texts(LogType::Exception).size(), 2u);
}

TEST_F(UiBindingsTest, ScriptsReadAndSetTextsAndImageColours)
{
    RectTransform* rt = Element("Label", Root(), {0, 0}, {200, 100});
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    Run("label = GameObject.Find('UI Root/Label'):GetComponent(Text.GetClassType()) "
        "label.text = '天下三分' label.fontSize = 30 label.color = Color.New(1, 0, 0, 1) "
        "label.alignment = TextAnchor.MiddleCenter label.raycastTarget = false");
    // The non-ASCII text shows that the bytes pass unchanged from Lua to C++, and the check on
    // label.text covers the way back.
    EXPECT_EQ(text->GetText(), "天下三分");
    EXPECT_EQ(text->GetFontSize(), 30);
    EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(text->GetAlignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->IsRaycastTarget());
    EXPECT_EQ(Eval("label.text").AsText(), "天下三分");
    EXPECT_TRUE(Eval("label.alignment == TextAnchor.MiddleCenter").AsBool());
    // Lua numbers arrive as doubles and are narrowed before being compared with the widget's
    // float.
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("label.preferredHeight").AsNumber()), text->GetPreferredHeight());
    EXPECT_GT(text->GetPreferredHeight(), 0);
    EXPECT_TRUE(Eval("label.canvas == GameObject.Find('UI Root'):GetComponent(Canvas.GetClassType())").AsBool());
    // ErrorOf answers "no error" when a chunk succeeds, so this demands a failure without fixing
    // its wording. The size of 30 must survive the refused assignment.
    EXPECT_NE(ErrorOf("label.fontSize = '30px'"), "no error");
    EXPECT_EQ(text->GetFontSize(), 30);

    auto* image = Widget<Image>("Picture", Root());
    Value i(image);
    probe.Call("function(i) i.color = Color.New(0, 0.5, 1, 0.25) end", {i});
    // These components are exact in binary, so whole colours can be compared for equality.
    EXPECT_EQ(image->GetColor(), Color(0, 0.5f, 1, 0.25f));
    EXPECT_FLOAT_EQ(static_cast<float>(probe.Call("function(i) return i.color.b end", {i}).AsNumber()), 1);
    // A null sprite reads as nil in Lua.
    EXPECT_TRUE(probe.Call("function(i) return i.sprite == nil end", {i}).AsBool());
}

TEST_F(UiBindingsTest, AnImageSharesTheSpriteAScriptGivesIt)
{
    auto* image = Widget<Image>("Face", Root());
    auto sprite = Sprite::Create(Texture::Create(8, 4), Rect{0, 0, 8, 4});
    sprite->SetName("face");
    Value i(image);
    probe.Call("function(i, s) i.sprite = s i.type = Image.Type.Sliced end", {i, ToValue(sprite)});
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_EQ(image->GetType(), Image::Type::Sliced);
    // The name can be read before Sprite is imported. The import below comes ahead of the read of
    // width.
    EXPECT_EQ(probe.Call("function(i) return i.sprite.name end", {i}).AsText(), "face");
    Run("import('Sprite')");
    probe.Call("function(i) i:SetNativeSize() end", {i});
    // The native size is that of the sprite's 8 by 4 rectangle, and it replaces the 160 by 40
    // given by Widget.
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(8, 4));
    // This drops the test's own reference. The sprite must live on through its other holders for
    // the width to be readable from Lua.
    sprite.reset();
    EXPECT_EQ(probe.Call("function(i) return i.sprite.width end", {i}).AsNumber(), 8);
    probe.Call("function(i) i.sprite = nil end", {i});
    EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(UiBindingsTest, ToggleChangesReachLuaFromTapsAndFromScripts)
{
    auto* group = GameObject::Create("Options", Root())->AddComponent<ToggleGroup>();
    auto* a = Widget<Toggle>("A", group->GetTransform(), {0, 50});
    auto* b = Widget<Toggle>("B", group->GetTransform(), {0, -50});
    // Both toggles join the group and get their listeners before a is switched on, so that first
    // change is heard too.
    Run("group = GameObject.Find('UI Root/Options'):GetComponent(ToggleGroup.GetClassType()) "
        "a = GameObject.Find('UI Root/Options/A'):GetComponent(Toggle.GetClassType()) "
        "b = GameObject.Find('UI Root/Options/B'):GetComponent(Toggle.GetClassType()) "
        "a.group = group b.group = group seen = {} "
        "a.onValueChanged:AddListener(function(on) seen[#seen + 1] = 'a' .. tostring(on) end) "
        "b.onValueChanged:AddListener(function(on) seen[#seen + 1] = 'b' .. tostring(on) end) a.isOn = true");
    EXPECT_EQ(a->GetGroup(), group);
    EXPECT_TRUE(a->GetIsOn());
    EXPECT_EQ(Eval("table.concat(seen, ',')").AsText(), "atrue");
    Driver().TapObject("UI Root/Options/B");
    RunQueued();
    EXPECT_TRUE(b->GetIsOn());
    EXPECT_FALSE(a->GetIsOn());
    // The group switches the old toggle off before the new one reports, so afalse comes ahead of
    // btrue.
    EXPECT_EQ(Eval("table.concat(seen, ',')").AsText(), "atrue,afalse,btrue");
    EXPECT_TRUE(Eval("a.isOn == false and b.isOn and group:AnyTogglesOn()").AsBool());
    // The returned collection is indexed from 0, unlike a Lua table.
    EXPECT_TRUE(Eval("group:ActiveToggles()[0] == b").AsBool());
    // The silent setter and leaving the group must both leave the freshly emptied seen without
    // entries.
    Run("seen = {} b:SetIsOnWithoutNotify(false) b.group = nil");
    EXPECT_EQ(Eval("#seen").AsNumber(), 0);
    EXPECT_EQ(b->GetGroup(), nullptr);
    EXPECT_TRUE(Eval("b.group == nil").AsBool());
}

TEST_F(UiBindingsTest, AScriptMovesAScrollViewAndHearsItsPosition)
{
    // The content is 300 high in a view of 100, which leaves 200 units to scroll.
    RectTransform* view = Element("List", Root(), {0, 0}, {200, 100});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Element("Content", view, {0, 0}, {200, 300});
    // With pivot and anchors at the top edge, an anchored y of 0 lines up the two tops, which is
    // the normalized position 1. Scrolling down raises y.
    content->SetPivot({0.5f, 1});
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    Run("list = GameObject.Find('UI Root/List'):GetComponent(ScrollRect.GetClassType()) "
        "list.content = GameObject.Find('UI Root/List/Content').transform heard = {} "
        "list.onValueChanged:AddListener(function(p) heard[#heard + 1] = p end)");
    EXPECT_EQ(scroll->GetContent().Get(), content);
    EXPECT_EQ(Eval("list.verticalNormalizedPosition").AsNumber(), 1);
    Run("list.verticalNormalizedPosition = 0");
    // The offset is (1 - position) * 200, so position 0 gives 200 and the 0.5 set below gives 100.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 200);
    EXPECT_EQ(Eval("#heard").AsNumber(), 1);
    // The value handed to the listener is a real Lua Vector2 and not a plain table of numbers.
    EXPECT_EQ(Eval("heard[1].class").AsText(), "Vector2");
    EXPECT_EQ(Eval("heard[1].y").AsNumber(), 0);
    Run("list.normalizedPosition = Vector2.New(0, 0.5)");
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("list.normalizedPosition.y").AsNumber()), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("list.content.anchoredPosition.y").AsNumber()), 100);
    // No viewport was set, so the range of 200 was measured against the view itself.
    EXPECT_TRUE(Eval("list.viewport == nil and list.vertical and not list.horizontal").AsBool());
}

TEST_F(UiBindingsTest, AScriptSetsAnInputFieldAndHearsTheEditEnd)
{
    auto* field = Widget<InputField>("Name", Root());
    RectTransform* label = Element("Text", field->GetTransform(), {0, 0}, {160, 40});
    // The label is made by hand and must be attached before the script reads name.textComponent.
    field->SetTextComponent(label->GetGameObject()->AddComponent<Text>());
    Run("name = GameObject.Find('UI Root/Name'):GetComponent(InputField.GetClassType()) changed = {} ended = {} "
        "name.onValueChanged:AddListener(function(t) changed[#changed + 1] = t end) "
        "name.onEndEdit:AddListener(function(t) ended[#ended + 1] = t end) name.text = '曹操'");
    EXPECT_EQ(field->GetText(), "曹操");
    EXPECT_EQ(Eval("changed[1]").AsText(), "曹操");
    EXPECT_EQ(Eval("name.textComponent.text").AsText(), "曹操");

    // The content type crosses as a plain number, with 2 standing for IntegerNumber. Emptying the
    // text makes the typed characters the whole content.
    Run("name.contentType = 2 name.text = ''");
    EXPECT_EQ(field->GetContentTypeValue(), InputContentType::IntegerNumber);
    EXPECT_EQ(Eval("name.contentType").AsNumber(), 2);
    Driver().TapObject("UI Root/Name");
    // Passing the number of frames already queued delays the typing until the tap has been played
    // and the field has focus. The integer type drops the letter, so "4a2" ends as "42".
    Driver().Text("4a2", Driver().QueuedFrames());
    RunQueued();
    EXPECT_TRUE(Eval("name.isFocused").AsBool());
    Driver().PressKey(KeyCode::Return);
    RunQueued();
    EXPECT_EQ(field->GetText(), "42");
    EXPECT_FALSE(field->IsFocused());
    // Only the newest entry is looked at, so the number of earlier edit ends does not matter.
    EXPECT_EQ(Eval("ended[#ended]").AsText(), "42");
}

TEST_F(UiBindingsTest, ScriptsPlaceRectanglesByAnchorsPivotAndSize)
{
    RectTransform* rt = Element("Box", Root(), {0, 0}, {100, 100});
    // Equal anchors leave nothing to stretch, so sizeDelta is the size itself. With the pivot at 0
    // the rect starts at its own origin, which makes xMax equal to the width of 120.
    Run("box = GameObject.Find('UI Root/Box').transform "
        "box.anchorMin = Vector2.New(0, 0) box.anchorMax = Vector2.New(0, 0) box.pivot = Vector2.New(0, 0) "
        "box.sizeDelta = Vector2.New(120, 60) box.anchoredPosition = Vector2.New(10, 20)");
    EXPECT_EQ(rt->GetAnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt->GetPivot(), Vector2(0, 0));
    EXPECT_EQ(rt->GetSizeDelta(), Vector2(120, 60));
    EXPECT_EQ(rt->GetAnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(Eval("box.rect.width").AsNumber(), 120);
    EXPECT_EQ(Eval("box.rect.height").AsNumber(), 60);
    EXPECT_EQ(Eval("box.rect.xMax").AsNumber(), 120);
    EXPECT_TRUE(Eval("box.rect:Contains(Vector2.New(5, 5))").AsBool());
    // Only the named axis changes: the width stays 120, and sizeDelta.y becomes 45 because the
    // anchors still coincide.
    Run("box:SetSizeWithCurrentAnchors(RectTransform.Axis.Vertical, 45)");
    EXPECT_EQ(rt->GetSize(), Vector2(120, 45));
    EXPECT_EQ(Eval("box.sizeDelta.y").AsNumber(), 45);
    // yMax is y plus height, here 2 + 4.
    EXPECT_EQ(Eval("Rect.New(1, 2, 3, 4).yMax").AsNumber(), 6);
    EXPECT_EQ(ErrorOf("box.rect = Rect.New()"), "field or property rect does not exist");
    // The axis must be a value of the enum type. A bare number is refused here, although an input
    // field's contentType accepts one.
    EXPECT_EQ(ErrorOf("box:SetSizeWithCurrentAnchors(1, 45)"),
              "bad argument #1 to 'SetSizeWithCurrentAnchors' (RectTransform.Axis expected, got number)");
}

TEST_F(UiBindingsTest, SlidersAndScrollbarsTakeValuesAndReportChanges)
{
    auto* slider = Widget<Slider>("Volume", Root(), {0, 100});
    auto* bar = Widget<Scrollbar>("Bar", Root(), {0, -100});
    Value s(slider);
    Value b(bar);
    // The maximum is raised before the value is set so that 6.6 fits the range. Whole numbers then
    // round it to 7, and 7 of 10 gives the normalized value 0.7.
    probe.Call("function(s) s.maxValue = 10 s.wholeNumbers = true s.value = 6.6 end", {s});
    EXPECT_FLOAT_EQ(slider->GetValue(), 7);
    EXPECT_FLOAT_EQ(static_cast<float>(probe.Call("function(s) return s.normalizedValue end", {s}).AsNumber()), 0.7f);
    // moved keeps the last value reported, so the 0.5 comes from the assignment to value, which
    // follows the change of size.
    probe.Call("function(b) moved = nil b.onValueChanged:AddListener(function(v) moved = v end) b.size = 0.25 "
               "b.value = 0.5 end",
               {b});
    EXPECT_FLOAT_EQ(bar->GetSize(), 0.25f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    EXPECT_EQ(Eval("moved").AsNumber(), 0.5);
    // moved is cleared first, so finding it still nil proves the silence while the value itself
    // has gone to 0.75.
    probe.Call("function(b) moved = nil b:SetValueWithoutNotify(0.75) end", {b});
    EXPECT_TRUE(Eval("moved == nil").AsBool());
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.75f);
}

TEST_F(UiBindingsTest, CanvasesShowTheirSortOrderAndCamera)
{
    Run("root = GameObject.Find('UI Root'):GetComponent(Canvas.GetClassType()) root.sortingOrder = 3");
    EXPECT_EQ(canvas->GetSortOrder(), 3);
    // The root canvas returns itself as rootCanvas, and the two Lua values compare equal.
    EXPECT_TRUE(Eval("root.isRootCanvas and root.rootCanvas == root").AsBool());
    EXPECT_TRUE(Eval("root.worldCamera.orthographic").AsBool());
    EXPECT_FLOAT_EQ(static_cast<float>(Eval("root.scaleFactor").AsNumber()), canvas->GetScaleFactor());
}

TEST_F(UiBindingsTest, ADestroyedWidgetReadsAsNilAndItsKeptEventIsInert)
{
    Widget<Button>("Gone", Root());
    // The event and the graphic are fetched while the button lives, since gone.onClick cannot be
    // reached afterwards.
    Run("gone = GameObject.Find('UI Root/Gone'):GetComponent(Button.GetClassType()) event = gone.onClick "
        "picture = gone.targetGraphic");
    Object::DestroyImmediate(GameObject::Find("UI Root/Gone"));
    // The globals still hold their old references, yet these convert to nil in C++ and count as
    // null for Object.IsNull.
    EXPECT_TRUE(Eval("gone").IsNil());
    EXPECT_TRUE(Eval("picture").IsNil());
    EXPECT_TRUE(Eval("Object.IsNull(gone) and Object.IsNull(picture)").AsBool());
    EXPECT_EQ(ErrorOf("return gone.interactable"), "attempt to index interactable on a nil value");
    EXPECT_EQ(ErrorOf("return gone.onClick"), "attempt to index onClick on a nil value");
    // Adding to or invoking a kept event raises an error once its owner is gone. Both removals
    // stay silent, so a script can still detach its listeners late.
    EXPECT_EQ(ErrorOf("event:AddListener(function() end)"), "UIEvent of a destroyed object");
    EXPECT_EQ(ErrorOf("event:Invoke()"), "UIEvent of a destroyed object");
    EXPECT_EQ(ErrorOf("event:RemoveListener(function() end) event:RemoveAllListeners()"), "no error");
}

TEST_F(UiBindingsTest, ErrorsInsideListenersCalledFromScriptsComeBackToTheScript)
{
    auto* toggle = Widget<Toggle>("Strict", Root());
    Value t(toggle);
    probe.Call("function(t) t.onValueChanged:AddListener(function(on) error('refused ' .. tostring(on)) end) end", {t});
    std::string error;
    try {
        // The change starts in a script, so the listener's error travels back through the setter
        // to the caller as a LuaError. The same kind of error during a tap is logged instead.
        probe.Call("function(t) t.isOn = true end", {t});
    } catch (const LuaError& e) {
        error = e.Message();
    }
    EXPECT_NE(error.find("refused true"), std::string::npos) << error;
    // The toggle has taken its new value by the time listeners run, and their failure does not
    // undo it.
    EXPECT_TRUE(toggle->GetIsOn());
}

using UiImportTest = BindingTest;

// This test uses the plain fixture, without the canvas and the long import list, so what the
// script can reach comes from the single import of Button.
TEST_F(UiImportTest, ImportingAWidgetAloneGivesItsInheritedMembers)
{
    auto* go = GameObject::Create("Lone");
    go->AddComponent<RectTransform>();
    // The image is added before the button and serves as the target graphic read below.
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    Run("import('Button')");
    Value b(button);
    EXPECT_EQ(probe.Call("function(b) return b.gameObject.name end", {b}).AsText(), "Lone");
    EXPECT_TRUE(probe.Call("function(b) return b.interactable end", {b}).AsBool());
    // Nothing has set the colour or the size, so the 1 and the 100 below are the defaults of a new
    // image and rectangle.
    EXPECT_EQ(probe.Call("function(b) return b.targetGraphic.color.a end", {b}).AsNumber(), 1);
    EXPECT_EQ(probe.Call("function(b) return b.transform.sizeDelta.x end", {b}).AsNumber(), 100);
    // Importing Button also makes its base classes and the graphic's class available as globals.
    EXPECT_TRUE(Eval("Component ~= nil and Selectable ~= nil and Graphic ~= nil").AsBool());
}

} // namespace
