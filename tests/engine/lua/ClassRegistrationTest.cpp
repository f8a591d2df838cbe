/*
 * Calls registered C++ classes from Lua and checks what a script sees: which overload runs, how
 * fields and inherited members are found, how objects compare, and the exact text of errors. The
 * fixture registers the sample classes that stand alone; tests about base classes and nested
 * libraries register theirs step by step, because the order is what they examine. Run() executes
 * Lua code whose globals stay for later calls in the same test, Eval() and Text() return a value,
 * and ErrorOf() returns the message of a failing chunk.
 */
#include "engine/core/GameObject.h"
#include "engine/lua/LuaInternal.h"
#include "engine/lua/LuaTestSupport.h"
#include "engine/lua/shapes/ArgumentArrays.h"
#include "engine/lua/shapes/BaseChain.h"
#include "engine/lua/shapes/EngineComponentEquality.h"
#include "engine/lua/shapes/Enumerations.h"
#include "engine/lua/shapes/NestedLibraries.h"
#include "engine/lua/shapes/OutParameters.h"
#include "engine/lua/shapes/OverloadByCount.h"
#include "engine/lua/shapes/OverloadByType.h"
#include "engine/lua/shapes/ReadOnlyFields.h"
#include "engine/lua/shapes/StaticAndInstanceFields.h"

#include <cmath>
#include <memory>

using namespace engine;

namespace {

class ClassRegistrationTest : public LuaTest
{
protected:
    // The base chain and nested samples are left out on purpose: their tests look at the state
    // before some of the classes are registered.
    ClassRegistrationTest()
    {
        lua_State* L = lua.State();
        RegisterOverloadByCount(L);
        RegisterOverloadByType(L);
        RegisterArgumentArrays(L);
        RegisterStaticAndInstanceFields(L);
        RegisterReadOnlyFields(L);
        RegisterOutParameters(L);
        RegisterEnumerations(L);
        RegisterEngineComponentEquality(L);
    }

    std::string Text(const std::string& expression) { return Eval(expression).ToText(); }
    // Takes the source of a Lua function, so a value made in C++ can be handed to a script without
    // storing it in a global first.
    Value CallWith(const std::string& function, const Value& argument) { return probe.Call(function, {argument}); }
};

// The expected value is compared as text, so a number result of 9 is written "9".
struct Case
{
    const char* expression;
    const char* expected;
};

TEST_F(ClassRegistrationTest, OverloadsAreChosenByArgumentCount)
{
    Run("o = OverloadByCount.New(10)");
    // The object starts at 10, so Show(1) gives 11. In Show(2.9, 5, false) the number is cut to 2,
    // giving 12, the 5 is read as the text "5", and false adds "?" where true adds "!".
    const Case cases[] = {
        {"o:Show(1)", "one 11"},
        {"o:Show(1, 'x')", "two 11x"},
        {"o:Show(1, 'x', true)", "three 11x!"},
        {"o:Show(2.9, 5, false)", "three 125?"},
        {"OverloadByCount.Pick()", "0"},
        {"OverloadByCount.Pick(4)", "4"},
        {"OverloadByCount.Pick(4, 5)", "9"},
        {"OverloadByCount.New().start", "0"},
        {"OverloadByCount(3).start", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.expression), c.expected) << c.expression;
    }
}

TEST_F(ClassRegistrationTest, ACountNoFormTakesIsInvalidArguments)
{
    Run("o = OverloadByCount.New()");
    EXPECT_EQ(ErrorOf("o:Show()"), "invalid arguments to method: OverloadByCount.Show");
    EXPECT_EQ(ErrorOf("o:Show(1, 2, 3, 4)"), "invalid arguments to method: OverloadByCount.Show");
    // Constructors are chosen by count in the same way and report under the name New.
    EXPECT_EQ(ErrorOf("OverloadByCount.New(1, 2)"), "invalid arguments to method: OverloadByCount.New");
    // A count that selects one form reads its arguments with the checking conversions.
    EXPECT_EQ(ErrorOf("o:Show(1, 'x', 1)"), "bad argument #3 to 'Show' (boolean expected, got number)");
}

