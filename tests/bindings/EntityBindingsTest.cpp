/*
 * Runs Lua snippets against the game's real runtime and checks from both sides that entities,
 * their state machines, animation, movement, resources and utility calls behave for scripts as
 * they do natively. Each test gets a freshly initialized GamePublic, and its Lua manager is handed
 * to the probe, through which Run executes code and Eval brings back a value. Script globals
 * persist between the Run and Eval calls of one test, so later steps build on earlier ones.
 * Animation and movement progress only when a test advances the app, so callbacks are checked
 * after that.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaScriptProbe.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AnimationComponent.h"
#include "framework/ContentFixture.h"
#include "framework/Entity.h"
#include "framework/MovmentComponent.h"
#include "framework/startup/GamePublic.h"

using namespace engine;

namespace {

// An entity with an object of its own, as the map's armies have.
class Walker : public Entity
{
public:
    // Gives the entity an object during setup. A plain Entity stays without one, as the
    // script-made entity further down shows, and then has no components to reach either.
    void CreateEntityObject() override { SetEntityObject(GameObject::Create("Walker")); }
};

// The game's Lua runtime over a content folder with the frames Shape/Test/a to c.
class EntityBindingsTest : public ContentTest
{
protected:
    EntityBindingsTest()
    {
        // The pictures go in first so that the runtime starts over a complete content folder.
        for (const char* name : {"a", "b", "c"}) {
            WritePicture(std::string("Shape/Test/") + name, 2, 2);
        }
        // GamePublic is a shared instance, so whatever an earlier test left is dropped before this
        // one is initialized. The probe attaches last because the Lua manager is taken from the
        // initialized instance.
        GamePublic::Reset();
        GamePublic::Instance().Initialize();
        probe.Attach(GamePublic::Instance().LuaManager());
        Run("import('Object') import('Component') import('SpriteRenderer') import('GameObject') import('Transform') "
            "import('Vector3') import('Sprite') import('Entity') "
            "import('AnimationComponent') import('MovmentComponent') import('ResourcesManager') import('Utility') "
            "import('DelegateFactory')");
    }
    ~EntityBindingsTest() override { GamePublic::Reset(); }

    LuaState& Lua() { return *GamePublic::Instance().LuaManager(); }
    void Run(const std::string& code) { probe.Run(code); }
    Value Eval(const std::string& expression) { return probe.Eval(expression); }

    LuaScriptProbe probe;
};

TEST_F(EntityBindingsTest, AScriptPlaysAnAnimationWithALuaFinishCallback)
{
    // The callback's extra arguments are stored with it and passed back on finish, so 'done' and 7
    // join to "done7". The last argument of AddAnimationObject, false, makes the animation play
    // once, without which it would not finish.
    Run("go = GameObject.New('Fx') "
        "anim = Utility.AddAnimationObject(go, 'Test', '#1,a,b,c', false) "
        "anim:SetOnFinishLua(function(x, y) finished = x .. y end, 'done', 7)");
    EXPECT_TRUE(Eval("anim.isPlaying").AsBool());
    EXPECT_EQ(Eval("anim.currentAnimation").AsText(), "#1,a,b,c");
    // The index counts the comma-separated entries from zero, including those that are not
    // pictures: '#1' is entry 0, so the first picture, a, is 1.
    EXPECT_EQ(Eval("anim.animIndex").AsInt(), 1);
    app.Advance(0.5);
    EXPECT_EQ(Eval("finished").AsText(), "done7");
    // A finished animation keeps its last picture on the renderer.
    EXPECT_EQ(Eval("anim.gameObject:GetComponent(SpriteRenderer.GetClassType()).sprite.name").AsText(), "c");
}

TEST_F(EntityBindingsTest, ScriptCallbacksGetTheirArgumentsTheIndexAndNativeCallbackObjects)
{
    // The two event setters differ in what they deliver: SetOnEventLua passes the arguments given
    // at registration, SetOnEvent passes the token from the animation text. Both are set here and
    // must fire for the same '@hit'.
    Run("go = GameObject.New('Fx') "
        "anim = Utility.AddAnimationObject(go, 'Test', 'a,@hit,b', true) "
        "indexes = {} anim:SetOnIndexChangeLua(function(i) table.insert(indexes, i) end) "
        "anim:SetOnEventLua(function(p, q) event = p .. q end, 'x', 'y') "
        "anim:SetOnEvent(function(token) token_seen = token end)");
    app.RunFrame(0.1);
    EXPECT_EQ(Eval("event").AsText(), "xy");
    EXPECT_EQ(Eval("token_seen").AsText(), "@hit");
    // The entries are a = 0, @hit = 1 and b = 2. The first index reported is 2, so passing the
    // event entry makes no report of its own. The Lua table itself counts from 1.
    EXPECT_EQ(Eval("indexes[1]").AsInt(), 2);

    // DelegateFactory.Callback wraps the Lua function in a native callback object, the other way
    // to hand over a finish handler. It is set after Play but before the next frame, in time for
    // the end of the one-picture animation.
    Run("calls = 0 anim:Play('Test', 'a', false) anim:SetOnFinish(DelegateFactory.Callback(function() calls = calls + "
        "1 "
        "end))");
    app.RunFrame(0.1);
    EXPECT_EQ(Eval("calls").AsInt(), 1);
}

TEST_F(EntityBindingsTest, AScriptMovesAnEntityAlongPoints)
{
    auto walker = std::make_shared<Walker>();
    walker->Initialize();
    // The pointer is cast to the base class so that the script handles the object through the
    // Entity library.
    Lua().Globals().Set("walker", Value(std::static_pointer_cast<Entity>(walker)));
    // Each setter returns the component, which lets the calls be chained.
    Run("walker.MovmentComponent:SetSpeed(10):SetPathRoute({Vector3.New(0, 0, 0), Vector3.New(10, 0, 0), "
        "Vector3.New(10, 10, 0)}):SetPathOverCallback(function() arrived = true end)");
    EXPECT_TRUE(Eval("walker.MovmentComponent.isMoving").AsBool());
    // The first of the three points is where the walk starts, so only two remain to be reached and
    // the next position is (10, 0, 0).
    EXPECT_EQ(Eval("walker.MovmentComponent.m_listPoints.Length").AsInt(), 2);
    EXPECT_EQ(Eval("walker.MovmentComponent.NextPosition.x").AsNumber(), 10);
    // The route is 10 + 10 = 20 long and the speed is 10, while 30 frames of 0.1 cover 3 seconds,
    // which leaves time to spare. The entity is updated by hand after each frame.
    for (int i = 0; i < 30; ++i) {
        app.RunFrame(0.1);
        walker->Update();
    }
    EXPECT_TRUE(Eval("arrived").AsBool());
    EXPECT_EQ(walker->GetEntityObject()->GetTransform()->GetLocalPosition(), (Vector3{10, 10, 0}));
    EXPECT_EQ(Eval("walker.EntityObject.name").AsText(), "Walker");
    EXPECT_FALSE(Eval("walker.MovmentComponent.isMoving").AsBool());
}

TEST_F(EntityBindingsTest, EntitiesMadeByScriptsAndTheirStateChanges)
{
    // The base class makes no object, so the calls that follow run on an entity without one and
    // must cope with that.
    Run("e = Entity.New() e:Initialize()");
    EXPECT_TRUE(Eval("e.EntityObject == nil").AsBool());
    EXPECT_TRUE(Eval("e.AnimationComponent == nil").AsBool());
    Run("e:ChangeState('Marching') e:Show(false) e:Update() e:SetPosition(Vector3.New(1, 2, 3))");
    // The machine has no state called Marching, and the failed lookup leaves this log line.
    EXPECT_TRUE(log.Contains("ChangeState: stateName:Marching"));
    // A state made by the script joins the entity's machine and is changed to by object and by name.
    Run("import('StateBase') import('FSMBase') import('StateManager') import('IState') s = StateBase.New(nil) "
        "e.StateManager:AddState(s) e:ChangeState(s)");
    EXPECT_EQ(Eval("e.StateManager.CurrentState.Name").AsText(), "StateBase");
    Run("e:ChangeState('StateBase')");
    // The same line is missing for StateBase because the name is found once the state has been
    // added.
    EXPECT_EQ(log.Count("ChangeState: stateName:StateBase"), 0u);
    Run("go = GameObject.New('Held') e.EntityObject = go");
    EXPECT_EQ(Eval("e.EntityObject.name").AsText(), "Held");
}

TEST_F(EntityBindingsTest, AScriptsStateAndMachineBelongToTheScriptsEntity)
{
    Run("import('StateBase') import('FSMBase') import('StateManager') import('IState') "
        "e = Entity.New() e:Initialize() s = StateBase.New(e) m = FSMBase.New() m:Initialize(e)");
    // rawequal bypasses any equality metamethod, so the state must return the very same Lua value,
    // not an equal wrapper.
    EXPECT_TRUE(Eval("rawequal(s.Entity, e)").AsBool());
    EXPECT_TRUE(Eval("rawequal(m.Entity, e)").AsBool());
    // The entity's own machine knows it too.
    EXPECT_TRUE(Eval("rawequal(e.StateManager.Entity, e)").AsBool());
    EXPECT_EQ(probe.ErrorOf("StateBase.New(3)"), "invalid arguments to method: StateBase.New");
    // A plain owner is kept as the machine's owner and sets no entity.
    Run("plain = FSMBase.New() plain:Initialize('the owner')");
    EXPECT_TRUE(Eval("plain.Entity == nil").AsBool());
    // The states never keep the entity alive: once the script drops it, the links read nil.
    Run("e = nil collectgarbage() collectgarbage()");
    EXPECT_TRUE(Eval("s.Entity == nil").AsBool());
    EXPECT_TRUE(Eval("m.Entity == nil").AsBool());
}

TEST_F(EntityBindingsTest, RouteListsAreReadAsArraysAndWrittenAsNewLists)
{
    Run("go = GameObject.New('M') ");
    // The component is added natively because its library offers scripts no constructor.
    auto* movment = GameObject::Find("M")->AddComponent<MovmentComponent>();
    Lua().Globals().Set("m", Value(movment));
    EXPECT_TRUE(Eval("m.m_listPoints == nil").AsBool());
    Run("m.m_listPoints = {Vector3.New(1, 2, 3), Vector3.New(4, 5, 6)}");
    // An assertion, not an expectation, since the next line dereferences the list.
    ASSERT_NE(movment->m_listPoints, nullptr);
    EXPECT_EQ(movment->m_listPoints->size(), 2u);
    // Array indexes start at zero here, so [1] is the second point, (4, 5, 6).
    EXPECT_EQ(Eval("m.m_listPoints[1].y").AsNumber(), 5);
    Run("m.isMoving = true m:Move()");
    EXPECT_EQ(movment->GetTransform()->GetLocalPosition(), (Vector3{0, 0, 0}));
    Run("m:SetPosition(Vector3.New(7, 0, 0))");
    EXPECT_EQ(movment->GetTransform()->GetLocalPosition(), (Vector3{7, 0, 0}));
}

TEST_F(EntityBindingsTest, TheResourcesManagerServesScripts)
{
    WriteText(content / "kqmq2/Config/Note.txt", "from the mod folder");
    WritePicture("kqmq2/Shape/Test/k", 2, 2);
    EXPECT_EQ(Eval("ResourcesManager.Instance:LoadText('Config/Note')").AsText(), "from the mod folder");
    EXPECT_TRUE(Eval("ResourcesManager.Instance:LoadText('Config/None') == nil").AsBool());
    // Two levels of escaping reduce the four backslashes to one, so the manager receives a path
    // with backslash separators and still finds the picture in the mod folder.
    EXPECT_EQ(Eval("ResourcesManager.Instance:LoadFromPak('Shape\\\\Test\\\\k', Sprite.GetClassType()).name").AsText(),
              "k");
    EXPECT_TRUE(Eval("ResourcesManager.Instance:IsAssetBundle({84, 88, 80, 65, 75})").AsBool());
    EXPECT_FALSE(Eval("ResourcesManager.Instance:IsAssetBundle({84, 88, 80})").AsBool());
    // The answer is false even though this picture was written by the constructor, and the call
    // logs an error as well.
    EXPECT_FALSE(Eval("ResourcesManager.Instance:IsResourcesExist('Shape/Test/a')").AsBool());
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"IsResourcesExist Error"});
    EXPECT_TRUE(Eval("ResourcesManager.New() ~= ResourcesManager.Instance").AsBool());
    EXPECT_EQ(Eval("ResourcesManager.Instance:Load('Shape/Test/b').name").AsText(), "b");
    EXPECT_EQ(Eval("ResourcesManager.Instance:GetPicture('nowhere', Sprite.GetClassType())"), Value());
}

TEST_F(EntityBindingsTest, TheUtilityEntriesCheckTheirForms)
{
    Run("root = GameObject.New('Root') child = Utility.AddChild(root) child.name = 'Child'");
    EXPECT_EQ(GameObject::Find("Root/Child") != nullptr, true);
    // The second argument selects the form: none makes an empty child, an object is copied, and a
    // string is taken as a prefab path, giving nil when nothing is there.
    Run("copy = Utility.AddChild(root, child)");
    EXPECT_EQ(Eval("copy.transform.parent == root.transform").AsBool(), true);
    EXPECT_TRUE(Eval("Utility.AddChild(root, 'Prefabs/None') == nil").AsBool());
    EXPECT_EQ(probe.ErrorOf("Utility.AddChild(root, 1, 2)"), "invalid arguments to method: Utility.AddChild");
    EXPECT_EQ(probe.ErrorOf("Utility.AddMagicAnimationObject(root, 'x')"),
              "invalid arguments to method: Utility.AddMagicAnimationObject");
    EXPECT_TRUE(Eval("Utility.AddMagicAnimationObject('m01', Vector3.New(0, 0, 0), false) == nil").AsBool());
    EXPECT_TRUE(log.Contains("魔法模型不存在! key: m01"));
    EXPECT_EQ(Eval("Utility.GetMousePointToUIPoint().z").AsNumber(), 0);
    // Root was made without a renderer, so the call has to supply one before the picture can show.
    Run("Utility.PlayAnimation(root, 'Test', 'c', true)");
    EXPECT_EQ(GameObject::Find("Root")->GetComponent<SpriteRenderer>()->GetSprite()->GetName(), "c");
}

TEST_F(EntityBindingsTest, ComponentsAndTheUtilityLibraryHaveNoConstructor)
{
    EXPECT_EQ(probe.ErrorOf("AnimationComponent.New()"),
              "AnimationComponent class does not have a constructor function");
    EXPECT_EQ(probe.ErrorOf("MovmentComponent.New()"), "MovmentComponent class does not have a constructor function");
    EXPECT_EQ(probe.ErrorOf("Utility.New()"), "Utility class does not have a constructor function");
    Run("go = GameObject.New('P') a = Utility.AddAnimationObject(go, 'Test', 'a', true)");
    EXPECT_EQ(probe.ErrorOf("a:Play('Test')"), "invalid arguments to method: AnimationComponent.Play");
    // Writing a getter-only field gives the same message as naming a field that does not exist.
    EXPECT_EQ(probe.ErrorOf("a.animIndex = 2"), "field or property animIndex does not exist");
}

} // namespace
