/*
 * Drives the widget and tween functions of `Utility` from Lua against one `GameObject` that the
 * fixture creates and publishes as `go`. A script starts a fade, move, turn or scale, `RunFor`
 * advances the application in fixed frames, and the test then reads the components and the Lua
 * variables its callbacks changed. Several functions have more than one argument form, so the
 * tests also pin down which combinations are accepted. The dialogue callback and the time scale
 * are static state and are restored around the tests.
 */
#include "bindings/BindingFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MyTween.h"
#include "framework/Utility.h"
#include "framework/startup/GameComponents.h"

#include <string>

using namespace engine;

namespace {

class UtilityWidgetBindingsTest : public BindingTest
{
protected:
    UtilityWidgetBindingsTest() : go(GameObject::Create("Picture"))
    {
        // Needed so that `AddComponent` can find the game's own components, such as `MyTween`, by
        // name.
        RegisterGameComponents(ComponentRegistry::Global());
        Utility::m_dialogCallback = nullptr;
        Lua().Globals().Set("go", Value(go));
        Run("import('Utility') import('Vector3') import('Color')");
    }
    ~UtilityWidgetBindingsTest() override
    {
        Utility::m_dialogCallback = nullptr;
        // One test stops time by setting the scale to 0; later tests would inherit that.
        Time::SetTimeScale(1);
    }

    void RunFor(double seconds)
    {
        // The small margin absorbs rounding in the repeated addition: 0.2 seconds must be four
        // frames, and a sum just below the target must not add a fifth.
        for (double passed = 0; passed < seconds - 1e-9; passed += 0.05) {
            app.RunFrame(0.05);
        }
    }
    Vector3 Position() const { return go->GetTransform()->GetLocalPosition(); }
    double Number(const std::string& expression) { return Eval(expression).AsNumber(); }

    GameObject* go;
};

TEST_F(UtilityWidgetBindingsTest, LuaFadesCallTheFunctionOnceWithTheFurtherArguments)
{
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* image = go->AddComponent<Image>();
    // `done` always joins three arguments, so missing ones show up as "nil" in `got`, and `calls`
    // reveals a callback that runs twice.
    Run("calls = 0 got = ''\n"
        "function done(a, b, c) calls = calls + 1 got = tostring(a) .. tostring(b) .. tostring(c) end\n"
        "Utility.SetSpriteFadeOut(go, 0.1, done, 'x', 2, true)");
    // Starting the fade changes nothing yet; the alpha value moves only once frames run.
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 1);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 0);
    EXPECT_EQ(Number("calls"), 1);
    EXPECT_EQ(Eval("got").AsText(), "x2true");

    // Both fades start together on the same image. The longer one ends last, so the image finishes
    // opaque and `got` holds its arguments; both callbacks still run, taking `calls` from 1 to 3.
    Run("Utility.SetImageFadeOut(go, 0.1, done) Utility.SetImageFadeIn(go, 0.2, done, 'in')");
    RunFor(0.3);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    EXPECT_EQ(Number("calls"), 3);
    EXPECT_EQ(Eval("got").AsText(), "innilnil");
}

TEST_F(UtilityWidgetBindingsTest, NativeFadesTakeALuaFunctionForTheirCallback)
{
    auto* renderer = go->AddComponent<SpriteRenderer>();
    Run("faded = 0 Utility.SetSpriteFadeInCS(go, 0.1, function() faded = faded + 1 end)");
    RunFor(0.2);
    EXPECT_FLOAT_EQ(renderer->GetColor().a, 1);
    EXPECT_EQ(Number("faded"), 1);
    // Adding 10 instead of 1 tells the two callbacks apart: 11 means that each ran exactly once.
    Run("Utility.SetSpriteFadeIn(go, 0.1, function() faded = faded + 10 end)");
    RunFor(0.2);
    EXPECT_EQ(Number("faded"), 11);
}

