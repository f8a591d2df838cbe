/*
 * Loads one scenario's sheets by number on top of the loaded config tables and follows them into
 * the DataManager store. LoadTimesTables fills the static members and InitDataManager then builds
 * the store from them, so the load has to come first. A scenario number without sheets ends in an
 * exception at the King sheet.
 */
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "data/LoadConfigsFixture.h"
#include "data/RecordsWorld.h"
#include "data/XMLReadTimesSystem.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using M = LuaDataManager;

// The game's own config tables loaded, with the test scenario shipped as scenario 7.
class LoadTimesTablesTest : public LoadedConfigsTest
{
protected:
    LoadTimesTablesTest()
    {
        for (const char* suffix : {"System", "King", "City", "General", "Path"}) {
            const std::string sheet = std::string("_") + suffix;
            // Times1_King.xml, for example, becomes the King sheet of scenario 7. The changed
            // number shows that the argument picks the sheets, and overwrite_existing keeps the
            // copy from failing when the target already exists.
            fs::copy_file(fs::path(TIANXIA_FIXTURES) / "data" / "scenario" / ("Times1" + sheet + ".xml"),
                          Sheet("kq02/Times7" + sheet), fs::copy_options::overwrite_existing);
        }
    }
};

TEST_F(LoadTimesTablesTest, AScenariosFiveSheetsAreReadByItsNumberAndBuildTheStore)
{
    M::LoadTimesTables(7);
    ASSERT_NE(M::TimesSystem, nullptr);
    EXPECT_EQ(M::TimesSystem->YEAR, "194");
    EXPECT_EQ(M::King->Data()->Keys(), (Strings{"刘备", "曹操"}));
    EXPECT_EQ(M::City->Data()->Count(), 2u);
    EXPECT_EQ(M::General->Data()->Count(), 3u);
    EXPECT_EQ(M::Path->Data()->Count(), 1u);

    DataManager& store = RecordsWorld::Data();
    store.InitDataManager();
    EXPECT_EQ(store.GetKingList(), (Strings{"刘备", "曹操"}));
    EXPECT_EQ(store.GetKingInfo("刘备")->Citys, (Strings{"新野"}));
    EXPECT_EQ(store.GetAllGeneralList(), (Strings{"刘备", "曹操", "关羽"}));
    EXPECT_TRUE(store.GetKingInfo(GlobalConfig::Data->Thief) != nullptr);
}

TEST_F(LoadTimesTablesTest, AScenarioWithoutSheetsStopsAtItsKingSheet)
{
    // Only the header may be missing: a scenario without kings cannot be played, so its caller learns of it.
    try {
        M::LoadTimesTables(8);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Function:GetData,File:Config/kq02/Times8_King,message:no such sheet");
    }
    ASSERT_NE(M::TimesSystem, nullptr);
    // A missing header gives a record whose fields are absent, not a null pointer.
    EXPECT_FALSE(M::TimesSystem->YEAR.has_value());
    EXPECT_EQ(M::King, nullptr);
}

} // namespace
