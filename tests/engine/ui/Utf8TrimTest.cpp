/*
 * Feeds each row of a table to Utf8::TrimWhiteSpace and compares what is left with the row's
 * expected text, so a new case needs only a new row.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct TrimCase
{
    const char* name;
    std::string text;
    std::string trimmed;
};

class Utf8TrimTest : public testing::TestWithParam<TrimCase>
{
};

TEST_P(Utf8TrimTest, WhiteSpaceGoesFromBothEndsOnly)
{
    EXPECT_EQ(std::string(Utf8::TrimWhiteSpace(GetParam().text)), GetParam().trimmed);
}

// The no-break space row splits its literal because a hex escape would otherwise swallow the
// following "a". In the last row 0xFF can't begin a UTF-8 character, so only the spaces around it
// go.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8TrimTest,
                         testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"OnlyBlanks", " \t\r\n ", ""},
                                         TrimCase{"AsciiBlanks", "  关羽 \n", "关羽"},
                                         TrimCase{"IdeographicSpace", "\xE3\x80\x80张飞\xE3\x80\x80", "张飞"},
                                         TrimCase{"NoBreakSpace",
                                                  "\xC2\xA0"
                                                  "a b\xC2\xA0",
                                                  "a b"},
                                         TrimCase{"InnerBlanksKept", "刘 备", "刘 备"},
                                         TrimCase{"InvalidByteCountsAsText", " \xFF ", "\xFF"}),
                         [](const testing::TestParamInfo<TrimCase>& info) { return info.param.name; });

} // namespace
