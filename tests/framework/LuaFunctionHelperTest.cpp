/*
 * Exercises the native side's ways into Lua: calling a function by its dotted name, fetching a
 * section or row, reading nested values, counting, and filling a native record from a row. Each
 * case starts with the content's helper script and a small data script already loaded, so native
 * calls meet the real script side. Failures are judged by comparing the whole list of logged
 * errors. The log is therefore emptied after loading and again between checks inside a case. Two
 * cases replace the Lua runtime to see what happens when the script side is absent or gives no
 * result.
 */
#include "framework/LuaFunctionHelper.h"
#include "engine/lua/LuaError.h"
#include "framework/LuaScriptsLoader.h"
#include "framework/ScriptHostFixture.h"
#include "framework/Utility.h"
#include "TianxiaSourcePaths.h"

using namespace engine;

namespace {

// A record filled by name, with a field the scripts may leave out.
struct HelperRecord
{
    // The defaults matter: a key that the Lua row lacks leaves its member at the value given here.
    int Width = 0;
    float Speed = 0;
    bool On = false;
    std::string Name;

    // Ties each Lua key to a member. The array is static, so the returned span stays valid after
    // the call. Its order is also the order in which missing keys are logged, which the partial
    // row case compares exactly.
    static std::span<const RecordField<HelperRecord>> FieldTable()
    {
        static constexpr RecordField<HelperRecord> kFields[] = {
            Field<&HelperRecord::Width>("Width"),
            Field<&HelperRecord::Speed>("Speed"),
            Field<&HelperRecord::On>("On"),
            Field<&HelperRecord::Name>("Name"),
        };
        return kFields;
    }
};

// Puts the scripts in the content folder before the host starts, then loads them, so a case body
// can use the data at once.
class LuaFunctionHelperTest : public ScriptHostTest
{
protected:
    LuaFunctionHelperTest()
    {
        // The script side as the content has it, and data that the cases read.
        std::filesystem::copy_file(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua/LuaFunctionHelper.lua",
                                   MakeFolder("gamelua") / "LuaFunctionHelper.lua");
        // The shapes are chosen for the cases: row 2 lacks fields, Number is no table, and Empty
        // has no keys. Counted holds 12 under key 0 beside the keys 1 to 40, so its stored count
        // and its real key count differ.
        Write("gamelua/Data.lua", "DataThing = {Data = {[1] = {Width = 1280, Speed = 0.5, On = true, Name = 'x'},"
                                  " [2] = {Width = 2}}, Number = 5, Counted = {[0] = 12}}\n"
                                  "for i = 1, 40 do DataThing.Counted[i] = i end\n"
                                  "DataThing.Empty = {}\n"
                                  "Nested = {Inner = {Leaf = 'leaf', Flag = false}}");
        Start();
        LuaScriptsLoader::Load();
        // Loading writes its own lines, which would otherwise count in cases that look at the log.
        log.Clear();
    }

    std::filesystem::path MakeFolder(const std::string& name)
    {
        // Makes missing parent folders too and accepts a folder that exists already.
        std::filesystem::create_directories(content / name);
        return content / name;
    }
};

TEST_F(LuaFunctionHelperTest, CallFunctionGivesEveryResultAndNoneForAMissingFunction)
{
    // With "ab" and 3, Lua's concatenation turns the number into text and gives "ab3", and #a
    // gives 2. One call thus covers arguments and results of both kinds.
    Run("Calls = {} function Calls.Pair(a, b) return a .. b, #a end function Calls.Nothing() end");
    auto results = LuaFunctionHelper::CallFunction("Calls.Pair", "ab", 3);
    ASSERT_TRUE(results);
    ASSERT_EQ(results->size(), 2u);
    EXPECT_EQ((*results)[0].AsText(), "ab3");
    EXPECT_EQ((*results)[1].AsNumber(), 2);
    // A function that ran but returned nothing gives a present, empty list. Only a function that
    // was not found gives no list, so callers can tell the two apart.
    auto nothing = LuaFunctionHelper::CallFunction("Calls.Nothing");
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->empty());
    EXPECT_FALSE(LuaFunctionHelper::CallFunction("Calls.Missing"));
    // One missing function leaves two different lines in the log, each once.
    EXPECT_EQ(log.Count("函数未找到 : Calls.Missing"), 1u);
    EXPECT_EQ(log.Count("Lua function not found: Calls.Missing"), 1u);
}

