/*
 * Pins down how XML text becomes a typed table: which nodes count as rows, how attributes and
 * child elements fill scalar and array fields, and what happens on bad input. Most tests write a
 * text into the content folder and read it through a record type's LoadConfig, while a few call
 * XMLDataTable::Parse directly. Failures take two forms: a missing resource or broken XML logs an
 * error and gives null, whereas a bad integer inside an array throws XMLDataFormatError. Bad
 * integers in attributes are milder and simply read as zero.
 */
#include "data/XMLDataTable.h"

#include "data/XMLDataAideGroup.h"
#include "data/XMLDataGeneralHiddenAttributes.h"
#include "data/XMLDataGeneralLevelUp.h"
#include "data/XMLDataGeneralPromotion.h"
#include "data/XMLDataNoSelectKing.h"
#include "framework/ContentFixture.h"

#include <limits>

using namespace engine;

namespace {

// Gives the tests a way to write a table text and load it back through the same path lookup that
// LoadConfig uses. The counter lives in the fixture object, so it starts at zero for each test.
class XMLDataTableTest : public ContentTest
{
protected:
    // The table text as it stands in the mod folder. Text resources are cached by path, so every text a test
    // writes gets a path of its own.
    std::shared_ptr<XMLDataAideGroup::Dictionary> AideGroups(const std::string& xml)
    {
        return Load<XMLDataAideGroup>("AideGroup", xml);
    }
    template <class T> std::shared_ptr<typename T::Dictionary> Load(const std::string& table, const std::string& xml)
    {
        // The first text of a test gets the bare table name and later ones a number, as in
        // GeneralLevelUp, GeneralLevelUp1, GeneralLevelUp2. The counter is shared by all tables,
        // so a second table in the same test starts with a number too.
        const std::string path = "Config/Extend/" + table + (m_written > 0 ? std::to_string(m_written) : "");
        ++m_written;
        // The file needs the kqmq2 folder and the .xml ending, but LoadConfig takes the path
        // without either.
        WriteText(content / ("kqmq2/" + path + ".xml"), xml);
        return T::LoadConfig(path);
    }

private:
    int m_written = 0;
};

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Skill and SkillName alternate in the row, yet each array gathers only its own elements, in
// document order. Skill 12 therefore pairs with 青龙 by index.
TEST_F(XMLDataTableTest, ARowReadsEveryKindOfField)
{
    auto table = AideGroups("<AideGroup>"
                            "  <Row ID='3' Major='关羽' Aide='周仓'>"
                            "    <Skill>12</Skill><SkillName>青龙</SkillName>"
                            "    <Skill>-4</Skill><SkillName>拖刀</SkillName>"
                            "  </Row>"
                            "</AideGroup>");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 1u);
    const XMLDataAideGroup& row = *table->at(3);
    EXPECT_EQ(row.ID, 3);
    EXPECT_EQ(row.Major, "关羽");
    EXPECT_EQ(row.Aide, "周仓");
    EXPECT_EQ(row.Skill, (Ints{12, -4}));
    EXPECT_EQ(row.SkillName, (Strings{"青龙", "拖刀"}));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

// Comments, loose text and CDATA directly under the root are skipped, so only A, B and C become
// rows.
TEST_F(XMLDataTableTest, EveryElementChildOfTheRootIsARowWhateverItsName)
{
    auto table = AideGroups("<?xml version='1.0' encoding='utf-8'?>\n"
                            "<Anything>\n"
                            "  <!-- a comment is no row -->\n"
                            "  some text between rows\n"
                            "  <A ID='1'/>\n"
                            "  <B ID='2'/>\n"
                            "  <![CDATA[ nor is this ]]>\n"
                            "  <C ID='3'/>\n"
                            "</Anything>\n");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 3u);
    EXPECT_TRUE(table->contains(1) && table->contains(2) && table->contains(3));
}

