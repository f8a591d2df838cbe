/*
 * Checks how far LuaDataManager::LoadConfigs gets when one of its inputs is missing or malformed.
 * The parameterised suite breaks one sheet per case, expects the load to throw, and compares the
 * filled members with those that come before the broken table in load order. The plain tests cover
 * faults that do not stop the load: they leave an empty loader, a shortened table or a null
 * member, and later members are still filled. Sheets are changed before RunScripts, Lua tables
 * after it.
 */
#include "data/DataBattle.h"
#include "data/LoadConfigsFixture.h"

#include <stdexcept>

namespace {

using M = LuaDataManager;

// A table whose reader raises: LoadConfigs ends there, the members before it are filled, it and every later one keep
// what they held.
struct RaisingTableCase
{
    const char* name;
    const char* sheet;    // the sheet to break, under "kqmq2/Config/"
    const char* contents; // its new text; none removes the sheet
    const char* member;   // the first member left unfilled
};

// Where a case supplies text, it holds one fault: Sequence 1 twice, the letter x as a skill
// number, an empty Year, or 1.5 as a skill number.
const RaisingTableCase kRaisingTables[] = {
    {"MissingMagic", "kq02/Magic", nullptr, "Magic"},
    {"MissingGameHeader", "kq02/Drolm_System", nullptr, "VarnekSystem"},
    {"MissingGeneralSprites", "kq02/Things_General", nullptr, "ThingsGeneral"},
    {"RepeatedTerrainColour", "Extend/TerrainColor",
     R"(<root><RECORD Sequence="1" Name="a" Color="1,2,3"/><RECORD Sequence="1" Name="b" Color="1,2,3"/></root>)",
     "TerrainColor"},
    {"BadSkillNumber", "Extend/GeneralMagicExtend", "<root><Row Name=\"关羽\"><Magic>x</Magic></Row></root>",
     "GeneralMagicExtend"},
    {"BadFaceYear", "Extend/GeneralFace", "<root><Row Name=\"刘备\"><Year></Year></Row></root>", "GeneralFace"},
    {"BadAideSkill", "Extend/AideGroup", "<root><Row ID=\"1\"><Skill>1.5</Skill></Row></root>", "AideGroup"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RaisingTableCase& c, std::ostream* os)
{
    *os << c.name;
}

class RaisingTableTest : public LoadConfigsTest, public testing::WithParamInterface<RaisingTableCase>
{
};

TEST_P(RaisingTableTest, LoadingStopsAtTheTableAndLeavesTheRestAsTheyWere)
{
    const RaisingTableCase& c = GetParam();
    if (c.contents != nullptr) {
        WriteSheet(c.sheet, c.contents);
    } else {
        RemoveSheet(c.sheet);
    }
    RunScripts();
    // A member not reached keeps what it held before.
    auto earlier = std::make_shared<XMLDataFuben::Dictionary>();
    // The marker lets the pointer comparison at the end tell an untouched member from one refilled
    // with another empty dictionary.
    M::Fuben = earlier;

    EXPECT_ANY_THROW(M::LoadConfigs());

    // The marker makes Fuben count as filled although the load did not reach it, so it is appended
    // to the members before the broken one.
    std::vector<std::string> expected = MembersBefore(c.member);
    expected.emplace_back("Fuben");
    EXPECT_EQ(FilledMembers(), expected);
    EXPECT_EQ(M::Fuben, earlier);
}

// GoogleTest needs instance names that are unique and made of letters, digits or underscores, so
// new case names must keep to that.
INSTANTIATE_TEST_SUITE_P(Tables, RaisingTableTest, testing::ValuesIn(kRaisingTables),
                         [](const testing::TestParamInfo<RaisingTableCase>& testCase) { return testCase.param.name; });

TEST_F(LoadConfigsTest, AMissingLuaTableLeavesAnEmptyLoaderAndLoadingGoesOn)
{
    RunScripts();
    Run("DataBattle = nil");
    log.Clear();
    M::LoadConfigs();
    ASSERT_NE(M::Battle, nullptr);
    EXPECT_TRUE(M::Battle->Data().empty());
    EXPECT_TRUE(log.Contains("Function:LoadLuaFile, luaName:DataBattle,sectionName:Data"));
    // With an empty name MembersBefore gives the full list: a loader without rows still counts as
    // filled.
    EXPECT_EQ(FilledMembers(), MembersBefore(""));
    // Later lookups log and give nothing instead of failing.
    EXPECT_EQ(M::Battle->GetInfoByName<DataBattle>("方"), nullptr);
    EXPECT_TRUE(log.Contains("ID不存在, name=DataBattle, key=方"));
}

TEST_F(LoadConfigsTest, AMalformedRowEndsOnlyThatLuaTable)
{
    RunScripts();
    // One troop type lacks its attack speed: the table's load ends at that row, the other tables load.
    Run("DataForce.Data['弓兵'].AttackSpeed = nil");
    log.Clear();
    M::LoadConfigs();
    ASSERT_NE(M::Force, nullptr);
    EXPECT_EQ(M::Force->Data().count(LuaDataKey(std::string("弓兵"))), 0u);
    // Lua visits text keys in no fixed order, so between none and three of the four rows may
    // precede the bad one.
    EXPECT_LT(M::Force->Data().size(), 4u);
    size_t endings = 0;
    for (const std::string& error : Errors()) {
        // Searching backwards from position 0 can match only at the start, so this counts the
        // errors that begin with the text.
        endings += error.rfind("Function:XMLLoader,File:DataForce,sectionName:Data,keyName:ShortName,message:", 0) == 0;
    }
    EXPECT_EQ(endings, 1u);
    EXPECT_EQ(FilledMembers(), MembersBefore(""));
    EXPECT_EQ(M::ResourcePath->Data().size(), 4u);
}

TEST_F(LoadConfigsTest, AMissingExtendedTableLeavesItsMemberNullAndLoadingGoesOn)
{
    RemoveSheet("Extend/MusicInfo");
    RunScripts();
    M::LoadConfigs();
    // A missing sheet here costs only its own member, unlike the sheets in kRaisingTables, whose
    // absence ends the whole load.
    EXPECT_EQ(M::MusicInfo, nullptr);
    EXPECT_NE(M::MagicExtend, nullptr);
    EXPECT_NE(M::Fuben, nullptr);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(LoadConfigsTest, ABrokenSheetLeavesItsReaderEmptyAndLoadingGoesOn)
{
    // The RECORD element is not closed, so the text is not well-formed XML.
    WriteSheet("kq02/Wise", "<root><RECORD Sequence=\"11\"></root>");
    RunScripts();
    log.Clear();
    M::LoadConfigs();
    ASSERT_NE(M::Wise, nullptr);
    // The reader exists but holds no table: Data() is null, not an empty table, and lookups must
    // cope with that.
    EXPECT_EQ(M::Wise->Data(), nullptr);
    EXPECT_EQ(M::Wise->GetInfoByName("11"), nullptr);
    EXPECT_FALSE(Errors().empty());
    EXPECT_NE(M::Message->GetInfoByName("BattleStart"), nullptr);
    EXPECT_EQ(FilledMembers(), MembersBefore(""));
}

} // namespace