TEST_F(LuaFunctionHelperTest, ALuaErrorInACalledFunctionReachesTheCaller)
{
    Run("function Fails() error('called badly') end");
    // The error is not turned into an empty result, so a caller must be ready for the exception.
    EXPECT_THROW(LuaFunctionHelper::CallFunction("Fails"), LuaError);
}

TEST_F(LuaFunctionHelperTest, GetLuaTableGivesASectionOrLogs)
{
    auto section = LuaFunctionHelper::GetLuaTable("DataThing", "Data");
    ASSERT_TRUE(section);
    EXPECT_EQ(section->Get(1).AsTable()->Get("Width").AsNumber(), 1280);
    // With an index, the same call goes one level deeper and gives the row instead of the section.
    auto row = LuaFunctionHelper::GetLuaTable("DataThing", "Data", 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Get("Width").AsNumber(), 2);

    // Number exists but holds 5, so it fails in the same way as a name that is absent.
    EXPECT_FALSE(LuaFunctionHelper::GetLuaTable("DataThing", "Number"));
    EXPECT_EQ(
        log.Texts(LogType::Error),
        std::vector<std::string>{"Function:GetLuaTable luaName = DataThing, sectionName = Number, is not LuaTable!"});
    log.Clear();
    // The script returns nil: one result that is not a table.
    EXPECT_FALSE(LuaFunctionHelper::GetLuaTable("Nope", "Data"));
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"Function:GetLuaTable luaName = Nope, sectionName = Data, is not LuaTable!"});
    // The next check compares the full list of errors, so the last message must go first.
    log.Clear();
    // Row 9 does not exist. The message names only the table and section, not the index, so it
    // reads the same as for a missing section.
    EXPECT_FALSE(LuaFunctionHelper::GetLuaTable("DataThing", "Data", 9));
    EXPECT_EQ(
        log.Texts(LogType::Error),
        std::vector<std::string>{"Function:GetLuaTable luaName = DataThing, sectionName = Data, is not LuaTable!"});
}

TEST_F(LuaFunctionHelperTest, GetLuaTableWithoutTheScriptSideLogsBoth)
{
    GamePublic::Instance().InitLua(); // a fresh runtime, in which no script has run
    log.Clear();
    // Here the helper function itself is missing. The form without an index logs that and then the
    // table it could not find; the form with an index logs only the first.
    EXPECT_FALSE(LuaFunctionHelper::GetLuaTable("DataThing", "Data"));
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{"函数未找到 : LuaFunctionHelper.GetLuaTable",
                                                                   "Table 找不到 : DataThing.Data"}));
    log.Clear();
    EXPECT_FALSE(LuaFunctionHelper::GetLuaTable("DataThing", "Data", 1));
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"函数未找到 : LuaFunctionHelper.GetLuaTable"});
}

TEST_F(LuaFunctionHelperTest, GetValueIndexesDownByNames)
{
    // Each name is one step down from the globals. A first name may itself hold dots, as
    // DataThing.Number does below.
    EXPECT_EQ(LuaFunctionHelper::GetValue("Nested", "Inner", "Leaf").AsText(), "leaf");
    EXPECT_EQ(LuaFunctionHelper::GetValue("Nested").GetKind(), Value::Kind::Table);
    EXPECT_EQ(LuaFunctionHelper::GetValue("DataThing.Number").AsNumber(), 5);
    EXPECT_FALSE(LuaFunctionHelper::GetValue("Nested", "Inner", "Flag").Truthy());
    // No names, a missing middle step, a middle step that is no table, a missing first name: none, no error.
    EXPECT_TRUE(LuaFunctionHelper::GetValue(std::vector<std::string>{}).IsNil());
    EXPECT_TRUE(LuaFunctionHelper::GetValue("Nested", "Absent", "Leaf").IsNil());
    // Leaf is a string, so the step to More has no table to look in and ends in nil.
    EXPECT_TRUE(LuaFunctionHelper::GetValue("Nested", "Inner", "Leaf", "More").IsNil());
    EXPECT_TRUE(LuaFunctionHelper::GetValue("Absent").IsNil());
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(LuaFunctionHelperTest, GetTableCountGivesTheValueUnderKeyZero)
{
    // The count is read from key 0 and not worked out: Counted gives 12 although it has 41 keys.
    EXPECT_EQ(LuaFunctionHelper::GetTableCount("DataThing", "Counted"), 12);
    // Data has rows but no key 0, which gives 0 without an error. An empty table also gives 0 but
    // is logged as if it did not exist.
    EXPECT_EQ(LuaFunctionHelper::GetTableCount("DataThing", "Data"), 0);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    EXPECT_EQ(LuaFunctionHelper::GetTableCount("DataThing", "Empty"), 0);
    EXPECT_EQ(LuaFunctionHelper::GetTableCount("DataThing", "Missing"), 0);
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"Table不存在: DataThing.Empty", "Table不存在: DataThing.Missing"}));
}

