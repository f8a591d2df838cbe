/*
 * Saves the small running game and checks the written slot, the course of the save over frames,
 * and how failures are reported. SaveRecord returns the head text at once and the rest happens in
 * later frames, so the tests run frames until IsSaving turns false and then read the slot back.
 * The busy state is shared between controllers, which is why one save must end before the next can
 * start.
 */
#include "saves/SavesFixture.h"

#include "framework/FloatTipsControl.h"
#include "framework/GameDefine.h"
#include "saves/RecordReader.h"
#include "saves/RecordXMLText.h"

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

class RecordWriterTest : public SavesTest
{
protected:
    // The main document of the slot's payload.
    static std::unique_ptr<pugi::xml_document> MainOf(const std::string& payload)
    {
        return RecordXMLText::Parse(RecordReader::SplitPayload(payload).second, "main");
    }
    static Strings SectionOrder(const pugi::xml_node& root)
    {
        Strings names;
        for (const pugi::xml_node& child : root.children()) {
            // Neighbours of the same name count once, but a section that returns after another one
            // is listed again: A, A, B, A gives A, B, A.
            if (names.empty() || names.back() != child.name()) {
                names.push_back(child.name());
            }
        }
        return names;
    }
};

TEST_F(RecordWriterTest, ASaveWritesTheHeadAndEverySectionInOrder)
{
    AddServingGenerals(30);
    AddGeneral("禁卫军甲").Status = GeneralInfo::kFree;
    AddArmy("孙权", {});
    ASSERT_TRUE(Save(2));
    EXPECT_FALSE(std::filesystem::exists(RecordController::SlotPath(2).string() + ".bk"));
    EXPECT_GE(std::filesystem::file_size(RecordController::SlotPath(2)), RecordController::MinSlotBytes);

    const std::string payload = Payload(2);
    // Three head lines, then the main document from the fourth line on.
    const size_t headEnd = payload.find('\n', payload.find('\n', payload.find('\n') + 1) + 1);
    // headEnd is the position of the third line break, which is left out, so the expected text
    // ends with the closing tag.
    EXPECT_EQ(payload.substr(0, headEnd),
              "<GameRecord>\n  <HeadInfo SelectKing=\"刘备\" CitiesNum=\"1\" GeneralsNum=\"" +
                  std::to_string(King("刘备").Generals.size()) +
                  "\" HistoryTime=\"190\" CanShowAD=\"1\" HistoryTimeMonth=\"3\" />\n</GameRecord>");
    EXPECT_NE(payload.back(), '\n');

    std::unique_ptr<pugi::xml_document> main = MainOf(payload);
    const pugi::xml_node root = main->document_element();
    EXPECT_EQ(SectionOrder(root), (Strings{"Misc", "KingsInfo", "CitiesInfo", "Path", "GeneralsInfo", "ArmiesInfo",
                                           "HistoryEvents", "GeneralMustKillMagic", "Fuben"}));
    // The fixture's camera offset of 12.3, -0.5, 7 is written with two decimals.
    EXPECT_STREQ(root.child("Misc").attribute("StrategyCamPos").value(), "(12.30, -0.50, 7.00)");
    EXPECT_STREQ(root.child("Misc").attribute("RecordID").value(), "627000000000000000");
    // A king without items has no ObjectsDic; Closeness is there, empty.
    pugi::xml_node king = root.find_child_by_attribute("KingsInfo", "Name", "孙权");
    EXPECT_FALSE(king.attribute("ObjectsDic"));
    EXPECT_STREQ(king.attribute("Closeness").value(), "");
    // The guard and the army without generals are left out; the army's one route point gets the two positions.
    EXPECT_FALSE(root.find_child_by_attribute("GeneralsInfo", "Name", "禁卫军甲"));
    EXPECT_EQ(std::distance(root.children("ArmiesInfo").begin(), root.children("ArmiesInfo").end()), 1);
    // The stored route point comes first, then the army's Position and its NextPosition.
    EXPECT_STREQ(root.child("ArmiesInfo").attribute("Route").value(),
                 "(320.00, 140.00, 0.00)|(300.00, 100.00, 0.00)|(310.00, 120.00, 0.00)");
    EXPECT_STREQ(root.child("GeneralMustKillMagic").attribute("GeneralMustKillMagic").value(), "关羽,7");
    EXPECT_STREQ(root.child("Fuben").attribute("FuBenCompleteGenerals").value(), "张飞");
    EXPECT_STREQ(root.child("Fuben").attribute("FuBenGenerals").value(), "");
    // Every general element carries the 52 attributes.
    pugi::xml_node general = root.child("GeneralsInfo");
    EXPECT_EQ(std::distance(general.attributes().begin(), general.attributes().end()), 52);
    EXPECT_STREQ(general.first_attribute().name(), "Status");
    EXPECT_STREQ(general.last_attribute().name(), "UseTime");
}