TEST_F(UtilityWidgetBindingsTest, TweenMoveFormsAreChosenByTheirArguments)
{
    go->GetTransform()->SetLocalPosition({1, 2, 0});
    // Each form passes its own tag, so "abcd" at the end proves that every form called its
    // function once and in this order.
    Run("moved = '' function done(tag) moved = moved .. tostring(tag) end\n"
        "Utility.TweenMove(go, Vector3.New(5, 2, 0), done, 'a')");
    RunFor(0.5);
    EXPECT_EQ(Position(), (Vector3{5, 2, 0}));
    // With two vectors the first is the start, and the object jumps there at once, before any
    // frame runs. With one vector, as above, the move starts from the current position.
    Run("Utility.TweenMove(go, Vector3.New(0, 0, 0), Vector3.New(3, 0, 0), done, 'b')");
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
    RunFor(0.5);
    Run("Utility.TweenMove(go, 0.2, true, Vector3.New(1, 1, 0), Vector3.New(2, 2, 0), done, 'c')");
    EXPECT_EQ(Position(), (Vector3{1, 1, 0}));
    RunFor(0.2);
    // Here the extra number stands behind the two vectors; `TweenMoveCS` takes it in front of
    // them.
    Run("Utility.TweenMove(go, 0.2, false, Vector3.New(4, 4, 0), Vector3.New(6, 6, 0), 9, done, 'd')");
    EXPECT_EQ(Position(), (Vector3{4, 4, 0}));
    RunFor(0.25);
    EXPECT_EQ(Position(), (Vector3{6, 6, 0}));
    EXPECT_EQ(Eval("moved").AsText(), "abcd");

    // A number is accepted neither where a vector belongs nor, in the next call, where the
    // function belongs.
    EXPECT_EQ(ErrorOf("Utility.TweenMove(go, 5)"), "invalid arguments to method: Utility.TweenMove");
    EXPECT_EQ(ErrorOf("Utility.TweenMove(go, Vector3.New(1, 1, 1), 7)"),
              "invalid arguments to method: Utility.TweenMove");
}

TEST_F(UtilityWidgetBindingsTest, TweenMoveCSFormsAreChosenByTheirCount)
{
    // The same callback serves all four forms, so `landed` must be 4 at the end.
    Run("landed = 0 function done() landed = landed + 1 end\n"
        "Utility.TweenMoveCS(go, Vector3.New(2, 0, 0), done)");
    RunFor(0.5);
    EXPECT_EQ(Position(), (Vector3{2, 0, 0}));
    Run("Utility.TweenMoveCS(go, Vector3.New(0, 1, 0), Vector3.New(0, 2, 0), done)");
    EXPECT_EQ(Position(), (Vector3{0, 1, 0}));
    RunFor(0.5);
    Run("Utility.TweenMoveCS(go, 0.1, true, Vector3.New(0, 3, 0), Vector3.New(0, 4, 0), done)");
    RunFor(0.1);
    // Seven arguments select the form with the number before the vectors; the jump to the start
    // position confirms that both vectors were read from the right places.
    Run("Utility.TweenMoveCS(go, 0.1, true, 9, Vector3.New(0, 5, 0), Vector3.New(0, 6, 0), done)");
    EXPECT_EQ(Position(), (Vector3{0, 5, 0}));
    RunFor(0.1);
    EXPECT_EQ(Position(), (Vector3{0, 6, 0}));
    EXPECT_EQ(Number("landed"), 4);
    EXPECT_EQ(ErrorOf("Utility.TweenMoveCS(go, done)"), "invalid arguments to method: Utility.TweenMoveCS");
}

TEST_F(UtilityWidgetBindingsTest, KillTweenTakesNoArgumentOrOneTarget)
{
    Run("landed = false Utility.TweenMoveCS(go, Vector3.New(10, 0, 0), function() landed = true end)");
    // Long enough for the move to be under way but not finished, since the kill must interrupt it.
    RunFor(0.2);
    // No argument and a value that is not an object are both accepted quietly; the call with `go`
    // names the tween's object.
    Run("Utility.KillTween() Utility.KillTween('not an object') Utility.KillTween(go)");
    RunFor(0.5);
    EXPECT_FALSE(Eval("landed").AsBool());
    EXPECT_LT(Position().x, 10);
    // Killing also removes the tween component, and the object stays where it was, short of x =
    // 10.
    EXPECT_EQ(go->GetComponent<MyTween>(), nullptr);
    EXPECT_EQ(ErrorOf("Utility.KillTween(go, go)"), "invalid arguments to method: Utility.KillTween");
}

