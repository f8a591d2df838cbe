/*
 * Follows legacy INI content through INIHandler to the XML sheets in the store, and finally into
 * the game's own XMLRead classes. A test converts text or a decoded fixture under a chosen file
 * name, then looks at the entry paths, the XML text or the parsed data. The sheets all land in the
 * pack with the empty name, because the folder passed along equals the store's output root. Faults
 * in the content surface as ArchiveError, and several tests pin down what is already stored at
 * that moment.
 */
#include "archive/ArchiveError.h"
#include "archive/INIHandler.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/LegacySheet.h"
#include "archive/ThingsHandler.h"
#include "archive/ArchiveTestFiles.h"
#include "archive/ConverterTestFiles.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadMessage.h"
#include "data/XMLReadThingsGeneral.h"
#include "data/XMLReadThingsTroop.h"
#include "data/XMLReadTimesSystem.h"
#include "data/XMLReadWise.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace converter_test;
using kq2toxml::INIHandler;
using kq2toxml::Kq02ToModHandler;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class LegacySheetsTest : public EngineTest
{
protected:
    // Converts the text as a file of that name at the top of the root "out".
    void Convert(const std::string& name, const std::string& content)
    {
        // The folder "out" is also the outDir set by FreshStore, which puts the sheets in the pack
        // with the empty name. If the assertion fails, only this helper returns; the calling test
        // goes on.
        ASSERT_TRUE(INIHandler::HandleContent(name, content, "out"));
    }
    // The handler is chosen by the given name, not by the fixture's path, so a fixture from
    // scenario/ also ends up in the top pack.
    void ConvertFixture(const std::string& relative, const std::string& name)
    {
        std::vector<uint8_t> bytes = archive_test::ReadBytes(Legacy(relative));
        Convert(name, Kq02ToModHandler::Big5ToUtf8(bytes));
    }
    // Gives an empty string when the sheet was not stored, so a Not(HasSubstr) check alone does
    // not prove that the sheet exists.
    static std::string Body(const std::string& sheet) { return StoredSheet("", "/" + sheet); }
    // Wraps a stored sheet in the form that the XMLRead classes take.
    static SheetText Text(const std::string& sheet) { return SheetText{sheet, Body(sheet)}; }

    FreshStore store;
};

// The sheets start with the UTF-8 byte order mark EF BB BF, which exact comparisons must include.
const char* const Declaration = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

TEST_F(LegacySheetsTest, MagicKeepsRecordsWithASequenceInKeyOrderAndAnEmptyWiseSheet)
{
    // Only the first of the three records is kept: the second has no Sequence and the third an
    // empty one. Its empty MP stays as an attribute. With no WISE section at all, the WISE sheet
    // is still stored, with an empty root.
    Convert("magic", "[MAGIC]\nSequence=1\nNAME=火計\nMP=\n[MAGIC]\nNAME=none\n[MAGIC]\nSequence=\nNAME=x\n");
    EXPECT_EQ(Body("MAGIC"), std::string(Declaration) +
                                 "<root>\n  <RECORD Sequence=\"1\" NAME=\"火計\" MP=\"\" />\n</root>\n");
    EXPECT_EQ(Body("WISE"), std::string(Declaration) + "<root />\n");
}

TEST_F(LegacySheetsTest, SingleRecordSheetsTakeTheFirstRecordAndSkipEmptyValues)
{
    // Here keys become elements and not attributes. "Empty=" and "=x" are left out, and the second
    // MESSAGE section is ignored, not merged.
    Convert("Message", "[MESSAGE]\nHello=你好\nEmpty=\n=x\n[MESSAGE]\nLater=1\n");
    EXPECT_EQ(Body("MESSAGE"), std::string(Declaration) + "<root>\n  <Hello>你好</Hello>\n</root>\n");
}