TEST_F(ClassRegistrationTest, FormsSharingACountAreChosenByTypeTestsInListedOrder)
{
    // The global is needed by the row that passes an object.
    Run("o = OverloadByType.New()");
    const Case cases[] = {
        {"OverloadByType.Take('a')", "text"},
        {"OverloadByType.Take(1.5)", "number"},
        // A boolean matches the numeric parameter listed before the any-object form.
        {"OverloadByType.Take(true)", "number"},
        {"OverloadByType.Take(function() end)", "function"},
        {"OverloadByType.Take(Vector3.New(1, 2, 3))", "vector"},
        {"OverloadByType.Take(o)", "object"},
        // nil matches no type but the any-object type, and neither does a plain table.
        {"OverloadByType.Take(nil)", "any"},
        {"OverloadByType.Take({})", "any"},
        // After a passed type test a boolean parameter reads by Lua truth: 0 is true.
        {"OverloadByType.Flag(0, 7)", "true 7"},
        {"OverloadByType.Flag(false, 7)", "false 7"},
        {"OverloadByType.Flag('x', 7)", "text x 7"},
    };
    // The fixture does not register Vector3, and without it the row that builds a vector would
    // raise an error.
    LuaRegisterVector3(lua.State());
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.expression), c.expected) << c.expression;
    }
}

