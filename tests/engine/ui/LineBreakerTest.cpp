/*
 * Checks how text is cut into lines no wider than a limit, with rules for CJK characters,
 * punctuation, Latin words, spaces and newlines. A simple width function takes the place of a
 * font, so the expected breaks can be found by counting. A table feeds one parameterised test, and
 * separate tests sweep many widths, add up a line's width and pass in an invalid byte.
 */
#include "engine/ui/LineBreaker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every CJK character (and full-width punctuation) is 10 wide, everything else 5.
float Advance(char32_t c)
{
    return LineBreaker::IsCjk(c) ? 10.0f : 5.0f;
}

// The width is in the units of Advance, and 0 means no limit, so that only newlines break. The
// expected lines hold no newline characters.
struct Case
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class LineBreakingTable : public testing::TestWithParam<Case>
{
};

TEST_P(LineBreakingTable, BreaksAsTheRulesSay)
{
    const Case& c = GetParam();
    EXPECT_EQ(LineBreaker::BreakUtf8(c.text, c.width, Advance), c.lines);
}

// A closing mark that would start a line pulls the character before it along: at 40, four
// characters fill the line, so 势 moves down with its comma and the first line keeps three. In
// MixedSentence, "话说Three" is 45 wide, and a space and "Kingdoms" would make 90, over the limit of
// 80. The next line then fills up exactly: 40 + 20 + 10 + 10.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineBreakingTable,
    testing::Values(
        Case{"EmptyTextHasNoLines", "", 100, {}}, Case{"FitsOnOneLine", "天下大势", 40, {"天下大势"}},
        Case{"BreaksBetweenCjkCharacters", "天下大势分久必合", 40, {"天下大势", "分久必合"}},
        Case{"BreaksAnywhereBetweenCjk", "天下大势分久必合", 30, {"天下大", "势分久", "必合"}},
        Case{"ClosingCommaStaysWithThePreviousCharacter", "天下大势，分久必合", 40, {"天下大", "势，分久", "必合"}},
        Case{"FullStopNeverStartsALine", "分久必合。合久必分", 40, {"分久必", "合。合久", "必分"}},
        Case{"SeveralClosingMarksStayTogether", "天下大势。」分久", 40, {"天下大", "势。」分", "久"}},
        Case{"ClosingBracketNeverStartsALine", "（天下）大势", 30, {"（天", "下）大", "势"}},
        Case{"OpeningBracketNeverEndsALine", "天下（大势）", 30, {"天下", "（大", "势）"}},
        Case{"LatinWordKeptWhole", "war three kingdoms", 60, {"war three", "kingdoms"}},
        Case{"SpacesAtABreakAreDropped", "aaa    bbb", 20, {"aaa", "bbb"}},
        Case{"LatinWordAfterCjkMovesWhole", "天下Kingdoms", 50, {"天下", "Kingdoms"}},
        Case{"LatinCommaAfterCjkStaysWithIt", "天下大,势", 30, {"天下", "大,势"}},
        Case{"LatinPunctuationStaysWithItsWord", "one, two.", 20, {"one,", "two."}},
        Case{"TooLongWordIsCut", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
        Case{"NewlineAlwaysBreaks", "天下\n大势", 100, {"天下", "大势"}},
        Case{"EmptyLinesAreKept", "天\n\n下", 100, {"天", "", "下"}},
        Case{"LeadingNewlineGivesAnEmptyFirstLine", "\n天", 100, {"", "天"}},
        Case{"TrailingNewlineGivesAnEmptyLastLine", "天\n", 100, {"天", ""}},
        Case{"IndentAfterANewlineIsKept", "天\n  下", 100, {"天", "  下"}},
        Case{"NoWidthBreaksOnlyAtNewlines", "天下大势 分久必合", 0, {"天下大势 分久必合"}},
        Case{"MixedSentence", "话说Three Kingdoms时代，群雄并起。", 80, {"话说Three", "Kingdoms时代，群", "雄并起。"}}),
    [](const testing::TestParamInfo<Case>& testCase) { return std::string(testCase.param.name); });

TEST(LineBreakerTest, NoLineStartsWithClosingPunctuationOverManyWidths)
{
    // Starts at 20 because a mark and the character it has to stay with need two places of 10; in
    // less, the rule could not hold without overflowing.
    for (float width = 20; width <= 200; width += 10) {
        auto lines = LineBreaker::Break(std::u32string(U"周末七国分争，并入于秦。及秦灭之后，楚、汉分争，又并入于汉。"
                                                       U"「引号」与（括号）不落行首！"),
                                        width, Advance);
        // Looks at both sides of each break: the start of line i and the end of the line before.
        // The first line's start and the last line's end are no breaks. The text has no newline,
        // so an empty line would be wrong, and calling front() on it would be undefined.
        for (size_t i = 1; i < lines.size(); ++i) {
            ASSERT_FALSE(lines[i].text.empty());
            EXPECT_FALSE(LineBreaker::IsClosingPunctuation(lines[i].text.front()))
                << "width " << width << " line " << i;
            EXPECT_FALSE(LineBreaker::IsOpeningPunctuation(lines[i - 1].text.back())) << "width " << width;
        }
    }
}

TEST(LineBreakerTest, LineWidthsAddTheAdvances)
{
    // The space lies inside the line, so its 5 counts; spaces are dropped only where a line
    // breaks.
    auto lines = LineBreaker::Break(U"天下 ab", 100, Advance);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].width, 10 + 10 + 5 + 5 + 5);
}

TEST(LineBreakerTest, InvalidUtf8BecomesReplacementCharacters)
{
    // The byte FF never occurs in UTF-8 and turns into U+FFFD, which is EF BF BD when encoded. The
    // literals are split before the b because it is a hex digit and would be read as part of the
    // escape.
    auto lines = LineBreaker::BreakUtf8(std::string("a\xff"
                                                    "b"),
                                        100, Advance);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "a\xEF\xBF\xBD"
                        "b");
}

} // namespace
