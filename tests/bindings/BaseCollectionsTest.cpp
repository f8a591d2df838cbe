/*
 * Exercises the list and dictionary types that Lua scripts share with C++: indexing, conversion of
 * values, sorting, callbacks and the exact error texts. The fixture imports the types as Lua
 * globals, and the tests build a collection with Run, then read it back with Eval or provoke a
 * failure with ErrorOf. Lua globals carry the collection from one step to the next, so the order
 * of the steps within a test matters.
 */
#include "bindings/BindingFixture.h"

#include <map>
#include <memory>
#include <vector>

using namespace engine;

namespace {

class BaseCollectionsTest : public BindingTest
{
protected:
    BaseCollectionsTest()
    {
        Run("import('List_int') import('List_string') import('List_object') import('Dictionary_string_string') "
            "import('Dictionary_string_int') import('DelegateFactory')");
    }
};

TEST_F(BaseCollectionsTest, ListsGrowAndIndexFromZero)
{
    // 3.7 is cut to 3 on its way into the integer list, and the insert shifts the rest up, which
    // leaves 1, 5, 3, 9.
    Run("l = List_int.New() l:Add(5) l:Add(3.7) l:Add(9) l:Insert(0, 1)");
    EXPECT_EQ(Eval("l.Count").AsNumber(), 4);
    EXPECT_EQ(Eval("l[0]").AsNumber(), 1);
    EXPECT_EQ(Eval("l:get_Item(2)").AsNumber(), 3);
    // Assigning to an existing index replaces the 9, so the list is 1, 5, 3, 7; removing the 5
    // later leaves three items and puts index 3 out of range.
    Run("l[3] = 7");
    EXPECT_EQ(Eval("l[3]").AsNumber(), 7);
    EXPECT_TRUE(Eval("l:Contains(5)").AsBool());
    EXPECT_EQ(Eval("l:IndexOf(7)").AsNumber(), 3);
    EXPECT_TRUE(Eval("l:Remove(5)").AsBool());
    EXPECT_FALSE(Eval("l:Remove(42)").AsBool());
    EXPECT_EQ(Eval("l:ToArray().Length").AsNumber(), 3);
    EXPECT_NE(ErrorOf("return l[3]").find("Index was out of range"), std::string::npos);
    EXPECT_EQ(ErrorOf("l:Add('x')"), "bad argument #1 to 'Add' (number expected, got string)");
    // Called with a dot, the method gets nil as its list, and the message counts that receiver as
    // argument 1.
    EXPECT_EQ(ErrorOf("List_int.Add(nil, 1)"), "bad argument #1 to 'Add' (List<int> expected, got nil)");
}

TEST_F(BaseCollectionsTest, ListsSortByTheirOrderOrByAComparisonObject)
{
    Run("l = List_int.New() for _, v in ipairs({4, 1, 3, 2}) do l:Add(v) end l:Sort()");
    // The four items are packed into the digits of one number, so a single comparison checks the
    // whole order.
    EXPECT_EQ(Eval("l[0] * 1000 + l[1] * 100 + l[2] * 10 + l[3]").AsNumber(), 1234);
    // A positive result puts b first, so b - a sorts downwards.
    Run("l:Sort(DelegateFactory.Comparison_int(function(a, b) return b - a end))");
    EXPECT_EQ(Eval("l[0] * 1000 + l[1] * 100 + l[2] * 10 + l[3]").AsNumber(), 4321);
    // One form takes two arguments, so a bare Lua function is read by its checks and wrapped.
    Run("l:Sort(function(a, b) return a - b end)");
    EXPECT_EQ(Eval("l[0] * 1000 + l[1] * 100 + l[2] * 10 + l[3]").AsNumber(), 1234);
    EXPECT_EQ(ErrorOf("l:Sort(3)"), "bad argument #1 to 'Sort' (Comparison<int> expected, got number)");
}

TEST_F(BaseCollectionsTest, ListMembersTakeTestsAndActions)
{
    Run("s = List_string.New() s:Add('a') s:Add('bb') s:Add('ccc') seen = ''");
    // Find gives the matching item itself, FindIndex its position counted from zero.
    EXPECT_EQ(Eval("s:Find(DelegateFactory.Predicate_string(function(x) return #x == 2 end))").AsText(), "bb");
    EXPECT_EQ(Eval("s:FindIndex(function(x) return #x == 3 end)").AsNumber(), 2);
    EXPECT_FALSE(Eval("s:Exists(function(x) return x == 'z' end)").AsBool());
    Run("s:ForEach(function(x) seen = seen .. x end)");
    EXPECT_EQ(Eval("seen").AsText(), "abbccc");
}

TEST_F(BaseCollectionsTest, ListsSharedWithCppAreOneObject)
{
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"x"});
    // The script appends to the very vector that C++ holds and keeps its handle in a global.
    // Passing the list again must give that same handle, or scripts could not compare lists or use
    // them as table keys.
    probe.Call("function(l) l:Add('y') kept = l end", {Value(list)});
    EXPECT_EQ(*list, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(probe.Call("function(l) return rawequal(l, kept) end", {Value(list)}).AsBool());
    EXPECT_EQ(Eval("tostring(kept)").AsText(), "List<string>");
}