TEST_F(RecordWriterTest, TheSaveRunsOverFramesShowsTheTipAndReplacesTheFileInTheSeventhFrame)
{
    AddServingGenerals(30);
    // The tip text is static and may still hold that of an earlier save, which would be taken for
    // this one's.
    FloatTipsControl::m_tips.clear();
    const std::string head = Records().SaveRecord(3, Callback<>());
    // The count of generals is filled up to three digits, so 32 becomes 032.
    EXPECT_EQ(head, "刘    备  城数01  武将" + std::string(King("刘备").Generals.size() < 100 ? "0" : "") +
                        std::to_string(King("刘备").Generals.size()) + "  时间190.3");
    EXPECT_TRUE(RecordController::IsSaving());
    int frames = 0;
    int tipFrame = 0;
    // Slot 3 has no file at the start, so its appearance marks the replacement; the bound of 20
    // ends the loop if the save fails.
    while (!std::filesystem::exists(RecordController::SlotPath(3)) && frames < 20) {
        app.RunFrame();
        ++frames;
        if (tipFrame == 0 && FloatTipsControl::m_tips == RecordController::SavingTips) {
            tipFrame = frames;
        }
    }
    EXPECT_EQ(tipFrame, 4);
    EXPECT_EQ(frames, 7);
    EXPECT_FALSE(RecordController::IsSaving());
    EXPECT_TRUE(RecordController::LastSaveSucceeded());
}

TEST_F(RecordWriterTest, EveryHundredGeneralsWrittenTakesOneMoreFrame)
{
    struct Case
    {
        int written;
        int frames;
    };
    // The store is emptied first, so that the added generals are the only ones written. A save
    // takes 7 frames plus one per full hundred: 99 gives 7, 100 gives 8, and 250 gives 7 + 2 = 9.
    for (const Case& c : {Case{99, 7}, Case{100, 8}, Case{250, 9}}) {
        Store().Generals() = DataManager::GeneralDictionary();
        AddServingGenerals(c.written);
        Records().SaveRecord(4, Callback<>());
        EXPECT_EQ(FinishSave(), c.frames) << c.written;
    }
}

TEST_F(RecordWriterTest, ASecondSaveWhileOneRunsIsRefusedAndToldAtOnce)
{
    AddServingGenerals(30);
    int firstCalls = 0;
    std::vector<bool> second;
    EXPECT_FALSE(Records().SaveRecord(2, [&] { ++firstCalls; }).empty());
    // A refusal returns an empty head text, and the callback has already run with false when the
    // call returns, without a frame.
    EXPECT_EQ(Records().SaveRecordChecked(5, [&](bool saved) { second.push_back(saved); }), "");
    EXPECT_EQ(second, std::vector<bool>{false});
    // A controller of its own (as a script's New makes) shares the guard.
    RecordController other;
    EXPECT_EQ(other.SaveRecord(6, Callback<>()), "");
    // The first save's callback refers to a local, so that save has to end within the test.
    FinishSave();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_TRUE(std::filesystem::exists(RecordController::SlotPath(2)));
    EXPECT_FALSE(std::filesystem::exists(RecordController::SlotPath(5)));
    EXPECT_FALSE(std::filesystem::exists(RecordController::SlotPath(6)));
}

