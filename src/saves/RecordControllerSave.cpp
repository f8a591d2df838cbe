// The writer: a save of the running game spread over frames on the timer host.
#include "saves/RecordController.h"

#include "data/KingInfo.h"
#include "data/RecordsWorld.h"
#include "engine/core/Log.h"
#include "framework/FloatTipsControl.h"
#include "framework/MessageBox.h"
#include "framework/TimerManager.h"
#include "framework/UtilityGeneralNames.h"
#include "framework/startup/GamePublic.h"
#include "saves/Encryption.h"
#include "saves/RecordError.h"
#include "saves/RecordFile.h"
#include "saves/RecordWriter.h"

#include <filesystem>

namespace {

// The busy state and the tip of one running save; let go on every way out of the routine, also when its host
// is destroyed before it ends.
class SavingScope
{
public:
    // Keeps a reference to the caller's flag, so the flag must outlive this object.
    SavingScope(bool& isSaving) : m_isSaving(isSaving) { m_isSaving = true; }
    // A copy would clear the flag and hide the tip on its own destruction, while the save was
    // still running.
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;
    ~SavingScope() { End(); }

    void ShowTips(const std::string& message)
    {
        FloatTipsControl::Show(message);
        m_tipsShown = true;
    }
    void End()
    {
        if (m_tipsShown) {
            // Cleared so that the destructor, which calls End again, does not hide a tip a second
            // time.
            m_tipsShown = false;
            FloatTipsControl::Hide();
        }
        m_isSaving = false;
    }

private:
    bool& m_isSaving;
    bool m_tipsShown = false;
};

// Builds the line from the live game, not from a file. It is empty when the current king has no
// record.
std::string HeadTextOfCurrentKing()
{
    GamePublic& game = GamePublic::Instance();
    std::shared_ptr<KingInfo> king = RecordsWorld::Data().GetKingInfo(game.CurrentKing());
    if (!king) {
        return {};
    }
    RecordHeadInfo info;
    info.SelectKing = UtilityGeneralNames::GetGeneralShortName(king->Name);
    info.CitiesNum = static_cast<int>(king->Citys.size());
    info.GeneralsNum = static_cast<int>(king->Generals.size());
    info.HistoryTime = std::to_string(game.CurrentYear());
    info.HistoryTimeMonth = std::to_string(game.CurrentMonth());
    return RecordController::GetHeadInfoString(info);
}

void WriteSlot(int index, const std::string& payload)
{
    std::vector<uint8_t> packed =
        Encryption::Encrypt(std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
    // Checked before the disk is touched; WriteReplacing then compares the written file's length
    // with the same minimum.
    if (packed.size() < RecordController::MinSlotBytes) {
        throw RecordError("packed save is only " + std::to_string(packed.size()) + " bytes");
    }
    const std::filesystem::path file = RecordController::SlotPath(index);
    // The temporary name only adds ".bk" to the slot's path, so both lie in one folder and a
    // rename can replace the slot in one step.
    RecordFile::WriteReplacing(file, file.string() + ".bk", packed, RecordController::MinSlotBytes);
}

} // namespace

std::string RecordController::SaveRecord(int index, Callback<> onComplete)
{
    std::function<void(bool)> onDone;
    // An empty callback must leave onDone empty too: a lambda around it would pass the later test
    // of onDone and then call nothing.
    if (onComplete) {
        // The result is dropped, so onComplete also runs after a failed or refused save;
        // SaveRecordChecked is the way to tell them apart.
        onDone = [onComplete = std::move(onComplete)](bool) { onComplete(); };
    }
    return SaveRecordChecked(index, std::move(onDone));
}

// Returns the slot's head line at once, while the file is written over later frames. The returned
// text therefore does not prove success; onDone and ms_lastSaveSucceeded do. A refused save calls
// onDone(false) before returning empty text.
std::string RecordController::SaveRecordChecked(int index, std::function<void(bool saved)> onDone)
{
    if (ms_isSaving) {
        // The caller learns at once that this save did not happen; the running one goes on.
        ms_lastSaveSucceeded = false;
        engine::Log::Warning("SaveRecord: slot " + std::to_string(index) + " refused, a save is running");
        if (onDone) {
            onDone(false);
        }
        return {};
    }
    const std::string head = HeadTextOfCurrentKing();
    TimerManager::Instance()->StartRoutine(SaveRecordEnum(index, std::move(onDone)));
    return head;
}

// Writes one part of the game per step and yields a frame between steps. The parameters are taken
// by value because they must live in the routine across those frames. ms_isSaving stays set
// meanwhile, which makes LoadRecord and further saves refuse.
engine::Routine RecordController::SaveRecordEnum(int index, std::function<void(bool saved)> onDone)
{
    SavingScope scope(ms_isSaving);
    const std::string message = SavingTips;
    bool saved = false;
    try {
        co_await engine::NextFrame{};
        // Inside the try block, so a folder that cannot be made is reported like any other failed
        // save.
        std::filesystem::create_directories(SlotPath(index).parent_path());
        // The routine outlives the call, and a script's own controller may be collected before it ends: the
        // elements are filled through a controller the routine owns.
        RecordController coder;
        RecordWriter writer(coder);
        writer.WriteHeadAndMisc();
        co_await engine::NextFrame{};
        writer.WriteKings();
        co_await engine::NextFrame{};
        writer.WriteCities();
        co_await engine::NextFrame{};
        writer.WritePaths();
        scope.ShowTips(message);
        co_await engine::NextFrame{};
        // WriteGenerals does a portion per call and returns true once finished; each false costs
        // one frame.
        while (!writer.WriteGenerals()) {
            co_await engine::NextFrame{};
        }
        writer.WriteArmies();
        co_await engine::NextFrame{};
        writer.WriteTail();
        co_await engine::NextFrame{};
        // The slot file is first touched here, so a failure in an earlier step leaves the previous
        // save as it was.
        WriteSlot(index, writer.Payload());
        saved = true;
    } catch (const std::exception& e) {
        engine::Log::Error("SaveRecord: slot " + std::to_string(index) + " not saved (" + SaveFailedMessage +
                           "): " + e.what());
    }
    // Tip and busy flag are let go before the message box and onDone run, and the result is stored
    // before onDone so the callback can read it.
    scope.End();
    ms_lastSaveSucceeded = saved;
    if (!saved) {
        MessageBox::Show(SaveFailedMessage);
    }
    if (onDone) {
        onDone(saved);
    }
}

// Builds the same payload in one go, without frames or a file. The order of steps matches
// SaveRecordEnum, so a step added to one belongs in the other as well.
std::string RecordController::BuildPayload()
{
    RecordWriter writer(*this);
    writer.WriteHeadAndMisc();
    writer.WriteKings();
    writer.WriteCities();
    writer.WritePaths();
    // The body is empty because each call itself moves the work on.
    while (!writer.WriteGenerals()) {
    }
    writer.WriteArmies();
    writer.WriteTail();
    return writer.Payload();
}