TEST_F(LegacySheetsTest, DrolmGivesItsSystemTerrainAndItemSheets)
{
    ConvertFixture("DROLM.INI", "DROLM");
    EXPECT_THAT(EntryPaths(""), ElementsAre("/DROLM_SYSTEM", "/TERRAIN", "/ITEM"));
    EXPECT_THAT(Body("ITEM"), HasSubstr("NAME=\"青龍偃月刀\""));
}

TEST_F(LegacySheetsTest, AMissingSystemSectionStoresNothingOfTheFile)
{
    for (const char* name : {"TIMES1", "DROLM", "MESSAGE"}) {
        try {
            // The MESSAGE section is there but has no keys, so it gives no record and counts as
            // missing, just as SYSTEM does for the other two names.
            Convert(name, "[KING1]\nNAME=a\n[MESSAGE]\n[TERRAIN]\nSequence=1\n");
            ADD_FAILURE() << name;
        } catch (const QVN::Compress::ArchiveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(std::string(name) == "MESSAGE" ? "MESSAGE" : "SYSTEM"));
        }
    }
    // The KING1 and TERRAIN records could have been converted, yet nothing is stored: the required
    // section is checked before the first sheet goes in.
    EXPECT_TRUE(Kq02ToModHandler::DicPackInfo.empty());
}

TEST_F(LegacySheetsTest, AKeyThatIsNoXmlNameFailsTheFileAtItsSheet)
{
    try {
        // "1st" starts with a digit, so it cannot be an attribute name. MAGIC is stored before
        // WISE is built and stays in the store, so a failed file can leave part of its sheets
        // behind.
        Convert("MAGIC", "[MAGIC]\nSequence=1\n[WISE]\nSequence=1\n1st=x\n");
        ADD_FAILURE();
    } catch (const QVN::Compress::ArchiveError& e) {
        EXPECT_THAT(e.what(), HasSubstr("WISE"));
        EXPECT_THAT(e.what(), HasSubstr("\"1st\""));
    }
    EXPECT_THAT(EntryPaths(""), ElementsAre("/MAGIC"));
    for (const char* name : {"NAME", "_a", "名字", "a-b.c", "x:y"}) {
        EXPECT_TRUE(kq2toxml::LegacySheet::IsXmlName(name)) << name;
    }
    // The last two are the ideographic space U+3000 and a byte that is not valid UTF-8.
    for (const char* name : {"", "1a", "a b", "-a", "a<b", "\xE3\x80\x80", "a\xFF"}) {
        EXPECT_FALSE(kq2toxml::LegacySheet::IsXmlName(name)) << name;
    }
}

TEST_F(LegacySheetsTest, TheGeneralSheetSkipsItsFirstRecordAndDefaultsTheWiseSkill)
{
    ConvertFixture("scenario/TIMES3.INI", "TIMES3");
    EXPECT_THAT(EntryPaths(""), ElementsAre("/TIMES3_SYSTEM", "/TIMES3_KING", "/TIMES3_CITY", "/TIMES3_PATH",
                                            "/TIMES3_GENERAL"));
    std::string general = Body("TIMES3_GENERAL");
    // The first GENERAL record of the fixture, 模板, must not reach the sheet.
    EXPECT_THAT(general, Not(HasSubstr("模板")));
    EXPECT_THAT(general, HasSubstr("<RECORD NAME=\"關羽\" WISESKILL=\"2, 12\" />"));
    // The check for the key is exact in case: a lower-case wiseskill does not count, so the record
    // keeps it and also gets WISESKILL "1, 11".
    EXPECT_THAT(general, HasSubstr("<RECORD NAME=\"張飛\" wiseskill=\"3\" WISESKILL=\"1, 11\" />"));
    EXPECT_THAT(general, HasSubstr("<RECORD NAME=\"趙雲\" WISESKILL=\"1, 11\" />"));
    // KING1, KING2 and KINGDOM in one sheet; king1 in none.
    std::string king = Body("TIMES3_KING");
    EXPECT_THAT(king, HasSubstr("劉備"));
    EXPECT_THAT(king, HasSubstr("孫權"));
    EXPECT_THAT(king, Not(HasSubstr("不算")));
}

