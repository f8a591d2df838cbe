/*
 * Checks direct access to the store's records: what a failed lookup logs, how the tables keep
 * their order when records are replaced or added, and how an item is drawn from a group. The tests
 * use the row-based fixture and read the log or the tables right after each call.
 */
#include "data/RecordsFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

using DataManagerRecordsTest = RecordsTest;
using Strings = std::vector<std::string>;

TEST_F(DataManagerRecordsTest, LookupsLogAsEachKindAsks)
{
    BuildStore();
    log.Clear();
    // A missing king is answered with null and no message, while a missing city or general is also
    // logged. An empty general name has a message of its own.
    EXPECT_EQ(Store().GetKingInfo("董卓"), nullptr);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(Store().GetCityInfo("天宫"), nullptr);
    EXPECT_TRUE(log.Contains("GetCityInfo:天宫"));
    EXPECT_EQ(Store().GetGeneralInfo(""), nullptr);
    EXPECT_TRUE(log.Contains("武将不存在:"));
    EXPECT_EQ(Store().GetGeneralInfo("无名"), nullptr);
    EXPECT_TRUE(log.Contains("武将不存在, name=无名"));
    EXPECT_NE(Store().GetGeneralInfo("关羽"), nullptr);
}

TEST_F(DataManagerRecordsTest, TheDictionariesKeepTheSheetOrderAndReplaceInPlace)
{
    BuildStore();
    EXPECT_EQ(Store().Kings().Keys(), Strings({"刘备", "曹操", "孙权", kThief}));
    EXPECT_EQ(Store().Citys().Keys(), Strings({"成都", "许昌", "建业", "荒城"}));
    auto replacement = std::make_shared<GeneralInfo>();
    replacement->Name = "曹操";
    Store().SetGeneralInfo("曹操", replacement);
    // 曹操 keeps the fourth place, since replacing a record does not move its key; a new key goes to
    // the end.
    EXPECT_EQ(Store().Generals().Keys()[3], "曹操");
    EXPECT_EQ(Store().GetGeneralInfo("曹操"), replacement);
    Store().SetKingInfo("董卓", std::make_shared<KingInfo>());
    EXPECT_EQ(Store().Kings().Keys().back(), "董卓");
    // A null table leaves the store with an empty one, so callers can go on using Citys().
    Store().SetCitys(nullptr);
    EXPECT_EQ(Store().Citys().Count(), 0u);
}

TEST_F(DataManagerRecordsTest, RandomItemsComeFromTheAskedGroup)
{
    LoadSheets();
    std::set<std::string> drawn;
    // Fifty draws make it all but certain that both items turn up. 倚天剑 must not be among them: it
    // comes only when the flag is true.
    for (int i = 0; i < 50; ++i) {
        drawn.insert(DataManager::GetItemWithType("JEWEL_WEAPON", false));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"青釭剑", "铁剑"}));
    EXPECT_EQ(DataManager::GetItemWithType("JEWEL_WEAPON", true), "倚天剑");
    // The group name is compared with regard to case, and a group with nothing to offer gives an
    // empty name.
    EXPECT_EQ(DataManager::GetItemWithType("jewel_weapon", false), "");
    EXPECT_EQ(DataManager::GetItemWithType("JEWEL_HORSE", true), "");
    LuaDataManager::Item.reset();
    EXPECT_EQ(DataManager::GetItemWithType("JEWEL_WEAPON", false), "");
}

} // namespace