TEST_F(ClassRegistrationTest, ArgumentArraysTakeTheRestAndAreTestedAfterFixedForms)
{
    // The separator is a fixed parameter and the rest form the array, which may be empty. Values
    // are joined in their C++ text form, so true becomes "True". Count has fixed forms for 0 and 1
    // arguments, so the array form is reached with 3.
    const Case cases[] = {
        {"ArgumentArrays.Join(', ')", ""},
        {"ArgumentArrays.Join('-', 1, 'a', true, 2.5)", "1-a-True-2.5"},
        {"ArgumentArrays.Count()", "fixed 0"},
        {"ArgumentArrays.Count(4)", "fixed 1"},
        {"ArgumentArrays.Count(1, 2, 3)", "array 3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.expression), c.expected) << c.expression;
    }
    // One fixed form takes one argument, so a single argument is read by its checks, never as an array.
    EXPECT_EQ(ErrorOf("ArgumentArrays.Count('a')"), "bad argument #1 to 'Count' (number expected, got string)");
    // The array may be empty but the separator may not be left out, so a call without arguments
    // fits no form.
    EXPECT_EQ(ErrorOf("ArgumentArrays.Join()"), "no overload for method 'ArgumentArrays.Join' takes '0' arguments");
}

TEST_F(ClassRegistrationTest, MembersAreFoundThroughTwoBaseLevelsAndCachedInTheClassLibrary)
{
    lua_State* L = lua.State();
    // The leaf is registered before its bases, which shows that a base may be absent at that time
    // and is looked up when a member is asked for.
    RegisterBaseChainLeaf(L);
    RegisterBaseChainMiddle(L);
    Run("leaf = BaseChainLeaf.New()");
    // The root is not registered yet: its members are unknown until it is.
    EXPECT_EQ(ErrorOf("return leaf:RootName()"), "unknown member name RootName");
    RegisterBaseChainRoot(L);
    // rawget sees just what the table itself holds, without the lookup through the bases. The
    // failed lookup above left nothing behind.
    EXPECT_TRUE(Eval("rawget(BaseChainLeaf, 'RootName') == nil").AsBool());
    EXPECT_EQ(Text("leaf:RootName()"), "root of leaf");
    EXPECT_EQ(Text("leaf:MiddleName()"), "middle of leaf");
    EXPECT_EQ(Text("leaf:LeafName()"), "leaf leaf");
    // The root's virtual member runs on the leaf through the cast to the root.
    EXPECT_EQ(Text("leaf:Kind()"), "leaf");
    EXPECT_EQ(Text("leaf.name"), "leaf");
    // The write changes the C++ object, so a method of the root reads the new name.
    Run("leaf.name = 'oak'");
    EXPECT_EQ(Text("leaf:RootName()"), "root of oak");
    EXPECT_EQ(Text("BaseChainLeaf.Describe(leaf)"), "leaf oak");
    // Found in the root, now copied into the leaf's library.
    EXPECT_TRUE(Eval("rawget(BaseChainLeaf, 'RootName') ~= nil").AsBool());
    // The copy is the same function, not a wrapper around it.
    EXPECT_TRUE(Eval("rawget(BaseChainLeaf, 'RootName') == rawget(BaseChainRoot, 'RootName')").AsBool());
    // The search passed through the middle class, but the copy goes to the class that was asked.
    EXPECT_TRUE(Eval("rawget(BaseChainMiddle, 'RootName') == nil").AsBool());
    EXPECT_EQ(ErrorOf("return leaf.Missing"), "unknown member name Missing");
}

TEST_F(ClassRegistrationTest, StaticFieldsLiveOnTheLibraryAndInstanceFieldsOnObjects)
{
    // A C++ static keeps its value between tests, so it is set here rather than assumed.
    StaticAndInstanceFields::s_count = 2;
    Run("f = StaticAndInstanceFields.New()");
    EXPECT_EQ(Eval("StaticAndInstanceFields.Count").AsInt(), 2);
    // An integer field cuts the fraction off: 9.7 is stored as 9.
    Run("StaticAndInstanceFields.Count = 9.7");
    EXPECT_EQ(StaticAndInstanceFields::s_count, 9);
    // A static field can also be read through an object.
    EXPECT_EQ(Eval("f.Count").AsInt(), 9);
    Run("f.Value = 21; f.Label = 5");
    // This is the object the script holds, not a copy, so later changes from Lua show through it.
    auto f = Eval("f").AsRecord<StaticAndInstanceFields>();
    ASSERT_NE(f, nullptr);
    // The text field accepted the number 5 and stored it as "5".
    EXPECT_EQ(f->m_value, 21);
    EXPECT_EQ(f->m_label, "5");
    // A property with its own setter: writing 40 stores half of it, 20, in m_value, and reading
    // doubles it again.
    Run("f.Doubled = 40");
    EXPECT_EQ(f->m_value, 20);
    EXPECT_EQ(Eval("f.Doubled").AsInt(), 40);
    // Instance members are unknown on the library, for reading and for writing.
    EXPECT_EQ(ErrorOf("return StaticAndInstanceFields.Value"), "unknown member name Value");
    EXPECT_EQ(ErrorOf("StaticAndInstanceFields.Value = 1"), "unknown member name Value");
    // Lua calls the assignment handler with the object, the key and the value, which makes the
    // value argument 3.
    EXPECT_EQ(ErrorOf("f.Value = 'many'"), "bad argument #3 to '?' (number expected, got string)");
}

TEST_F(ClassRegistrationTest, ReadOnlyFieldsHaveNoSetter)
{
    Run("r = ReadOnlyFields.New()");
    EXPECT_EQ(Text("r.Name"), "fixed");
    EXPECT_EQ(Eval("ReadOnlyFields.LIMIT").AsInt(), 10);
    // A field without a setter gives the same message as a name that does not exist, so a script
    // cannot tell the two apart.
    EXPECT_EQ(ErrorOf("r.Name = 'other'"), "field or property Name does not exist");
    EXPECT_EQ(ErrorOf("ReadOnlyFields.LIMIT = 3"), "field or property LIMIT does not exist");
    EXPECT_EQ(ErrorOf("r.Unknown = 3"), "field or property Unknown does not exist");
    // A method cannot be replaced through an object either.
    EXPECT_EQ(ErrorOf("r.GetClassType = 3"), "field or property GetClassType does not exist");
}

TEST_F(ClassRegistrationTest, AnObjectsLookupCalledOnSomethingElseRefusesIt)
{
    // Keeps the metatable so that its handlers can be called with something that is not an object
    // of the class. They must check the first argument before they use it.
    Run("r = ReadOnlyFields.New() lookup = getmetatable(r)");
    EXPECT_EQ(ErrorOf("return lookup.__index({}, 'Name')"), "attempt to index a finalized object");
    EXPECT_EQ(ErrorOf("lookup.__newindex(5, 'Name', 'other')"), "attempt to index a finalized object");
    EXPECT_EQ(Text("lookup.__index(r, 'Name')"), "fixed");
}

TEST_F(ClassRegistrationTest, OutParametersComeAfterTheResult)
{
    auto root = std::make_shared<OutParameters>();
    auto child = std::make_shared<OutParameters>();
    child->m_name = "child";
    root->m_children["x"] = child;
    // The nil holds the place of the out parameter. The result and the out value then come back as
    // two Lua values, and the child arrives as an object whose fields can be read.
    Run("function probe(p) local found, value = p:TryGetValue('x', nil) return found, value.name end");
    Run("function miss(p) local found, value = p:TryGetValue('y', nil) return found, value end");
    auto found = lua.Globals().Get("probe").AsFunction()->Call({Value(root)});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].AsBool());
    EXPECT_EQ(found[1].AsText(), "child");
    auto miss = lua.Globals().Get("miss").AsFunction()->Call({Value(root)});
    // A failed lookup still returns two values, with nil in the second place.
    ASSERT_EQ(miss.size(), 2u);
    EXPECT_FALSE(miss[0].AsBool());
    EXPECT_TRUE(miss[1].IsNil());
    EXPECT_EQ(Text("select('#', OutParameters.Divide(17, 5, nil))"), "2");
    // The second value is the remainder: 17 - 3 * 5 = 2.
    EXPECT_EQ(Text("select(2, OutParameters.Divide(17, 5, nil))"), "2");
    // The placeholder counts: without it no form takes the call.
    EXPECT_EQ(ErrorOf("OutParameters.Divide(17, 5)"),
              "no overload for method 'OutParameters.Divide' takes '2' arguments");
}

