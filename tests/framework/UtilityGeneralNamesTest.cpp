/*
 * Checks the names shown for strategist skills and the way between generals' full and short names.
 * The skills come from a small sheet in LuaDataManager::Wise, the short names from the script
 * table DataGeneralShortName, which a test defines or loads itself. The fixture starts the script
 * host and runs the shipped LuaFunctionHelper.lua in it before a test looks up a name. A name that
 * cannot be matched comes back as it was given, while an unknown skill gives an empty text.
 */
#include "framework/ScriptHostFixture.h"

#include "data/LuaDataManager.h"
#include "data/SheetTestSupport.h"
#include "data/XMLReadWise.h"
#include "framework/Utility.h"

#include "TianxiaSourcePaths.h"
#include <memory>
#include <string>

namespace {

class UtilityGeneralNamesTest : public ScriptHostTest
{
protected:
    UtilityGeneralNamesTest()
    {
        std::optional<std::string> helper = engine::FileSystem::ReadAllText(
            std::filesystem::path(TIANXIA_SOURCE_CONTENT) / "gamelua" / "LuaFunctionHelper.lua");
        // A missing script is reported here, and value_or below then runs an empty chunk instead
        // of reading an empty optional.
        EXPECT_TRUE(helper.has_value());
        Start();
        Lua().DoChunk(helper.value_or(""), "LuaFunctionHelper.lua");
        // Levels 1 to 3 have a grade to show. The rows with level 4 and with an empty level are
        // there for the case without one.
        LuaDataManager::Wise =
            std::make_shared<XMLReadWise>(Sheet(R"(<R Sequence="1" WiseLevel="1" NAME="鼓舞"/>)"
                                                R"(<R Sequence="2" WiseLevel="2" NAME="疾行"/>)"
                                                R"(<R Sequence="3" WiseLevel="3" NAME="神机"/>)"
                                                R"(<R Sequence="4" WiseLevel="2" NAME="坚守阵地"/>)"
                                                R"(<R Sequence="5" WiseLevel="2" NAME="八门金锁阵"/>)"
                                                R"(<R Sequence="6" WiseLevel="4" NAME="天变"/>)"
                                                R"(<R Sequence="7" WiseLevel="" NAME="落石"/>)"
                                                R"(<R Sequence="8" WiseLevel="1" NAME="Go"/>)",
                                                "Config/kq02/Wise"));
    }
    ~UtilityGeneralNamesTest() override { LuaDataManager::Reset(); }
};

struct WiseCase
{
    int id;
    const char* expected;
};

TEST_F(UtilityGeneralNamesTest, AStrategistSkillShowsItsGradeAfterItsName)
{
    // A name of two characters gets four spaces before its grade. Characters count, not bytes:
    // "鼓舞" takes six bytes in UTF-8 and "Go" two, yet both are padded alike. Without a grade the
    // padding is left out too.
    const WiseCase cases[] = {
        {1, "鼓舞    <color=green>(初)</color>"},
        {2, "疾行    <color=green>(中)</color>"},
        {3, "神机    <color=green>(高)</color>"},
        {4, "坚守阵地<color=green>(中)</color>"}, // four characters or more: no padding
        {5, "八门金锁阵<color=green>(中)</color>"},
        {6, "天变"}, // no grade 4
        {7, "落石"},
        {8, "Go    <color=green>(初)</color>"},
    };
    for (const WiseCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Utility::GetWiseSkillName(c.id), c.expected);
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(UtilityGeneralNamesTest, AnUnknownStrategistSkillHasNoNameAndIsLogged)
{
    EXPECT_EQ(Utility::GetWiseSkillName(99), "");
    EXPECT_EQ(log.Texts(engine::LogType::Error), std::vector<std::string>{"军师技ID不存在! key: 99"});
    // With no sheet at all the lookup still answers with an empty name.
    LuaDataManager::Wise.reset();
    EXPECT_EQ(Utility::GetWiseSkillName(1), "");
}

TEST_F(UtilityGeneralNamesTest, ShortNamesLeadToFullNamesAndBack)
{
    // The rows cover the shapes a lookup can meet: a short name, an empty one, a missing one and a
    // row that is a plain string.
    Run(R"(DataGeneralShortName = { Data = {
        ["刘备"] = { Name = "刘备", ShortName = "玄德" },
        ["诸葛亮"] = { Name = "诸葛亮", ShortName = "孔明" },
        ["张飞"] = { Name = "张飞", ShortName = "" },
        ["关羽"] = { Name = "关羽" },
        ["赵云"] = "子龙",
    } })");
    EXPECT_EQ(Utility::GetGeneralShortName("刘备"), "玄德");
    EXPECT_EQ(Utility::GetGeneralShortName("诸葛亮"), "孔明");
    EXPECT_EQ(Utility::GetGeneralShortName("张飞"), "张飞") << "an empty short name";
    EXPECT_EQ(Utility::GetGeneralShortName("关羽"), "关羽") << "no short name";
    EXPECT_EQ(Utility::GetGeneralShortName("赵云"), "赵云") << "a row that is no table";
    EXPECT_EQ(Utility::GetGeneralShortName("曹操"), "曹操") << "no row";
    EXPECT_EQ(Utility::GetGeneralNameFromShortName("玄德"), "刘备");
    EXPECT_EQ(Utility::GetGeneralNameFromShortName("孔明"), "诸葛亮");
    // The row for "赵云" is the string itself and has no ShortName field, so it matches nothing and
    // the input comes back.
    EXPECT_EQ(Utility::GetGeneralNameFromShortName("子龙"), "子龙");
    EXPECT_EQ(Utility::GetGeneralNameFromShortName("孟德"), "孟德");
    // Only one row has an empty short name. The missing one of "关羽" is nil in Lua, which does not
    // equal "", so the result does not depend on the order in which the table is walked.
    EXPECT_EQ(Utility::GetGeneralNameFromShortName(""), "张飞") << "the row whose short name is empty";
    EXPECT_EQ(Utility::GetGeneralNameFromShortName(Utility::GetGeneralShortName("诸葛亮")), "诸葛亮");
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(UtilityGeneralNamesTest, WithoutTheTableEveryNameIsItsOwnShortName)
{
    // This test defines no table, so both directions fall back to returning their input.
    EXPECT_EQ(Utility::GetGeneralShortName("刘备"), "刘备");
    EXPECT_EQ(Utility::GetGeneralNameFromShortName("玄德"), "玄德");
}

// The short names the game ships: each playable king of the first era is saved by his short name and found again.
TEST_F(UtilityGeneralNamesTest, TheShippedShortNamesGoBothWays)
{
    std::optional<std::string> table = engine::FileSystem::ReadAllText(std::filesystem::path(TIANXIA_SOURCE_CONTENT) /
                                                                       "gamelua" / "DataGeneralShortName.lua");
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(table.has_value());
    Lua().DoChunk(*table, "DataGeneralShortName.lua");
    for (const char* king : {"曹操", "刘备", "孙坚", "袁绍", "董卓"}) {
        SCOPED_TRACE(king);
        const std::string shortName = Utility::GetGeneralShortName(king);
        // Needed for the check below to mean something: a king without a row would come back
        // unchanged both ways and pass it.
        EXPECT_NE(shortName, king);
        EXPECT_EQ(Utility::GetGeneralNameFromShortName(shortName), king);
    }
    EXPECT_EQ(Utility::GetGeneralShortName("刘备"), "玄德");
}

} // namespace
