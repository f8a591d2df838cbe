/*
 * Checks how a sheet's text becomes a parsed document: what is trimmed, which nodes are kept and
 * how a child's text is collected. Two failures are kept apart: text that cannot be parsed is
 * logged and gives a null pointer, while a sheet with no text at all throws.
 */
#include "data/SheetDocument.h"

#include "support/EngineFixture.h"

#include <string>

namespace {

using SheetDocumentTest = EngineTest;

std::unique_ptr<SheetDocument> ParseText(const std::string& text)
{
    return SheetDocument::Parse(SheetText{"Config/kq02/Test", text});
}

TEST_F(SheetDocumentTest, TheWholeTextIsTrimmedBeforeParsing)
{
    // The three escaped bytes are the ideographic space U+3000 in UTF-8. An XML declaration may
    // stand only at the very start, so trimming has to take this character as well as ASCII white
    // space.
    auto document = ParseText("\n \t\xE3\x80\x80<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root><A/></root>\r\n  ");
    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(document->Root().name(), "root");
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(SheetDocumentTest, AnyRootNameIsTheDocumentElement)
{
    auto document = ParseText("<Sheet><Row/></Sheet>");
    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(document->Root().name(), "Sheet");
}

TEST_F(SheetDocumentTest, TextThatIsNotXmlLogsThePathAndGivesNothing)
{
    // Well-formed XML has exactly one root and no text after it, so blank text, two roots and
    // trailing text must fail just as broken tags do.
    const char* cases[] = {
        "not xml at all", "<root><A></root>", "", "   ", "<a/><b/>", "<root/>trailing", "<root a=\"1></root>",
    };
    for (const char* text : cases) {
        // Without this, errors of earlier cases would add up and the count of one would fail.
        log.Clear();
        EXPECT_EQ(ParseText(text), nullptr) << text;
        auto errors = log.Texts(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // A search limited to position 0 tests the prefix alone, leaving the parser's own message
        // free to vary.
        EXPECT_EQ(errors[0].rfind("Function:GetData,File:Config/kq02/Test,message:", 0), 0u) << errors[0];
    }
}

TEST_F(SheetDocumentTest, AMissingSheetIsAnErrorRaisedToTheCaller)
{
    try {
        // An absent text is not the same as an empty one, which is logged and gives null.
        SheetDocument::Parse(SheetText{"Config/kq02/None", std::nullopt});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Function:GetData,File:Config/kq02/None,message:no such sheet");
    }
}

TEST_F(SheetDocumentTest, CommentsAndInstructionsAreNodesButWhiteSpaceBetweenElementsIsNot)
{
    auto document = ParseText("<root>\n  <!-- c -->\n  <A/>\n  <?pi x?>\n  <B/>\n</root>");
    ASSERT_NE(document, nullptr);
    std::vector<pugi::xml_node_type> types;
    for (pugi::xml_node node : document->Root().children()) {
        types.push_back(node.type());
    }
    EXPECT_EQ(types, (std::vector<pugi::xml_node_type>{pugi::node_comment, pugi::node_element, pugi::node_pi,
                                                       pugi::node_element}));
}

TEST_F(SheetDocumentTest, InnerTextJoinsEveryTextInside)
{
    // The parts join in document order across the nested element and the CDATA section, and the
    // comment's words are left out. C is present but empty and gives empty text; D is absent and
    // gives no value.
    auto document = ParseText("<root><A>one<B>two<![CDATA[<three>]]></B><!-- no -->four</A><C/></root>");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->ChildText("A"), "onetwo<three>four");
    EXPECT_EQ(document->ChildText("C"), "");
    EXPECT_EQ(document->ChildText("D"), std::nullopt);
}

TEST_F(SheetDocumentTest, DeeplyNestedTextIsReadWithoutRecursion)
{
    std::string text = "<root><A>";
    // With 100000 levels, a walk that called itself for each level could exhaust the call stack.
    for (int i = 0; i < 100000; ++i) {
        text += "<n>";
    }
    text += "deep";
    for (int i = 0; i < 100000; ++i) {
        text += "</n>";
    }
    text += "</A></root>";
    auto document = ParseText(text);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->ChildText("A"), "deep");
}

TEST_F(SheetDocumentTest, TheFirstChildOfANameIsTheField)
{
    auto document = ParseText("<root><A>1</A><A>2</A></root>");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->ChildText("A"), "1");
}

} // namespace
