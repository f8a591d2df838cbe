/*
 * Drives the slot screens' Lua script in a started game, opening views, tapping slots and reading
 * labels through script snippets. The snippets share the Lua globals view and outcome: a test
 * assigns both when it opens a screen, Label and Tap work on view, and the callback stores the
 * slot index and the result in outcome. Listing and saving take frames, so a test runs frames
 * before it looks at a label or a saved file.
 */
#include "framework/StartUpFixture.h"

#include "engine/core/FileSystem.h"
#include "engine/lua/LuaScriptProbe.h"
#include "saves/RecordController.h"

#include <string>

namespace {

// The demo content with the slot screens' script and template, a new game of the first scenario begun. The month
// screen that will open the slot screens is not there yet; the test opens them as it will.
class RecordSlotsViewTest : public StartUpTest
{
protected:
    RecordSlotsViewTest()
    {
        namespace fs = std::filesystem;
        // The copies are put in place before StartUp, and the probe is attached after it, to the
        // Lua manager of the started game. The import then makes Button and Text known to the
        // snippets in Label and Tap.
        fs::create_directories(content / "Prefabs" / "UI");
        fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / "gamelua" / "RecordSlotsView.lua",
                      content / "gamelua" / "RecordSlotsView.lua", fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(TIANXIA_SOURCE_CONTENT) / "Prefabs" / "UI" / "RecordSlots.prefab.xml",
                      content / "Prefabs" / "UI" / "RecordSlots.prefab.xml", fs::copy_options::overwrite_existing);
        RecordController::Reset();
        StartUp();
        EXPECT_TRUE(GamePublic::Instance().LoadTimesInfo(1));
        probe.Attach(GamePublic::Instance().LuaManager());
        probe.Run("import('Button') import('Text')");
    }
    ~RecordSlotsViewTest() override { RecordController::Reset(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
        }
    }
    // The text of slot place `place` on the open view `view`.
    std::string Label(int place)
    {
        return probe
            .Eval("view.gameObject.transform:Find('Body/Slot" + std::to_string(place) +
                  "/Label'):GetComponent(Text.GetClassType()).text")
            .AsText();
    }
    void Tap(int place)
    {
        // Invokes the button's onClick directly, without a pointer or a frame; what the tap starts
        // may still need frames.
        probe.Run("view.gameObject.transform:Find('Body/Slot" + std::to_string(place) +
                  "'):GetComponent(Button.GetClassType()).onClick:Invoke()");
    }

    LuaScriptProbe probe;
};

TEST_F(RecordSlotsViewTest, ATapOnTheSaveScreenSavesThatSlotAndTheLoadScreenShowsAndLoadsIt)
{
    probe.Run("outcome = nil view = RecordSlotsView.OpenSave(function(index, ok) outcome = {index, ok} end)");
    // The slot list reads its last slot nine frames after it starts, so eleven frames leave time
    // to fill the labels.
    Frames(11);
    EXPECT_EQ(Label(1), RecordController::EmptyString);
    Tap(1);
    Frames(20);
    // Place 1 is slot 2: the callback reports the slot number, not the place.
    EXPECT_EQ(probe.Eval("outcome[1]").AsNumber(), 2);
    EXPECT_TRUE(probe.Eval("outcome[2]").AsBool());
    EXPECT_TRUE(probe.Eval("view.closed").AsBool());
    ASSERT_TRUE(std::filesystem::exists(RecordController::SlotPath(2)));

    // The year is moved away from the saved one, so that a load that changed nothing would show.
    GamePublic::Instance().SetCurrentYear(250);
    probe.Run("outcome = nil view = RecordSlotsView.OpenLoad(function(index, ok) outcome = {index, ok} end)");
    Frames(11);
    EXPECT_NE(Label(1), RecordController::EmptyString);
    EXPECT_NE(Label(1).find("时间"), std::string::npos);
    Tap(1);
    EXPECT_TRUE(probe.Eval("outcome[2]").AsBool());
    EXPECT_TRUE(probe.Eval("view.closed").AsBool());
    EXPECT_NE(GamePublic::Instance().CurrentYear(), 250);
}

TEST_F(RecordSlotsViewTest, ADamagedSlotShowsThePlaceholderAndItsTapShowsTheFailure)
{
    std::filesystem::create_directories(RecordController::SlotPath(3).parent_path());
    ASSERT_TRUE(engine::FileSystem::WriteAllText(RecordController::SlotPath(3), "damaged"));
    probe.Run("outcome = nil view = RecordSlotsView.OpenLoad(function(index, ok) outcome = {index, ok} end)");
    Frames(11);
    EXPECT_EQ(Label(2), RecordController::EmptyString);
    // Messages from the listing are dropped, so that the failure text found below comes from the
    // tap.
    log.Clear();
    Tap(2);
    EXPECT_FALSE(probe.Eval("outcome[2]").AsBool());
    EXPECT_FALSE(probe.Eval("view.closed").AsBool());
    bool shown = false;
    for (const std::string& text : log.Texts()) {
        shown = shown || text.find(RecordController::LoadFailedMessage) != std::string::npos;
    }
    EXPECT_TRUE(shown);
}

} // namespace
