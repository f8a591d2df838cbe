/*
 * Checks that the map walks its keys in the order of their first insertion and still finds the
 * right values after entries are removed.
 */
#include "data/InsertionOrderedMap.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Map = InsertionOrderedMap<int, std::string>;

std::vector<int> KeysOf(const Map& map)
{
    std::vector<int> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(InsertionOrderedMapTest, KeysAreWalkedInTheOrderTheyWereFirstAdded)
{
    Map map;
    map[5] = "e";
    map[1] = "a";
    EXPECT_TRUE(map.emplace(3, "c").second);
    // A failed emplace leaves the stored value, so 5 keeps "e"; assigning through [] replaces the
    // value but not the place in the walk.
    EXPECT_FALSE(map.emplace(5, "x").second);
    map[1] = "A";
    EXPECT_EQ(KeysOf(map), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(map.at(1), "A");
    EXPECT_EQ(map.at(5), "e");
    EXPECT_THROW(map.at(9), std::out_of_range);
}

TEST(InsertionOrderedMapTest, RemovingAKeyKeepsTheOthersFindable)
{
    Map map;
    for (int key : {4, 2, 8, 6}) {
        map[key] = std::to_string(key);
    }
    EXPECT_EQ(map.erase(2), 1u);
    EXPECT_EQ(map.erase(2), 0u);
    map.erase(map.find(4));
    EXPECT_EQ(KeysOf(map), (std::vector<int>{8, 6}));
    EXPECT_EQ(map.find(6)->second, "6");
    EXPECT_EQ(map.count(8), 1u);
    EXPECT_FALSE(map.contains(4));
    EXPECT_EQ(map.find(4), map.end());
    // A key added again after its removal goes to the end, not back to its old first place.
    map[4] = "again";
    EXPECT_EQ(KeysOf(map), (std::vector<int>{8, 6, 4}));
}

} // namespace
