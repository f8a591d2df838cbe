/*
 * Checks the lists offered when a general's skills are edited, and the way his skills travel into
 * slots and back. Choices are built from small sheets written in the test, whose rows each bring
 * one case: a repeat, a bad id, a reserved id or a missing grade. FromSources spreads two lists of
 * possibly different length over a fixed number of slots, and WriteBack turns the slots into two
 * lists of equal length again.
 */
#include "campaign/SkillSlots.h"
#include "data/SheetText.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadWise.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// Row 7 repeats the name of row 1, and "abc" is no number. Ids 40, 45 and 100 stand right beside
// the reserved 41, 44 and 101, so a limit that is off by one shows up.
XMLReadMagic Magic()
{
    return XMLReadMagic(SheetText{"Config/kq02/Magic", R"(<root>
        <RECORD Sequence="1" NAME="火计"/>
        <RECORD Sequence="5" NAME="落石"/>
        <RECORD Sequence="7" NAME="火计"/>
        <RECORD Sequence="40" NAME="水计"/>
        <RECORD Sequence="41" NAME="天雷"/>
        <RECORD Sequence="44" NAME="地裂"/>
        <RECORD Sequence="45" NAME="旋风"/>
        <RECORD Sequence="abc" NAME="坏行"/>
        <RECORD Sequence="100" NAME="神火"/>
        <RECORD Sequence="101" NAME="神雷"/>
    </root>)"});
}

XMLReadWise Wise()
{
    return XMLReadWise(SheetText{"Config/kq02/Wise", R"(<root>
        <RECORD Sequence="11" WiseLevel="1" NAME="鼓舞"/>
        <RECORD Sequence="12" WiseLevel="2" NAME="鼓舞"/>
        <RECORD Sequence="13" WiseLevel="3" NAME="鼓舞"/>
        <RECORD Sequence="14" WiseLevel="3" NAME="鼓舞"/>
        <RECORD Sequence="15" WiseLevel="" NAME="奇谋"/>
    </root>)"});
}

std::vector<std::string> Names(const std::vector<SkillSlots::Choice>& choices)
{
    std::vector<std::string> names;
    for (const SkillSlots::Choice& choice : choices) {
        names.push_back(choice.name + "=" + std::to_string(choice.id));
    }
    return names;
}

TEST(SkillSlotsTest, GeneralSkillsLeaveOutTheReservedIdsAndRepeatedNames)
{
    // The capture has to exist before the choices are built, because the bad row is reported
    // during that work.
    engine::LogCapture log;
    EXPECT_EQ(Names(SkillSlots::MagicChoices(Magic())),
              (std::vector<std::string>{"火计=1", "落石=5", "水计=40", "旋风=45", "神火=100"}));
    EXPECT_TRUE(log.Contains("Magic row \"abc\": the id is not a number"));
}

TEST(SkillSlotsTest, StrategistSkillsAreNamedWithTheirGrade)
{
    // Repeats are judged with the grade included: rows 11 to 13 share a name but differ in grade,
    // while row 14 would read the same as 13 and is dropped. Row 15 has no level and gets no
    // suffix.
    EXPECT_EQ(Names(SkillSlots::WiseChoices(Wise())),
              (std::vector<std::string>{"鼓舞 (低)=11", "鼓舞 (中)=12", "鼓舞 (高)=13", "奇谋=15"}));
    XMLReadWise wise = Wise();
    XMLReadMagic magic = Magic();
    EXPECT_EQ(SkillSlots::WiseName(&wise, 12), "鼓舞 (中)");
    EXPECT_EQ(SkillSlots::WiseName(&wise, 99), "无");
    // Id 41 is not offered as a choice, yet a general who already has it still gets its name
    // shown.
    EXPECT_EQ(SkillSlots::MagicName(&magic, 41), "天雷");
    EXPECT_EQ(SkillSlots::MagicName(&magic, 0), "无");
    EXPECT_EQ(SkillSlots::MagicName(nullptr, 1), "无");
}

TEST(SkillSlotsTest, TheSlotsAreTheFirstEightPaddedWithZero)
{
    // Ten ids are cut to eight, and the two levels are filled up with zeros from the third slot
    // on.
    std::vector<SkillSlots::Slot> slots = SkillSlots::FromSources({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {9, 8});
    ASSERT_EQ(slots.size(), 8u);
    EXPECT_EQ(slots[7].id, 8);
    EXPECT_EQ(slots[1].level, 8);
    EXPECT_EQ(slots[2].level, 0);
    std::vector<SkillSlots::Slot> empty = SkillSlots::FromSources({}, {});
    ASSERT_EQ(empty.size(), 8u);
    EXPECT_EQ(empty[0].id, 0);
}

TEST(SkillSlotsTest, WritingBackKeepsIdsWithRowsAndReadsLevelZeroAsOne)
{
    XMLReadMagic magic = Magic();
    auto hasRow = [&](int id) { return magic.Data()->ContainsKey(std::to_string(id)); };
    std::vector<SkillSlots::Slot> slots = SkillSlots::FromSources({5, 0, 7}, {0, 3, 2});
    // Old contents of different lengths, to show that both lists are replaced and not added to.
    std::vector<int> ids{99, 98};
    std::vector<int> levels{1};
    // Slot by slot: id 5 with level 0 becomes 5 and 1, id 0 has no row and goes together with its
    // level 3, and id 7 keeps level 2. The zero padding vanishes in the same way.
    SkillSlots::WriteBack(slots, hasRow, ids, levels);
    EXPECT_EQ(ids, (std::vector<int>{5, 7}));
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
}

TEST(SkillSlotsTest, LevelsRunFromOneToFifty)
{
    std::vector<std::string> levels = SkillSlots::LevelChoices();
    ASSERT_EQ(levels.size(), 50u);
    EXPECT_EQ(levels.front(), "1");
    EXPECT_EQ(levels.back(), "50");
}

} // namespace