TEST_F(BaseCollectionsTest, ObjectListsHoldValuesOfAnyKind)
{
    // A nil is stored as an item and counted, unlike in a Lua table, so the count is 4 and index 3
    // reads as nil.
    Run("o = List_object.New() o:Add(1) o:Add('two') o:Add(true) o:Add(nil)");
    EXPECT_EQ(Eval("o.Count").AsNumber(), 4);
    EXPECT_TRUE(Eval("o:Contains('two')").AsBool());
    EXPECT_TRUE(Eval("o[3] == nil").AsBool());
    // The one argument in the message is the list itself, passed by the colon call.
    EXPECT_EQ(ErrorOf("o:Sort()"), "no overload for method 'List<object>.Sort' takes '1' arguments");
}

TEST_F(BaseCollectionsTest, DictionariesGiveOutParametersAndRefuseDuplicates)
{
    // Values are turned into text on entry: 2 becomes "2" and true becomes "True" with a capital.
    // set_Item also adds a key that is absent.
    Run("d = Dictionary_string_string.New() d:Add('a', 'x') d:Add('b', 2) d:set_Item('c', true)");
    EXPECT_EQ(Eval("d.Count").AsNumber(), 3);
    // The nil fills the place of the out parameter, whose value comes back as a second result
    // after the found flag. A missing key gives false and empty text, whereas get_Item raises an
    // error.
    Run("found, value = d:TryGetValue('b', nil) missing, none = d:TryGetValue('z', nil)");
    EXPECT_TRUE(Eval("found").AsBool());
    EXPECT_EQ(Eval("value").AsText(), "2");
    EXPECT_FALSE(Eval("missing").AsBool());
    EXPECT_EQ(Eval("none").AsText(), "");
    EXPECT_EQ(Eval("d:get_Item('c')").AsText(), "True");
    EXPECT_EQ(Eval("d.Keys.Length").AsNumber(), 3);
    EXPECT_EQ(Eval("d.Keys[0]").AsText(), "a");
    EXPECT_NE(ErrorOf("d:Add('a', 'again')").find("An item with the same key has already been added"),
              std::string::npos);
    EXPECT_NE(ErrorOf("return d:get_Item('absent')").find("was not present in the dictionary"), std::string::npos);
    // The integer dictionary drops the fraction, so 2.9 is stored as 2.
    Run("n = Dictionary_string_int.New() n:set_Item('k', 2.9)");
    EXPECT_EQ(Eval("n:get_Item('k')").AsNumber(), 2);
    // String keys name members: the indexer of a dictionary is reached through its methods.
    EXPECT_EQ(ErrorOf("return n['k']"), "unknown member name k");
    EXPECT_TRUE(Eval("d:Remove('a')").AsBool());
    EXPECT_FALSE(Eval("d:ContainsKey('a')").AsBool());
}

} // namespace