TEST_F(LegacySheetsTest, AGeneralSectionWithoutKeysIsNotTheFirst)
{
    // The first GENERAL section holds only a comment and gives no record. The record skipped as
    // the first is therefore NAME=a, and b remains.
    Convert("Times1", "[SYSTEM]\nTIME=1\n[GENERAL]\n; nothing\n[GENERAL]\nNAME=a\n[GENERAL]\nNAME=b\n");
    EXPECT_THAT(Body("TIMES1_GENERAL"), Not(HasSubstr("\"a\"")));
    EXPECT_THAT(Body("TIMES1_GENERAL"), HasSubstr("\"b\""));
}

TEST_F(LegacySheetsTest, ThingsSequencesFallIntoTheirRangesOrAreDropped)
{
    // The numbers sit mostly at the edges of the ranges: 54 is still TROOP while 55 is dropped,
    // and 51001 is still MAGIC while 51002 is dropped. GENERAL covers two separate stretches,
    // ending at 699 and 899, with WEAPON up to 799 between them. A null sheet means that the
    // record is dropped without an error.
    const std::pair<int64_t, const char*> cases[] = {
        {50, "FLAGS"},   {52, "TROOP"},   {54, "TROOP"},   {172, "SOLDIER"},        {199, "DEADHORSE"},
        {404, "SCENE"},  {503, "THROWNWEAPON"}, {699, "GENERAL"}, {799, "WEAPON"}, {899, "GENERAL"},
        {999, "HORSE"},  {10000, "MAGIC"}, {51001, "MAGIC"}, {0, nullptr},      {51, nullptr},
        {55, nullptr},   {173, nullptr},  {200, nullptr},  {405, nullptr},          {504, nullptr},
        {1000, nullptr}, {9999, nullptr}, {51002, nullptr}, {-52, nullptr}};
    for (const auto& [sequence, sheet] : cases) {
        // Without the reset, sheets of earlier numbers would still be in the pack. The output root
        // is set again afterwards, as FreshStore does.
        Kq02ToModHandler::ResetStore();
        Kq02ToModHandler::outDir = "out";
        Convert("THINGS", "[OBJECT]\nSequence=" + std::to_string(sequence) + "\n");
        if (sheet == nullptr) {
            EXPECT_THAT(EntryPaths(""), ElementsAre()) << sequence;
        } else {
            EXPECT_THAT(EntryPaths(""), ElementsAre(std::string("/THINGS_") + sheet)) << sequence;
        }
    }
}

TEST_F(LegacySheetsTest, ThingsSheetsAreStoredInTheOrderOfTheirFirstRecord)
{
    // 1 and 2 go to FLAGS, 52 and 53 to TROOP, and 100 to SOLDIER, so three sheets appear in that
    // order and TROOP holds two records.
    Convert("THINGS", "[OBJECT]\nSequence=1\n[OBJECT]\nSequence=2\n[OBJECT]\nSequence=52\n[OBJECT]\nSequence=53\n"
                      "[OBJECT]\nSequence=100\n");
    EXPECT_THAT(EntryPaths(""), ElementsAre("/THINGS_FLAGS", "/THINGS_TROOP", "/THINGS_SOLDIER"));
    EXPECT_EQ(XMLReadThingsTroop(Text("THINGS_TROOP")).Data()->Count(), 2u);
}

TEST_F(LegacySheetsTest, ThingsRecordsOutOfRunLandInOneSheetEach)
{
    ConvertFixture("THINGS.INI", "THINGS");
    EXPECT_THAT(EntryPaths(""), ElementsAre("/THINGS_GENERAL", "/THINGS_WEAPON", "/THINGS_TROOP"));
    XMLReadThingsGeneral general(Text("THINGS_GENERAL"));
    EXPECT_EQ(general.Data()->Count(), 3u);
    // 600 and 650 lie below the WEAPON numbers and 800 above them. They must meet in one GENERAL
    // sheet and not start a second entry of the same path.
    for (const char* sequence : {"600", "650", "800"}) {
        EXPECT_NE(general.Data()->Find(sequence), nullptr) << sequence;
    }
}

