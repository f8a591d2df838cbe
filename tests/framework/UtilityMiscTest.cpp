/*
 * Checks the reverse lookup in a map, including its results when nothing matches, and the fixed
 * answer of the address query.
 */
#include "framework/UtilityCollections.h"
#include "framework/UtilityNetwork.h"
#include "support/EngineFixture.h"

#include <map>
#include <string>

namespace {

TEST(UtilityCollectionsTest, FindKeysFromValueGivesTheFirstKeyInTheMapsOrder)
{
    const std::map<std::string, int> dic = {{"c", 2}, {"a", 1}, {"b", 2}};
    // Both "b" and "c" hold 2; std::map iterates by key, so "b" wins although "c" was listed
    // first.
    EXPECT_EQ(UtilityCollections::FindKeysFromValue(dic, 2), "b");
    EXPECT_EQ(UtilityCollections::FindKeysFromValue(dic, 1), "a");
    EXPECT_EQ(UtilityCollections::FindKeysFromValue(dic, 9), "");
    EXPECT_EQ(UtilityCollections::FindKeysFromValue(static_cast<const std::map<std::string, int>*>(nullptr), 1), "");
    const std::map<int, std::string> byNumber = {{3, "x"}};
    // Without a match the result is a default key: 0 for int, "" for strings.
    EXPECT_EQ(UtilityCollections::FindKeysFromValue(byNumber, "y"), 0);
}

using UtilityNetworkTest = EngineTest;

TEST_F(UtilityNetworkTest, GetIPAddressLooksNothingUp)
{
    EXPECT_EQ(UtilityNetwork::GetIPAddress(), "0.0.0.0");
    EXPECT_EQ(log.Texts(engine::LogType::Error), std::vector<std::string>{"GetIPAddress"});
}

} // namespace