TEST_F(ClassRegistrationTest, NestedLibrariesMakeOrReuseTheirOuterTable)
{
    lua_State* L = lua.State();
    // The inner class comes first, so its registration has to create the NestedOuter table.
    RegisterNestedInner(L);
    EXPECT_EQ(Text("NestedOuter.Inner.New():Hello()"), "inner");
    RegisterNestedOuter(L);
    EXPECT_EQ(Text("NestedOuter.Hello()"), "outer");
    // Still there after the outer class was registered, which must add to the existing table; a
    // new one would have lost Inner.
    EXPECT_EQ(Text("NestedOuter.Inner():Hello()"), "inner");
    EXPECT_EQ(ErrorOf("NestedOuter.New()"), "NestedOuter class does not have a constructor function");
    // The message gives the full path of the nested class.
    EXPECT_EQ(ErrorOf("NestedOuter.Inner.New(1)"), "invalid arguments to method: NestedOuter.Inner.New");
}

TEST_F(ClassRegistrationTest, EnumerationValuesAreOneSharedObjectEach)
{
    Run("e = Enumerations.New()");
    EXPECT_TRUE(Eval("e:Current() == Enumerations.Color.Green").AsBool());
    // rawequal skips any equality handler, so this proves one and the same userdata.
    EXPECT_TRUE(Eval("rawequal(e:Current(), e.color)").AsBool());
    Run("e:Paint(Enumerations.Color.Blue)");
    // Blue has the number 5, so numbers are the C++ values and not positions in the list.
    EXPECT_EQ(Eval("e:CurrentNumber()").AsInt(), 5);
    EXPECT_EQ(Text("tostring(e.color)"), "Blue");
    EXPECT_EQ(Eval("e.color:ToInt()").AsInt(), 5);
    EXPECT_TRUE(Eval("Enumerations.Color.IntToEnum(0) == Enumerations.Color.Red").AsBool());
    // Lua numbers method arguments after the object.
    EXPECT_EQ(ErrorOf("e:Paint(1)"), "bad argument #1 to 'Paint' (Enumerations.Color expected, got number)");
    // With a dot the object is itself argument 1, so the same parameter is now number 2.
    EXPECT_EQ(ErrorOf("e.Paint(e, nil)"), "bad argument #2 to 'Paint' (Enumerations.Color expected, got nil)");
    // The value crosses both ways: from Lua into the C++ enumeration here, and from C++ into a Lua
    // comparison below.
    Value fromLua = Eval("Enumerations.Color.Red");
    EXPECT_EQ(fromLua.AsEnum<Enumerations::Color>(), Enumerations::Color::Red);
    EXPECT_TRUE(
        CallWith("function(c) return c == Enumerations.Color.Blue end", Value(Enumerations::Color::Blue)).AsBool());
}