TEST_F(UtilityWidgetBindingsTest, TurnsScalesAndTheTimeScale)
{
    // The function adds 1 plus the number of arguments it receives. The total of 11 is therefore 1
    // + 0 from the turn and 10 from the scale: with no further arguments given, none are passed.
    Run("turned = 0 Utility.TweenRotate(go, 0.2, false, Vector3.New(0, 0, 0), Vector3.New(0, 0, 45),"
        " function(...) turned = turned + 1 + select('#', ...) end)\n"
        "Utility.TweenScaleCS(go, 0.2, false, Vector3.New(1, 1, 1), Vector3.New(3, 3, 3), function() turned = turned + "
        "10 end)");
    RunFor(0.2);
    EXPECT_NEAR(go->GetTransform()->GetLocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(Number("turned"), 11);
    // A nil callback is allowed in the CS form.
    Run("Utility.TweenRotateCS(go, 0.1, true, Vector3.New(0, 0, 0), Vector3.New(0, 0, 10), nil)\n"
        "Utility.TweenScale(go, 0.1, true, Vector3.New(1, 1, 1), Vector3.New(2, 2, 2), function() end)");
    // With the time scale at 0, a tween started with `true` as its third argument still reaches
    // its end, so it does not depend on scaled time.
    Run("Utility.SetTimeScale(0)");
    EXPECT_EQ(Time::timeScale(), 0);
    RunFor(0.1);
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(UtilityWidgetBindingsTest, WidgetTextsAndComponentsByName)
{
    go->AddComponent<Text>();
    // Outer spaces are dropped and a two-character name is spread with four spaces.
    EXPECT_EQ(Eval("Utility.AlignText(' 关羽 ')").AsText(), "关    羽");
    Run("Utility.SetText(go, '桃园') Utility.SetTextColor(go, Color.New(1, 0, 0, 1))");
    EXPECT_EQ(Eval("Utility.GetText(go)").AsText(), "桃园");
    EXPECT_EQ(go->GetComponent<Text>()->GetColor(), Color(1, 0, 0, 1));
    Run("Utility.SetButtonEnable(go, false)");
    // Must be fatal, because calling `back()` on an empty list is undefined.
    ASSERT_FALSE(log.Texts(LogType::Error).empty());
    EXPECT_EQ(log.Texts(LogType::Error).back(), "Function:SetButtonEnable, can't find UIButton!");
    Run("tween = Utility.AddComponent(go, 'MyTween')");
    EXPECT_NE(go->GetComponent<MyTween>(), nullptr);
    // The new component also has to reach the script as a value, not only exist on the object.
    EXPECT_FALSE(Eval("tween == nil").AsBool());
}

TEST_F(UtilityWidgetBindingsTest, SpritesByNameAndTheirDepthAndSize)
{
    // Two texts select the form that creates a named object with a `SpriteRenderer`; a single
    // path, used elsewhere, creates a sprite, and three arguments match no form.
    Run("banner = Utility.CreateSprite('Banner', 'Shape/None')");
    auto* banner = Eval("banner").AsObject<GameObject>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetName(), "Banner");
    EXPECT_NE(banner->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(ErrorOf("Utility.CreateSprite('a', 'b', 'c')"), "invalid arguments to method: Utility.CreateSprite");
    go->GetTransform()->SetLocalPosition({0, 0, -4});
    // There is no renderer on `go` yet, so the order comes from the depth: z = -4 gives 4.
    EXPECT_EQ(Number("Utility.GetSpriteSortingOrder(go)"), 4);
    go->AddComponent<SpriteRenderer>();
    Run("Utility.SetSpriteSortingOrder(go, 9)");
    EXPECT_EQ(go->GetComponent<SpriteRenderer>()->GetSortingOrder(), 9);
    // The renderer has no sprite assigned, and its size is then 0 rather than an error.
    EXPECT_EQ(Number("Utility.GetSpriteSize(go).x"), 0);
}

TEST_F(UtilityWidgetBindingsTest, TheDialogueLineCallsBackIntoTheScripts)
{
    Run("DialogueControl = {}\n"
        "function DialogueControl.ShowSingleWordWithCallback(n, m, p) asked = n .. m .. p end\n"
        "closed = 0 Utility.ShowSingleWord('刘备', '起兵', 2, function() closed = closed + 1 end)");
    EXPECT_EQ(Eval("asked").AsText(), "刘备起兵2");
    // The callback is not cleared after use, so the second call runs the same function again.
    Run("Utility.OnDialogCallback() Utility.OnDialogCallback()");
    EXPECT_EQ(Number("closed"), 2);
}

} // namespace
