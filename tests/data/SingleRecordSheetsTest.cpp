/*
 * Checks the readers whose sheets hold one record, with a child element for each field, and the
 * message sheet, where each element is a record of its own. Fields stay text, and an absent child
 * differs from an empty one. The tests also fix how each reader fails: an empty record, a null
 * pointer, a missing table or an exception.
 */
#include "data/XMLReadMessage.h"
#include "data/XMLReadThingsDefine.h"
#include "data/XMLReadThingsSystem.h"
#include "data/XMLReadTimesSystem.h"
#include "data/XMLReadVarnekSystem.h"

#include "data/SheetTestSupport.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using SingleRecordSheetsTest = EngineTest;

TEST_F(SingleRecordSheetsTest, TheScenarioHeaderReadsItsFiveChildren)
{
    auto header = XMLReadTimesSystem::GetData(Sheet("<TIME>公元190年</TIME><YEAR>190</YEAR><TotalKing>3</TotalKing>"
                                                    "<TotalGeneral>8</TotalGeneral><TotalCity>4</TotalCity>"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->TIME, "公元190年");
    EXPECT_EQ(header->YEAR, "190");
    EXPECT_EQ(header->TotalKing, "3");
    EXPECT_EQ(header->TotalGeneral, "8");
    EXPECT_EQ(header->TotalCity, "4");
}

TEST_F(SingleRecordSheetsTest, AMissingChildLeavesItsFieldAbsent)
{
    // TIME is present without text and reads as empty text, while TotalCity has no element and
    // stays without a value.
    auto header = XMLReadTimesSystem::GetData(Sheet("<YEAR>190</YEAR><TIME></TIME>"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->YEAR, "190");
    EXPECT_EQ(header->TIME, "");
    EXPECT_EQ(header->TotalCity, std::nullopt);
}

TEST_F(SingleRecordSheetsTest, AScenarioHeaderWithoutTextOrSheetIsAnEmptyRecord)
{
    // Empty text, blank text and no text must all end alike here, though SheetDocument::Parse logs
    // an error for the first two and throws for the third. The empty error log checked after the
    // loop shows that neither happens.
    for (const SheetText& sheet :
         {SheetText{"Config/kq02/Times9_System", ""}, SheetText{"Config/kq02/Times9_System", " \n "},
          SheetText{"Config/kq02/Times9_System", std::nullopt}}) {
        auto header = XMLReadTimesSystem::GetData(sheet);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->YEAR, std::nullopt);
        EXPECT_EQ(header->TIME, std::nullopt);
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(SingleRecordSheetsTest, HeadersThatAreNotXmlGiveNoRecord)
{
    // YEAR is never closed, so the closing root tag does not match and parsing fails.
    const SheetText bad{"Config/kq02/Bad", "<root><YEAR>190</root>"};
    EXPECT_EQ(XMLReadTimesSystem::GetData(bad), nullptr);
    EXPECT_EQ(XMLReadVarnekSystem::GetData(bad), nullptr);
    EXPECT_EQ(XMLReadThingsSystem::GetData(bad), nullptr);
    EXPECT_EQ(XMLReadThingsDefine::GetData(bad), nullptr);
    // The four readers log one error each.
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 4u);
}

TEST_F(SingleRecordSheetsTest, TheGameHeaderGathersScenariosUpToTheFirstGap)
{
    // Times03 is missing, so gathering stops after Times02 and Times04 is not reached. TotalTimes
    // says 3 but does not set the length of the list, which is 2.
    auto header = XMLReadVarnekSystem::GetData(
        Sheet("<TotalTimes>3</TotalTimes><TotalGeneralType>4</TotalGeneralType><TotalThings>9</TotalThings>"
              "<Times01>1, 董卓乱政</Times01><Times02>2, 群雄割据</Times02><Times04>4, 三分天下</Times04>"
              "<FontDirectory>Font</FontDirectory><DefaultFont>wqy</DefaultFont><TotalForce>2</TotalForce>"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Times, (std::vector<std::string>{"1, 董卓乱政", "2, 群雄割据"}));
    EXPECT_EQ(header->TotalTimes, "3");
    EXPECT_EQ(header->TotalGeneralType, "4");
    EXPECT_EQ(header->TotalThings, "9");
    EXPECT_EQ(header->FontDirectory, "Font");
    EXPECT_EQ(header->DefaultFont, "wqy");
    EXPECT_EQ(header->TotalForce, "2");
}

TEST_F(SingleRecordSheetsTest, ScenarioNamesUseTwoDigitsUpToNinetyNine)
{
    std::string rows;
    for (int k = 1; k <= 100; ++k) {
        // Numbers below ten are padded: 9 gives Times09, 10 gives Times10 and 100 gives Times100.
        std::string name = (k < 10 ? "Times0" : "Times") + std::to_string(k);
        rows += "<" + name + ">" + std::to_string(k) + "</" + name + ">";
    }
    rows += "<Times1>single digit</Times1>";
    auto header = XMLReadVarnekSystem::GetData(Sheet(rows));
    ASSERT_NE(header, nullptr);
    // The hundredth name has three digits and is not gathered, and neither is the unpadded Times1
    // added after the loop.
    ASSERT_EQ(header->Times.size(), 99u);
    EXPECT_EQ(header->Times.front(), "1");
    EXPECT_EQ(header->Times.back(), "99");

    // The count starts at Times01. Times1 does not stand in for it, so the list ends at once and
    // Times02 is not read.
    auto none = XMLReadVarnekSystem::GetData(Sheet("<Times1>x</Times1><Times02>y</Times02>"));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Times.empty());
    EXPECT_EQ(none->TotalTimes, std::nullopt);
}

TEST_F(SingleRecordSheetsTest, MessagesAreKeyedByTheirElementNames)
{
    // The comment between the elements makes no record, and the blanks around the second text
    // belong to its value, which is not trimmed.
    XMLReadMessage messages(Sheet("<MSG_HELLO>你好</MSG_HELLO><!-- note --><MSG_BYE> 再见 </MSG_BYE>"));
    ASSERT_NE(messages.Data(), nullptr);
    EXPECT_EQ(messages.Data()->Keys(), (std::vector<std::string>{"MSG_HELLO", "MSG_BYE"}));
    auto bye = messages.GetInfoByName("MSG_BYE");
    ASSERT_NE(bye, nullptr);
    EXPECT_EQ(bye->Name, "MSG_BYE");
    EXPECT_EQ(bye->Value, " 再见 ");
}

TEST_F(SingleRecordSheetsTest, AMessageLookupTrimsTheKey)
{
    XMLReadMessage messages(Sheet("<MSG_HELLO>你好</MSG_HELLO>"));
    // Only the key asked for is trimmed, here of blanks and a tab.
    auto hello = messages.GetInfoByName("  MSG_HELLO\t");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Value, "你好");
    EXPECT_TRUE(log.Texts().empty());

    // A failed lookup gives null and logs the key after trimming. A key without a value is logged
    // as if it were empty.
    EXPECT_EQ(messages.GetInfoByName(" MSG_NONE "), nullptr);
    EXPECT_EQ(messages.GetInfoByName(std::nullopt), nullptr);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (std::vector<std::string>{"对话信息编号不存在! key: MSG_NONE", "对话信息编号不存在! key: "}));
}