TEST_F(ClassRegistrationTest, EngineComponentsAreEqualWhenTheSameObject)
{
    auto* go = GameObject::Create("probe");
    auto* a = go->AddComponent<EngineComponentEquality>();
    // A second component of the same type on the same object, so a comparison by type or by owner
    // would wrongly call them equal.
    auto* b = go->AddComponent<EngineComponentEquality>();
    Run("function same(x, y) return x == y end");
    auto same = *lua.Globals().Get("same").AsFunction();
    EXPECT_TRUE(same.Call({Value(a), Value(a)})[0].AsBool());
    EXPECT_FALSE(same.Call({Value(a), Value(b)})[0].AsBool());
    // Two pushes of one component are one userdata.
    Run("function keep(x) kept = x end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(a)});
    EXPECT_TRUE(CallWith("function(x) return rawequal(x, kept) end", Value(a)).AsBool());
    EXPECT_EQ(ErrorOf("EngineComponentEquality.New()"),
              "EngineComponentEquality class does not have a constructor function");
    // Destroyed components equal each other, as none equals none.
    Run("function keepBoth(x, y) first, second = x, y end");
    // The globals keep both userdata after the C++ components are destroyed.
    lua.Globals().Get("keepBoth").AsFunction()->Call({Value(a), Value(b)});
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    EXPECT_TRUE(Eval("first == second").AsBool());
    // Lua does not call an equality handler when one side is nil, so a destroyed component never
    // equals nil in a script.
    EXPECT_FALSE(Eval("first == nil").AsBool());
}

TEST_F(ClassRegistrationTest, DestroyedEngineObjectsReadAsNil)
{
    auto* go = GameObject::Create("probe");
    auto* c = go->AddComponent<EngineComponentEquality>();
    c->SetName("probe");
    Run("function keep(x) kept = x end");
    lua.Globals().Get("keep").AsFunction()->Call({Value(c)});
    // Hit() raises the counter to 1, and the script then adds 10, giving 11.
    Run("kept:Hit(); kept.hits = kept.hits + 10");
    EXPECT_EQ(c->m_hits, 11);
    EXPECT_EQ(Text("EngineComponentEquality.NameOf(kept)"), "probe");
    // Destroying the owner takes its component along, so the C++ pointer must not be used from
    // here on.
    Object::DestroyImmediate(go);
    EXPECT_EQ(ErrorOf("return kept.hits"), "attempt to index hits on a nil value");
    EXPECT_EQ(ErrorOf("kept.hits = 1"), "attempt to index hits on a nil value");
    // The colon form reports a bad self, while the dot form below counts the object as argument 1.
    EXPECT_EQ(ErrorOf("kept:Hit()"), "calling 'Hit' on bad self (EngineComponentEquality expected, got nil)");
    EXPECT_EQ(ErrorOf("EngineComponentEquality.Hit(kept)"),
              "bad argument #1 to 'Hit' (EngineComponentEquality expected, got nil)");
    // NameOf takes the base type, so the message names Component.
    EXPECT_EQ(ErrorOf("return EngineComponentEquality.NameOf(kept)"),
              "bad argument #1 to 'NameOf' (Component expected, got nil)");
    // Read from C++ the value is nil, although Lua itself still holds a userdata that prints as
    // "null".
    EXPECT_TRUE(Eval("kept").IsNil());
    EXPECT_EQ(Text("tostring(kept)"), "null");
}

TEST_F(ClassRegistrationTest, CallingALibraryCallsNewAndALibraryWithoutNewRaises)
{
    EXPECT_EQ(Text("OverloadByCount(4):Show(1)"), "one 5");
    // A table that borrows a library's metatable but has no New: calling it reaches the handler,
    // which finds nothing to call.
    Run("Plain = {}; setmetatable(Plain, getmetatable(OverloadByCount))");
    EXPECT_EQ(ErrorOf("Plain()"), "unknow function __call");
}

TEST_F(ClassRegistrationTest, GetClassTypeGivesTheClassTypeObject)
{
    // The addresses are compared, so the script receives the type object that C++ uses and not a
    // copy.
    EXPECT_EQ(Eval("OverloadByCount.GetClassType()").AsTypeObject(), &LuaTypeOf<OverloadByCount>());
    // The library and an instance return the same userdata.
    EXPECT_TRUE(Eval("rawequal(OverloadByCount.GetClassType(), OverloadByCount.New():GetClassType())").AsBool());
    EXPECT_EQ(Text("OverloadByCount.GetClassType().Name"), "OverloadByCount");
}

} // namespace
