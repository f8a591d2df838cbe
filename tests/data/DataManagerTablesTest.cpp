/*
 * Checks the lookups that work on rule tables: names by id, the advantage of one troop type or
 * formation over another, and the texts that describe generals, items and strategist skills. The
 * tables are built in memory and assigned to LuaDataManager before the call, since the lookups
 * read them from there. Ids or lists that lead nowhere give zero or an empty text, and the log
 * shows which of these cases count as errors.
 */
#include "data/ScenarioFixture.h"
#include "skills/WiseControl.h"

namespace {

using Strings = std::vector<std::string>;

class DataManagerTablesTest : public ScenarioTest
{
protected:
    // One test asks the WiseControl singleton for rows of its own table; the reset keeps the
    // singleton from carrying over into the next test.
    ~DataManagerTablesTest() override { WiseControl::Reset(); }

    // Troop types with their Index and their advantage list.
    static void SetForces()
    {
        auto loader = std::make_shared<LuaDataLoader>();
        auto add = [&loader](const std::string& name, int id, int index, std::vector<int> against) {
            auto force = std::make_shared<DataForce>();
            force->ShortName = name;
            force->ID = id;
            force->Index = index;
            force->Force = std::move(against);
            // Entries are stored under the short name, the same key by which the lookups are
            // asked, and each value holds a shared record.
            loader->Data()[LuaDataKey(name)] = engine::Value(force);
        };
        add("步兵", 1, 1, {0, -2, 3});
        add("骑兵", 2, 2, {2, 0, -1});
        add("弓兵", 3, 3, {-3, 1, 0});
        // Index 0 and a list with one entry serve the two cases in which an advantage cannot be
        // read.
        add("象兵", 4, 0, {5});
        LuaDataManager::Force = loader;
    }