TEST_F(SingleRecordSheetsTest, ARepeatedMessageNameFailsTheLoad)
{
    // Here a repeated name stops the load with an exception, unlike the king sheet, which logs the
    // repeat and goes on.
    EXPECT_THROW(XMLReadMessage(Sheet("<A>1</A><B>2</B><A>3</A>", "Config/kq02/Message")), std::runtime_error);
}

TEST_F(SingleRecordSheetsTest, AMessageSheetThatIsNotXmlHoldsNoTable)
{
    // The element is never closed, so parsing fails. The reader object still exists but has no
    // table, and a lookup on it has to give null instead of reaching into one.
    XMLReadMessage messages(SheetText{"Config/kq02/Message", "<A>"});
    EXPECT_EQ(messages.Data(), nullptr);
    EXPECT_EQ(messages.GetInfoByName("A"), nullptr);
}

TEST_F(SingleRecordSheetsTest, TheObjectListHeadersReadTheirSheets)
{
    auto system = XMLReadThingsSystem::GetData(Sheet("<TotalObjectDefine>1000</TotalObjectDefine>"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->TotalObjectDefine, "1000");

    // The elements hold 1 and 2, yet both fields are expected to be empty text, so this record
    // does not carry the sheet's values.
    auto define = XMLReadThingsDefine::GetData(Sheet("<TYPE_BASE>1</TYPE_BASE><OM_TICK>2</OM_TICK>"));
    ASSERT_NE(define, nullptr);
    EXPECT_EQ(define->TYPE_BASE, "");
    EXPECT_EQ(define->OM_TICK, "");
}

} // namespace