TEST_F(LegacySheetsTest, AThingsSequenceMustBeAWholeNumber)
{
    // A single leading plus sign is accepted, so this is 52 and goes to TROOP.
    Convert("THINGS", "[OBJECT]\nSequence=+52\n");
    EXPECT_THAT(EntryPaths(""), ElementsAre("/THINGS_TROOP"));
    Kq02ToModHandler::ResetStore();
    Kq02ToModHandler::outDir = "out";
    // 2147483648 is one more than a 32-bit signed integer can hold; the others are not whole
    // numbers in full.
    for (const char* bad : {"12a", "2147483648", "+-1", "1.5"}) {
        try {
            // Record 1 is valid and would go to FLAGS. It must not be stored when record 2 fails,
            // so the numbers are checked before any sheet is written.
            Convert("THINGS", std::string("[OBJECT]\nSequence=1\n[OBJECT]\nSequence=") + bad + "\n");
            ADD_FAILURE() << bad;
        } catch (const QVN::Compress::ArchiveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + bad + "\""));
            EXPECT_THAT(e.what(), HasSubstr("record 2"));
        }
    }
    EXPECT_TRUE(Kq02ToModHandler::DicPackInfo.empty());
}

TEST_F(LegacySheetsTest, TheGameReadsTheConvertedSheetsBack)
{
    // The four files share one store, and their sheet names do not clash.
    ConvertFixture("MAGIC.INI", "MAGIC");
    ConvertFixture("MESSAGE.INI", "MESSAGE");
    ConvertFixture("scenario/TIMES3.INI", "TIMES3");
    ConvertFixture("THINGS.INI", "THINGS");

    XMLReadMagic magic(Text("MAGIC"));
    ASSERT_TRUE(magic.Data());
    EXPECT_EQ(magic.Data()->Count(), 2u);
    EXPECT_EQ(magic.Data()->Find("1")->NAME, "火計");
    EXPECT_EQ(magic.Data()->Find("1")->NOTE, "燒毀敵軍");
    EXPECT_EQ(magic.Data()->Find("2")->NAME, "落石");

    XMLReadWise wise(Text("WISE"));
    ASSERT_TRUE(wise.Data());
    EXPECT_EQ(wise.Data()->Find("1")->NAME, "劉備之策");

    XMLReadMessage message(Text("MESSAGE"));
    ASSERT_TRUE(message.Data());
    EXPECT_EQ(message.GetInfoByName("Hello")->Value, "歡迎來到三國");
    EXPECT_EQ(message.Data()->Count(), 2u);

    std::shared_ptr<DataTimesSystem> system = XMLReadTimesSystem::GetData(Text("TIMES3_SYSTEM"));
    ASSERT_TRUE(system);
    // Values come back as text, numbers included.
    EXPECT_EQ(system->TIME, "184");

    XMLReadKing king(Text("TIMES3_KING"));
    ASSERT_TRUE(king.Data());
    EXPECT_EQ(king.Data()->Count(), 3u);
    EXPECT_NE(king.Data()->Find("曹操"), nullptr);

    const std::vector<std::string> forces = {"1"};
    XMLReadGeneral general(Text("TIMES3_GENERAL"), forces);
    ASSERT_TRUE(general.Data());
    // The template record is already missing here, so the game sees only the three real generals.
    EXPECT_EQ(general.Data()->Count(), 3u);
    // The key is looked up by NAME, and the skill must come back as the exact text of the sheet,
    // blank included.
    EXPECT_EQ(general.Data()->Find("關羽")->WISESKILL, "2, 12");

    XMLReadThingsTroop troop(Text("THINGS_TROOP"));
    ASSERT_TRUE(troop.Data());
    EXPECT_EQ(troop.Data()->Find("52")->Type, "1");
}

} // namespace
