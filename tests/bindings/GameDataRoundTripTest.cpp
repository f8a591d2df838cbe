/*
 * Drives the game's records from Lua and checks the outcome from both sides. A test sends script
 * chunks through Run, reads results with Eval or ErrorOf, and in places compares them with the
 * native records behind General, King and Store. Names that a chunk sets without local are
 * globals, so later chunks and Eval calls of the same test build on them. The checks cover linked
 * member lists, clamped fields, list algorithms taking Lua callbacks, records that outlive a store
 * reset, and refused input.
 */
#include "bindings/GameDataBindingFixture.h"

#include <string>

namespace {

// Names of a list of text as one text, for comparisons.
constexpr const char* kJoin = "function join(l) local t = {} for i = 0, l.Count - 1 do t[#t + 1] = l[i] end "
                              "return table.concat(t, ',') end ";

TEST_F(GameDataBindingTest, AScriptListsTheKingsOfTheEraAndTheirCities)
{
    // join becomes a Lua global here, so it must run before the first chunk or Eval that calls it.
    Run(kJoin);
    Run("out = {} local kings = dm:GetKingList() for i = 0, kings.Count - 1 do "
        "local king = dm:GetKingInfo(kings[i]) out[#out + 1] = king.Name .. ':' .. join(king.Citys) end");
    // The list gives two kings, while the Kings dictionary counts three in the test that resets
    // the store. The list is therefore a selection, and its order is part of the expectation.
    EXPECT_EQ(Eval("table.concat(out, ';')").AsText(), "刘备:新野;曹操:许昌");
    EXPECT_EQ(Eval("dm.Kings:get_Item('曹操').Name").AsText(), "曹操");
    EXPECT_EQ(Eval("dm.Citys.Count").AsNumber(), 2);
    EXPECT_TRUE(Eval("dm.Generals:ContainsKey('关羽')").AsBool());
}

TEST_F(GameDataBindingTest, WritingAGeneralsKingMovesHimBetweenTheKingsMemberLists)
{
    Run(kJoin);
    Run("g = GeneralInfo.New() g.Name = '张飞' g.Status = '登' dm:SetGeneralInfo('张飞', g) "
        "g.King = '刘备' g.City = '新野'");
    EXPECT_EQ(Eval("join(dm:GetKingInfo('刘备').Generals)").AsText(), "刘备,张飞");
    // This single assignment has to do both halves of the move: 刘备,张飞 shrinks to 刘备, and 曹操 grows
    // to 曹操,张飞. Doing only one half would leave the general in two lists or in none.
    Run("g.King = '曹操'");
    EXPECT_EQ(Eval("join(dm:GetKingInfo('刘备').Generals)").AsText(), "刘备");
    EXPECT_EQ(Eval("join(dm:GetKingInfo('曹操').Generals)").AsText(), "曹操,张飞");
    // The native record is read as well, to show that the write went past Lua's own view of the
    // list.
    EXPECT_EQ(King("曹操").Generals, (std::vector<std::string>{"曹操", "张飞"}));
}

TEST_F(GameDataBindingTest, WritesGoThroughTheRecordsOwnClamps)
{
    Run("g = dm:GetGeneralInfo('刘备') c = dm:GetCityInfo('新野')");
    // Each row is a statement to run, an expression to read and the number expected. Loyal 150
    // stops at 100 and -5 at 0, CurHP stops at BaseHP so the difference is 0, and Strength 250 is
    // kept because that field has no cap at this height.
    const struct
    {
        const char* write;
        const char* read;
        double value;
    } cases[] = {
        {"g.Loyal = 150", "g.Loyal", 100},
        {"g.Loyal = -5", "g.Loyal", 0},
        {"g.Tired = 101", "g.Tired", 100},
        {"g.CurHP = 100000", "g.CurHP - g.BaseHP", 0},
        {"g.Strength = 250", "g.Strength", 250},
        {"c.Money = -30", "c.Money", 0},
    };
    // The rows share one general and one city and run in order, so each write starts from what the
    // rows before it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        Run(c.write);
        EXPECT_EQ(Eval(c.read).AsNumber(), c.value);
    }
    // Depends on the row order: the last Loyal write is -5, which the clamp turned into 0.
    EXPECT_EQ(General("刘备").Loyal(), 0);
}

