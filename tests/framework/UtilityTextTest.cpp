/*
 * Checks the number, point and UTF-16 text helpers of UtilityText and the stricter parsers of
 * NumberText, mostly through tables of input and expected value. The two families answer bad input
 * differently: GetDataInt gives 0, GetPoint and StringToVector3 throw std::runtime_error, and the
 * NumberText parsers give an empty optional. One test swaps the process-wide locale and puts the
 * former one back at its end.
 */
#include "framework/UtilityText.h"
#include "framework/NumberText.h"

#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

using engine::Vector3;

// EXPECT_FLOAT_EQ allows a few units in the last place. A failure is reported on these lines, so
// callers in a loop add a SCOPED_TRACE to tell which input it was.
void ExpectPoint(Vector3 got, Vector3 want)
{
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
}

// The expected values are those of a cut to nine units before the parse. What lies past the cut
// can't spoil the number, so "123456789 junk" passes while "12a" gives 0. Nine units also keep the
// result within an int.
TEST(UtilityTextTest, GetDataIntReadsAtMostNineUnits)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"-5", -5},
        {"+5", 5},
        {"\t8\r\n", 8},
        {"12a", 0},
        {"1234567890", 123456789},
        {"99999999999", 999999999},
        {"-123456789", -12345678}, // the sign takes one of the nine units
        {" 123456789", 12345678},  // and so does a blank
        {"123456789 junk", 123456789},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"5 5", 0},
        {"1.5", 0},
        {"0x10", 0},
        {"１２", 0},                // full-width digits are not digits
        {"12345678五", 0},          // a character within the first nine units
        {"123456789五", 123456789}, // a character past them
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilityText::GetDataInt(c.text), c.value) << '"' << c.text << '"';
    }
}

// Pieces count by position and an empty one is 0: "1, 2" splits into "1", "" and "2", hence (1, 0,
// 2). A lone "7" gives the zero point, not (7, 0, 0), and a fourth piece is ignored.
TEST(UtilityTextTest, GetPointSplitsAtCommasAndBlanksCountingEmptyPieces)
{
    struct Case
    {
        const char* text;
        Vector3 point;
    };
    const Case cases[] = {
        {"100,200", {100, 200, 0}},
        {"100 200 5", {100, 200, 5}},
        {"1, 2", {1, 0, 2}},
        {"7", {0, 0, 0}},
        {",5", {0, 5, 0}},
        {"1,2,", {1, 2, 0}},
        {"", {0, 0, 0}},
        {"1.5,-2.25,3e2", {1.5f, -2.25f, 300}},
        {"1,2,3,4", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectPoint(UtilityText::GetPoint(c.text), c.point);
    }
    EXPECT_THROW(UtilityText::GetPoint("a,2"), std::runtime_error);
}

// Stricter than GetPoint: three numbers are required, so "(1,2)" throws, and so does the empty
// piece in "(1,,3)". A fourth number is still ignored.
TEST(UtilityTextTest, StringToVector3ReadsTheNumbersInsideTheBrackets)
{
    ExpectPoint(UtilityText::StringToVector3("(1,2,3)"), {1, 2, 3});
    ExpectPoint(UtilityText::StringToVector3("(1.5, -2, 3)"), {1.5f, -2, 3});
    ExpectPoint(UtilityText::StringToVector3("[4,5,6,7]"), {4, 5, 6});
    for (const char* bad : {"(1,2)", "", "(", "(a,b,c)", "(1,,3)"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(UtilityText::StringToVector3(bad), std::runtime_error);
    }
}

TEST(UtilityTextTest, LengthsAndSubstringsCountUtf16Units)
{
    EXPECT_EQ(UtilityText::GetStringLength(""), 0);
    EXPECT_EQ(UtilityText::GetStringLength("abc"), 3);
    EXPECT_EQ(UtilityText::GetStringLength("三国"), 2);
    EXPECT_EQ(UtilityText::GetStringLength("a😀"), 3); // outside the basic plane: two units

    EXPECT_EQ(UtilityText::GetSubString("三国志", 1, 2), "国志");
    // The units are a, the two halves of the emoji, and b, so start 1 and count 2 take the whole
    // emoji.
    EXPECT_EQ(UtilityText::GetSubString("a😀b", 1, 2), "😀");
    EXPECT_EQ(UtilityText::GetSubString("abc", 3, 0), "");
    // Start plus count may reach the length but not pass it: 3 + 0 gives the empty text above, 2 +
    // 2 throws.
    EXPECT_THROW(UtilityText::GetSubString("abc", 2, 2), std::runtime_error);
    EXPECT_THROW(UtilityText::GetSubString("abc", -1, 1), std::runtime_error);
    EXPECT_THROW(UtilityText::GetSubString("abc", 0, -1), std::runtime_error);

    EXPECT_TRUE(UtilityText::GetStringIsNullOrEmpty(""));
    EXPECT_FALSE(UtilityText::GetStringIsNullOrEmpty(" "));
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// By bytes "B" (66) would precede "a" (97). Here the letter decides first, and accent or case only
// break ties. Digits compare one by one, so "10" precedes "9".
TEST(UtilityTextTest, StringCompareFollowsTheEnglishCollationNotTheByteOrder)
{
    struct Case
    {
        const char* p;
        const char* q;
        int sign;
    };
    const Case cases[] = {
        {"a", "a", 0},           {"a", "B", -1},           {"B", "a", 1},   {"a", "A", -1},
        {"apple", "Banana", -1}, {"resume", "résumé", -1}, {"10", "9", -1}, {"", "a", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(UtilityText::StringCompare(c.p, c.q)), c.sign) << c.p << " vs " << c.q;
    }
}

// A locale whose decimal point is a comma and whose thousands separator is a point.
struct CommaDecimals : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(UtilityTextTest, NumbersReadTheSameUnderALocaleWithADecimalComma)
{
    // The new locale owns the facet, so nothing deletes it here. The checks below are EXPECT, not
    // ASSERT, so a failed one still reaches the line that restores the previous locale.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    ExpectPoint(UtilityText::GetPoint("1.5,2.25"), {1.5f, 2.25f, 0});
    ExpectPoint(UtilityText::StringToVector3("(0.5,1.5,2.5)"), {0.5f, 1.5f, 2.5f});
    EXPECT_EQ(UtilityText::GetDataInt("1.000"), 0);
    EXPECT_EQ(UtilityText::GetDataInt("-42"), -42);
    EXPECT_EQ(NumberText::ParseFloat("1,5"), std::nullopt);
    std::locale::global(previous);
}

// Out-of-range floats are not refused: they become a signed infinity or 0, although the words
// "inf" and "nan" are. ParseInt has no such values and refuses what doesn't fit.
TEST(NumberTextTest, DecimalNumbersFollowTheFixedRules)
{
    struct Case
    {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"0", 0.0f},
        {"-1.25", -1.25f},
        {"+2", 2.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {" 3 ", 3.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e400", std::numeric_limits<float>::infinity()},
        {"1e-400", 0.0f},
        {"-1e400", -std::numeric_limits<float>::infinity()},
        {"0.0000001e-80", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::ParseFloat(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(NumberText::ParseInt("2147483647"), 2147483647);
    // The literal 2147483648 doesn't fit an int, so the smallest int is written as a difference.
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(NumberText::ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("+-1"), std::nullopt);
}

} // namespace
