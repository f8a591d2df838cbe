/*
 * Loads scenario event files by index and checks the manager's event list, its reserved generals
 * and the logged errors. A test writes one or more files with WriteEvents, calls LoadTimesEvents
 * and compares the results by name. Several tests load a good scenario first, so that an empty
 * list afterwards proves the old events were cleared.
 */
#include "data/LoadConfigsFixture.h"
#include "events/HistoricalEventsManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Names = std::vector<std::string>;

// A scenario's event file under the content copy, read through the resource lookup.
class HistoricalEventsLoadTest : public LoadConfigsTest
{
protected:
    void WriteEvents(int index, const std::string& text)
    {
        WriteSheet("Extend/HistoryEvents" + std::to_string(index), text);
    }

    // An event without a name shows as "?", so it still counts in the comparison.
    Names EventNames() const
    {
        Names names;
        for (const auto& event : events.m_listEvent) {
            names.push_back(event->Name.value_or("?"));
        }
        return names;
    }

    HistoricalEventsManager events;
};

const char* const kJoin =
    R"(<ListCondition Type="12"><GeneralStatus><Name Type="1" Value="%s"/></GeneralStatus></ListCondition>)";

// The placeholder is replaced by hand, two characters for the general's name. Names go in
// unescaped, so they must not contain XML markup characters.
std::string Joining(const std::string& event, const std::string& general)
{
    std::string entry = kJoin;
    entry.replace(entry.find("%s"), 2, general);
    return "<E Name=\"" + event + "\">" + entry + "</E>";
}

TEST_F(HistoricalEventsLoadTest, AScenarioLoadReplacesTheEventsAndTheirReservedGenerals)
{
    // White space around the root and a comment between events are no events. The same general in
    // two events is listed twice, once for each entry.
    WriteEvents(1, "\n  <Root>" + Joining("甲", "赵云") + "<!-- note -->" + Joining("乙", "赵云") + "</Root>\n");
    WriteEvents(2, "<Root>" + Joining("丙", "马超") + "</Root>");
    events.LoadTimesEvents(1);
    EXPECT_EQ(EventNames(), (Names{"甲", "乙"}));
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"赵云", "赵云"}));
    // Set by hand to show that the next load clears it as well.
    events.KingOverName = "刘备";
    events.LoadTimesEvents(2);
    EXPECT_EQ(EventNames(), (Names{"丙"}));
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"马超"}));
    EXPECT_TRUE(events.KingOverName.empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HistoricalEventsLoadTest, AFileThatIsNotXMLGivesNoEventsAndItsParserMessage)
{
    WriteEvents(1, "<Root>" + Joining("甲", "赵云") + "</Root>");
    events.LoadTimesEvents(1);
    // The E element is never closed, so the parser rejects the whole file and not even its first
    // event is kept.
    WriteEvents(3, "<Root><E Name=\"甲\"></Root>");
    events.LoadTimesEvents(3);
    EXPECT_TRUE(events.m_listEvent.empty());
    EXPECT_TRUE(events.m_listGeneralStatus.empty());
    EXPECT_EQ(Errors(), (Names{"Function:GetData,File:Config/Extend/HistoryEvents3,message:Start-end tags mismatch"}));
}

TEST_F(HistoricalEventsLoadTest, ABadEventKeepsTheEventsBeforeItAndNamesTheFile)
{
    // The bad event stands in the middle: 赵云 before it is reserved, while 马超 after it is never
    // read.
    WriteEvents(1, "<Root>" + Joining("甲", "赵云") + R"(<E Name="坏" IsRepeat="maybe"/>)" + Joining("乙", "马超") +
                       "</Root>");
    events.LoadTimesEvents(1);
    EXPECT_EQ(EventNames(), (Names{"甲"}));
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"赵云"}));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "HistoricalEventsManager LoadTimesEvents: in Config/Extend/HistoryEvents1, event \"坏\": "
                           "attribute IsRepeat=\"maybe\" is not True or False");
}

TEST_F(HistoricalEventsLoadTest, AScenarioWithoutAnEventFileHasNoEvents)
{
    WriteEvents(1, "<Root>" + Joining("甲", "赵云") + "</Root>");
    events.LoadTimesEvents(1);
    WriteEvents(4, "  \n ");
    events.LoadTimesEvents(4);
    EXPECT_TRUE(events.m_listEvent.empty());
    // Loading scenario 1 again fills the list, so the empty result for the absent file 5 does not
    // come from the blank file 4.
    events.LoadTimesEvents(1);
    events.LoadTimesEvents(5);
    EXPECT_TRUE(events.m_listEvent.empty());
}

// Writes no file of its own and reads the one in the content copy. Kinds 1 to 22 must each occur
// at least once, except 8, which has no record.
TEST_F(HistoricalEventsLoadTest, TheFirstScenarioHasEveryConditionAndEveryResultKind)
{
    events.LoadTimesEvents(1);
    EXPECT_TRUE(Errors().empty());
    std::set<int32_t> kinds;
    for (const auto& event : events.m_listEvent) {
        EXPECT_FALSE(event->IsRepeat) << *event->Name;
        for (const auto& entry : event->ListCondition) {
            kinds.insert(entry.Type);
        }
    }
    std::set<int32_t> expected;
    for (int32_t kind = 1; kind <= 22; ++kind) {
        if (kind != 8) {
            expected.insert(kind);
        }
    }
    EXPECT_EQ(kinds, expected);
    // The generals that join by event wait for it.
    EXPECT_EQ(events.m_listGeneralStatus, (Names{"周瑜", "诸葛亮"}));
}

} // namespace