TEST_F(GameDataBindingTest, AGeneralListSortsThroughALuaComparison)
{
    Run(kJoin);
    Run("l = List_GeneralInfo.New() for _, n in ipairs({'刘备', '关羽', '曹操'}) do l:Add(dm:GetGeneralInfo(n)) end "
        "function names(l) local t = {} for i = 0, l.Count - 1 do t[#t + 1] = l[i].Name end "
        "return table.concat(t, ',') end");
    // b minus a is negative when a is the stronger, so the strongest general comes first.
    Run("l:Sort(DelegateFactory.Comparison_GeneralInfo(function(a, b) return b.Strength - a.Strength end))");
    EXPECT_EQ(Eval("names(l)").AsText(), "关羽,曹操,刘备");
    // Sort takes a comparison made by DelegateFactory but refuses a bare Lua function, unlike
    // Find, FindLastIndex and RemoveAll below. The order must survive the refused call.
    EXPECT_EQ(ErrorOf("l:Sort(function(a, b) return a.Strength - b.Strength end)"),
              "invalid arguments to method: List<GeneralInfo>.Sort");
    EXPECT_EQ(Eval("names(l)").AsText(), "关羽,曹操,刘备");
    EXPECT_EQ(Eval("l:Find(function(g) return g.Name == '曹操' end).Strength").AsNumber(), General("曹操").Strength);
    // Positions count from 0. In 关羽,曹操,刘备 the last two are below 90, so the last match is at 2.
    EXPECT_EQ(Eval("l:FindLastIndex(function(g) return g.Strength < 90 end)").AsNumber(), 2);
    EXPECT_EQ(Eval("names(l:FindAll(DelegateFactory.Predicate_GeneralInfo(function(g) return g.Strength < 90 end)))")
                  .AsText(),
              "曹操,刘备");
    // RemoveAll answers with the number of elements it removed, not with the list.
    EXPECT_EQ(Eval("l:RemoveAll(function(g) return g.Name == '刘备' end)").AsNumber(), 1);
    EXPECT_EQ(Eval("names(l)").AsText(), "关羽,曹操");
}

TEST_F(GameDataBindingTest, AScriptReadsConfigRowsThroughTheTableHolder)
{
    EXPECT_EQ(Eval("LuaDataManager.Item:GetInfoByName('的卢').MaxHP").AsText(), "10");
    // The table is reached through an instance as well as through the class name.
    EXPECT_EQ(Eval("LuaDataManager.New().Item:GetInfoByName('双股剑').STR").AsText(), "4");
    EXPECT_TRUE(Eval("LuaDataManager.Item:GetInfoByName('无此物') == nil").AsBool());
    Run("local replaced = LuaDataManager.Item LuaDataManager.Item = nil");
    // The assignment made in Lua lands in the native static itself, which then reads as a null
    // pointer.
    EXPECT_EQ(LuaDataManager::Item, nullptr);
}

TEST_F(GameDataBindingTest, ARecordHeldByAScriptStaysValidAfterTheStoreIsReset)
{
    // The general and the dictionary are fetched before Reset, since afterwards the store no
    // longer has them to give.
    Run("g = dm:GetGeneralInfo('刘备') kings = dm.Kings dm:Reset()");
    EXPECT_EQ(Eval("dm.Generals.Count").AsNumber(), 0);
    EXPECT_EQ(Eval("g.Name").AsText(), "刘备");
    // The king named here is no longer in the store, so the write must cope with finding no member
    // list to update.
    Run("g.Loyal = 70 g.King = '曹操'");
    EXPECT_EQ(Eval("g.Loyal").AsNumber(), 70);
    // The former dictionary of kings is still whole for the script that kept it.
    EXPECT_EQ(Eval("kings.Count").AsNumber(), 3);
    // The kept dictionary still counts 3 while the store counts 0, so Reset has to give the store
    // another dictionary rather than empty the one a script may hold.
    EXPECT_EQ(Store().Kings().Count(), 0U);
}

