/*
 * Checks what entering InternalAffairsState sets off: the script hooks, the removal of fallen
 * gods, the yearly duel draw and the autosave. Calls() gives the recorded hooks in order, and
 * ClearCalls() before a state change limits them to that change. The autosave only begins on
 * entry, so frames must run before its file can be checked.
 */
#include "campaign/WorldMapFixture.h"

#include "engine/core/Random.h"
#include "saves/RecordController.h"

#include <filesystem>

namespace {

class MonthEntryTest : public WorldMapTest
{
protected:
    static GamePublic& Game() { return GamePublic::Instance(); }
};

TEST_F(MonthEntryTest, TheMonthRunsItsHooksInOrderDropsFallenGodsDrawsTheDuelOnceAYearAndSaves)
{
    StartScenario();
    Game().IsAutoSave = true;
    Game().SetCurrentYear(201);
    // A SoloYear other than the current year makes the draw due; entering the state sets it to
    // 201.
    Game().SoloYear = 0;
    // The entry is expected to drop 左慈 and keep 于吉.
    Game().ListGod() = {"左慈", "于吉"};
    engine::Random::InitState(7);
    ClearCalls();

    States().ChangeState("InternalAffairsState");
    EXPECT_EQ(Calls(), "StartMenuState.OnExit,OnInternamAffairsEnter.OnInternamAffairsEnter,InternalAffairsState.OnEnter");
    EXPECT_EQ(Game().ListGod(), std::vector<std::string>{"于吉"});
    EXPECT_EQ(Game().SoloYear, 201);
    // The autosave into slot 1 is under way, and is written over the next frames.
    EXPECT_TRUE(RecordController::IsSaving());
    app.RunFrames(30);
    EXPECT_FALSE(RecordController::IsSaving());
    ASSERT_TRUE(std::filesystem::exists(RecordController::SlotPath(1)));
    const auto firstSave = std::filesystem::last_write_time(RecordController::SlotPath(1));

    // Later in the same year the draw is not made again.
    Game().SoloYear = 201;
    States().ChangeState("WorldMapState");
    ClearCalls();
    States().ChangeState("InternalAffairsState");
    EXPECT_EQ(Calls(),
              "WorldMapState.OnExit,OnWorldMapSceneExit.OnWorldMapSceneExit,OnInternamAffairsEnter.OnInternamAffairsEnter,"
              "InternalAffairsState.OnEnter");
    EXPECT_TRUE(RecordController::IsSaving());
    app.RunFrames(30);
    EXPECT_TRUE(RecordController::LastSaveSucceeded());
    // Not strictly later: two saves this close together may carry the same file time.
    EXPECT_GE(std::filesystem::last_write_time(RecordController::SlotPath(1)), firstSave);
}

TEST_F(MonthEntryTest, RightAfterLoadingASaveTheMonthRunsNeitherTheScriptsMonthNorTheAutosave)
{
    StartScenario();
    Game().IsAutoSave = true;
    // The flag marks a month that comes from a save, so entry skips both the
    // OnInternamAffairsEnter hook and a new autosave.
    Game().SetIsLoadRecord(true);
    ClearCalls();
    States().ChangeState("InternalAffairsState");
    EXPECT_EQ(Calls(), "StartMenuState.OnExit,InternalAffairsState.OnEnter");
    EXPECT_FALSE(RecordController::IsSaving());
    ClearCalls();
    States().ChangeState("StartMenuState");
    EXPECT_EQ(Calls(), "InternalAffairsState.OnExit,StartMenuState.OnEnter");
}

TEST_F(MonthEntryTest, LeavingTheMapAfterTheFirstMonthEmptiesThePictureCache)
{
    StartScenario();
    EnterMap();
    // This first leave keeps the pictures; the second, made in month 2, must empty them, and it
    // does not call the scene exit hook.
    States().ChangeState("InternalAffairsState");
    EXPECT_FALSE(Map().m_dicMap.empty());
    Game().SetCurrentMonth(2);
    EnterMap();
    ClearCalls();
    States().ChangeState("InternalAffairsState");
    EXPECT_TRUE(Map().m_dicMap.empty());
    EXPECT_EQ(Calls().find("OnWorldMapSceneExit"), std::string::npos);
}

} // namespace
