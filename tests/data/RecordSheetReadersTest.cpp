/*
 * Tests the readers that turn an XML sheet into a table of records. Each test writes its sheet in
 * place, constructs the reader, which parses at once, and then looks records up by key or compares
 * the log. The readers share this path but differ in their rules: which attribute is the key,
 * whether positions are counted, and whether a repeated key keeps the first record, replaces it or
 * fails the sheet. Changing shared reading code can therefore break one reader while the others
 * still pass.
 */
#include "data/SheetTestSupport.h"
#include "data/XMLReadCity.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadItem.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadPath.h"
#include "data/XMLReadTerrain.h"
#include "data/XMLReadTerrainColor.h"
#include "data/XMLReadThingsDeadHorse.h"
#include "data/XMLReadThingsFlags.h"
#include "data/XMLReadThingsGeneral.h"
#include "data/XMLReadThingsHorse.h"
#include "data/XMLReadThingsMagic.h"
#include "data/XMLReadThingsScene.h"
#include "data/XMLReadThingsSoldier.h"
#include "data/XMLReadThingsThrownWeapon.h"
#include "data/XMLReadThingsTroop.h"
#include "data/XMLReadThingsWeapon.h"
#include "data/XMLReadWise.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using RecordSheetReadersTest = EngineTest;

template <class Reader> std::vector<std::string> KeysOf(const Reader& reader)
{
    // Data() is null after a sheet that is not well-formed XML; an empty list then makes the
    // comparison fail instead of crashing the test.
    return reader.Data() ? reader.Data()->Keys() : std::vector<std::string>{};
}

TEST_F(RecordSheetReadersTest, KingIndexCountsEveryNodeFromZero)
{
    XMLReadKing plain(Sheet(R"(<RECORD NAME="甲" FLAGNUM="1"/><RECORD NAME="乙" FLAGNUM="2"/>)"));
    EXPECT_EQ(plain.GetInfoByName("甲")->Index, "0");
    EXPECT_EQ(plain.GetInfoByName("乙")->Index, "1");

    // Index is the position among all child nodes, not among kings. The comment takes position 0,
    // so the two kings get 1 and 2.
    XMLReadKing commented(Sheet(R"(<!-- kings --><RECORD NAME="甲"/><RECORD NAME="乙"/>)"));
    EXPECT_EQ(commented.GetInfoByName("甲")->Index, "1");
    EXPECT_EQ(commented.GetInfoByName("乙")->Index, "2");
}

