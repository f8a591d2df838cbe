/*
 * Runs the demo content through whole save and load cycles: once within a single run, comparing
 * the files of two slots, and once across a simulated restart. StartUp has to come before a
 * scenario is loaded, and saving needs the app's frames to advance until the controller is no
 * longer busy. The record controller outlives a single test, so the fixture resets it on both
 * sides.
 */
#include "framework/StartUpFixture.h"

#include "archive/LZMAFile.h"
#include "data/DataManager.h"
#include "data/KingInfo.h"
#include "engine/core/FileSystem.h"
#include "saves/RecordController.h"

namespace {

// The demo content started and its first scenario begun, as a new game from the start menu.
class DemoRoundTripTest : public StartUpTest
{
protected:
    // Resetting before and after keeps a controller left by another test out of this one, and this
    // one's out of the next.
    DemoRoundTripTest() { RecordController::Reset(); }
    ~DemoRoundTripTest() override { RecordController::Reset(); }

    // SaveRecord only starts the save, and the frames finish it. The limit of 100 frames keeps a
    // save that never ends from hanging the test. A failed ASSERT leaves this helper only, not the
    // test that called it.
    void Save(int slot)
    {
        RecordController::Instance().SaveRecord(slot, Callback<>());
        for (int frame = 0; frame < 100 && RecordController::IsSaving(); ++frame) {
            app.RunFrame();
        }
        ASSERT_TRUE(RecordController::LastSaveSucceeded());
    }
};

TEST_F(DemoRoundTripTest, ASavedLoadedAndSavedAgainGameGivesTheSameFile)
{
    StartUp();
    ASSERT_TRUE(GamePublic::Instance().LoadTimesInfo(1));
    GamePublic::Instance().SetCurrentMonth(4);
    Save(2);
    ASSERT_TRUE(RecordController::Instance().LoadRecord(2));
    Save(3);

    const std::vector<uint8_t> first = *engine::FileSystem::ReadAllBytes(RecordController::SlotPath(2));
    const std::vector<uint8_t> second = *engine::FileSystem::ReadAllBytes(RecordController::SlotPath(3));
    // std::equal below takes no end for the second range, so different sizes have to stop the test
    // here.
    ASSERT_EQ(first.size(), second.size());
    // The frame's header carries random filler; everything after it is the same.
    const size_t header = 4 + QVN::Compress::LZMA::LZMAFile::HeaderLength;
    EXPECT_TRUE(std::equal(first.begin() + header, first.end(), second.begin() + header));
    EXPECT_EQ(RecordController::ReadPayload(RecordController::SlotPath(2)),
              RecordController::ReadPayload(RecordController::SlotPath(3)));
    // Two saves of an empty world would match as well, so the world must hold generals.
    EXPECT_GT(RecordsWorld::Data().Generals().Count(), 0u);
}

} // namespace

namespace {

TEST_F(DemoRoundTripTest, AGameSavedBeforeAQuitLoadsAfterTheNextStart)
{
    StartUp();
    ASSERT_TRUE(GamePublic::Instance().LoadTimesInfo(1));
    GamePublic::Instance().SetCurrentMonth(5);
    // King and city list are copied by value, because the services they come from are thrown away
    // before the comparison.
    const std::string king = GamePublic::Instance().CurrentKing();
    const std::vector<std::string> cities = RecordsWorld::Data().GetKingInfo(king)->Citys;
    Save(2);

    // The next run: every service made afresh over the same data folder, back on the start menu.
    app.Scenes().LoadSceneNow("TestScene");
    ResetServices();
    GamePublic::Reset();
    RecordController::Reset();
    StartUp();
    // The fresh start must show another king, or the match after the load would prove nothing.
    ASSERT_NE(GamePublic::Instance().CurrentKing(), king);
    ASSERT_TRUE(RecordController::Instance().LoadRecord(2));
    EXPECT_EQ(GamePublic::Instance().CurrentKing(), king);
    EXPECT_EQ(GamePublic::Instance().CurrentMonth(), 5);
    EXPECT_TRUE(GamePublic::Instance().IsLoadRecord());
    EXPECT_EQ(RecordsWorld::Data().GetKingInfo(king)->Citys, cities);
}

} // namespace
