/*
 * Loads a small promotion sheet written into the test content and checks that a row whose minimum
 * is not a number is logged and dropped, while the rows around it are kept.
 */
#include "data/XMLDataGeneralPromotion.h"
#include "engine/core/Log.h"
#include "framework/ContentFixture.h"

namespace {

class GeneralPromotionRowsTest : public ContentTest
{
};

TEST_F(GeneralPromotionRowsTest, ATitleWithAMinimumThatIsNoNumberIsLoggedAndLeftOut)
{
    WriteText(content / "kqmq2/Config/Extend/GeneralPromotion.xml",
              "<root>"
              "<Row Title='大将军' City='5' Level='40' Strength='90' Intellect='0'/>"
              "<Row Title='偏将军' City='多' Level='10'/>"
              "<Row Title='军师' City='1' Level='10' Strength='0' Intellect='高'/>"
              "<Row Title='校尉' Level='1'/>"
              "</root>");
    auto titles = XMLDataGeneralPromotion::LoadConfig("Config/Extend/GeneralPromotion");
    ASSERT_NE(titles, nullptr);
    std::vector<std::string> kept;
    for (const auto& [title, row] : *titles) {
        kept.push_back(title);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"大将军", "校尉"}));
    // The last row has no City at all: an absent minimum reads as 0 and keeps the title, unlike
    // one that is present but unreadable, as in rows 2 and 3.
    EXPECT_EQ((*titles)["校尉"]->City, 0);
    EXPECT_TRUE(log.Contains(
        "Config/Extend/GeneralPromotion, row 2 (偏将军), City: \"多\" is not a number; the title is left out"));
    EXPECT_TRUE(log.Contains(
        "Config/Extend/GeneralPromotion, row 3 (军师), Intellect: \"高\" is not a number; the title is left out"));
}

} // namespace
