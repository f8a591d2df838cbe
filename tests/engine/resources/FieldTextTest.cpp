/*
 * Checks the text form of field values in both directions. Parsing takes a string to a number,
 * bool, vector or colour and throws FieldError on bad input, with a message that quotes the text.
 * Formatting gives a short text that parses back to the same value. The tests share no state and
 * need no engine.
 */
#include "engine/resources/FieldText.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace engine;

namespace {

TEST(FieldTextTest, IntegersReadWithBlanksAndSignsAndFailOtherwise)
{
    EXPECT_EQ(FieldText::ParseInteger<int>("42"), 42);
    EXPECT_EQ(FieldText::ParseInteger<int>("  -7 "), -7);
    EXPECT_EQ(FieldText::ParseInteger<int>("+3"), 3);
    // This value does not fit in 32 bits, so the range must follow the template argument.
    EXPECT_EQ(FieldText::ParseInteger<int64_t>("9000000000"), 9000000000);
    // Partly numeric texts such as "12x" and "1.5" must fail instead of giving 12 or 1. "+-3"
    // catches a reader that strips the plus and then accepts the minus. "2147483648" is one above
    // the largest 32-bit int.
    for (const char* bad : {"", " ", "abc", "1.5", "12x", "+-3", "--3", "+", "2147483648"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FieldText::ParseInteger<int>(bad), FieldError);
    }
    // The largest uint8_t is 255, so 256 must fail and not wrap round to 0.
    EXPECT_THROW(FieldText::ParseInteger<uint8_t>("256"), FieldError);
}

TEST(FieldTextTest, ValuesReadFromTheirTextForms)
{
    EXPECT_FLOAT_EQ(FieldText::ParseFloat(" 1.5 "), 1.5f);
    EXPECT_FLOAT_EQ(FieldText::ParseFloat("-2e-3"), -0.002f);
    EXPECT_FLOAT_EQ(FieldText::ParseFloat("+4"), 4.0f);
    EXPECT_TRUE(FieldText::ParseBool("True"));
    EXPECT_TRUE(FieldText::ParseBool(" true "));
    EXPECT_TRUE(FieldText::ParseBool("1"));
    EXPECT_FALSE(FieldText::ParseBool("FALSE"));
    EXPECT_FALSE(FieldText::ParseBool("0"));
    EXPECT_EQ(FieldText::ParseVector2("1, -2"), Vector2(1, -2));
    EXPECT_EQ(FieldText::ParseVector3("0.5,2,-3"), Vector3(0.5f, 2, -3));
    // With three numbers the alpha is 1; the next line gives it as a fourth.
    EXPECT_EQ(FieldText::ParseColor("1,0,0.5"), Color(1, 0, 0.5f, 1));
    EXPECT_EQ(FieldText::ParseColor("0.25, 0.5, 0.75, 0"), Color(0.25f, 0.5f, 0.75f, 0));
    EXPECT_EQ(FieldText::ParseColor("#FF0000"), Color(1, 0, 0, 1));
    // Hex 80 is 128, which is not exactly half of 255, so the expected colour is built from bytes
    // and not written with 0.5.
    EXPECT_EQ(FieldText::ParseColor("#00ff0080"), (Color32{0, 255, 0, 128}.ToColor()));
}

TEST(FieldTextTest, BadValueTextsAreFieldErrorsSayingWhatWasExpected)
{
    struct Case
    {
        // Returning void lets parsers with different result types share one table.
        std::function<void()> parse;
        std::string message;
    };
    // "nan" and "inf" are listed because standard float parsing accepts them, while here they are
    // errors. For colours the leading # decides which message is given.
    const Case cases[] = {
        {[] { FieldText::ParseFloat("fast"); }, "expected a number, got \"fast\""},
        {[] { FieldText::ParseFloat("nan"); }, "expected a number, got \"nan\""},
        {[] { FieldText::ParseFloat("inf"); }, "expected a number, got \"inf\""},
        {[] { FieldText::ParseBool("yes"); }, "expected true or false, got \"yes\""},
        {[] { FieldText::ParseVector2("1"); }, "expected two numbers \"x,y\", got \"1\""},
        {[] { FieldText::ParseVector2("1,2,3"); }, "expected two numbers \"x,y\", got \"1,2,3\""},
        {[] { FieldText::ParseVector3("1,2"); }, "expected three numbers \"x,y,z\", got \"1,2\""},
        {[] { FieldText::ParseVector3("1,,2"); }, "expected three numbers \"x,y,z\", got \"1,,2\""},
        {[] { FieldText::ParseColor("#12345"); }, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""},
        {[] { FieldText::ParseColor("#GG0000"); }, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
        {[] { FieldText::ParseColor("red"); }, "expected a colour \"r,g,b\", \"r,g,b,a\" or \"#RRGGBB\", got \"red\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.parse();
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(FieldTextTest, WrittenValuesAreShortAndReadBackExactly)
{
    EXPECT_EQ(FieldText::Format(0.1f), "0.1");
    EXPECT_EQ(FieldText::Format(1.0f), "1");
    EXPECT_EQ(FieldText::Format(true), "true");
    EXPECT_EQ(FieldText::Format(Vector3(1, -2.5f, 0)), "1,-2.5,0");
    EXPECT_EQ(FieldText::Format(Color(1, 0, 0.5f, 1)), "1,0,0.5,1");
    EXPECT_EQ(FieldText::FormatInteger(-12), "-12");
    // Compared with exact equality on purpose: a third and the largest float come back unchanged
    // only if enough digits are written, while 0.1 above must still stay short.
    for (float f : {0.1f, 1.0f / 3.0f, 123456.789f, -1e-7f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(FieldText::ParseFloat(FieldText::Format(f)), f);
    }
}

} // namespace
