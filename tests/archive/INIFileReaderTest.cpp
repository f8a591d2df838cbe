/*
 * Checks the way from a legacy INI file to stored sheets: splitting text into section records,
 * choosing a handler by file name, and decoding Big5 bytes to UTF-8. The reader cases are pure
 * text in and text out, compared in the form that Shown gives. The handler tests go through the
 * static store, which the fixture's FreshStore member empties before and after each test. Which
 * pack an entry lands in follows from the file's folder seen from outDir, so a test sets outDir
 * before it calls HandleINI.
 */
#include "archive/INIFileReader.h"
#include "archive/INIHandler.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/ToSimplifiedHelper.h"
#include "archive/ArchiveTestFiles.h"
#include "archive/ConverterTestFiles.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace converter_test;
using kq2toxml::INIFileReader;
using kq2toxml::Kq02ToModHandler;
using testing::HasSubstr;

namespace {

// One input text, the section asked for, and the records expected from it.
struct ReaderCase
{
    const char* name;
    std::string content;
    const char* section;
    // Written as Shown prints it: items joined by commas, records by " | ".
    const char* expected;
};

TEST(INIFileReaderTest, ReadsSectionsByTheLineRules)
{
    // In the expected text "K=1,2" is one item whose value was joined to "1,2"; two separate items
    // would read "K=1,K=2". A comment is cut before a line is judged, so "[MAGIC;1]" shrinks to
    // "[MAGIC", which is no head, and L=2 stays in the open MAGIC section. Asking for CITYXX takes
    // CITY1 and CITYXX but not city1, although plain head names match in any case. Blanks inside
    // the brackets are not trimmed, so "[ MAGIC ]" does not match.
    const ReaderCase cases[] = {
        {"blank, comment and white-space lines do not end a section", "[A]\nX=1\n\n; c\n// d\n \t \nY=2\n", "A",
         "X=1,Y=2"},
        {"keys before the first head are never read", "X=0\n[A]\nY=1\n", "A", "Y=1"},
        {"spacing and a trailing comment", "[A]\nHP=10\n", "A", "HP=10"},
        {"blanks around the sign", "[A]\nHP = 10\n", "A", "HP=10"},
        {"a comment after the value", "[A]\nHP=10 ; note\n", "A", "HP=10"},
        {"a double slash opens a comment", "[A]\nPATH=a//b\n", "A", "PATH=a"},
        {"two signs or none are no key line", "[A]\nX=1=2\nnothing\nY=3\n", "A", "Y=3"},
        {"empty value and empty key", "[A]\nA=\n=5\n", "A", "A=,=5"},
        {"every spelling of Sequence", "[A]\nsequence=1\n[A]\nSEQUENCE=2\n[A]\nSequence=3\n[A]\nſequence=4\n", "A",
         "Sequence=1 | Sequence=2 | Sequence=3 | Sequence=4"},
        {"a repeated key joins its values", "[A]\nK=1\nK=2\n", "A", "K=1,2"},
        {"a repeated key after an empty value", "[A]\nK=\nK=2\n", "A", "K=,2"},
        {"a section of comments only gives no record", "[A]\n; x\nbad line\n[A]\nK=1\n", "A", "K=1"},
        {"upper-cased head names match", "[magic]\nK=1\n[Magic]\nK=2\n[ MAGIC ]\nK=3\n", "MAGIC", "K=1 | K=2"},
        {"the XX prefix rule is exact in case", "[CITY1]\nK=1\n[CITYXX]\nK=2\n[city1]\nK=3\n", "CITYXX",
         "K=1 | K=2"},
        {"a head line with a comment after it", "[MAGIC] ; main table\nK=1\n", "MAGIC", "K=1"},
        {"a cut head line is no head line", "[MAGIC]\nK=1\n[MAGIC;1]\nL=2\n", "MAGIC", "K=1,L=2"},
        {"CRLF line ends", "[A]\r\nK=1\r\nL=2\r\n", "A", "K=1,L=2"},
        {"a value trimmed of the ideographic space", "[A]\nK=\xE3\x80\x80v\xE3\x80\x80\n", "A", "K=v"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(INIFileReader::ReadSection(c.section, c.content)), c.expected) << c.name;
    }
}

class INIHandlerTest : public EngineTest
{
protected:
    // Built before the test body and destroyed after it, so a test starts with no entries and
    // leaves none, even when it fails or throws.
    FreshStore store;
};

TEST_F(INIHandlerTest, DispatchesByTheFileName)
{
    archive_test::TempFolder dir;
    // A SYSTEM section alone is enough for a TIMES file: all five sheets are stored, four of them
    // without source records.
    archive_test::WriteFile(dir / "Times3.ini", "[SYSTEM]\nTIME=1\n");
    archive_test::WriteFile(dir / "magic.txt", "[MAGIC]\nSequence=1\n");
    archive_test::WriteFile(dir / "Sounds.ini", "[MAGIC]\nSequence=1\n");
    // Files directly in the outDir folder belong to the pack with the empty name, hence
    // EntryPaths("") below.
    Kq02ToModHandler::outDir = dir.Path().string();

    EXPECT_TRUE(kq2toxml::INIHandler::HandleINI((dir / "Times3.ini").string(), dir.Path().string()));
    // The extension plays no part; the name without it, in any case, picks the handler.
    EXPECT_TRUE(kq2toxml::INIHandler::HandleINI((dir / "magic.txt").string(), dir.Path().string()));
    EXPECT_THAT(EntryPaths(""), testing::ElementsAre("/TIMES3_SYSTEM", "/TIMES3_KING", "/TIMES3_CITY", "/TIMES3_PATH",
                                                    "/TIMES3_GENERAL", "/MAGIC", "/WISE"));
    log.Clear();
    // The content is a valid MAGIC section, but the name is unknown, so the result is false, two
    // messages are logged and the store keeps its 7 entries.
    EXPECT_FALSE(kq2toxml::INIHandler::HandleINI((dir / "Sounds.ini").string(), dir.Path().string()));
    EXPECT_THAT(log.Texts(), testing::ElementsAre((dir / "Sounds.ini").string(), "文件类型未定义"));
    EXPECT_EQ(EntryPaths("").size(), 7u);
}

TEST_F(INIHandlerTest, AnUnreadableFileIsAnError)
{
    // A file that cannot be read throws, unlike an unknown name, which returns false.
    EXPECT_THROW(kq2toxml::INIHandler::HandleINI("/nonexistent/MAGIC.INI", "out"), std::exception);
}

TEST_F(INIHandlerTest, DecodesTheBig5Fixtures)
{
    // Decoding keeps the traditional characters; turning them into simplified ones is a separate
    // step.
    std::string message = Kq02ToModHandler::Big5ToUtf8(archive_test::ReadBytes(Legacy("MESSAGE.INI")));
    EXPECT_THAT(message, HasSubstr("Hello=歡迎來到三國"));
    std::string times = Kq02ToModHandler::Big5ToUtf8(archive_test::ReadBytes(Legacy("scenario/TIMES3.INI")));
    EXPECT_THAT(times, HasSubstr("NAME=劉備"));
    EXPECT_THAT(times, HasSubstr("NAME=關羽"));
}

TEST_F(INIHandlerTest, BytesThatFormNoBig5CharacterBecomeReplacementsWithOneWarning)
{
    // EF BF BD is U+FFFD in UTF-8, the replacement character. Text after the bad bytes must
    // survive, which the "B" at the line's end shows.
    kq2toxml::Big5Decoding decoded = Kq02ToModHandler::Big5ToUtf8Counted(archive_test::ReadBytes(Legacy("bad/MAGIC.INI")));
    EXPECT_THAT(decoded.text, HasSubstr("NAME=A\xEF\xBF\xBD"));
    EXPECT_THAT(decoded.text, HasSubstr("B\n"));
    EXPECT_EQ(decoded.firstBad, 25);
    EXPECT_GE(decoded.badCount, 1);

    // With the root one level above, the folder bad becomes the pack BAD and its name also starts
    // the entry path.
    Kq02ToModHandler::outDir = Legacy().string();
    log.Clear();
    EXPECT_TRUE(kq2toxml::INIHandler::HandleINI(Legacy("bad/MAGIC.INI").string(), Legacy("bad").string()));
    std::vector<std::string> warnings = log.Texts(engine::LogType::Warning);
    // One warning stands for the whole file, giving the position of the first bad byte, and the
    // sheet is stored with the replacement in it.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("bad/MAGIC.INI"));
    EXPECT_THAT(warnings[0], HasSubstr("first at byte 25"));
    EXPECT_THAT(StoredSheet("BAD", "BAD/MAGIC"), HasSubstr("NAME=\"A\xEF\xBF\xBD"));
}

TEST(UpperCaseTest, FollowsTheDefaultMappingWhateverTheLocale)
{
    // Dotless ı and plain i both map to I. Under Turkish rules i would become İ, so a
    // locale-dependent mapping would fail here.
    EXPECT_EQ(Kq02ToModHandler::UpperCase("times3 ıi"), "TIMES3 II");
}

TEST(ToSimplifiedHelperTest, MapsAKnownPairBothWays)
{
    EXPECT_EQ(kq2toxml::ToSimplifiedHelper::ToSimplified("劉備"), "刘备");
    EXPECT_EQ(kq2toxml::ToSimplifiedHelper::ToTraditional("刘备"), "劉備");
}

} // namespace
