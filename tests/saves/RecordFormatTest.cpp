/*
 * Pins the text form of saved records without starting a game. The tests point a controller's
 * m_node at a pugixml element, write attributes with SetXMLData and read them with GetXMLData,
 * while RecordXMLText turns whole documents into text and back. The static helpers for the head
 * line and for lists and maps joined by separators are checked directly. One expected document
 * comes from a fixture file, so a change of format has to change that file too.
 */
#include "saves/RecordController.h"
#include "saves/RecordError.h"
#include "saves/RecordXMLText.h"

#include "engine/core/FileSystem.h"

#include "TianxiaSourcePaths.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(RecordFormatTest, DocumentsTakeTheExactTextFormWithEscapesAndNoFinalLineBreak)
{
    RecordController controller;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("GameRecord");
    // m_node is the element that SetXMLData writes to, so it has to be moved before the values of
    // the next element. It is only a handle into the document, which must outlive it.
    controller.m_node = root.append_child("KingsInfo");
    controller.SetXMLData("Active", true);
    controller.SetXMLData("Name", std::string("A&B <C> \"D\""));
    controller.SetXMLData("Index", -12);
    controller.SetXMLData("Pos", engine::Vector3(12.3f, -0.5f, 7));
    controller.m_node = root.append_child("CitiesInfo");
    controller.SetXMLData("Name", std::string("成\t都\n城\r"));
    controller.SetXMLData("Alliance", Strings{});
    controller.SetXMLData("Skill", std::vector<int>{1, 22, -3});
    pugi::xml_node event = root.append_child("HistoryEvents");
    // Written with pugixml directly, so this part checks the text form of nested elements and not
    // the coding of values.
    event.append_attribute("IsHappen").set_value("False");
    event.append_child("ListCondition").append_attribute("Type").set_value("1");

    std::optional<std::string> expected =
        engine::FileSystem::ReadAllText(std::filesystem::path(TIANXIA_FIXTURES) / "saves" / "text_form.xml");
    ASSERT_TRUE(expected);
    EXPECT_EQ(RecordXMLText::Save(root), *expected);

    // Read back, every value is the one written: the line breaks inside a value never break the text's lines.
    std::unique_ptr<pugi::xml_document> parsed = RecordXMLText::Parse(*expected, "test");
    EXPECT_STREQ(parsed->document_element().child("KingsInfo").attribute("Name").value(), "A&B <C> \"D\"");
    // XML readers normally turn a raw tab or line break in an attribute into a space, so these
    // come back only if they were written as escapes.
    EXPECT_STREQ(parsed->document_element().child("CitiesInfo").attribute("Name").value(), "成\t都\n城\r");
}

TEST(RecordFormatTest, ValuesAreCodedByKind)
{
    RecordController c;
    pugi::xml_document document;
    c.m_node = document.append_child("X");
    c.SetXMLData("Null", nullptr);
    c.SetXMLData("Missing", static_cast<const char*>(nullptr));
    c.SetXMLData("Zero", engine::Vector3(12, -3.5f, 0));
    // Shows the two-decimal rounding: 0.125 is an exact tie and goes to the even 0.12, 1.005f is
    // stored slightly below 1.005 and gives 1.00, and -0.001 keeps its sign as -0.00.
    c.SetXMLData("Round", engine::Vector3(0.125f, 1.005f, -0.001f));
    c.SetXMLData("Flag", false);
    // The empty name keeps its place, as two commas in a row.
    c.SetXMLData("Names", Strings{"甲", "", "乙"});
    // The smallest int is written as a difference because the literal 2147483648 does not fit in
    // an int.
    c.SetXMLData("Big", -2147483647 - 1);
    // Setting a present attribute keeps its place.
    c.SetXMLData("Null", std::string("again"));
    EXPECT_EQ(RecordXMLText::Save(document.document_element()),
              "<X Null=\"again\" Missing=\"\" Zero=\"(12.00, -3.50, 0.00)\" Round=\"(0.12, 1.00, -0.00)\" "
              "Flag=\"False\" Names=\"甲,,乙\" Big=\"-2147483648\" />");
}

