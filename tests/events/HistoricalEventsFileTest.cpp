/*
 * Reads historical events from XML, sends them through the save form and back, and compares both
 * the records and their display texts. ReadFile turns an event file's text into a list, and
 * ThroughSave writes such a list as save elements and loads it again, so a test can set the two
 * lists side by side. The remaining tests go straight to the attribute readers and the ToString
 * methods. Nothing is shared between the tests, and each builds its own documents and lists.
 */
#include "events/HistoricalEventsManager.h"

#include "TianxiaSourcePaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using HED = HistoricalEventsDefine;
using Manager = HistoricalEventsManager;

// Binary mode keeps the bytes as they are, so names and line ends reach the parser unchanged. A
// file that cannot be opened gives an empty text, which then fails the parse check in ReadFile.
std::string FixtureText(const std::string& name)
{
    std::ifstream in(std::filesystem::path(TIANXIA_FIXTURES) / "events" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The events of an event file's text; the reading must succeed.
Manager::EventList ReadFile(const std::string& text)
{
    // A failed expectation does not stop this helper: the caller still gets the events read before
    // the error, and the reader's message is printed with the failure.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    Manager::EventList events;
    std::string error;
    EXPECT_TRUE(Manager::ReadEvents(doc.document_element(), events, error)) << error;
    return events;
}

// Each event written as a save's element and read back in the save form.
Manager::EventList ThroughSave(const Manager::EventList& events, std::string* written = nullptr)
{
    pugi::xml_document save;
    pugi::xml_node root = save.append_child("Root");
    for (const auto& event : events) {
        // Each event gets an element of its own under one root, because LoadEvents takes a single
        // event's element and appends to the list it is given.
        Manager::SaveEvents(*event, root.append_child("HistoryEvents"), save);
    }
    if (written != nullptr) {
        std::ostringstream out;
        save.save(out, "", pugi::format_raw);
        *written = out.str();
    }
    Manager::EventList back;
    std::string error;
    for (const pugi::xml_node& element : root.children("HistoryEvents")) {
        // With false as the second argument the stored IsHappen survives, unlike in ReadEvents,
        // which starts each event as not happened.
        EXPECT_TRUE(Manager::LoadEvents(element, false, back, error)) << error;
    }
    return back;
}

TEST(HistoricalEventsFileTest, AnEventOfEveryKindReadsFromTheFileInDocumentOrder)
{
    Manager::EventList events = ReadFile(FixtureText("EveryKind.xml"));
    ASSERT_EQ(events.size(), 2u);
    const HED::Data& first = *events[0];
    // A scenario's events start as not happened whatever the file says.
    EXPECT_TRUE(first.IsSystem);
    EXPECT_FALSE(first.IsHappen);
    EXPECT_TRUE(first.IsRepeat);
    EXPECT_EQ(first.Name, "群雄");
    EXPECT_EQ(first.Picture, "Shape/Events/First");
    ASSERT_EQ(first.ListCondition.size(), 24u);
    for (const HED::ConditionData& entry : first.ListCondition) {
        // VisitKind calls the visitor with a model of the record that belongs to the type and
        // returns whether there is one. Only the model's type is used: decay_t strips const and
        // reference so that Get can ask for exactly that record. Types 0, 8 and 23 must give
        // false.
        const bool hasRecord = HED::VisitKind(entry.Type, [&](const auto& model) {
            EXPECT_NE(entry.Get<std::decay_t<decltype(model)>>(), nullptr) << entry.Type;
        });
        EXPECT_EQ(hasRecord, entry.Type != 0 && entry.Type != 8 && entry.Type != 23) << entry.Type;
    }
    // Properties are found by name, not by position.
    const HED::KingData& king = *first.ListCondition[0].Get<HED::KingData>();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(king.HasObject, (HED::NameData{1, "名1"}));
    EXPECT_EQ(king.Name, (HED::NameData{3, "名8"}));
    EXPECT_EQ(king.CityNum, (HED::NumData{3, 29}));
    EXPECT_EQ(king.Active.Type, 1);

    const HED::Data& second = *events[1];
    EXPECT_FALSE(second.Name.has_value());
    EXPECT_FALSE(second.Descript.has_value());
    ASSERT_EQ(second.ListCondition.size(), 1u);
    const HED::KingData& partial = *second.ListCondition[0].Get<HED::KingData>();
    EXPECT_EQ(partial.Name, (HED::NameData{1, "刘备"}));
    // Items that the element leaves out keep their defaults, so a partly filled record is valid
    // input.
    EXPECT_EQ(partial.CityNum, HED::NumData{});
    EXPECT_EQ(partial.HasObject, HED::NameData{});
}

TEST(HistoricalEventsFileTest, EventsWrittenToASaveReadBackEqualWithAbsentTextsEmpty)
{
    Manager::EventList events = ReadFile(FixtureText("EveryKind.xml"));
    // Set by hand because the file reading leaves it false; only the save form can carry it over.
    events[1]->IsHappen = true;
    std::string written;
    Manager::EventList back = ThroughSave(events, &written);
    ASSERT_EQ(back.size(), 2u);
    // Every text of the first is present, so it comes back equal entry for entry and item for item.
    EXPECT_TRUE(*back[0] == *events[0]);
    EXPECT_TRUE(back[1]->IsHappen);
    EXPECT_EQ(back[1]->Name, "");
    EXPECT_EQ(back[1]->ListCondition[0].Get<HED::KingData>()->HasObject, (HED::NameData{0, ""}));
    // Absent texts are written as empty ones, so the second differs only where the save writes the same.
    std::string rewritten;
    // A second trip shows that the save form is stable: once absent texts have become empty ones,
    // writing and reading change nothing more.
    Manager::EventList again = ThroughSave(back, &rewritten);
    EXPECT_EQ(rewritten, written);
    EXPECT_TRUE(*again[1] == *back[1]);
}

TEST(HistoricalEventsFileTest, TheSaveFormWritesEveryFieldInOrderAndKindsWithoutARecordAsTheirTypeOnly)
{
    auto event = std::make_shared<HED::Data>();
    event->IsRepeat = true;
    event->Name = "显";
    HED::ConditionData show;
    // Type and record are set separately. The type number selects the element name, here CityShow
    // for 20, and the record supplies its content.
    show.Type = 20;
    show.Set(std::make_shared<HED::CityShowData>());
    event->ListCondition.push_back(show);
    HED::ConditionData award;
    // Type 8 carries no record, so nothing is set and just the number is written; 23 below behaves
    // the same.
    award.Type = 8;
    event->ListCondition.push_back(award);
    HED::ConditionData unknown;
    unknown.Type = 23;
    event->ListCondition.push_back(unknown);
    std::string written;
    ThroughSave({event}, &written);
    // Fields that were left alone are still written: the absent Descript and Picture become empty
    // texts, and both items of the record appear with type 0. A bool item has no Value attribute.
    EXPECT_EQ(written, "<?xml version=\"1.0\"?><Root><HistoryEvents IsSystem=\"False\" IsRepeat=\"True\" "
                       "IsHappen=\"False\" Name=\"显\" Descript=\"\" Picture=\"\"><ListCondition Type=\"20\">"
                       "<CityShow><Name Type=\"0\" Value=\"\"/><IsShow Type=\"0\"/></CityShow></ListCondition>"
                       "<ListCondition Type=\"8\"/><ListCondition Type=\"23\"/></HistoryEvents></Root>");
}

TEST(HistoricalEventsFileTest, ABadValueDropsItsEventKeepsTheOnesBeforeAndStopsTheReading)
{
    // An empty HappenEvent element is enough for an entry of type 21. It is the absence of the
    // record's element that counts as an error, as the case with Type 1 and no KingNode shows.
    const std::string good = R"(<Good Name="前"><ListCondition Type="21"><HappenEvent/></ListCondition></Good>)";
    const std::string after = R"(<After Name="后"/>)";
    struct Case
    {
        const char* bad;
        const char* message;
    };
    // Each message is a part of the full error. Entries count from 1, and the entry's own text
    // follows the number as far as it was read: with Value="12a" the year already has Type 1 but
    // still the value 0, hence "等于 0". When the Type itself is bad there is no text to show, so
    // "entry 1 " is followed directly by the colon.
    const Case cases[] = {
        {R"(<Bad Name="坏"><ListCondition Type="x"/></Bad>)", R"(event "坏", entry 1 : attribute Type="x")"},
        {R"(<Bad Name="坏"><ListCondition Type="4"><HistoryTime><YearNum Type="1" Value="12a"/></HistoryTime>)"
         R"(</ListCondition></Bad>)",
         R"(event "坏", entry 1 【条件】年份: 等于 0, 月份: 无: attribute Value="12a" is not an integer)"},
        {R"(<Bad IsRepeat="yes"/>)", R"(an event without a name: attribute IsRepeat="yes" is not True or False)"},
        {R"(<Bad Name="坏" IsRepeat="yes"/>)", R"(event "坏": attribute IsRepeat="yes")"},
        {R"(<Bad Name="坏"><ListCondition Type="1"/></Bad>)", "the entry has no KingNode element"},
        {R"(<Bad Name="坏"><ListCondition Type="6"><GameOver/></ListCondition></Bad>)",
         "the entry has no GameFinish element"},
        {R"(<Bad Name="坏"><ListCondition Type="3"><GeneralNode><IsStatus Type=" "/></GeneralNode></ListCondition></Bad>)",
         R"(attribute Type=" " is not an integer)"},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        // The joined text is a temporary, which is fine because load_string copies it into the
        // document.
        ASSERT_TRUE(doc.load_string(("<Root>" + good + c.bad + after + "</Root>").c_str())) << c.bad;
        Manager::EventList events;
        std::string error;
        EXPECT_FALSE(Manager::ReadEvents(doc.document_element(), events, error)) << c.bad;
        // A size of 1 proves two things: the bad event was not added half read, and the good event
        // after it was not reached.
        ASSERT_EQ(events.size(), 1u) << c.bad;
        EXPECT_EQ(events[0]->Name, "前");
        EXPECT_NE(error.find(c.message), std::string::npos) << error << "\n" << c.message;
    }
}

TEST(HistoricalEventsFileTest, AttributesReadByType)
{
    pugi::xml_document doc;
    // The raw string needs the delimiter x because the Point attribute contains a closing
    // parenthesis followed by a quote, which would end a plain raw string.
    ASSERT_TRUE(doc.load_string(
        R"x(<E Flag=" tRuE " Number=" -42 " Point="(1.5, -2,3e1)" Texts="a,,b" Numbers="1,-2, 3" Empty=""/>)x"));
    pugi::xml_node node = doc.document_element();
    // Letter case and surrounding spaces do not matter for a bool, and an absent attribute reads
    // as false.
    EXPECT_TRUE(Manager::GetXMLData<bool>("Flag", node));
    EXPECT_FALSE(Manager::GetXMLData<bool>("Missing", node));
    EXPECT_EQ(Manager::GetXMLData<int32_t>("Number", node), -42);
    EXPECT_EQ(Manager::GetXMLData<int32_t>("Missing", node), 0);
    // Only the optional text tells an absent attribute from an empty one.
    EXPECT_EQ(Manager::GetXMLData<std::optional<std::string>>("Missing", node), std::nullopt);
    EXPECT_EQ(Manager::GetXMLData<std::optional<std::string>>("Empty", node), "");
    const engine::Vector3 point = Manager::GetXMLData<engine::Vector3>("Point", node);
    EXPECT_EQ(point.x, 1.5f);
    EXPECT_EQ(point.y, -2.0f);
    EXPECT_EQ(point.z, 30.0f);
    // Two commas in a row give an empty item between them, so no position is lost.
    EXPECT_EQ(Manager::GetXMLData<std::vector<std::string>>("Texts", node), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Manager::GetXMLData<std::vector<int32_t>>("Numbers", node), (std::vector<int32_t>{1, -2, 3}));
    // An empty text is a valid empty list but not a valid single number, which throws in the next
    // check.
    EXPECT_TRUE(Manager::GetXMLData<std::vector<int32_t>>("Empty", node).empty());
    EXPECT_THROW(Manager::GetXMLData<int32_t>("Empty", node), HistoricalEventsXMLData::XMLDataError);
    EXPECT_THROW(Manager::GetXMLData<std::vector<int32_t>>("Texts", node), HistoricalEventsXMLData::XMLDataError);

    // Writing to an existing attribute replaces its value in place; Point still follows it, so the
    // attribute order stays the same.
    Manager::SetXMLData("Number", std::vector<int32_t>{4, 5}, node);
    EXPECT_STREQ(node.attribute("Number").value(), "4,5");
    EXPECT_EQ(node.attribute("Number").next_attribute().name(), std::string("Point"));
}

TEST(HistoricalEventsFileTest, AVectorTextThatIsNotThreeNumbersInParenthesesIsAnError)
{
    // The parentheses and at least three readable numbers are required, and nothing may follow the
    // closing parenthesis.
    for (const char* text : {"", "(", "()", "(1,2)", "1,2,3", "(1,2,3", "(1,x,3)", "(1,2,3,)x"}) {
        EXPECT_THROW(Manager::StringToVector3(text), HistoricalEventsXMLData::XMLDataError) << text;
    }
    // Numbers after the third are ignored: (1,2,3,4) gives z = 3.
    const engine::Vector3 extra = Manager::StringToVector3("(1,2,3,4)");
    EXPECT_EQ(extra.z, 3.0f);
}

TEST(HistoricalEventsFileTest, TextFormsOfItemsRecordsAndEntries)
{
    HED::KingData king;
    king.Name = {1, "刘备"};
    king.CityNum = {2, 3};
    king.Active = {1};
    king.IsSelect = {2};
    king.ObjectsNum = {3, -1};
    // Type 4 is beyond the known name types, so the text stays empty although a value is set. The
    // same is checked with type 9 for a number and type 3 for a bool, each on the last item, where
    // the line simply ends after the colon.
    king.HasObject = {4, "玉玺"};
    HED::CityData city;
    // Name types 2 and 3 stand for our own and the enemy force, so the stored "x" must not show up
    // in the text.
    city.Name = {2, "x"};
    city.KingName = {3, "x"};
    city.GeneralNum = {1, 2};
    city.PersionNum = {9, 1};
    HED::GeneralData general;
    general.IsMarried = {3};
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // Takes the record by value and stores a copy of it under the given type, so one king or city
    // can serve several cases. The type decides the text, not the record: types 8 and 23 give an
    // empty text even with a record set.
    auto entry = [](int type, auto record) {
        HED::ConditionData data;
        data.Type = type;
        data.Set(std::make_shared<decltype(record)>(record));
        return data.ToString();
    };
    // Brackets, spaces and separators differ from kind to kind, so whole texts are compared. In
    // number items type 1 means equal, 2 at least and 3 at most, as in {2, 3} giving "大于等于 3".
    const Case cases[] = {
        {HED::NameData{0, "a"}.ToString(), "无"},
        {HED::NameData{1, std::nullopt}.ToString(), ""},
        {HED::NumData{1, -5}.ToString(), "等于 -5"},
        {HED::NumData{4, 5}.ToString(), ""},
        {HED::BoolData{2}.ToString(), "否"},
        {HED::BoolData{3}.ToString(), ""},
        {king.ToString(), "名字: 刘备, 城市数: 大于等于 3, 武将数: 无, 俘虏数: 无, 是否覆灭: 是, 是否是玩家: 否, "
                          "物品数量: 小于等于 -1, 拥有特定物品: "},
        {city.ToString(), "名字: 我方势力, 君主: 敌方势力, 太守: 无, 军师: 无, 武将数: 等于 2, 士兵数: 无, 人口: 无, "
                          "防御: 无, 金钱: 无, 俘虏数: "},
        {general.ToString(), "名字: 无, 君主: 无, 城市: 无, 是否登庸: 无, 是否俘虏: 无, 忠诚度: 无, 等级: 无, "
                             "武力: 无, 智力: 无, 士兵: 无, 物品: 无, 婚否: "},
        {entry(1, king), "【条件】" + king.ToString()},
        {entry(4, HED::HistoryTimeData{}), "【条件】年份: 无, 月份: 无"},
        {entry(2, city), "【条件】 " + city.ToString()},
        {entry(3, general), "【条件】 " + general.ToString()},
        {entry(5, HED::GameFinishData{}), "【条件】 游戏成功: 无"},
        {entry(6, HED::GameOverData{}), "【条件】游戏失败: 无"},
        {entry(7, HED::RandomData{}), "【条件】随机概率百分比: 无"},
        {entry(21, HED::HappenEventData{}), "【条件】前置事件触发: 无"},
        {entry(9, HED::KingUpData{}), "【结果】旧君主: 无, 新君主: 无"},
        {entry(10, HED::CityNatureData{}), "【结果】发生自然灾害城市: 无"},
        {entry(11, HED::CityMoraleData{}), "【结果】士气高涨的城市: 无"},
        {entry(12, HED::GeneralStatusData{}), "【结果】武将加入势力: , 所属君主: 无, 武将: 无"},
        {entry(13, HED::GeneralMarryData{}), "【结果】结婚: 无 和 无 结为夫妻"},
        {entry(14, HED::ThingAwardData{}), "【结果】获得物品奖励: 无"},
        {entry(15, HED::KingStatusData{}), "【结果】 新势力: 无, 所属城市: 无, 旗帜: 无"},
        {entry(16, HED::DialogueData{}), "【对话】人物对话: 无, 内容:无"},
        {entry(17, HED::AllianceData{}), "【结果】势力: 无敌方势力:无, 进攻城市:无"},
        {entry(18, HED::GeneralDeadData{}), "【结果】武将死亡: 无"},
        {entry(19, HED::SoloData{}), "【结果】武将: 无, 单挑无, 胜利事件:无, 失败事件: 无"},
        {entry(20, HED::CityShowData{}), "【结果】城市显示隐藏: 无, 是否显示:无"},
        {entry(22, HED::GeneralMoveData{}), "【结果】武将: 无, 移动到城市: 无"},
        {entry(8, HED::GameFinishData{}), ""},
        {entry(23, HED::GameFinishData{}), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

} // namespace