// An array without children has no value at all, which differs from an array holding zero items.
// Callers must test has_value before they read it.
TEST_F(XMLDataTableTest, MissingAttributesReadEmptyAndZeroAndMissingChildrenLeaveArraysNull)
{
    auto table = AideGroups("<root><row ID='5'/></root>");
    ASSERT_NE(table, nullptr);
    const XMLDataAideGroup& row = *table->at(5);
    EXPECT_EQ(row.Major, "");
    EXPECT_EQ(row.Aide, "");
    EXPECT_FALSE(row.Skill.has_value());
    EXPECT_FALSE(row.SkillName.has_value());
}

// An attribute named like an array field does not fill it, so the first row's Wise stays unset.
TEST_F(XMLDataTableTest, AnArrayIsReadFromChildrenOnlyAndAnEmptyChildIsOneEmptyItem)
{
    auto table = Load<XMLDataGeneralPromotion>("GeneralPromotion",
                                               "<root>"
                                               "  <row Title='校尉' Wise='ignored'/>"
                                               "  <row Title='将军'><Wise/></row>"
                                               "  <row Title='丞相'><Wise> 11 </Wise><x><Wise>9</Wise></x></row>"
                                               "</root>");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->at("校尉")->Wise.has_value());
    EXPECT_EQ(table->at("将军")->Wise, (Strings{""}));
    // Items keep their text as it is; grandchildren of the same name are not items.
    EXPECT_EQ(table->at("丞相")->Wise, (Strings{" 11 "}));
}

