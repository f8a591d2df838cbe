#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "framework/startup/SelectKingListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct KingRow
{
    std::string name;
    int select;
    bool active;
    bool hasEnemy;
    int generals;
};

// 甲 is the player's king. 乙 may not be chosen at the start, 丙 has an enemy, 丁 has no general left, 戊 is
// gone, 己 may be chosen at the start and has no enemy.
const KingRow kKings[] = {
    {"甲", 1, true, false, 2}, {"乙", 0, true, false, 1},  {"丙", 1, true, true, 3},
    {"丁", 1, true, false, 0}, {"戊", 1, false, false, 1}, {"己", 1, true, false, 1},
};

std::shared_ptr<DataManager> StoreOf(const KingRow* rows, size_t count)
{
    auto store = std::make_shared<DataManager>();
    for (size_t i = 0; i < count; ++i) {
        auto king = std::make_shared<KingInfo>();
        king->Name = rows[i].name;
        king->Index = static_cast<int>(i);
        king->Select = rows[i].select;
        king->Active = rows[i].active;
        if (rows[i].hasEnemy) {
            king->Enemy.push_back("戊");
        }
        for (int g = 0; g < rows[i].generals; ++g) {
            king->Generals.push_back(rows[i].name + std::to_string(g));
        }
        store->Kings().Add(king->Name, king);
    }
    return store;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += text.empty() ? name : "," + name;
    }
    return text;
}

TEST(SelectKingListFilterTest, EachUseListsTheKingsItsRulesLetThrough)
{
    RecordsWorld::Reset();
    std::shared_ptr<DataManager> store = StoreOf(kKings, std::size(kKings));
    struct Case
    {
        int type;
        bool inSelectKingState;
        const char* listed;
    };
    const Case cases[] = {
        // Choosing the player's king: only the kings that may be chosen.
        {SelectKingListView::ChooseKing, true, "甲,丙,己"},
        {SelectKingListView::ChooseKing, false, "甲,乙,丙,己"},
        // The force map lists the king the start would not offer.
        {SelectKingListView::ForceMap, false, "甲,乙,丙,己"},
        {SelectKingListView::ForceMap, true, "甲,丙,己"},
        // A partner has no enemy; the player's own king is never a diplomacy choice.
        {SelectKingListView::AlliancePartner, false, "乙,己"},
        {SelectKingListView::CommonEnemy, false, "乙,丙,己"},
        {SelectKingListView::GiftReceiver, false, "乙,丙,己"},
        {SelectKingListView::GiftReceiver, true, "丙,己"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Joined(SelectKingListView::ListedKings(*store, c.type, "甲", c.inSelectKingState)), c.listed)
            << "type " << c.type << (c.inSelectKingState ? " in the king-select state" : "");
    }
}

TEST(SelectKingListFilterTest, AStoreWithoutKingsListsNone)
{
    RecordsWorld::Reset();
    DataManager store;
    for (int type = 1; type <= 5; ++type) {
        EXPECT_TRUE(SelectKingListView::ListedKings(store, type, "甲", true).empty()) << type;
    }
}

} // namespace
