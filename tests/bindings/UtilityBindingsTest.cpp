/*
 * Runs expressions through the Lua bindings of `Utility` and compares what comes back with fixed
 * values. Scripts are executed with `Run`, results are read with `Eval`, and rejected calls are
 * checked through the text that `ErrorOf` returns. Some cases also need state outside Lua: the
 * shared `GlobalConfig::Data`, and real folders on disk.
 */
#include "bindings/BindingFixture.h"
#include "engine/core/FileSystem.h"
#include "framework/GlobalConfig.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

class UtilityBindingsTest : public BindingTest
{
protected:
    UtilityBindingsTest() { Run("import('Utility') import('Vector2') import('Vector3')"); }
    // The configuration is static, so without this reset the map sizes set by one test would still
    // be there for the next, and the map test relies on starting without any.
    ~UtilityBindingsTest() override { GlobalConfig::Data.reset(); }
};

struct NumberCase
{
    const char* expression;
    double expected;
};

TEST_F(UtilityBindingsTest, TextAndNumberFunctionsGiveTheirResults)
{
    // The quirks are fixed here on purpose: ten digits give only the first nine, text with a
    // letter gives 0, and surrounding spaces are ignored. The remainder keeps the sign of the
    // dividend, and a divisor of 0 returns the dividend.
    const NumberCase cases[] = {
        {"Utility.GetDataInt('1234567890')", 123456789},
        {"Utility.GetDataInt('12a')", 0},
        {"Utility.GetDataInt(' 7 ')", 7},
        {"Utility.MathMod(-7, 3)", -1},
        {"Utility.MathMod(7, 0)", 7},
        {"Utility.MathMod(7.9, 3)", 1}, // integers are truncated toward zero
        {"Utility.GetStringLength('刘备𠀀')", 4},
        {"Utility.StringCompare('a', 'B')", -1},
        {"Utility.GetLuaTableCount({1, 2, x = 3, [10] = 4})", 4},
        {"Utility.GetPoint('1, 2').y", 0},
        {"Utility.GetPoint('1, 2').z", 2},
        {"Utility.StringToVector3('(1,2,3)').z", 3},
        {"Utility.GetCirclePoint(Vector3.New(1, 5, 1), 2, 90).z", 3},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_NEAR(Eval(c.expression).AsNumber(), c.expected, 1e-5);
    }
    // The start index counts from 0 and in characters, so 1 skips the first one and 2 takes the
    // next two.
    EXPECT_EQ(Eval("Utility.GetSubString('刘备来了', 1, 2)").AsText(), "备来");
    EXPECT_TRUE(Eval("Utility.GetStringIsNullOrEmpty('')").AsBool());
    EXPECT_EQ(Eval("Utility.GetIPAddress()").AsText(), "0.0.0.0");
}

TEST_F(UtilityBindingsTest, PointTestsTakeVectorsAndATableOfThem)
{
    Run("square = {Vector2.New(0, 0), Vector2.New(10, 0), Vector2.New(10, 10), Vector2.New(0, 10)}");
    // Edges are not treated alike: a point on the lower edge (y = 0) is inside, one on the upper
    // edge (y = 10) is outside. An empty table contains no point.
    EXPECT_TRUE(Eval("Utility.PointInPolygon(Vector2.New(5, 0), square)").AsBool());
    EXPECT_FALSE(Eval("Utility.PointInPolygon(Vector2.New(5, 10), square)").AsBool());
    EXPECT_FALSE(Eval("Utility.PointInPolygon(Vector2.New(5, 5), {})").AsBool());
    // The corners are given with the larger one first, and x = 10 lies exactly on the border, so
    // neither corner order nor a border point may turn the answer to false.
    EXPECT_TRUE(Eval("Utility.PointInRect(Vector2.New(10, 2), Vector2.New(10, 5), Vector2.New(0, 0))").AsBool());
}

TEST_F(UtilityBindingsTest, MapPositionsUseTheGlobalConfig)
{
    // Has to run before the configuration is created below, since it checks the error raised
    // without one.
    EXPECT_NE(ErrorOf("Utility.GetMapPosition(Vector3.New(0, 0, 0))").find("global config"), std::string::npos);
    GlobalConfig::Data = std::make_shared<DataGlobalConfig_CS>();
    GlobalConfig::Data->MapSizeX = 1001;
    GlobalConfig::Data->MapSizeY = 801;
    Run("p = Utility.GetMapPosition(Vector3.New(0, 0, 0))");
    // The map's corner moves to half the size on each axis, less the odd unit: (1001 - 1) / 2 =
    // 500 to the left and (801 - 1) / 2 = 400 up.
    EXPECT_EQ(Eval("p").AsVector3(), Vector3(-500, 400, 0));
}

TEST_F(UtilityBindingsTest, DigestsTakeATextOrATableOfBytes)
{
    const std::string abc = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(Eval("Utility.GetMD5Hash('abc')").AsText(), abc);
    // 97, 98 and 99 are the character codes of "abc", so both argument forms must give the same
    // digest.
    EXPECT_EQ(Eval("Utility.GetMD5Hash({97, 98, 99})").AsText(), abc);
    EXPECT_EQ(Eval("Utility.GetMD5HashBytes('abc').Length").AsInt(), 32);
    // The byte form holds the hexadecimal text, hence 32 entries rather than 16, and index 0 is
    // the code of its first character, "9".
    EXPECT_EQ(Eval("string.char(Utility.GetMD5HashBytes({97, 98, 99})[0])").AsText(), "9");
    EXPECT_EQ(ErrorOf("Utility.GetMD5Hash(5)"), "invalid arguments to method: Utility.GetMD5Hash");
    EXPECT_EQ(ErrorOf("Utility.GetMD5HashBytes()"), "invalid arguments to method: Utility.GetMD5HashBytes");
}

TEST_F(UtilityBindingsTest, StaticEntriesCountTheirArgumentsAndThereIsNoConstructor)
{
    // The colon passes the `Utility` table as a hidden first argument, which makes three.
    EXPECT_EQ(ErrorOf("Utility:RandomInt(1, 5)"), "no overload for method 'Utility.RandomInt' takes '3' arguments");
    double drawn = Eval("Utility.RandomInt(1, 5)").AsNumber();
    // The upper bound 5 is exclusive for integers, whereas `Random` below may return 1 itself.
    EXPECT_TRUE(drawn >= 1 && drawn < 5);
    double unit = Eval("Utility.Random()").AsNumber();
    EXPECT_TRUE(unit >= 0 && unit <= 1);
    EXPECT_EQ(ErrorOf("Utility.New()"), "Utility class does not have a constructor function");
}

TEST_F(UtilityBindingsTest, FoldersAreCopiedWithoutSplitFilesAndDeleted)
{
    const char* home = std::getenv("XDG_DATA_HOME");
    std::filesystem::path root = std::filesystem::path(home != nullptr ? home : "/tmp") / "utility-folders";
    ASSERT_TRUE(FileSystem::WriteAllText(root / "from" / "a.txt", "a"));
    ASSERT_TRUE(FileSystem::WriteAllText(root / "from" / "a.split.1", "part"));
    Lua().Globals().Set("root", Value(root.string()));
    Run("Utility.CopyDirectory(root .. '/from', root .. '/to')");
    EXPECT_TRUE(std::filesystem::exists(root / "to" / "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "to" / "a.split.1"));
    Run("Utility.DeleteFolder(root .. '/to')");
    // Deleting has to take the folder together with the copied file in it.
    EXPECT_FALSE(std::filesystem::exists(root / "to"));
}

} // namespace