// The text of nested elements and CDATA is joined in order: a, then b from the inner element, then
// c.
TEST_F(XMLDataTableTest, AnItemIsTheWholeTextInsideItsElement)
{
    auto table = AideGroups("<root><row ID='1'><SkillName>a<b>b</b><![CDATA[c]]></SkillName></row></root>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->at(1)->SkillName, (Strings{"abc"}));
}

// Surrounding spaces and a leading sign are accepted, but the rest must be a whole integer. A
// number beyond the range of int reads 0 and is not clamped, while both limits of int still read
// exactly.
TEST_F(XMLDataTableTest, IntegerAttributesReadZeroWhenTheyAreNoInteger)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"+7", 7},
        {"-3", -3},
        {"1.5", 0},
        {"abc", 0},
        {"", 0},
        {"12a", 0},
        {"99999999999", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"- 1", 0},
    };
    for (const Case& c : cases) {
        auto table = Load<XMLDataGeneralLevelUp>("GeneralLevelUp",
                                                 std::string("<root><row Name='a' Strength='") + c.text + "'/></root>");
        ASSERT_NE(table, nullptr) << c.text;
        EXPECT_EQ(table->at("a")->Strength, c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

// Unlike an attribute, an array item has no fallback to zero: Parse throws instead of returning
// null. Row and item numbers in the message start at 1, and the path is the name passed to Parse.
TEST_F(XMLDataTableTest, AnIntegerItemThatIsNoIntegerEndsTheLoadWithAnErrorNamingThePlace)
{
    struct Case
    {
        const char* items;
        const char* message;
    };
    const Case cases[] = {
        {"<Chance>30</Chance><Chance>letters</Chance>",
         "Config/Extend/GeneralHiddenAttributes, row 2, Chance item 2: \"letters\" is not an integer"},
        {"<Chance/>", "Config/Extend/GeneralHiddenAttributes, row 2, Chance item 1: \"\" is not an integer"},
        {"<Chance>99999999999</Chance>",
         "Config/Extend/GeneralHiddenAttributes, row 2, Chance item 1: \"99999999999\" is not an integer"},
    };
    for (const Case& c : cases) {
        // The first row is valid, so the error has to name row 2. The Chance attribute on that row
        // is not counted as an item.
        const std::string xml = std::string("<root><row Name='a'><Chance>1</Chance></row><row Name='b' Chance='7'>") +
                                c.items + "</row></root>";
        try {
            XMLDataTable::Parse(xml, "Config/Extend/GeneralHiddenAttributes",
                                XMLDataGeneralHiddenAttributes::TableShape());
            // Reached only when Parse returns normally, which would mean the bad item was
            // accepted.
            ADD_FAILURE() << c.items;
        } catch (const XMLDataFormatError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The field's type decides the conversion: Chance holds integers, so +5 becomes 5, while Wise
// holds text and keeps "3" as a string.
TEST_F(XMLDataTableTest, IntegerItemsAndTheChanceAttributeIsIgnored)
{
    auto table = Load<XMLDataGeneralHiddenAttributes>(
        "GeneralHiddenAttributes",
        "<root><row Name='a' Chance='99'><Wise>3</Wise><WiseName>火计</WiseName><Chance>30</Chance>"
        "<Chance>+5</Chance></row><row Name='b' Chance='99'/></root>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->at("a")->Chance, (Ints{30, 5}));
    EXPECT_EQ(table->at("a")->Wise, (Strings{"3"}));
    EXPECT_EQ(table->at("a")->WiseName, (Strings{"火计"}));
    EXPECT_FALSE(table->at("b")->Chance.has_value());
}

// A missing ID and the unreadable ID 'x' both read 0, so all three rows compete for one key and
// the last one stays. For text keys, a missing Name and an empty Name likewise meet under the
// empty string.
TEST_F(XMLDataTableTest, RowsWithoutTheKeyShareTheDefaultKeyAndTheLastRowWins)
{
    auto ints = AideGroups("<root><row Major='a'/><row ID='x' Major='b'/><row Major='c'/></root>");
    ASSERT_NE(ints, nullptr);
    ASSERT_EQ(ints->size(), 1u);
    EXPECT_EQ(ints->at(0)->Major, "c");

    auto texts = Load<XMLDataGeneralLevelUp>("GeneralLevelUp", "<root><row HP='1'/><row Name='' HP='2'/></root>");
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->size(), 1u);
    EXPECT_EQ(texts->at("")->HP, 2);
}

// Three rows leave two entries, and no error is logged for the repeated key.
TEST_F(XMLDataTableTest, ALaterRowWithTheSameKeyReplacesTheEarlierSilently)
{
    auto table = Load<XMLDataNoSelectKing>("NoSelectKing",
                                           "<root><row Name='董卓'/><other Name='袁术'/><row Name='董卓'/></root>");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 2u);
    EXPECT_TRUE(table->contains("董卓"));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

// Spaces and line breaks around the root are allowed, and a root without rows gives an empty table
// rather than null, so callers can tell it from a failed load.
TEST_F(XMLDataTableTest, ARootWithoutRowsGivesAnEmptyTable)
{
    auto table = AideGroups("  \n <root><!-- nothing --></root> \n");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->empty());
}

TEST_F(XMLDataTableTest, AMissingResourceLogsItsPathAloneAndGivesNull)
{
    EXPECT_EQ(XMLDataAideGroup::LoadConfig("Config/Extend/AideGroup"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error), (Strings{"Config/Extend/AideGroup"}));
}

TEST_F(XMLDataTableTest, AnEmptyPathGivesNullSilently)
{
    EXPECT_EQ(XMLDataAideGroup::LoadConfig(""), nullptr);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(XMLDataTableTest, AnXmlSyntaxErrorLogsTheParsersMessageAndGivesNull)
{
    struct Case
    {
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"<root><row ID='1'></root>", "Start-end tags mismatch. Line 1, position 21."},
        {"<root>\n  <row ID='1/>\n</root>", "Error parsing element attribute. Line 2, position 12."},
        {"", "No document element found. Line 1, position 1."},
        {"<a/><b/>", "There are multiple root elements. Line 1, position 5."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since the comparison below expects exactly one error.
        log.Clear();
        EXPECT_EQ(AideGroups(c.xml), nullptr) << c.xml;
        EXPECT_EQ(log.Texts(LogType::Error), (Strings{c.message})) << c.xml;
    }
}

// Parse works on a string in memory and reads no file; its second argument is a name for use in
// messages, not a path that must exist.
TEST_F(XMLDataTableTest, ParseReadsATextWithoutResources)
{
    auto table = XMLDataTable::Parse("<r><x ID='4'><Skill>1</Skill></x></r>", "inline", XMLDataAideGroup::TableShape());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->at(4)->Skill, (Ints{1}));
}

} // namespace
