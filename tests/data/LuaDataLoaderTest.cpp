/*
 * Tests how LuaDataLoader turns a global Lua table into typed records. Each test defines a small
 * table in a live Lua runtime, builds a loader from a record type, a table name and optionally a
 * section and key field, then checks the rows, the lookups and the log lines. Construction does
 * the whole load, so the script must run before it. A value or key that does not fit ends the load
 * at its row with one error, whereas an entry that is not a table is skipped.
 */
#include "data/LuaDataLoader.h"

#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataLanguage_CS.h"
#include "data/DataMod.h"
#include "data/DataResourcePath.h"
#include "data/DataTestWar.h"
#include "data/LuaDataNameConfigs.h"
#include "framework/ScriptHostFixture.h"
#include "TianxiaSourcePaths.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// A Lua runtime with the content's own script side of the table reads.
class LuaDataLoaderTest : public ScriptHostTest
{
protected:
    LuaDataLoaderTest()
    {
        // The runtime must be started before the helper script can run in it. The log is cleared
        // last, so that start-up messages do not enter the exact comparisons in the tests.
        Start();
        std::optional<std::string> helper =
            FileSystem::ReadAllText(std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua/LuaFunctionHelper.lua");
        if (helper) {
            Run(*helper);
        }
        log.Clear();
    }

    // The error lines that start with `prefix`.
    size_t ErrorsStartingWith(const std::string& prefix) const
    {
        size_t count = 0;
        for (const std::string& text : log.Texts(LogType::Error)) {
            count += text.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(LuaDataLoaderTest, EveryRowBecomesARecordUnderItsKeyWithTheKeyStoredInTheRecord)
{
    Run(R"(DataBattle = { Data = {
        ["方"] = { ID = 1, Name = "方阵", Battle = { 0, 10, -10 } },
        ["圆"] = { ID = 2, Name = "圆阵", Battle = { "5", "", 3 } },
    } })");
    // The rows carry no ShortName. The last argument names it as the key field, so the loader
    // fills it from the Lua key, here 方 and 圆.
    LuaDataLoader loader(LuaDataRecordTypeOf<DataBattle>(), LuaDataNameConfigs::Battle, "ShortName");
    ASSERT_EQ(loader.Data().size(), 2u);
    auto square = loader.GetInfoByName<DataBattle>("方");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->ShortName, "方");
    EXPECT_EQ(square->ID, 1);
    EXPECT_EQ(square->Name, "方阵");
    EXPECT_EQ(square->Battle, (Ints{0, 10, -10}));
    // An empty item of an integer array is 0 at its place.
    EXPECT_EQ(loader.GetInfoByName<DataBattle>("圆")->Battle, (Ints{5, 0, 3}));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(LuaDataLoaderTest, ScalarsAreConvertedFromTheirText)
{
    // The field's type decides the conversion, not the Lua type: ID is the text "3" and becomes
    // the integer 3, Sprite is the number 12 and becomes the text "12", and the text "true"
    // becomes a bool.
    Run(R"(DataForce = { Data = { ["弓"] = {
        ID = "3", Index = 2, Name = "弓兵", Sprite = 12, IsWoman = false, IsArchers = "true",
        BlueID = 21, RedID = 22, BlueCavalryID = 23, RedCavalryID = 24, BlueDeadHorseID = 25, RedDeadHorseID = 26,
        ThrownWeaponID = 1, AttackSpeed = 1.25, Force = { 100, 90 } } } })");
    LuaDataLoader loader(LuaDataRecordTypeOf<DataForce>(), LuaDataNameConfigs::Force, "ShortName");
    auto archers = loader.GetInfoByName<DataForce>("弓");
    ASSERT_NE(archers, nullptr);
    EXPECT_EQ(archers->ID, 3);
    EXPECT_EQ(archers->Index, 2);
    EXPECT_EQ(archers->Sprite, "12");
    EXPECT_FALSE(archers->IsWoman);
    EXPECT_TRUE(archers->IsArchers);
    EXPECT_EQ(archers->RedDeadHorseID, 26);
    EXPECT_FLOAT_EQ(archers->AttackSpeed, 1.25f);
    EXPECT_EQ(archers->Force, (Ints{100, 90}));
}