TEST_F(RecordSheetReadersTest, RoadSequenceCountsEveryNodeFromOne)
{
    // The sheet has no Sequence attributes: a road's key is its node position plus one. The nodes
    // are road, road, comment, road, so the comment uses up 3 and the last road gets 4. Adding or
    // removing a comment in a sheet shifts the keys of later roads.
    XMLReadPath roads(Sheet(R"(<RECORD Start="A" End="B"/><RECORD Start="B" End="C"/><!-- gap -->)"
                            R"(<RECORD Start="C" End="D"/>)"));
    EXPECT_EQ(KeysOf(roads), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(roads.GetInfoByName("4")->Start, "C");
    EXPECT_EQ(roads.GetInfoByName("4")->Sequence, "4");

    XMLReadPath leading(Sheet(R"(<!-- first --><RECORD Start="A" End="B"/>)"));
    EXPECT_EQ(KeysOf(leading), (std::vector<std::string>{"2"}));
}

TEST_F(RecordSheetReadersTest, RecordsAreEveryElementWhateverItsNameAndTextCountsAsANode)
{
    // Counted from zero the nodes are RECORD 0, text 1, King 2, processing instruction 3 and Row
    // 4, which gives 乙 the Index 2 and 丙 the Index 4.
    XMLReadKing kings(Sheet(R"(<RECORD NAME="甲"/>stray text<King NAME="乙"/><?note x?><Row NAME="丙"/>)"));
    EXPECT_EQ(KeysOf(kings), (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(kings.GetInfoByName("乙")->Index, "2");
    EXPECT_EQ(kings.GetInfoByName("丙")->Index, "4");
}

TEST_F(RecordSheetReadersTest, FieldsAreTheAttributesUnchangedAndAbsentOnesReadEmpty)
{
    XMLReadCity cities(Sheet(R"(<RECORD NAME="新野" KING=" 刘备 " POS="200,300" MONEY="-5"/>)"));
    auto city = cities.GetInfoByName("新野");
    ASSERT_NE(city, nullptr);
    // The blanks around the name are kept, so a sheet with stray blanks does not match the plain
    // name. Numbers such as MONEY stay text as well.
    EXPECT_EQ(city->KING, " 刘备 ");
    EXPECT_EQ(city->POS, "200,300");
    EXPECT_EQ(city->MONEY, "-5");
    EXPECT_EQ(city->MAJOR, "");
    EXPECT_EQ(city->RATE, "");
}

TEST_F(RecordSheetReadersTest, BodySpritesReadTheWeaponsFieldsAndTheirOwn)
{
    XMLReadThingsGeneral bodies(Sheet(R"(<RECORD Sequence="1" Walk="W" Death="D" Win="V"/>)"));
    auto body = bodies.GetInfoByName("1");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Walk, "W");
    EXPECT_EQ(body->Death, "D");
    EXPECT_EQ(body->Win, "V");
    // The Win attribute on a horse does not stop its record from being read.
    XMLReadThingsHorse horses(Sheet(R"(<RECORD Sequence="2" Walk="H" Win="ignored"/>)"));
    ASSERT_NE(horses.GetInfoByName("2"), nullptr);
    EXPECT_EQ(horses.GetInfoByName("2")->Walk, "H");
}

TEST_F(RecordSheetReadersTest, OptionalFieldsStayAbsentWithoutTheirAttribute)
{
    // SHAPE tells an absent attribute from an empty one: A gives nullopt and B gives the empty
    // text. Fields such as MAJOR read empty when their attribute is absent.
    XMLReadCity cities(Sheet(R"(<RECORD NAME="A"/><RECORD NAME="B" SHAPE=""/><RECORD NAME="C" SHAPE="Big"/>)"));
    EXPECT_EQ(cities.GetInfoByName("A")->SHAPE, std::nullopt);
    EXPECT_EQ(cities.GetInfoByName("B")->SHAPE, "");
    EXPECT_EQ(cities.GetInfoByName("C")->SHAPE, "Big");

    // Both generals use a type from this list, so the reader has no unknown type to replace.
    const std::string forces[] = {"步兵"};
    XMLReadGeneral generals(Sheet(R"(<RECORD NAME="A" UseForce="步兵"/><RECORD NAME="B" UseForce="步兵" )"
                                  R"(Description="勇"/>)"),
                            forces);
    EXPECT_EQ(generals.GetInfoByName("A")->Description, std::nullopt);
    EXPECT_EQ(generals.GetInfoByName("B")->Description, "勇");
}

TEST_F(RecordSheetReadersTest, RepeatedNamesKeepTheFirstAndLogTheReadersError)
{
    struct Case
    {
        const char* what;
        std::function<std::string()> firstKept;
        const char* error;
    };
    // The first record carries "1" and the repeat "2" in the returned field, so a result of "1"
    // shows that the first was kept. The readers are built inside the lambdas, so that their
    // errors fall after log.Clear().
    const Case cases[] = {
        {"king",
         [] {
             XMLReadKing r(Sheet(R"(<RECORD NAME="甲" FLAGNUM="1"/><RECORD NAME="甲" FLAGNUM="2"/>)"));
             return r.GetInfoByName("甲")->FLAGNUM;
         },
         "君主名字重复: 甲"},
        {"city",
         [] {
             XMLReadCity r(Sheet(R"(<RECORD NAME="宛" KING="1"/><RECORD NAME="宛" KING="2"/>)"));
             return r.GetInfoByName("宛")->KING;
         },
         "名字重复: 宛"},
        {"item",
         [] {
             XMLReadItem r(Sheet(R"(<RECORD Name="刀" Level="1"/><RECORD Name="刀" Level="2"/>)"));
             return r.GetInfoByName("刀")->Level;
         },
         "物品名称重复: 刀"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(c.firstKept(), "1") << c.what;
        EXPECT_EQ(log.Texts(engine::LogType::Error), (std::vector<std::string>{c.error})) << c.what;
    }
}

TEST_F(RecordSheetReadersTest, ARepeatedSoldierKeepsTheFirstAndLogsTheKeyAsAPlainMessage)
{
    XMLReadThingsSoldier soldiers(Sheet(R"(<RECORD Sequence="100" Directory="a"/><RECORD Sequence="100" )"
                                        R"(Directory="b"/>)"));
    EXPECT_EQ(soldiers.GetInfoByName("100")->Directory, "a");
    // The repeat is not treated as an error here, unlike for kings, cities and items: the message
    // is just the key.
    EXPECT_EQ(log.Texts(engine::LogType::Log), (std::vector<std::string>{"100"}));
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(RecordSheetReadersTest, LaterRecordsReplaceEarlierOnesInTheirPlace)
{
    // The third record takes over the slot of the first, so the order stays 11, 12 and does not
    // become 12, 11.
    XMLReadMagic skills(Sheet(R"(<RECORD Sequence="11" NAME="a"/><RECORD Sequence="12" NAME="b"/>)"
                              R"(<RECORD Sequence="11" NAME="c"/>)"));
    EXPECT_EQ(skills.GetInfoByName("11")->NAME, "c");
    EXPECT_EQ(KeysOf(skills), (std::vector<std::string>{"11", "12"}));

    XMLReadWise wise(Sheet(R"(<RECORD Sequence="3" NAME="a"/><RECORD Sequence="3" NAME="b"/>)"));
    EXPECT_EQ(wise.GetInfoByName("3")->NAME, "b");

    XMLReadThingsMagic effects(Sheet(R"(<RECORD Sequence="16011" Wait="a"/><RECORD Sequence="16011" Wait="b"/>)"));
    EXPECT_EQ(effects.GetInfoByName("16011")->Wait, "b");

    const std::string forces[] = {"步兵"};
    XMLReadGeneral generals(Sheet(R"(<RECORD NAME="关羽" STR="97" UseForce="步兵"/><RECORD NAME="关羽" STR="98" )"
                                  R"(UseForce="步兵"/>)"),
                            forces);
    EXPECT_EQ(generals.GetInfoByName("关羽")->STR, "98");
    // Replacing a record is silent, so a repeated row in these sheets leaves no trace in the log.
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(RecordSheetReadersTest, RepeatedKeysFailTheSheetsThatCannotHoldThem)
{
    // The key alone makes a row readable for all these readers, so the repeat is the only thing
    // that can fail.
    const std::string rows = R"(<RECORD Sequence="5"/><RECORD Sequence="5"/>)";
    // Constructing a reader is the load, so each one is wrapped in a lambda that runs inside the
    // try block below.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"terrain", [&] { XMLReadTerrain r(Sheet(rows)); }},
        {"terrain colour", [&] { XMLReadTerrainColor r(Sheet(rows)); }},
        {"troop", [&] { XMLReadThingsTroop r(Sheet(rows)); }},
        {"flags", [&] { XMLReadThingsFlags r(Sheet(rows)); }},
        {"dead horse", [&] { XMLReadThingsDeadHorse r(Sheet(rows)); }},
        {"thrown weapon", [&] { XMLReadThingsThrownWeapon r(Sheet(rows)); }},
        {"general sprites", [&] { XMLReadThingsGeneral r(Sheet(rows)); }},
        {"weapon", [&] { XMLReadThingsWeapon r(Sheet(rows)); }},
        {"horse", [&] { XMLReadThingsHorse r(Sheet(rows)); }},
        {"scene", [&] { XMLReadThingsScene r(Sheet(rows)); }},
    };
    for (const auto& [what, load] : cases) {
        try {
            load();
            ADD_FAILURE() << what << ": no error";
        } catch (const std::runtime_error& e) {
            // Nodes count from zero, so node 1 is the second record, the one that repeats key 5.
            // The text is compared in full, which is why the exception is caught here and not just
            // expected.
            EXPECT_EQ(std::string(e.what()), "Function:GetData,File:Config/kq02/Test,message:An item with the same "
                                             "key has already been added. Key: 5 (node 1)")
                << what;
        }
    }
}

TEST_F(RecordSheetReadersTest, EmptyNamesAreDroppedButAnEmptySequenceIsAKey)
{
    // Dropped records still take up a position: the two nameless ones hold 0 and 1, so 甲 gets
    // Index 2.
    XMLReadKing kings(Sheet(R"(<RECORD NAME=""/><RECORD FLAGNUM="3"/><RECORD NAME="甲"/>)"));
    EXPECT_EQ(KeysOf(kings), (std::vector<std::string>{"甲"}));
    EXPECT_EQ(kings.GetInfoByName("甲")->Index, "2");

    XMLReadItem items(Sheet(R"(<RECORD Name="" TYPE="x"/><RECORD TYPE="y"/>)"));
    EXPECT_EQ(items.Data()->Count(), 0u);

    XMLReadMagic skills(Sheet(R"(<RECORD NAME="无号"/><RECORD Sequence="" NAME="空"/>)"));
    // The empty text is a valid key for a skill. The table has a single entry under it, and that
    // entry holds the second record.
    EXPECT_EQ(KeysOf(skills), (std::vector<std::string>{""}));
    EXPECT_EQ(skills.GetInfoByName("")->NAME, "空");
}

// Each reader's error for a key it does not hold.
TEST_F(RecordSheetReadersTest, MissingKeysGiveNullAndTheReadersError)
{
    // An empty sheet still gives each reader a table, so these lookups miss in an empty table and
    // do not meet a null one.
    const SheetText empty = Sheet("");
    // With no generals to read, an empty list of troop types is enough.
    const std::span<const std::string> noForces;
    // Each reader is a temporary that ends with its expression, so the comparison with null is
    // made inside the lambda. The wording of the error differs from reader to reader, hence one
    // text per case.
    const std::vector<std::pair<std::function<bool()>, const char*>> cases = {
        {[&] { return XMLReadKing(empty).GetInfoByName("k") == nullptr; }, "君主名字不存在! key: k"},
        {[&] { return XMLReadCity(empty).GetInfoByName("k") == nullptr; }, "城市名称不存在! key: k"},
        {[&] { return XMLReadGeneral(empty, noForces).GetInfoByName("k") == nullptr; }, "武将名字不存在! key: k"},
        {[&] { return XMLReadPath(empty).GetInfoByName("k") == nullptr; }, "路径ID不存在! key: k"},
        {[&] { return XMLReadMagic(empty).GetInfoByName("k") == nullptr; }, "武将技ID不存在! key: k"},
        {[&] { return XMLReadWise(empty).GetInfoByName("k") == nullptr; }, "军师技ID不存在! key: k"},
        {[&] { return XMLReadTerrain(empty).GetInfoByName("k") == nullptr; }, "地形ID不存在! key: k"},
        {[&] { return XMLReadItem(empty).GetInfoByName("k") == nullptr; }, "物品名称不存在! key: k"},
        {[&] { return XMLReadTerrainColor(empty).GetInfoByName("k") == nullptr; }, "地形颜色ID不存在! key: k"},
        {[&] { return XMLReadThingsTroop(empty).GetInfoByName("k") == nullptr; }, "大地图部队ID不存在! key: k"},
        {[&] { return XMLReadThingsFlags(empty).GetInfoByName("k") == nullptr; }, "旗帜ID不存在! key: k"},
        {[&] { return XMLReadThingsSoldier(empty).GetInfoByName("k") == nullptr; }, "士兵模型ID不存在! key: k"},
        {[&] { return XMLReadThingsDeadHorse(empty).GetInfoByName("k") == nullptr; }, "士兵马匹ID不存在! key: k"},
        {[&] { return XMLReadThingsThrownWeapon(empty).GetInfoByName("k") == nullptr; }, "远程武器模型不存在! key: k"},
        {[&] { return XMLReadThingsGeneral(empty).GetInfoByName("k") == nullptr; }, "武将模型ID不存在! key: k"},
        {[&] { return XMLReadThingsWeapon(empty).GetInfoByName("k") == nullptr; }, "武器模型ID不存在! key: k"},
        {[&] { return XMLReadThingsHorse(empty).GetInfoByName("k") == nullptr; }, "战马名字不存在! key: k"},
        {[&] { return XMLReadThingsScene(empty).GetInfoByName("k") == nullptr; }, "场景ID不存在! key: k"},
        {[&] { return XMLReadThingsMagic(empty).GetInfoByName("k") == nullptr; }, "魔法模型不存在! key: k"},
    };
    for (const auto& [lookup, error] : cases) {
        log.Clear();
        EXPECT_TRUE(lookup()) << error;
        EXPECT_EQ(log.Texts(engine::LogType::Error), (std::vector<std::string>{error}));
    }
}

TEST_F(RecordSheetReadersTest, AnAbsentKeyIsLookedUpLikeAMissingOne)
{
    XMLReadCity cities(Sheet(R"(<RECORD NAME="A"/>)"));
    EXPECT_EQ(cities.GetInfoByName(std::nullopt), nullptr);
    // The absent key is written as empty text, so the message ends after the colon and the blank.
    EXPECT_EQ(log.Texts(engine::LogType::Error), (std::vector<std::string>{"城市名称不存在! key: "}));
}

TEST_F(RecordSheetReadersTest, AnItemLookupWithoutANameIsQuiet)
{
    XMLReadItem items(Sheet(R"(<RECORD Name="刀"/>)"));
    // For items, an empty or absent name is not an error, whereas the city reader above logs the
    // same request. A name that is given but unknown is still logged.
    EXPECT_EQ(items.GetInfoByName(""), nullptr);
    EXPECT_EQ(items.GetInfoByName(std::nullopt), nullptr);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_NE(items.GetInfoByName("刀"), nullptr);
}

TEST_F(RecordSheetReadersTest, ItemTypesAreStoredInUpperCase)
{
    XMLReadItem items(Sheet(R"(<RECORD Name="a" TYPE="jewel_weapon"/><RECORD Name="b" TYPE="Jewel_Horse"/>)"
                            R"(<RECORD Name="c"/><RECORD Name="d" TYPE="straße"/>)"));
    EXPECT_EQ(items.GetInfoByName("a")->TYPE, "JEWEL_WEAPON");
    EXPECT_EQ(items.GetInfoByName("b")->TYPE, "JEWEL_HORSE");
    EXPECT_EQ(items.GetInfoByName("c")->TYPE, "");
    // The letter ß becomes SS in upper case, so the text grows from six letters to seven.
    // Converting letter by letter in place would not give this result.
    EXPECT_EQ(items.GetInfoByName("d")->TYPE, "STRASSE");
}

TEST_F(RecordSheetReadersTest, TheItemListLeavesOutItemsWithASkill)
{
    XMLReadItem items(Sheet(R"(<RECORD Name="刀" Skill=""/><RECORD Name="神剑" Skill="必杀"/><RECORD Name="马"/>)"
                            R"(<RECORD Name="玉" Skill=" "/>)"));
    // An absent and an empty Skill both count as none. The single blank of 玉 counts as a skill,
    // since the text is not trimmed, and so 玉 is left out with 神剑.
    EXPECT_EQ(items.GetItemList(), (std::vector<std::string>{"刀", "马"}));
    auto first = items.GetItemList();
    first.clear();
    EXPECT_EQ(items.GetItemList().size(), 2u);
}

TEST_F(RecordSheetReadersTest, RoadPointsAreTrimmed)
{
    // The reference &#9; reaches the reader as a real tab, whereas a literal tab in an attribute
    // would be normalised to a blank. Trimming must therefore cover tabs too, and it must leave
    // the blank between the two points alone.
    XMLReadPath roads(Sheet(R"(<RECORD Start="A" End="B" Length="30000" Point="  210,295 300,270 &#9;"/>)"));
    auto road = roads.GetInfoByName("1");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->Point, "210,295 300,270");
    EXPECT_EQ(road->Length, "30000");
}

TEST_F(RecordSheetReadersTest, TheRoadsOfASaveStartFromAnEmptyTable)
{
    // Built without a sheet, the reader has an empty table from the start and not a null one, so
    // roads can be added at once.
    XMLReadPath roads;
    ASSERT_NE(roads.Data(), nullptr);
    EXPECT_EQ(roads.Data()->Count(), 0u);
    auto road = std::make_shared<DataPath>();
    road->Sequence = "1";
    // Data() gives access to the table that lookups use: the record added here is found below as
    // the same object.
    roads.Data()->Add("1", road);
    EXPECT_EQ(roads.GetInfoByName("1"), road);
}

TEST_F(RecordSheetReadersTest, TerrainColoursAreParsedAsPoints)
{
    XMLReadTerrainColor colours(Sheet(R"(<RECORD Sequence="1" Name="草" Color="34,139,34"/><RECORD Sequence="2"/>)"));
    EXPECT_EQ(colours.GetInfoByName("1")->Color, engine::Vector3(34, 139, 34));
    EXPECT_EQ(colours.GetInfoByName("1")->Name, "草");
    // A colour without its attribute becomes the zero vector; only text that cannot be parsed
    // fails the sheet.
    EXPECT_EQ(colours.GetInfoByName("2")->Color, engine::Vector3(0, 0, 0));
}

TEST_F(RecordSheetReadersTest, ABadColourFailsTheSheetNamingFileAndNode)
{
    try {
        // The first colour is valid, so the error has to point at the second record, which is node
        // 1 when counting from zero.
        XMLReadTerrainColor colours(
            Sheet(R"(<RECORD Sequence="1" Color="1,2,3"/><RECORD Sequence="2" Color="red,2,3"/>)",
                  "Config/Extend/TerrainColor"));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        // Only the prefix and the node are checked; the text between them, which describes the
        // failed conversion, is left open.
        EXPECT_EQ(what.rfind("Function:GetData,File:Config/Extend/TerrainColor,message:", 0), 0u) << what;
        EXPECT_NE(what.find("(node 1)"), std::string::npos) << what;
    }
}

TEST_F(RecordSheetReadersTest, FlagsFieldsAreReadUnderTheirSheetsSpelling)
{
    // XML attribute names are case-sensitive, so FLAGS and Flags can stand side by side on one
    // element. Troops and flags read the first, scenes the second; reading the other one would
    // give "low" here and "up" for scenes.
    XMLReadThingsTroop troops(Sheet(R"(<RECORD Sequence="53" FLAGS="up" Flags="low" Walk="w" Win="v" Lose="l"/>)"));
    EXPECT_EQ(troops.GetInfoByName("53")->FLAGS, "up");
    EXPECT_EQ(troops.GetInfoByName("53")->Lose, "l");
    XMLReadThingsFlags flags(Sheet(R"(<RECORD Sequence="1" FLAGS="up" Flags="low"/>)"));
    EXPECT_EQ(flags.GetInfoByName("1")->FLAGS, "up");
    XMLReadThingsScene scenes(Sheet(R"(<RECORD Sequence="400" FLAGS="up" Flags="low"/>)"));
    EXPECT_EQ(scenes.GetInfoByName("400")->Flags, "low");
}

TEST_F(RecordSheetReadersTest, ThingsRecordsCarryEveryActionField)
{
    // Life is a field of the dead horse record read further down. On a body sprite it is accepted
    // without effect on the other fields.
    XMLReadThingsGeneral bodies(Sheet(R"(<RECORD Sequence="600" Directory="Gen/1" First="f" Attack8="a8" )"
                                      R"(Shot3="s3" Win="w" Life="ignored"/>)"));
    auto body = bodies.GetInfoByName("600");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Directory, "Gen/1");
    EXPECT_EQ(body->First, "f");
    EXPECT_EQ(body->Attack8, "a8");
    EXPECT_EQ(body->Shot3, "s3");
    EXPECT_EQ(body->Win, "w");

    XMLReadThingsHorse horses(Sheet(R"(<RECORD Sequence="900" Spell2="s" Death="d"/>)"));
    EXPECT_EQ(horses.GetInfoByName("900")->Spell2, "s");
    XMLReadThingsDeadHorse dead(Sheet(R"(<RECORD Sequence="180" Life="9" Walk="w"/>)"));
    EXPECT_EQ(dead.GetInfoByName("180")->Life, "9");
    XMLReadThingsThrownWeapon thrown(Sheet(R"(<RECORD Sequence="500" Death="d"/>)"));
    EXPECT_EQ(thrown.GetInfoByName("500")->Death, "d");
}

TEST_F(RecordSheetReadersTest, AnEmptySheetGivesAnEmptyTable)
{
    // Three ways to write a root without records. A comment is a node but not a record, so the
    // last one gives an empty table too.
    for (const char* text : {"<root/>", "<root></root>", "<root><!-- none --></root>"}) {
        XMLReadMagic skills(SheetText{"Config/kq02/Magic", text});
        ASSERT_NE(skills.Data(), nullptr) << text;
        EXPECT_EQ(skills.Data()->Count(), 0u) << text;
    }
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(RecordSheetReadersTest, ASheetThatIsNotXmlHoldsNoTableAndLookupsFindNothing)
{
    // The closing root tag meets an open RECORD, so parsing fails. The reader logs this and stays
    // usable, where a repeated key or a bad colour throws.
    XMLReadCity cities(SheetText{"Config/kq02/Times1_City", "<root><RECORD NAME=\"A\"></root>"});
    EXPECT_EQ(cities.Data(), nullptr);
    // The errors are copied before the lookup below, so whatever the lookup logs does not change
    // the count.
    auto errors = log.Texts(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Function:GetData,File:Config/kq02/Times1_City,message:", 0), 0u) << errors[0];
    EXPECT_EQ(cities.GetInfoByName("A"), nullptr);

    // Plain text has no root element. The item list must come back empty without relying on a
    // table.
    XMLReadItem items(SheetText{"Config/kq02/Item", "junk"});
    EXPECT_TRUE(items.GetItemList().empty());
}

TEST_F(RecordSheetReadersTest, TablesFollowTheSheetsOrder)
{
    // The keys are deliberately unsorted. The repeated a is dropped and does not move the first
    // one, so the order is c, a, b.
    XMLReadCity cities(Sheet(R"(<RECORD NAME="c"/><RECORD NAME="a"/><RECORD NAME="b"/><RECORD NAME="a"/>)"));
    EXPECT_EQ(KeysOf(cities), (std::vector<std::string>{"c", "a", "b"}));
}

} // namespace
