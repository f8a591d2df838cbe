/*
 * Exercises the Lua state from the host side: running chunks, turning failures into LuaError,
 * finding functions and tables by dotted name, and the libraries and random generator scripts see.
 * Tests set up globals with Run and read them back with Eval, which runs in the same state, so
 * later lines see what earlier ones defined. Messages are compared through ErrorOf, which drops
 * the position prefix of the test chunk.
 */
#include "engine/core/Random.h"
#include "engine/lua/LuaTestSupport.h"

using namespace engine;

namespace {

using LuaStateTest = LuaTest;

TEST_F(LuaStateTest, ChunksRunUnderTheirName)
{
    try {
        lua.DoChunk("local x = nil\nreturn x.y", "EnterScene");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.Message().find("[string \"EnterScene\"]:2:"), std::string::npos) << e.Message();
        EXPECT_NE(e.Traceback().find("stack traceback:"), std::string::npos);
    }
}

TEST_F(LuaStateTest, ACompileErrorIsALuaErrorWithTheCompilerMessage)
{
    try {
        lua.DoChunk("function broken(", "Broken");
        FAIL() << "no error";
    } catch (const LuaError& e) {
        EXPECT_NE(e.Message().find("[string \"Broken\"]:1:"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("expected near"), std::string::npos) << e.Message();
    }
}

TEST_F(LuaStateTest, ErrorsWithoutAMessageAreUnknownLuaError)
{
    EXPECT_EQ(ErrorOf("error(nil)"), "Unknown Lua Error");
    EXPECT_EQ(ErrorOf("error(setmetatable({}, {__tostring = function() return 'custom' end}))"), "custom");
    EXPECT_EQ(ErrorOf("error({})"), "(error object is a table value)");
    // Level 0 tells error to add no position, so this text arrives bare even before ErrorOf strips
    // anything.
    EXPECT_EQ(ErrorOf("error('plain', 0)"), "plain");
}

TEST_F(LuaStateTest, FunctionsAreFoundByDottedName)
{
    Run("A = {B = {C = function(x) return x + 1, 'two' end}, n = 5}\nfunction Top() end");
    auto results = lua.CallFunction("A.B.C", {Value(1)});
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 2u);
    EXPECT_EQ((*results)[0].AsNumber(), 2);
    EXPECT_EQ((*results)[1].AsText(), "two");
    auto none = lua.CallFunction("Top");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(LuaStateTest, AMissingFunctionIsNoneAndTheMissIsLogged)
{
    Run("A = {n = 5}");
    // In order: an unknown global, an absent member, a member that is a number, a lookup through
    // that number, a lookup through an absent global, and the empty name.
    const char* missing[] = {"Nope", "A.Nope", "A.n", "A.n.x", "Nope.x", ""};
    for (const char* name : missing) {
        log.Clear();
        EXPECT_FALSE(lua.FindFunction(name).has_value()) << name;
        EXPECT_EQ(log.Count(std::string("Lua function not found: ") + name), 1u) << name;
    }
}

TEST_F(LuaStateTest, TheFunctionFoundForANameIsRemembered)
{
    Run("M = {}\nfunction M.F() return 'first' end");
    EXPECT_EQ((*lua.CallFunction("M.F"))[0].AsText(), "first");
    // This replaces M.F in the Lua table, yet the call by name still reaches the first function,
    // so redefining a function in a script does not affect names already looked up.
    Run("function M.F() return 'second' end");
    EXPECT_EQ((*lua.CallFunction("M.F"))[0].AsText(), "first");
    // A fresh state starts with no such memory.
    LuaState other;
    other.DoChunk("M = {F = function() return 'other' end}", "t");
    EXPECT_EQ((*other.CallFunction("M.F"))[0].AsText(), "other");
}

TEST_F(LuaStateTest, TablesAreFoundAndReadByTextOrNumberKey)
{
    Run("Data = {Section = {[0] = 12, [1] = 'one', name = 'n', flag = false}}");
    auto section = lua.FindTable("Data.Section");
    ASSERT_TRUE(section);
    EXPECT_EQ(section->Get(0).AsNumber(), 12);
    EXPECT_EQ(section->Get(1).AsText(), "one");
    EXPECT_EQ(section->Get("name").AsText(), "n");
    EXPECT_FALSE(section->Get("flag").Truthy());
    EXPECT_TRUE(section->Get("absent").IsNil());
    // Count takes in all four keys, while Length follows Lua's sequence rule: it starts at 1, so
    // key 0 and the named keys are left out and the result is 1.
    EXPECT_EQ(section->Count(), 4);
    EXPECT_EQ(section->Length(), 1);
    EXPECT_FALSE(lua.FindTable("Data.Section.name"));
    EXPECT_FALSE(lua.FindTable("Data.None"));
    // A write through the handle shows up in the script's own table, so the handle refers to that
    // table and is not a snapshot.
    section->Set(Value("added"), Value(3));
    EXPECT_EQ(Eval("Data.Section.added").AsNumber(), 3);
}

TEST_F(LuaStateTest, TableTextMapsUseTheTextRule)
{
    Run("Row = {Width = 1280, Speed = 0.1, On = true, Off = false, Name = 'n', [1] = 'first'}");
    auto row = lua.FindTable("Row")->ToTextMap();
    EXPECT_EQ(row["Width"], "1280");
    EXPECT_EQ(row["Speed"], "0.1");
    EXPECT_EQ(row["On"], "True");
    EXPECT_EQ(row["Off"], "False");
    EXPECT_EQ(row["Name"], "n");
    EXPECT_EQ(row["1"], "first");
    EXPECT_EQ(row.size(), 6u);
}

TEST_F(LuaStateTest, LpegAndBothFormsOfCjsonAreOpened)
{
    // A match without captures returns the position after the matched text: two characters from
    // position 1 give 3.
    EXPECT_EQ(Eval("require('lpeg').match(require('lpeg').P('ab'), 'abc')").AsNumber(), 3);
    EXPECT_EQ(Eval("require('cjson').encode({1, 2})").AsText(), "[1,2]");
    EXPECT_EQ(Eval("require('cjson').decode('{\"a\":5}').a").AsNumber(), 5);
    EXPECT_TRUE(Eval("require('cjson.safe').decode('not json')").IsNil());
    EXPECT_NE(ErrorOf("require('cjson').decode('not json')"), "no error");
}

TEST_F(LuaStateTest, MathRandomDrawsFromTheEngineGenerator)
{
    // Both sides start from seed 99 and must draw the same five numbers. The host range excludes
    // its upper bound and Lua's includes it, so Range(3, 8) pairs with math.random(3, 7).
    Random::InitState(99);
    std::vector<int> engineDraws;
    for (int i = 0; i < 5; ++i) {
        engineDraws.push_back(Random::Range(3, 8));
    }
    Run("math.randomseed(99) draws = {} for i = 1, 5 do draws[i] = math.random(3, 7) end");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Eval("draws[" + std::to_string(i + 1) + "]").AsInt(), engineDraws[i]);
    }
    // lo and hi start outside 1 to 4, so they can only end at 1 and 4 if both ends were drawn;
    // over 2000 draws a miss is practically impossible.
    Run("lo, hi, inside = 100, 0, true "
        "for i = 1, 2000 do local r = math.random(1, 4) lo = math.min(lo, r) hi = math.max(hi, r) end "
        "for i = 1, 2000 do local r = math.random() if r < 0 or r >= 1 then inside = false end end");
    EXPECT_EQ(Eval("lo").AsInt(), 1);
    EXPECT_EQ(Eval("hi").AsInt(), 4);
    EXPECT_TRUE(Eval("inside").AsBool());
    EXPECT_EQ(Eval("math.random(1)").AsInt(), 1);
    EXPECT_EQ(ErrorOf("math.random(5, 4)"), "bad argument #2 to 'random' (interval is empty)");
}

} // namespace