TEST_F(LuaDataLoaderTest, AMalformedRowEndsTheLoadWithOneErrorAndKeepsTheRowsBefore)
{
    struct Case
    {
        const char* badRow;
        const char* message;
    };
    // In a Lua table constructor Path = nil stores nothing, so both rows arrive as empty tables
    // and must give the same message.
    const Case cases[] = {
        {"{ }", "DataResourcePath.Path: no value"},
        {"{ Path = nil }", "DataResourcePath.Path: no value"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Run(std::string("DataResourcePath = { Data = { A = { Path = 'a' }, B = { Path = 'b' }, Bad = ") + c.badRow +
            ", C = { Path = 'c' }, D = { Path = 'd' } } }");
        LuaDataLoader loader(LuaDataRecordTypeOf<DataResourcePath>(), LuaDataNameConfigs::ResourcePath, "Name");
        EXPECT_LT(loader.Data().size(), 4u);
        EXPECT_FALSE(loader.Data().contains(LuaDataKey("Bad")));
        // Comparing the complete list also proves that the bad row causes one error and no
        // follow-up errors.
        EXPECT_EQ(log.Texts(LogType::Error),
                  (Strings{std::string("Function:XMLLoader,File:DataResourcePath,sectionName:Data,keyName:Name,"
                                       "message:") +
                           c.message}));
    }
}

TEST_F(LuaDataLoaderTest, ValuesThatDoNotFitTheirFieldsEndTheLoad)
{
    struct Case
    {
        const char* row;
        const char* message;
    };
    // A null message marks a row that must load. A table given for the text field Name is
    // accepted, while a missing Name is not. The nil inside Generals is reported at its Lua index,
    // which counts from 1, hence Generals[2].
    const Case cases[] = {
        {"{ Directory = 'd', Name = 'n', ID = 1 }", nullptr},
        {"{ Directory = 'd' }", "DataMod.Name: no value"},
        {"{ Directory = 'd', Name = {} }", nullptr},
        {"{ King = 'k', Major = 'm', Wise = 'w', Money = 2.5, Generals = {} }",
         "DataTestWar.Money: \"2.5\" is not a int"},
        {"{ King = 'k', Major = 'm', Wise = 'w', Money = 1, Generals = 'a' }", "DataTestWar.Generals: not a table"},
        {"{ King = 'k', Major = 'm', Wise = 'w', Money = 1 }", "DataTestWar.Generals: not a table"},
        {"{ King = 'k', Major = 'm', Wise = 'w', Money = 1, Generals = { 'a', nil, 'c' } }",
         "DataTestWar.Generals[2]: no value"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Only the DataTestWar rows contain the text King, so it selects the record type. A new
        // DataMod row must not contain it.
        const bool war = std::string(c.row).find("King") != std::string::npos;
        Run(std::string("DataRows = { Data = { [1] = ") + c.row + " } }");
        // No key field is passed, so the default ID applies; the expected errors therefore say
        // keyName:ID.
        LuaDataLoader loader(war ? LuaDataRecordTypeOf<DataTestWar>() : LuaDataRecordTypeOf<DataMod>(), "DataRows");
        if (c.message == nullptr) {
            EXPECT_EQ(loader.Data().size(), 1u) << c.row;
            EXPECT_TRUE(log.Texts(LogType::Error).empty()) << c.row;
            continue;
        }
        // The bad row is the only one, so no earlier row can be left in the table.
        EXPECT_TRUE(loader.Data().empty()) << c.row;
        EXPECT_EQ(
            log.Texts(LogType::Error),
            (Strings{std::string("Function:XMLLoader,File:DataRows,sectionName:Data,keyName:ID,message:") + c.message}))
            << c.row;
    }
}

TEST_F(LuaDataLoaderTest, AnEntryThatIsNoTableIsLoggedAndSkipped)
{
    Run(R"(DataLanguage = { Data = { A = { Content = "a" }, B = 5, C = { Content = "c" }, D = "text" } })");
    LuaDataLoader loader(LuaDataRecordTypeOf<DataLanguage_CS>(), LuaDataNameConfigs::Language, "Name");
    // B and D are skipped wherever they come in Lua's order, so the count is certain here, unlike
    // in a table whose load is cut short.
    EXPECT_EQ(loader.Data().size(), 2u);
    EXPECT_EQ(loader.GetInfoByName<DataLanguage_CS>("C")->Content, "c");
    EXPECT_EQ(log.Count("LoadLuaFile, value is not LuaTable, value = 5"), 1u);
    EXPECT_EQ(log.Count("LoadLuaFile, value is not LuaTable, value = text"), 1u);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    // A skipped entry is reported as a plain message; a warning or an error would fail this loop.
    for (const LogMessage& m : log.Messages()) {
        EXPECT_EQ(m.type, LogType::Log) << m.condition;
    }
}

TEST_F(LuaDataLoaderTest, AMissingOrEmptyTableLeavesAnEmptyLoaderWhoseLookupsLogAndGiveNil)
{
    struct Case
    {
        const char* script;
        const char* extraError;
    };
    // All four cases log the loader's own line. The three without a table at DataNone.Data also
    // log the GetLuaTable error; an empty Data table is valid input and does not.
    const Case cases[] = {
        {"DataNone = nil", "Function:GetLuaTable luaName = DataNone, sectionName = Data, is not LuaTable!"},
        {"DataNone = {}", "Function:GetLuaTable luaName = DataNone, sectionName = Data, is not LuaTable!"},
        {"DataNone = { Data = {} }", nullptr},
        {"DataNone = { Data = 7 }", "Function:GetLuaTable luaName = DataNone, sectionName = Data, is not LuaTable!"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Run(c.script);
        LuaDataLoader loader(LuaDataRecordTypeOf<DataLanguage_CS>(), "DataNone", "Name");
        EXPECT_TRUE(loader.Data().empty()) << c.script;
        EXPECT_EQ(log.Count("Function:LoadLuaFile, luaName:DataNone,sectionName:Data"), 1u) << c.script;
        if (c.extraError != nullptr) {
            EXPECT_EQ(log.Count(c.extraError), 1u) << c.script;
        }
        log.Clear();
        EXPECT_TRUE(loader.GetInfoByName("a").IsNil());
        EXPECT_EQ(loader.GetInfoByName<DataLanguage_CS>("a"), nullptr);
        // The untyped and the typed lookup each log their miss, which makes two.
        EXPECT_EQ(log.Count("ID不存在, name=DataNone, key=a"), 2u);
    }
}

TEST_F(LuaDataLoaderTest, IntegerLookupsFindNothingInATextKeyedTable)
{
    Run(R"(DataBattle = { Data = { ["1"] = { ID = 1, Name = "n", Battle = {} } } })");
    // ShortName is a text field, so the row is stored under the text "1". The integer 1 is a
    // different key and finds nothing.
    LuaDataLoader loader(LuaDataRecordTypeOf<DataBattle>(), LuaDataNameConfigs::Battle, "ShortName");
    EXPECT_NE(loader.GetInfoByName<DataBattle>("1"), nullptr);
    EXPECT_TRUE(loader.GetInfoById(1).IsNil());
    // A single error: the successful text lookup before it logs nothing.
    EXPECT_EQ(log.Texts(LogType::Error), (Strings{"ID不存在, name=DataBattle, key=1"}));
}

TEST_F(LuaDataLoaderTest, IntegerKeysComeFromTheLuaKeysAndFindRecordsById)
{
    // Rows without explicit keys get the Lua keys 1 and 2, and these become the IDs.
    Run(R"(DataMod = { Data = { { Directory = "a", Name = "甲" }, { Directory = "b", Name = "乙" } } })");
    LuaDataLoader loader(LuaDataRecordTypeOf<DataMod>(), "DataMod");
    ASSERT_EQ(loader.Data().size(), 2u);
    auto second = loader.GetInfoById<DataMod>(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ID, 2);
    EXPECT_EQ(second->Name, "乙");
    // The mirror of the text-keyed table: ID is an integer field, so the text "2" matches no key.
    EXPECT_TRUE(loader.GetInfoByName("2").IsNil());
}

TEST_F(LuaDataLoaderTest, TwoLuaKeysThatConvertToTheSameKeyKeepOneRecordAndLogTheDuplicate)
{
    // Lua keeps [1] and ["1"] apart, but both convert to the integer 1 for the ID field. Which of
    // the two rows survives depends on Lua's visiting order, so the test checks only the count and
    // the duplicate line. The load goes on, as row 2 is still there.
    Run(R"(DataMod = { Data = { [1] = { Directory = "a", Name = "n" }, ["1"] = { Directory = "b", Name = "n" },
                                [2] = { Directory = "c", Name = "n" } } })");
    LuaDataLoader loader(LuaDataRecordTypeOf<DataMod>(), "DataMod");
    EXPECT_EQ(loader.Data().size(), 2u);
    EXPECT_EQ(log.Texts(LogType::Error), (Strings{"LoadLuaFile: DataMod,sectionName: Data,重复ID:1"}));
}

TEST_F(LuaDataLoaderTest, AKeyThatIsNoValueOfTheKeyFieldEndsTheLoad)
{
    // The row itself is complete. Converting its key x to the integer field ID fails, and that
    // ends the load just as a bad value does.
    Run(R"(DataMod = { Data = { x = { Directory = "a", Name = "n" } } })");
    LuaDataLoader loader(LuaDataRecordTypeOf<DataMod>(), "DataMod");
    EXPECT_TRUE(loader.Data().empty());
    EXPECT_EQ(log.Texts(LogType::Error),
              (Strings{"Function:XMLLoader,File:DataMod,sectionName:Data,keyName:ID,message:DataMod.ID: \"x\" is not "
                       "a int"}));
}

TEST_F(LuaDataLoaderTest, AKeyFieldTheRecordLacksEndsTheLoad)
{
    Run(R"(DataMod = { Data = { [1] = { ID = 1, Directory = "a", Name = "n" } } })");
    // The key field is looked up by name in the record type, and DataMod has none called Key. The
    // row's own ID does not help.
    LuaDataLoader loader(LuaDataRecordTypeOf<DataMod>(), "DataMod", "Key");
    EXPECT_TRUE(loader.Data().empty());
    EXPECT_EQ(log.Texts(LogType::Error),
              (Strings{"Function:XMLLoader,File:DataMod,sectionName:Data,keyName:Key,message:DataMod has no field "
                       "Key"}));
}

TEST_F(LuaDataLoaderTest, ASectionOtherThanDataCanBeNamed)
{
    Run(R"(DataLanguage = { Extra = { Hello = { Content = "你好" } } })");
    // With four arguments the third is the section and the fourth the key field. With three, the
    // third is the key field and the section stays Data, so leaving one out changes the meaning of
    // the other.
    LuaDataLoader loader(LuaDataRecordTypeOf<DataLanguage_CS>(), LuaDataNameConfigs::Language, "Extra", "Name");
    EXPECT_EQ(loader.SectionName(), "Extra");
    EXPECT_EQ(loader.GetInfoByName<DataLanguage_CS>("Hello")->Content, "你好");
}

TEST_F(LuaDataLoaderTest, TheEmptyLoaderLoadsNothing)
{
    // Without a record type or table name nothing is read from Lua and nothing is logged; the
    // section and key names still have their defaults.
    LuaDataLoader loader;
    EXPECT_TRUE(loader.Data().empty());
    EXPECT_EQ(loader.SectionName(), "Data");
    EXPECT_EQ(loader.KeyName(), "ID");
    EXPECT_EQ(loader.Type(), nullptr);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(LuaDataLoaderTest, AWholeTableIsFollowedByAFullCollectionAndAFailedOneIsNot)
{
    // The collector is stopped, so only a full collection clears the weak probe.
    Run(R"(collectgarbage("stop")
           Probe = setmetatable({}, { __mode = "v" })
           function Refill() Probe[1] = {} end
           DataMod = { Data = { [1] = { Directory = "a", Name = "n" } } }
           DataBad = { Data = { [1] = { Directory = "a" } } })");
    // Refill stores a fresh table that nothing else in the script refers to, so the weak entry
    // lasts only until the next full collection.
    Run("Refill()");
    // The row in DataBad has no Name, so this load fails, and the entry must still be there
    // afterwards.
    LuaDataLoader failed(LuaDataRecordTypeOf<DataMod>(), "DataBad");
    EXPECT_TRUE(Lua().FindTable("Probe")->Get(1).AsTable() != nullptr);
    // The entry outlived the failed load, so it serves here without another Refill. It vanishes
    // only if the successful load ran a full collection.
    LuaDataLoader loaded(LuaDataRecordTypeOf<DataMod>(), "DataMod");
    EXPECT_TRUE(Lua().FindTable("Probe")->Get(1).IsNil());
}

TEST_F(LuaDataLoaderTest, ParseLuaParamsValueLeavesTheKeyFieldAlone)
{
    Run(R"(Row = { ID = 9, Directory = "d", Name = "n" })");
    Value record = LuaDataLoader::ParseLuaParamsValue(LuaDataRecordTypeOf<DataMod>(), *Lua().FindTable("Row"), "ID");
    auto mod = record.AsRecord<DataMod>();
    ASSERT_NE(mod, nullptr);
    // The row's ID = 9 is passed over because ID is named as the key field. The loader takes that
    // field from the Lua key instead, so here it keeps its default 0.
    EXPECT_EQ(mod->ID, 0);
    EXPECT_EQ(mod->Directory, "d");
}

} // namespace