TEST_F(LuaFunctionHelperTest, GetLuaTableCountCountsEveryKey)
{
    // Keys 1 to 40 and key 0 make 41, so key 0 is counted like the others here.
    EXPECT_EQ(Utility::GetLuaTableCount(*LuaFunctionHelper::GetLuaTable("DataThing", "Counted")), 41);
    // Flag holds false, which is still a stored value in Lua, so it counts beside Leaf.
    EXPECT_EQ(Utility::GetLuaTableCount(*Lua().FindTable("Nested.Inner")), 2);
}

TEST_F(LuaFunctionHelperTest, GetTableFillsARecordByFieldName)
{
    auto record = LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Data", 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Width, 1280);
    // 0.5 is exact in binary, so the float can be compared without a tolerance.
    EXPECT_EQ(record->Speed, 0.5f);
    EXPECT_TRUE(record->On);
    EXPECT_EQ(record->Name, "x");
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    // Row 2 lacks fields: each is logged and keeps its default.
    auto partial = LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Data", 2);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->Width, 2);
    // Width is present and so not listed. The other three follow the order of FieldTable.
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{
                                             "Function:CreateInstance, Type = HelperRecord, key = Speed",
                                             "Function:CreateInstance, Type = HelperRecord, key = On",
                                             "Function:CreateInstance, Type = HelperRecord, key = Name",
                                         }));
}

TEST_F(LuaFunctionHelperTest, GetTableWithoutARowLogsAsEachFormSays)
{
    // Three arguments and no row: the script gives nil, which is no record.
    EXPECT_EQ(LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Data", 7), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"Function:GetTable, luaName = DataThing, sectionName = Data,index = 7"});
    // The two forms log different texts: the one above ends with the index, the one below has
    // none.
    log.Clear();
    EXPECT_EQ(LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Number"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"Function:GetTable, luaName = DataThing, sectionName = Number"});
    log.Clear();
    GamePublic::Instance().InitLua();
    LuaScriptsLoader::Load();
    // Replaces the script's function with one that returns no value at all, which is not the same
    // as returning nil. The scripts must be loaded first, because this assigns into the table they
    // create.
    Run("function LuaFunctionHelper.GetTable() end");
    log.Clear();
    // With no result, the form without an index reports a missing table, while the form with an
    // index gives null and logs nothing.
    EXPECT_EQ(LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Data"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Table不存在: DataThing.Data"});
    log.Clear();
    EXPECT_EQ(LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Data", 1), nullptr);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(LuaFunctionHelperTest, ARowWhoseTextIsNoValueOfItsFieldIsAnError)
{
    // The row is added to the live table under the free index 3. Its fields are all present, so
    // the text in Width is the only thing that can fail.
    Run("DataThing.Data[3] = {Width = 'wide', Speed = 1, On = true, Name = 'n'}");
    // A missing key is logged and skipped, but a present value that cannot be converted throws, so
    // no partly filled record comes back.
    EXPECT_THROW(LuaFunctionHelper::GetTable<HelperRecord>("DataThing", "Data", 3), std::invalid_argument);
}

} // namespace
