/*
 * Exercises the generic loader that fills records by field name and then answers lookups by key.
 * Each test writes a file where it needs one, builds an XMLLoader, whose constructor does the
 * whole load, and then checks the records and the logged errors. Problems do not throw: the loader
 * logs them and keeps whatever could be read.
 */
#include "data/XMLLoader.h"

#include "data/DataBattle.h"
#include "framework/ContentFixture.h"

namespace {

using Strings = std::vector<std::string>;
using XMLLoaderTest = ContentTest;

// A field may come from an attribute or from a child element, as Name does in the two rows. The
// Battle items are found inside the List element, and a row without them gets an empty vector.
TEST_F(XMLLoaderTest, RowsBecomeRecordsByFieldName)
{
    WriteText(content / "kqmq2/Config/Extend/Battles.xml",
              "<root>"
              "<Row ShortName='锋矢' ID='2'><Name>锋矢阵</Name><List><Battle>1</Battle><Battle>-3</Battle></List></Row>"
              "<Row ShortName='鱼鳞' ID='1' Name='鱼鳞阵'/>"
              "</root>");
    XMLLoader<DataBattle> loader("Config/Extend/Battles");
    ASSERT_EQ(loader.Data().size(), 2u);
    EXPECT_EQ(loader.Data().begin()->first, LuaDataKey(2));
    std::shared_ptr<DataBattle> first = loader.GetInfoById(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ShortName, "锋矢");
    EXPECT_EQ(first->Name, "锋矢阵");
    EXPECT_EQ(first->Battle, (std::vector<int>{1, -3}));
    EXPECT_EQ(loader.GetInfoById(1)->Battle, (std::vector<int>{}));
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

// The first record wins here, unlike in XMLDataTable, where a later row replaces it, and the
// repetition is logged.
TEST_F(XMLLoaderTest, TheKeyFieldCanBeNamedAndARepeatedKeyKeepsTheFirstRecord)
{
    WriteText(content / "kqmq2/Config/Extend/Battles.xml",
              "<root><Row ShortName='锋矢' ID='2' Name='a'/><Row ShortName='锋矢' ID='3' Name='b'/></root>");
    XMLLoader<DataBattle> loader("Config/Extend/Battles", "ShortName");
    ASSERT_EQ(loader.Data().size(), 1u);
    EXPECT_EQ(loader.GetInfoByName("锋矢")->Name, "a");
    EXPECT_EQ(log.Texts(engine::LogType::Error), (Strings{"XMLLoader: Config/Extend/Battles,重复ID:锋矢"}));
}

// One bad value does not cost the row: the record stays reachable by ShortName, and ID keeps 0.
TEST_F(XMLLoaderTest, AValueOfTheWrongTypeIsLoggedAndTheFieldLeftUnset)
{
    WriteText(content / "kqmq2/Config/Extend/Battles.xml", "<root><Row ShortName='锋矢' ID='x' Name='a'/></root>");
    XMLLoader<DataBattle> loader("Config/Extend/Battles", "ShortName");
    ASSERT_EQ(loader.Data().size(), 1u);
    EXPECT_EQ(loader.GetInfoByName("锋矢")->ID, 0);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (Strings{"ParseXmlParamsValue is failed! xml=Config/Extend/Battles, prepertyName=ID, value=x, "
                       "targetType=int, errorDetail:not a int"}));
}

TEST_F(XMLLoaderTest, MissingFilesBadXmlAndAbsentKeysAreLogged)
{
    XMLLoader<DataBattle> missing("Config/Extend/None");
    EXPECT_TRUE(missing.Data().empty());
    EXPECT_EQ(missing.GetInfoById(4), nullptr);
    WriteText(content / "kqmq2/Config/Extend/Bad.xml", "<root><Row ID='1'></root>");
    XMLLoader<DataBattle> bad("Config/Extend/Bad");
    EXPECT_TRUE(bad.Data().empty());
    // The log is read once for all steps, so the indices follow their order: missing file, failed
    // lookup, bad XML.
    const Strings errors = log.Texts(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "xml file is not exist! File:Config/Extend/None");
    EXPECT_EQ(errors[1], "ID不存在, name=Config/Extend/None, key=4");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // parser's own wording open.
    EXPECT_EQ(errors[2].rfind("Function:XMLLoader,File:Config/Extend/Bad,message:", 0), 0u) << errors[2];
}

} // namespace
