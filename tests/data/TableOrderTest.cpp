/*
 * Checks that tables parsed from XML keep their rows in document order, and that the record
 * queries which walk those tables choose the right row. The two shared texts list their keys in
 * descending order, so a container sorted by key would give other results. Some tests look at the
 * parsed table itself, while others first store it in the LuaDataManager or RecordsWorld statics
 * and then question a GeneralInfo. A king's items and the messages for content after the root are
 * covered as well.
 */
#include "data/RecordsFixture.h"
#include "data/XMLDataTable.h"

namespace {

using Strings = std::vector<std::string>;
using TableOrderTest = RecordsTest;

// Rows whose keys sort the other way round from the file: 大将军 (U+5927) after 亭侯 (U+4EAD), ID 2 before 1.
constexpr const char* kPromotions = "<GeneralPromotion>"
                                    "<Row Title='大将军' Level='50' Strength='90'/>"
                                    "<Row Title='亭侯' Level='2'/>"
                                    "</GeneralPromotion>";
constexpr const char* kEras = "<TimesYear>"
                              "<Row ID='2' From='190' To='199'/>"
                              "<Row ID='1' From='200' To='209'/>"
                              "</TimesYear>";

TEST_F(TableOrderTest, AnExtendedTableIsWalkedInTheFilesOrder)
{
    auto promotions = XMLDataTable::Parse(kPromotions, "test", XMLDataGeneralPromotion::TableShape());
    ASSERT_NE(promotions, nullptr);
    Strings titles;
    for (const auto& [title, row] : *promotions) {
        titles.push_back(title);
    }
    EXPECT_EQ(titles, (Strings{"大将军", "亭侯"}));

    auto eras = XMLDataTable::Parse(kEras, "test", XMLDataTimesYear::TableShape());
    ASSERT_NE(eras, nullptr);
    EXPECT_EQ(eras->begin()->first, 2);
    EXPECT_EQ(eras->at(1)->From, 200);
}

// The third row overwrites the value of the first but keeps its slot, so 甲 stays in front of 乙
// with Level 3.
TEST_F(TableOrderTest, ARepeatedKeyReplacesItsRowInItsPlace)
{
    auto promotions = XMLDataTable::Parse("<T><Row Title='甲' Level='1'/><Row Title='乙' Level='2'/>"
                                          "<Row Title='甲' Level='3'/></T>",
                                          "test", XMLDataGeneralPromotion::TableShape());
    ASSERT_NE(promotions, nullptr);
    ASSERT_EQ(promotions->size(), 2u);
    EXPECT_EQ(promotions->begin()->first, "甲");
    EXPECT_EQ(promotions->begin()->second->Level, 3);
}

// Level 60 and Strength 95 satisfy both rows, so only the walk order decides between them. A walk
// by key would meet 亭侯 first.
TEST_F(TableOrderTest, TheTitleIsTheFirstOfTheFileThatHeReaches)
{
    LuaDataManager::GeneralPromotion = XMLDataTable::Parse(kPromotions, "test", XMLDataGeneralPromotion::TableShape());
    GeneralInfo general;
    general.Level = 60;
    general.Strength = 95;
    general.GetTitle();
    EXPECT_EQ(general.Title, "大将军");
}

// The place is chosen by the row's position, not by its ID: 195 lies in the first row, whose ID is
// 2, and gives the first place.
TEST_F(TableOrderTest, TheEraOfAPlaceIsItsRowInTheFile)
{
    RecordsWorld::TimesYear = XMLDataTable::Parse(kEras, "test", XMLDataTimesYear::TableShape());
    RecordsWorld::CurrentYear = 195;
    GeneralInfo general;
    general.Pos = {"新野", "许昌"};
    EXPECT_EQ(general.GetListPos(), (Strings{"新野"}));
    RecordsWorld::CurrentYear = 205;
    EXPECT_EQ(general.GetListPos(), (Strings{"许昌"}));
}

TEST_F(TableOrderTest, AKingsItemsComeInTheOrderHeGotThem)
{
    KingInfo king;
    king.ObjectsAdd("青釭剑");
    king.ObjectsAdd("丹药", 2);
    king.ObjectsAdd("玉玺");
    king.ObjectsAdd("青釭剑");
    EXPECT_EQ(king.GetObjects(), (Strings{"青釭剑", "丹药", "玉玺"}));
    // Two were added, so it takes two removals to drop the entry; adding it again then puts it at
    // the end.
    king.ObjectsRemove("丹药");
    king.ObjectsRemove("丹药");
    king.ObjectsAdd("丹药");
    EXPECT_EQ(king.GetObjects(), (Strings{"青釭剑", "玉玺", "丹药"}));
    EXPECT_EQ(king.GetObjectsNum("青釭剑"), 2);
}

TEST_F(TableOrderTest, TextOrASecondElementAfterTheRootIsAnXmlError)
{
    struct Case
    {
        const char* xml;
        const char* message;
    };
    // The root element takes 3 + 18 + 4 = 25 bytes, so what follows on the same line starts at
    // position 26.
    const Case cases[] = {
        // Positions count bytes: 甲 takes three.
        {"<T><Row Title='甲'/></T>tail", "Data at the root level is invalid. Line 1, position 26."},
        {"<T><Row Title='甲'/></T>\ntail", "Data at the root level is invalid. Line 2, position 1."},
        {"<T><Row Title='甲'/></T><U/>", "There are multiple root elements. Line 1, position 26."},
        {"<!-- only a comment -->", "No document element found. Line 1, position 1."},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(XMLDataTable::Parse(c.xml, "test", XMLDataGeneralPromotion::TableShape()), nullptr) << c.xml;
        EXPECT_EQ(log.Texts(engine::LogType::Error), (Strings{c.message})) << c.xml;
    }
}

} // namespace
