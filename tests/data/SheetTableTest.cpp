/*
 * Checks the keyed table that remembers insertion order. Add refuses a key that is present, Set
 * overwrites or appends, and Remove closes the gap, while lookup by key stays right after each
 * change.
 */
#include "data/SheetTable.h"

#include <gtest/gtest.h>

namespace {

using Table = SheetTable<int>;

std::shared_ptr<int> Int(int v)
{
    return std::make_shared<int>(v);
}

TEST(SheetTableTest, WalksInTheOrderOfFirstAddition)
{
    Table table;
    EXPECT_TRUE(table.Add("b", Int(1)));
    EXPECT_TRUE(table.Add("a", Int(2)));
    EXPECT_TRUE(table.Add("c", Int(3)));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    // Positions count from zero, so 1 is the second pair added, key a with the value 2.
    EXPECT_EQ(*table.At(1).second, 2);
}

TEST(SheetTableTest, AddKeepsThePresentRecordAndSetReplacesItInPlace)
{
    Table table;
    table.Add("x", Int(1));
    table.Add("y", Int(2));
    EXPECT_FALSE(table.Add("x", Int(9)));
    EXPECT_EQ(*table.Find("x"), 1);
    table.Set("x", Int(7));
    table.Set("z", Int(3));
    // Setting x again keeps its first place, while the new key z goes to the end.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(*table.Find("x"), 7);
    EXPECT_EQ(table.Count(), 3u);
}

TEST(SheetTableTest, RemoveKeepsTheOrderOfTheRest)
{
    Table table;
    table.Add("a", Int(1));
    table.Add("b", Int(2));
    table.Add("c", Int(3));
    EXPECT_TRUE(table.Remove("a"));
    EXPECT_FALSE(table.Remove("a"));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"b", "c"}));
    // Removing a moves c from position 2 to 1, so lookup by key must still reach the right record
    // after the shift.
    EXPECT_EQ(*table.Find("c"), 3);
    EXPECT_FALSE(table.ContainsKey("a"));
    EXPECT_EQ(table.Find("a"), nullptr);
}

TEST(SheetTableTest, TheEmptyTextIsAKeyLikeAnyOther)
{
    Table table;
    table.Add("", Int(5));
    EXPECT_TRUE(table.ContainsKey(""));
    EXPECT_EQ(*table.Find(""), 5);
}

} // namespace