    static void SetBattles()
    {
        auto loader = std::make_shared<LuaDataLoader>();
        auto add = [&loader](const std::string& name, int id, std::vector<int> against) {
            auto battle = std::make_shared<DataBattle>();
            battle->ShortName = name;
            battle->ID = id;
            battle->Battle = std::move(against);
            loader->Data()[LuaDataKey(name)] = engine::Value(battle);
        };
        add("锋", 1, {0, 1, 2, 3});
        add("鱼", 2, {4, 5, 6});
        add("鹤", 8, {7, 8, 9, 10});
        add("雁", 8, {});
        LuaDataManager::Battle = loader;
    }
};

TEST_F(DataManagerTablesTest, BinaryIndexCountsTheHalvings)
{
    // A value is halved until it reaches 1: 8, 4, 2, 1 is three steps. Odd values round down, so
    // 1023 takes 9 steps and 1024 takes 10. Zero and negative values give 0.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 1}, {8, 3}, {1024, 10}, {1023, 9}, {0, 0}, {-8, 0}};
    for (const auto& [value, halvings] : cases) {
        EXPECT_EQ(DataManager::GetBinaryIndex(value), halvings) << value;
    }
}

TEST_F(DataManagerTablesTest, TheFirstNameWithAnIdIsFoundAndZeroNamesNothing)
{
    SetForces();
    SetBattles();
    EXPECT_EQ(DataManager::FindForceName(2), "骑兵");
    EXPECT_EQ(DataManager::FindForceName(0), "");
    EXPECT_EQ(DataManager::FindForceName(9), "");
    EXPECT_EQ(DataManager::FindBattleName(1), "锋");
    // Two formations share ID 8; the first in the loader's order of keys is found.
    EXPECT_EQ(DataManager::FindBattleName(8), "雁");
    EXPECT_EQ(DataManager::FindBattleName(0), "");
}

TEST_F(DataManagerTablesTest, ATroopTypesAdvantageIsReadAtTheOtherTypesIndex)
{
    SetForces();
    struct Case
    {
        const char* attacker;
        const char* defender;
        int advantage;
    };
    // The defender's Index counts entries of the attacker's list from 1. 骑兵 has Index 2, so 步兵
    // reads the second entry of {0, -2, 3}, which is -2.
    const Case cases[] = {
        {"步兵", "步兵", 0},
        {"步兵", "骑兵", -2},
        {"步兵", "弓兵", 3},
        // Index equal to the list's length reads its last entry; Index 0 and past the list read nothing.
        {"骑兵", "弓兵", -1},
        {"骑兵", "象兵", 0},
        {"象兵", "骑兵", 0},
        {"", "骑兵", 0},
        {"骑兵", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataManager::GetForceAgainst(c.attacker, c.defender), c.advantage)
            << c.attacker << " / " << c.defender;
    }
    // An empty name gives 0 without a message, unlike a name that is missing from the table.
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(DataManagerTablesTest, AnUnknownTroopTypeHasNoAdvantageAndIsLogged)
{
    SetForces();
    // The message gives the unknown name and not its role, so an unknown defender and an unknown
    // attacker log the same text.
    EXPECT_EQ(DataManager::GetForceAgainst("步兵", "飞兵"), 0);
    EXPECT_EQ(DataManager::GetForceAgainst("飞兵", "步兵"), 0);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (Strings{"GetForceAgainst: DataForce has no 飞兵", "GetForceAgainst: DataForce has no 飞兵"}));
}

TEST_F(DataManagerTablesTest, AFormationsAdvantageIsReadAtTheOtherFormationsBinaryIndex)
{
    SetBattles();
    EXPECT_EQ(DataManager::GetBattleAgainst("锋", "锋"), 0);
    // Formation ids are powers of two, and the place in the list is their number of halvings,
    // counted from 0. 鱼 has id 2, so 锋 reads entry 1 of {0, 1, 2, 3}; 鹤 has id 8, so entry 3 is
    // read.
    EXPECT_EQ(DataManager::GetBattleAgainst("锋", "鱼"), 1);
    EXPECT_EQ(DataManager::GetBattleAgainst("鹤", "鹤"), 10);
    // Past the list, or an empty list, gives no advantage.
    EXPECT_EQ(DataManager::GetBattleAgainst("鱼", "鹤"), 0);
    EXPECT_EQ(DataManager::GetBattleAgainst("雁", "锋"), 0);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
    EXPECT_EQ(DataManager::GetBattleAgainst("锋", "无"), 0);
    EXPECT_EQ(log.Texts(engine::LogType::Error), (Strings{"GetBattleAgainst: DataBattle has no 无"}));
}

TEST_F(DataManagerTablesTest, AGeneralsDescriptionNamesHisHiddenSkillsAndSpecialKills)
{
    LoadScenario();
    auto hidden = std::make_shared<XMLDataGeneralHiddenAttributes::Dictionary>();
    auto row = std::make_shared<XMLDataGeneralHiddenAttributes>();
    // 22 and 21 appear by name in this order. 99 names no skill and is passed over without an
    // error.
    row->Wise = Strings{"22", "99", "21"};
    (*hidden)["刘备"] = row;
    LuaDataManager::GeneralHiddenAttributes = hidden;
    auto kills = std::make_shared<XMLDataMagicExtend::Dictionary>();
    auto kill = std::make_shared<XMLDataMagicExtend>();
    kill->Name = "天雷";
    (*kills)[5] = kill;
    LuaDataManager::MagicExtend = kills;
    auto generalKills = std::make_shared<XMLDataGeneralMagicExtend::Dictionary>();
    auto generalKill = std::make_shared<XMLDataGeneralMagicExtend>();
    // Only 5 is in the table of special kills, so 0 and 6 add nothing to the text.
    generalKill->Magic = std::vector<int>{0, 5, 6};
    (*generalKills)["刘备"] = generalKill;
    (*generalKills)["曹操"] = std::make_shared<XMLDataGeneralMagicExtend>();
    LuaDataManager::GeneralMagicExtend = generalKills;

    // The description of his own comes first, and each further part starts on a new line. A part
    // with nothing to name is left out with its heading, as the empty results for the other two
    // generals show.
    EXPECT_EQ(DataManager::GetGeneralDescript("刘备"), "仁德之君\n武将隐藏属性: 水计,火计\n必杀技: 天雷");
    EXPECT_EQ(DataManager::GetGeneralDescript("曹操"), "");
    EXPECT_EQ(DataManager::GetGeneralDescript("关羽"), "");
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
    EXPECT_EQ(DataManager::GetGeneralDescript("无名"), "");
    EXPECT_EQ(log.Texts(engine::LogType::Error), (Strings{"武将不存在, name=无名"}));
}

TEST_F(DataManagerTablesTest, AnItemsPropertyNamesItsLevelHiddenSkillsAndSpecialKills)
{
    LoadScenario();
    EXPECT_EQ(DataManager::GetItemProperty("双股剑"), " 使用等级3");
    // An item without a level keeps the label and shows no number.
    EXPECT_EQ(DataManager::GetItemProperty("的卢"), " 使用等级");

    auto hidden = std::make_shared<XMLDataObjectHiddenAttributes::Dictionary>();
    auto row = std::make_shared<XMLDataObjectHiddenAttributes>();
    row->Wise = Strings{"21"};
    (*hidden)["双股剑"] = row;
    LuaDataManager::ObjectHiddenAttributes = hidden;
    auto kills = std::make_shared<XMLDataMagicExtend::Dictionary>();
    auto kill = std::make_shared<XMLDataMagicExtend>();
    kill->Name = "连斩";
    (*kills)[3] = kill;
    auto other = std::make_shared<XMLDataMagicExtend>();
    other->Name = "突刺";
    (*kills)[4] = other;
    LuaDataManager::MagicExtend = kills;
    auto itemKills = std::make_shared<XMLDataObjectMagicExtend::Dictionary>();
    auto itemKill = std::make_shared<XMLDataObjectMagicExtend>();
    // The order of this list decides the order in the text: 4 before 3 gives 突刺 before 连斩.
    itemKill->Magic = std::vector<int>{4, 3};
    (*itemKills)["双股剑"] = itemKill;
    LuaDataManager::ObjectMagicExtend = itemKills;

    // The same row object comes back, not a copy; an item without a row gives null.
    EXPECT_EQ(WiseControl::Instance().GetObjectHiddenAttributes("双股剑"), row);
    EXPECT_EQ(WiseControl::Instance().GetObjectHiddenAttributes("的卢"), nullptr);
    EXPECT_EQ(DataManager::GetItemProperty("双股剑"), " 使用等级3\n物品隐藏属性: 火计\n必杀技: 突刺,连斩");
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
    EXPECT_EQ(DataManager::GetItemProperty("无物"), "");
    EXPECT_EQ(log.Texts(engine::LogType::Error), (Strings{"GetItemProperty: Item has no 无物"}));
}

TEST_F(DataManagerTablesTest, AStrategistSkillsDescriptionComesFromItsRow)
{
    // Asked before the test sets the table, and answered with an empty text.
    EXPECT_EQ(Store().GetWiseDescription(21), "");
    auto table = std::make_shared<XMLDataWiseDescription::Dictionary>();
    auto row = std::make_shared<XMLDataWiseDescription>();
    row->Sequence = "21";
    row->Description = "以火攻敌";
    (*table)["21"] = row;
    LuaDataManager::WiseDescription = table;
    EXPECT_EQ(Store().GetWiseDescription(21), "以火攻敌");
    EXPECT_EQ(Store().GetWiseDescription(22), "");
}

} // namespace
