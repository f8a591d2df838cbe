/*
 * Checks that the content of the first era loads and builds into a store that agrees with itself.
 * The constructor loads the tables and fills the store behind RecordsWorld::Data(); googletest
 * makes a new fixture for each test, so this runs again before every body. The tests then compare
 * the store with the sheets still held in LuaDataManager, follow names between kings, cities and
 * generals, and read the log for errors and warnings.
 */
#include "data/CityInfo.h"
#include "data/DataForce.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LoadConfigsFixture.h"
#include "data/RecordsWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using M = LuaDataManager;

bool Contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The first era as the game ships it, read from its five sheets and built into the store the way a new game
// does, so that an edit of the content that the store would have to repair, or refuse, fails here.
class FirstEraStoreTest : public LoadedConfigsTest
{
protected:
    FirstEraStoreTest()
    {
        // The tables have to be loaded first, since the store is built from their rows. A test
        // body therefore starts with a finished store.
        M::LoadTimesTables(1);
        RecordsWorld::Data().InitDataManager();
    }
    DataManager& Store() { return RecordsWorld::Data(); }
};

TEST_F(FirstEraStoreTest, TheEraBuildsWithoutAnErrorOrARepair)
{
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    EXPECT_TRUE(log.Texts(engine::LogType::Warning).empty())
        << ::testing::PrintToString(log.Texts(engine::LogType::Warning));
}

TEST_F(FirstEraStoreTest, EveryKingCityAndGeneralOfTheSheetsIsInTheStore)
{
    for (const std::string& king : M::King->Data()->Keys()) {
        EXPECT_NE(Store().GetKingInfo(king), nullptr) << king;
    }
    for (const std::string& city : M::City->Data()->Keys()) {
        EXPECT_NE(Store().GetCityInfo(city), nullptr) << city;
    }
    for (const std::string& general : M::General->Data()->Keys()) {
        EXPECT_NE(Store().GetGeneralInfo(general), nullptr) << general;
    }
    // The loops above show that no key of the sheets is missing; equal counts then rule out cities
    // and generals in the store that no row names.
    EXPECT_EQ(Store().Citys().Count(), M::City->Data()->Count());
    EXPECT_EQ(Store().Generals().Count(), M::General->Data()->Count());
    EXPECT_GT(M::Path->Data()->Count(), 0u);
}

TEST_F(FirstEraStoreTest, OwnersAndMembersAgreeBothWays)
{
    for (const auto& [name, king] : Store().Kings()) {
        for (const std::string& city : king->Citys) {
            // A missing record ends the test here, before the next line would dereference null; a
            // mere mismatch of names lets the comparison go on.
            ASSERT_NE(Store().GetCityInfo(city), nullptr) << name << " owns " << city;
            EXPECT_EQ(Store().GetCityInfo(city)->King(), name) << city;
        }
        for (const std::string& general : king->Generals) {
            ASSERT_NE(Store().GetGeneralInfo(general), nullptr) << name << " leads " << general;
            EXPECT_EQ(Store().GetGeneralInfo(general)->King(), name) << general;
        }
    }
    for (const auto& [name, city] : Store().Citys()) {
        if (!city->King().empty()) {
            ASSERT_NE(Store().GetKingInfo(city->King()), nullptr) << name;
            EXPECT_TRUE(Contains(Store().GetKingInfo(city->King())->Citys, name)) << name;
        }
        for (const std::string& general : city->Generals) {
            ASSERT_NE(Store().GetGeneralInfo(general), nullptr) << name << " holds " << general;
            EXPECT_EQ(Store().GetGeneralInfo(general)->City(), name) << general;
        }
    }
}

TEST_F(FirstEraStoreTest, EveryKingOfTheSheetRulesACityWhereHeStandsHimself)
{
    for (const std::string& name : M::King->Data()->Keys()) {
        std::shared_ptr<KingInfo> king = Store().GetKingInfo(name);
        ASSERT_NE(king, nullptr) << name;
        EXPECT_FALSE(king->Citys.empty()) << name;
        // A king has a second record among the generals, under the same name. With Citys of 成都 and
        // 许昌, standing in 许昌 passes and standing in a third city fails.
        std::shared_ptr<GeneralInfo> self = Store().GetGeneralInfo(name);
        ASSERT_NE(self, nullptr) << name;
        EXPECT_EQ(self->King(), name);
        EXPECT_TRUE(Contains(king->Citys, self->City())) << name << " stands in " << self->City();
    }
}

TEST_F(FirstEraStoreTest, TheKingListHoldsTheKingsOfTheSheetInTheirOrder)
{
    std::vector<std::string> kings = Store().GetKingList();
    for (const std::string& name : M::King->Data()->Keys()) {
        EXPECT_TRUE(Contains(kings, name)) << name;
    }
    // Starting at 1 keeps i - 1 from wrapping below zero and leaves a list of one name with
    // nothing to compare. Equal indices pass: 1, 2, 2 is in order, while 1, 3, 2 fails at i = 2.
    for (size_t i = 1; i < kings.size(); ++i) {
        EXPECT_LE(Store().GetKingInfo(kings[i - 1])->Index, Store().GetKingInfo(kings[i])->Index) << kings[i];
    }
}

TEST_F(FirstEraStoreTest, ASecondCheckFindsNothingToRepair)
{
    // The constructor has already built the store, so its messages are dropped to leave just those
    // of this CheckData call.
    log.Clear();
    Store().CheckData();
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    EXPECT_TRUE(log.Texts(engine::LogType::Warning).empty());
}

// So that every formation can be seen in a battle of the era, with its foot and its horse in their places.
TEST_F(FirstEraStoreTest, TheGeneralsUseEveryFormationBetweenThemAndSomeLeadFootAndHorseTogetherOrArchers)
{
    std::set<std::string> formations;
    int mixed = 0;
    int mixedArchers = 0;
    for (const auto& [name, general] : Store().Generals()) {
        formations.insert(general->UseBattleArray);
        std::shared_ptr<DataForce> force = M::Force->GetInfoByName<DataForce>(general->UseForce);
        ASSERT_NE(force, nullptr) << name;
        if (general->SoldierCur() > 0 && general->KnightCur() > 0) {
            ++mixed;
            mixedArchers += force->IsArchers ? 1 : 0;
        }
    }
    for (const char* formation : {"方", "圆", "冲", "雁", "玄", "鱼", "钩", "锥", "箭"}) {
        EXPECT_TRUE(formations.count(formation) == 1) << formation;
    }
    // A general counted in mixedArchers is counted in mixed too, so two generals with both foot
    // and horse, one of them leading archers, meet both limits.
    EXPECT_GE(mixed, 2);
    EXPECT_GE(mixedArchers, 1);
}

} // namespace