TEST_F(GameDataBindingTest, BadInputRaisesItsTextAndLeavesTheRecordUnchanged)
{
    // The list starts with one element and the dictionary with none, so a refused call that still
    // added something would show in their counts.
    Run("g = dm:GetGeneralInfo('刘备') k = dm:GetKingInfo('刘备') l = List_GeneralInfo.New() l:Add(g) "
        "d = GeneralInfo_string.New()");
    // In the "no overload" texts the count includes the object before the colon: SetLevel() is
    // reported with 1 argument and TryGetValue('x') with 2.
    const struct
    {
        const char* code;
        const char* error;
        const char* unchanged;
        double value;
    } cases[] = {
        {"g.Loyal = 'much'", "bad argument #3 to '?' (number expected, got string)", "g.Loyal", 0},
        {"g:SetLevel()", "no overload for method 'GeneralInfo.SetLevel' takes '1' arguments", "g.Level", 0},
        {"k:ObjectsAdd('的卢', 2, 3)", "invalid arguments to method: KingInfo.ObjectsAdd", "k:GetObjectsNum('的卢')",
         0},
        {"GeneralInfo.New('a', 'b')", "invalid arguments to method: GeneralInfo.New", "dm.Generals.Count", 3},
        {"LuaDataLoader.New('x')", "invalid arguments to method: LuaDataLoader.New", "l.Count", 1},
        {"k.Citys = nil", "field or property Citys does not exist", "k.Citys.Count", 1},
        {"l:Add(k)", "bad argument #1 to 'Add' (GeneralInfo expected, got KingInfo)", "l.Count", 1},
        {"dm:GetBattleList()", "no overload for method 'DataManager.GetBattleList' takes '1' arguments", "l.Count", 1},
        {"d:TryGetValue('x')", "no overload for method 'Dictionary<string,GeneralInfo>.TryGetValue' takes '2' "
                               "arguments",
         "d.Count", 0},
        {"l:Find(function(x) return 1 end)", "", "l.Count", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Read before the failing code, so the later comparison is against the record's real state
        // at that moment.
        const double before = Eval(c.unchanged).AsNumber();
        const std::string error = ErrorOf(c.code);
        EXPECT_NE(error, "no error");
        // A row with an empty text accepts any message; the check above still demands that the
        // call fails.
        if (*c.error != '\0') {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(Eval(c.unchanged).AsNumber(), before);
    }
}

TEST_F(GameDataBindingTest, ContainersTakeEmptyElementsAndAnswerAbsentNames)
{
    // TryGetValue returns two results, the flag and the value. The nil passed as second argument
    // fills the place of the output parameter; without it the call is refused for its argument
    // count.
    Run("l = List_GeneralInfo.New() l:Add(nil) d = dm.Generals found, value = d:TryGetValue('无名', nil)");
    // A nil element takes up a place in the list like any other.
    EXPECT_EQ(Eval("l.Count").AsNumber(), 1);
    EXPECT_TRUE(Eval("l[0] == nil").AsBool());
    EXPECT_FALSE(Eval("found").AsBool());
    EXPECT_TRUE(Eval("value == nil").AsBool());
    // select(2, ...) skips the flag and keeps the value.
    EXPECT_EQ(Eval("select(2, d:TryGetValue('关羽', nil)).Name").AsText(), "关羽");
    // With no armies the answer is still a list object, not nil.
    EXPECT_TRUE(Eval("dm:GetArmyList() ~= nil and dm.Armys.Count == 0").AsBool());
}

TEST_F(GameDataBindingTest, AKingsItemsAddOneOrACount)
{
    // Without a count ObjectsAdd adds one, and repeated calls add up: two calls for 的卢 give 2, and
    // one call with 3 gives 3 for 绝影.
    Run("k = dm:GetKingInfo('刘备') k:ObjectsAdd('的卢') k:ObjectsAdd('绝影', 3) k:ObjectsAdd('的卢')");
    EXPECT_EQ(Eval("k:GetObjectsNum('的卢')").AsNumber(), 2);
    EXPECT_EQ(Eval("k:GetObjectsNum('绝影')").AsNumber(), 3);
    EXPECT_EQ(Eval("k.ObjectsDic:get_Item('绝影')").AsNumber(), 3);
}

} // namespace
