/*
 * Checks the trimming and splitting of UTF-8 text. One table runs through three trims, which
 * differ in the characters they take as blank. A second runs through three ways to split, which
 * have to agree when there is a single separator. Further tests cover several separators at once
 * and show that the pieces point into the text they were cut from, so that text has to outlive
 * them.
 */
#include "engine/ui/TextTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// What each trim leaves of one text: Unicode white space, the C locale's blanks, XML's white space.
struct TrimCase
{
    // Used as the test's name, so it has to be unique in the table and free of blanks and
    // punctuation other than underscores.
    const char* name;
    std::string text;
    std::string whiteSpace;
    std::string ascii;
    std::string xml;
};

class TextToolsTrimTest : public testing::TestWithParam<TrimCase>
{
};

// All three trims get the same text, so a row shows where they part.
TEST_P(TextToolsTrimTest, EachKindTakesItsOwnBlanksFromBothEndsOnly)
{
    const TrimCase& c = GetParam();
    EXPECT_EQ(std::string(TextTools::TrimWhiteSpace(c.text)), c.whiteSpace);
    EXPECT_EQ(std::string(TextTools::TrimAscii(c.text)), c.ascii);
    EXPECT_EQ(std::string(TextTools::TrimXmlSpace(c.text)), c.xml);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToolsTrimTest,
    testing::Values(TrimCase{"Empty", "", "", "", ""}, TrimCase{"OnlyBlanks", " \t\r\n ", "", "", ""},
                    TrimCase{"AsciiBlanks", "  关羽 \n", "关羽", "关羽", "关羽"},
                    TrimCase{"IdeographicSpace", "\u3000张飞\u3000", "张飞", "\u3000张飞\u3000", "\u3000张飞\u3000"},
                    TrimCase{"IdeographicSpaceInsideAsciiBlanks", " \u300012 ", "12", "\u300012", "\u300012"},
                    TrimCase{"NoBreakSpace", "\u00A0a b\u00A0", "a b", "\u00A0a b\u00A0", "\u00A0a b\u00A0"},
                    TrimCase{"VerticalTabAndFormFeed", "\v\f1.5\f\v", "1.5", "1.5", "\v\f1.5\f\v"},
                    TrimCase{"InnerBlanksKept", "刘 备", "刘 备", "刘 备", "刘 备"},
                    TrimCase{"InvalidByteCountsAsText", " \xFF ", "\xFF", "\xFF", "\xFF"},
                    // The first two bytes of an ideographic space are no space.
                    TrimCase{"TruncatedSequenceCountsAsText", "a \xE3\x80", "a \xE3\x80", "a \xE3\x80", "a \xE3\x80"}),
    [](const testing::TestParamInfo<TrimCase>& testCase) { return testCase.param.name; });

// The expected pieces always number one more than the separators in the text.
struct SplitCase
{
    const char* name;
    std::string text;
    std::vector<std::string> pieces;
};

class TextToolsSplitTest : public testing::TestWithParam<SplitCase>
{
};

TEST_P(TextToolsSplitTest, EveryCommaCutsAndEmptyPiecesStay)
{
    const SplitCase& c = GetParam();
    // The views point into the test parameter, which lives as long as the test runs.
    const std::vector<std::string_view> views = TextTools::Split(c.text, ',');
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.pieces);
    EXPECT_EQ(TextTools::SplitToStrings(c.text, ','), c.pieces);
    // A set holding one separator has to cut just as the single character does.
    const std::vector<std::string_view> any = TextTools::SplitAtAny(c.text, ",");
    EXPECT_EQ(std::vector<std::string>(any.begin(), any.end()), c.pieces);
}

// Counting separators gives the pieces: "a,,b" has two commas and three pieces, the middle one
// empty. An empty text has none and so gives one empty piece, not an empty list.
INSTANTIATE_TEST_SUITE_P(Texts, TextToolsSplitTest,
                         testing::Values(SplitCase{"Empty", "", {""}}, SplitCase{"NoSeparator", "关羽", {"关羽"}},
                                         SplitCase{"Pair", "3,12", {"3", "12"}},
                                         SplitCase{"EmptyFields", "a,,b", {"a", "", "b"}},
                                         SplitCase{"TrailingSeparator", "a,b,", {"a", "b", ""}},
                                         SplitCase{"LeadingSeparator", ",a", {"", "a"}},
                                         SplitCase{"OnlySeparators", ",,", {"", "", ""}},
                                         SplitCase{"BlanksStayInPieces", " 1 , 2 ", {" 1 ", " 2 "}},
                                         // The bytes of a multi-byte character never match an ASCII separator.
                                         SplitCase{"MultiByteText", "张飞,关羽", {"张飞", "关羽"}}),
                         [](const testing::TestParamInfo<SplitCase>& testCase) { return testCase.param.name; });

TEST(TextToolsSplitAtAnyTest, EverySeparatorByteCutsOnItsOwn)
{
    struct Case
    {
        std::string text;
        // A set of single bytes and not a string to be matched whole; an empty set cuts nowhere,
        // so the text comes back as one piece.
        std::string separators;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"1,2 3", ", ", {"1", "2", "3"}},
        // A comma followed by a blank is two cuts, with an empty piece between them.
        {"1, 2", ", ", {"1", "", "2"}},
        {"1 2,", ", ", {"1", "2", ""}},
        {"1,2", "", {"1,2"}},
    };
    for (const Case& c : cases) {
        // In "1,2 3" the comma and the blank each cut once, which gives three pieces.
        const std::vector<std::string_view> views = TextTools::SplitAtAny(c.text, c.separators);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.pieces) << c.text;
    }
}

TEST(TextToolsSplitTest, PiecesViewTheText)
{
    // A named string, because views into a temporary would dangle after the statement that made
    // it.
    const std::string text = "a,b";
    const std::vector<std::string_view> pieces = TextTools::Split(text, ',');
    ASSERT_EQ(pieces.size(), 2u);
    // Compares addresses and not contents, so a copy with equal text would fail. The second piece
    // starts at offset 2, after the a and the comma.
    EXPECT_EQ(pieces[0].data(), text.data());
    EXPECT_EQ(pieces[1].data(), text.data() + 2);
}

} // namespace
