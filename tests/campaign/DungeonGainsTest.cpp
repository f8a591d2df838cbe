/*
 * Checks how generals' progress is carried out of a dungeon and how a dungeon's table row and
 * award are looked up. Keep collects the records from the dungeon's store, the store is then
 * replaced by the campaign's, and Apply writes the gains into the records found there.
 */
#include "campaign/CampaignRulesFixture.h"
#include "campaign/DungeonGains.h"
#include "data/XMLDataFuben.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using DungeonGainsTest = CampaignRulesTest;

TEST_F(DungeonGainsTest, EachSentGeneralBringsHisOwnGainsBackRenamedOnesIncluded)
{
    // The dungeon's store: 关羽 met a namesake there and was carried as "关羽01"; 张飞 kept his name; 赵云 is lost.
    AddKing("刘备");
    // The namesake's low values differ from those of the renamed general, so taking the wrong
    // record would show.
    AddGeneral("关羽", "刘备", "", 10).Level = 1;
    GeneralInfo& renamed = AddGeneral("关羽01", "刘备", "", 99);
    renamed.Level = 30;
    renamed.DPWin = 7;
    renamed.Weapon = "青龙刀";
    GeneralInfo& kept = AddGeneral("张飞", "刘备", "", 95, 300);
    kept.Level = 20;
    kept.SetCurHP(250);
    std::vector<DungeonGains::Kept> gains = DungeonGains::Keep({"关羽", "张飞", "赵云"});
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_EQ(gains[0].record->Name, "关羽01");
    EXPECT_EQ(gains[1].record->Name, "张飞");
    // A lost general keeps his place with a null record, so the gains stay in the order of the
    // names asked for.
    EXPECT_EQ(gains[2].record, nullptr);

    // The campaign comes back: a new store with the campaign's own records.
    RecordsWorld::Store = std::make_shared<DataManager>();
    AddKing("刘备");
    AddGeneral("关羽", "刘备", "", 80).Level = 5;
    AddGeneral("张飞", "刘备", "", 70);
    AddGeneral("赵云", "刘备", "", 60);
    // Apply runs after the dungeon's store has been replaced, so the kept records must outlive it.
    DungeonGains::Apply(gains, 3);

    EXPECT_EQ(General("关羽").Level, 30);
    // The dungeon's 99 replaces the campaign's 80 before the bonus, giving 102.
    EXPECT_EQ(General("关羽").Strength, 99 + 3);
    EXPECT_EQ(General("关羽").DPWin, 7);
    EXPECT_EQ(General("关羽").Weapon, "青龙刀");
    EXPECT_EQ(General("张飞").Level, 20);
    EXPECT_EQ(General("张飞").BaseHP, 300);
    EXPECT_EQ(General("张飞").CurHP(), 250);
    EXPECT_EQ(General("赵云").Strength, 60 + 3) << "no dungeon record: the bonus alone";
}

TEST_F(DungeonGainsTest, TheDungeonRowIsFoundByItsNumberAndItsAwardByTheItemTable)
{
    SetItems(R"(<R Name="玉玺" TYPE="JEWEL_THING"/><R Name="丹药" TYPE="JEWEL_MISC"/>)");
    auto table = std::make_shared<XMLDataFuben::Dictionary>();
    // B and C share index 102 to pin down that a duplicate number yields B.
    for (const auto& [city, index] : std::vector<std::pair<std::string, int>>{{"A", 101}, {"B", 102}, {"C", 102}}) {
        auto row = std::make_shared<XMLDataFuben>();
        row->City = city;
        row->Index = index;
        row->Award = "丹药,无名,玉玺";
        table->emplace(city, row);
    }
    EXPECT_EQ(DungeonGains::FindRow(102), nullptr) << "no table yet";
    LuaDataManager::Fuben = table;
    ASSERT_NE(DungeonGains::FindRow(102), nullptr);
    EXPECT_EQ(DungeonGains::FindRow(102)->City, "B");
    EXPECT_EQ(DungeonGains::FindRow(7), nullptr);
    // The name without an item row is dropped and the others keep their order.
    EXPECT_EQ(DungeonGains::AwardItems(*DungeonGains::FindRow(101)), Strings({"丹药", "玉玺"}));
}

} // namespace
