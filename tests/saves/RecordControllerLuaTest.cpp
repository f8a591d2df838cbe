/*
 * Drives the record controller from Lua scripts, through the binder, over the scenario of the
 * saves fixture. Scripts start a save and the test then runs the frames that finish it, so script
 * callbacks and static results are read only after that.
 */
#include "saves/SavesFixture.h"

#include "engine/lua/LuaScriptProbe.h"
#include "framework/GameDefine.h"

namespace {

// The scenario of SavesTest with the game's Lua runtime and its binder.
class RecordControllerLuaTest : public SavesTest
{
protected:
    RecordControllerLuaTest()
    {
        // Held across Initialize and put back, so the tests keep the fixture's kings and generals
        // even if Initialize sets up another store.
        std::shared_ptr<DataManager> store = RecordsWorld::Store;
        Game().Initialize();
        RecordsWorld::Store = store;
        Game().SetCurrentKing("刘备");
        Game().SetCurrentYear(190);
        Game().SetCurrentMonth(3);
        AddServingGenerals(30);
        probe.Attach(Game().LuaManager());
        // rc stays a global of the Lua state, so the later chunks of each test can use it.
        probe.Run("import('RecordController') rc = RecordController.Instance");
    }

    LuaScriptProbe probe;
};

TEST_F(RecordControllerLuaTest, AScriptSavesASlotLoadsItAndReadsTheSameKingYearAndMonth)
{
    // The head line is the return value and is there while the save still runs; done turns true
    // only through the callback.
    probe.Run("done = false head = rc:SaveRecord(2, function() done = true end)");
    EXPECT_EQ(
        probe.Eval("head").AsText(),
        RecordController::GetHeadInfoString({"刘备", 1, static_cast<int>(King("刘备").Generals.size()), "190", "3"}));
    FinishSave();
    EXPECT_TRUE(probe.Eval("done").AsBool());
    EXPECT_TRUE(probe.Eval("RecordController.LastSaveSucceeded").AsBool());

    // Other values than the saved ones, so the checks below can pass only if the load brings them
    // back.
    Game().SetCurrentKing("曹操");
    Game().SetCurrentYear(200);
    Game().SetCurrentMonth(7);
    EXPECT_TRUE(probe.Eval("rc:LoadRecord(2)").AsBool());
    EXPECT_EQ(Game().CurrentKing(), "刘备");
    EXPECT_EQ(Game().CurrentYear(), 190);
    EXPECT_EQ(Game().CurrentMonth(), 3);
}

TEST_F(RecordControllerLuaTest, TheConstantsTheFolderAndASecondControllerAreThere)
{
    EXPECT_EQ(probe.Eval("RecordController.GameName").AsText(), "Varnekmq02");
    EXPECT_EQ(probe.Eval("RecordController.EmptyString").AsText(), "< 空 记 录 >");
    EXPECT_EQ(probe.Eval("rc.SaveDir").AsText(), GameDefine::SaveDir());
    // A controller of its own shares the one busy guard: while one save runs, its save is refused.
    probe.Run("rc:SaveRecord(3, nil) other = RecordController.New() second = other:SaveRecord(4, nil)");
    // The refused save returns an empty head line in place of an error.
    EXPECT_EQ(probe.Eval("second").AsText(), "");
    FinishSave();
    probe.Run("slots = {} rc:GetHeadInfo_LUA(function(i, text) slots[#slots + 1] = text end)");
    // By the end of these frames the callback must have run 20 times, since each call adds one
    // entry to slots.
    RunFrames(11);
    EXPECT_EQ(probe.Eval("#slots").AsNumber(), 20);
    EXPECT_EQ(probe.Eval("rc:GetFubenBackIndex()").AsNumber(), 100);
}

} // namespace