TEST_F(RecordWriterTest, AFailedSaveIsReportedClearsTheBusyStateAndKeepsTheOldFile)
{
    AddServingGenerals(30);
    ASSERT_TRUE(Save(2));
    const std::string old = Payload(2);

    struct Case
    {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        // Too little to pack into a kept slot.
        {"too small",
         [this] {
             Store().Generals() = DataManager::GeneralDictionary();
             Store().Citys() = DataManager::CityDictionary();
             LuaDataManager::Path.reset();
             HistoricalEventsManager::Instance().m_listEvent.clear();
         }},
        // An error inside a step.
        {"no king", [] { Game().SetCurrentKing("无人"); }},
    };
    for (const Case& c : cases) {
        c.spoil();
        std::vector<bool> outcome;
        // Clearing the log per case keeps the message of the first failure from counting for the
        // second.
        log.Clear();
        Records().SaveRecordChecked(2, [&](bool saved) { outcome.push_back(saved); });
        FinishSave();
        EXPECT_EQ(outcome, std::vector<bool>{false}) << c.what;
        EXPECT_FALSE(RecordController::IsSaving()) << c.what;
        EXPECT_FALSE(RecordController::LastSaveSucceeded()) << c.what;
        EXPECT_TRUE(Logged(RecordController::SaveFailedMessage)) << c.what;
        EXPECT_EQ(Payload(2), old) << c.what;
    }
}

TEST_F(RecordWriterTest, ALaterSaveWorksAfterAFailedOne)
{
    AddServingGenerals(30);
    Game().SetCurrentKing("无人");
    // The unknown king makes the save fail; if the busy state outlived that, the second save would
    // be refused.
    EXPECT_FALSE(Save(2));
    Game().SetCurrentKing("刘备");
    EXPECT_TRUE(Save(2));
}

TEST_F(RecordWriterTest, TheAutosaveStepWritesSlotOne)
{
    AddServingGenerals(30);
    // The step starts a save that runs over frames, so the file is looked for after FinishSave.
    StartupSteps::SaveAutoRecord();
    FinishSave();
    EXPECT_TRUE(std::filesystem::exists(RecordController::SlotPath(1)));
}

} // namespace

namespace {

TEST_F(RecordWriterTest, ADungeonStartsOnlyOnceItsBackupIsWrittenAndItsEndLoadsTheBackup)
{
    AddServingGenerals(30);
    int entered = 0;
    StartupSteps::SaveFubenBackup([&entered] { ++entered; });
    // The number is set before the frames run, since the backup has to carry its own number: the
    // file of slot 100 holds FuBenBackupIndex 100.
    EXPECT_EQ(Game().FuBenBackupIndex, 100);
    FinishSave();
    EXPECT_EQ(entered, 1);
    std::unique_ptr<pugi::xml_document> main = MainOf(Payload(100));
    EXPECT_STREQ(main->document_element().child("Fuben").attribute("FuBenBackupIndex").value(), "100");

    // A backup that cannot be written keeps the player out of the dungeon.
    Game().SetCurrentKing("无人");
    StartupSteps::SaveFubenBackup([&entered] { ++entered; });
    FinishSave();
    EXPECT_EQ(entered, 1);

    Game().SetCurrentKing("刘备");
    // The index is put back to the one backup that was written, whatever the failed attempt left
    // in it. The year 230 then shows whether the load really ran, as the backup brings back 190.
    Game().FuBenBackupIndex = 100;
    Game().SetCurrentYear(230);
    EXPECT_TRUE(StartupSteps::LoadFubenBackup());
    EXPECT_EQ(Game().CurrentYear(), 190);
    EXPECT_FALSE(Game().IsLoadRecord());
}

} // namespace
