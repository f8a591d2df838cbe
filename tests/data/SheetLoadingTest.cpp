/*
 * Checks loading by path, with real files written under the content folder of the test. A sheet is
 * looked for in the packaged folder kqmq2 first and then at its plain path. If it is in neither
 * place, most readers here throw, but the scenario header gives an empty record.
 */
#include "data/XMLReadKing.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadMessage.h"
#include "data/XMLReadTimesSystem.h"
#include "data/XMLReadVarnekSystem.h"
#include "framework/ContentFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include "TianxiaSourcePaths.h"

namespace {

using SheetLoadingTest = ContentTest;

// Returns a fixture file's bytes unchanged, since binary mode prevents line end translation. A
// file that cannot be opened gives an empty string.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::filesystem::path(TIANXIA_FIXTURES) / "data" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SheetLoadingTest, SheetsAreReadFromThePackagedFolderFirst)
{
    // Both files use Sequence 11 with different names, so the name found tells which file was
    // read.
    WriteText(content / "kqmq2/Config/kq02/Magic.xml", R"(<root><RECORD Sequence="11" NAME="packaged"/></root>)");
    WriteText(content / "Config/kq02/Magic.xml", R"(<root><RECORD Sequence="11" NAME="plain"/></root>)");
    XMLReadMagic skills("Config/kq02/Magic");
    EXPECT_EQ(skills.GetInfoByName("11")->NAME, "packaged");
}

TEST_F(SheetLoadingTest, ASheetOutsideThePackagedFolderIsReadAtItsPlainPath)
{
    WriteText(content / "Config/kq02/Magic.xml", R"(<root><RECORD Sequence="11" NAME="plain"/></root>)");
    XMLReadMagic skills("Config/kq02/Magic");
    EXPECT_EQ(skills.GetInfoByName("11")->NAME, "plain");
}

TEST_F(SheetLoadingTest, AMissingSheetIsAnErrorRaisedToTheCaller)
{
    EXPECT_THROW(XMLReadMagic("Config/kq02/Magic"), std::runtime_error);
    EXPECT_THROW(XMLReadMessage("Config/kq02/Message"), std::runtime_error);
    EXPECT_THROW(XMLReadVarnekSystem::GetData("Config/kq02/Drolm_System"), std::runtime_error);
}

TEST_F(SheetLoadingTest, AMissingScenarioHeaderIsAnEmptyRecord)
{
    // The pointer is set even though no file was written, so a caller has to look at the fields to
    // see that nothing was read.
    auto header = XMLReadTimesSystem::GetData("Config/kq02/Times7_System");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->YEAR, std::nullopt);
}

TEST_F(SheetLoadingTest, AScenarioLoadsFromItsSheets)
{
    WriteText(content / "kqmq2/Config/kq02/Times1_King.xml", Fixture("Times1_King.xml"));
    WriteText(content / "kqmq2/Config/kq02/Times1_System.xml", Fixture("Times1_System.xml"));

    auto header = XMLReadTimesSystem::GetData("Config/kq02/Times1_System");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->YEAR, "190");
    EXPECT_EQ(header->TotalCity, std::nullopt);

    XMLReadKing kings("Config/kq02/Times1_King");
    ASSERT_NE(kings.Data(), nullptr);
    // The log names 刘备 as repeated, yet the name is listed once: a repeated king is reported and
    // adds no key, and the load goes on. Index is text counted from 1.
    EXPECT_EQ(kings.Data()->Keys(), (std::vector<std::string>{"刘备", "曹操"}));
    EXPECT_EQ(kings.GetInfoByName("刘备")->FLAGNUM, "1");
    EXPECT_EQ(kings.GetInfoByName("刘备")->Index, "1");
    EXPECT_EQ(kings.GetInfoByName("曹操")->Index, "2");
    EXPECT_EQ(log.Texts(engine::LogType::Error), (std::vector<std::string>{"君主名字重复: 刘备"}));
}

} // namespace