TEST(RecordFormatTest, TheHeadLineAlignsTwoCharacterKingsAndPadsTheCounts)
{
    struct Case
    {
        RecordHeadInfo head;
        const char* text;
    };
    // A two-character king gets four spaces between the characters, while one or three characters
    // stay together, and blanks around the name are dropped. Counts are padded to two and three
    // digits but never cut: 5 gives 05, 123 stays 123 and 1000 stays 1000. A month of "0", "" or
    // "x" is left out, and the year then ends in 年.
    const Case cases[] = {
        {{"刘备", 5, 23, "190", "3"}, "刘    备  城数05  武将023  时间190.3"},
        {{"刘备", 5, 23, "190", "0"}, "刘    备  城数05  武将023  时间190年"},
        {{"刘备", 0, 0, "190", ""}, "刘    备  城数00  武将000  时间190年"},
        {{" 司马懿 ", 10, 100, "220", "12"}, "司马懿  城数10  武将100  时间220.12"},
        {{"曹", 9, 99, "200", "x"}, "曹  城数09  武将099  时间200年"},
        {{"孙权", 123, 1000, "208", "1"}, "孙    权  城数123  武将1000  时间208.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordController::GetHeadInfoString(c.head), c.text) << c.text;
    }
}

TEST(RecordFormatTest, ListAndMapCodingsRoundTrip)
{
    const Strings names{"甲", "乙"};
    EXPECT_EQ(RecordController::ListToString(&names), "甲,乙");
    EXPECT_EQ(RecordController::ListToString(nullptr), "");
    InsertionOrderedMap<std::string, std::string> map;
    // b goes in before a, so the joined text shows that insertion order is kept and not key order.
    map["b"] = "1";
    map["a"] = "2";
    EXPECT_EQ(RecordController::DictionaryToString(&map), "b|1|a|2");
    EXPECT_EQ(RecordController::DictionaryToString(nullptr), "");
    // Read as pairs: k=1, j=2, then k=3 replaces the first k. The last piece has no partner and is
    // dropped, which leaves two entries.
    const std::string text = "k|1|j|2|k|3|odd";
    InsertionOrderedMap<std::string, std::string> read = RecordController::StringToDictionary(&text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("k"), "3");
    EXPECT_EQ(read.at("j"), "2");
    EXPECT_TRUE(RecordController::StringToDictionary(nullptr).empty());
    EXPECT_EQ(RecordController::GetIOSPath("/a/b"), "/a/b");
    const std::string pieces = "a,,b";
    // An empty piece between two commas is kept as an empty string, so the positions do not shift.
    EXPECT_EQ(RecordController::StringToList(&pieces), (Strings{"a", "", "b"}));
    EXPECT_TRUE(RecordController::StringToList(nullptr).empty());
}

TEST(RecordFormatTest, TheTypedReaderAcceptsWhatTheWriterWritesAndRefusesTheRest)
{
    RecordController c;
    pugi::xml_document document;
    c.m_node = document.append_child("X");
    struct Good
    {
        const char* text;
        int value;
    };
    // Blanks around the number and a leading plus are accepted, up to the largest int.
    for (const Good& g : {Good{"12", 12}, Good{" -7 ", -7}, Good{"+3", 3}, Good{"2147483647", 2147483647}}) {
        // append_attribute does not replace an attribute of the same name, and a lookup finds the
        // first, so without this removal each round would read the first value again.
        c.m_node.remove_attribute("V");
        c.m_node.append_attribute("V").set_value(g.text);
        EXPECT_EQ(c.GetXMLData<int>("V"), g.value) << g.text;
    }
    // Includes one more than the largest int, a double sign, two numbers and a hex form: the whole
    // text has to be one decimal int.
    for (const char* bad : {"", "1.5", "abc", "2147483648", "+-1", "1 2", "0x10"}) {
        c.m_node.remove_attribute("V");
        c.m_node.append_attribute("V").set_value(bad);
        EXPECT_THROW(c.GetXMLData<int>("V"), RecordError) << bad;
        // Empty text is left out for the list form, because an empty list is a valid value there.
        if (*bad != '\0') {
            EXPECT_THROW(c.GetXMLData<std::vector<int>>("V"), RecordError) << bad;
        }
    }
    // Neither digits nor longer words count, so "Truee" is refused even though it begins with a
    // valid word.
    for (const char* bad : {"1", "", "yes", "Truee"}) {
        c.m_node.remove_attribute("V");
        c.m_node.append_attribute("V").set_value(bad);
        EXPECT_THROW(c.GetXMLData<bool>("V"), RecordError) << bad;
    }
    // An open bracket alone, too few components, a component that is no number, and a number
    // without brackets.
    for (const char* bad : {"(", "(1, 2)", "(1, x, 3)", "12"}) {
        c.m_node.remove_attribute("V");
        c.m_node.append_attribute("V").set_value(bad);
        EXPECT_THROW(c.GetXMLData<engine::Vector3>("V"), RecordError) << bad;
    }
    c.m_node.remove_attribute("V");
    // Absent attributes read as the defaults.
    EXPECT_FALSE(c.GetXMLData<std::optional<std::string>>("V"));
    // Absent and empty differ for numbers: a missing attribute reads as 0, while one with empty
    // text throws, as shown above.
    EXPECT_EQ(c.GetXMLData<int>("V"), 0);
    EXPECT_FALSE(c.GetXMLData<bool>("V"));
    EXPECT_TRUE(c.GetXMLData<std::vector<int>>("V").empty());
    EXPECT_FALSE(c.GetXMLData<std::optional<Strings>>("V"));
    // Letter case and blanks around the word do not matter.
    c.m_node.append_attribute("F").set_value(" tRUE ");
    EXPECT_TRUE(c.GetXMLData<bool>("F"));
    // Exponents are accepted and a fourth component is ignored, so this reads as 1.5, -20 and 3.
    c.m_node.append_attribute("P").set_value("(1.5, -2e1, 3, 9)");
    engine::Vector3 p = c.GetXMLData<engine::Vector3>("P");
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -20.f);
    EXPECT_FLOAT_EQ(p.z, 3.f);
    c.m_node.append_attribute("E").set_value("");
    EXPECT_TRUE(c.GetXMLData<Strings>("E").empty());
    // For a present but empty attribute, the optional list counts as absent, while the optional
    // string on the next line is present and empty.
    EXPECT_FALSE(c.GetXMLData<std::optional<Strings>>("E"));
    EXPECT_EQ(c.GetXMLData<std::optional<std::string>>("E"), std::string());
}

} // namespace
