// The slot list, slot deletion and the ring of dungeon backup slots.
#include "saves/RecordController.h"

#include "engine/core/Log.h"
#include "engine/ui/TextTools.h"
#include "framework/GameDefine.h"
#include "framework/TimerManager.h"
#include "saves/RecordError.h"
#include "saves/RecordFile.h"
#include "saves/RecordReader.h"
#include "saves/RecordXMLText.h"

#include <filesystem>

namespace {

// Fills the slot list, deletes slots and hands out numbers for backup files. GetHeadInfo_LUA
// starts a timer routine that first blanks all ten places, then reads one slot per frame and
// reports each through the callback. Places count from 0 and slots from 1, so place 0 shows slot
// 1. Backups use numbers 100 to 119, apart from the listed slots, and GetFubenBackIndex walks them
// as a ring by looking at which files exist.
constexpr int kSlotCount = 10;
constexpr int kFirstBackup = 100;
constexpr int kBackupCount = 20;
// More than any head holds: three lines of one element with six short attributes.
constexpr size_t kHeadBytes = 16 * 1024;

// A missing count and one that does not parse both throw, so a damaged head never shows up as 0
// cities or generals.
int HeadCount(const pugi::xml_node& info, const char* name)
{
    pugi::xml_attribute attribute = info.attribute(name);
    std::optional<int> count = attribute ? RecordController::ParseInt(attribute.value()) : std::nullopt;
    if (!count) {
        throw RecordError(std::string("HeadInfo.") + name + " is no integer");
    }
    return *count;
}

// The names that take backup number n: ".xml", ".bin" or no extension.
std::vector<std::filesystem::path> BackupFiles(int n)
{
    const std::string base = RecordController::SlotBase(n).string();
    return {base + ".xml", base + ".bin", base};
}

} // namespace

void RecordController::GetHeadInfo_LUA(engine::LuaFunction func)
{
    GetHeadInfo_LUA([func = std::move(func)](int place, const std::string& text) {
        // The place is passed as a double, the form in which it is wrapped as a script value.
        func.Call({engine::Value(static_cast<double>(place)), engine::Value(text)});
    });
}

void RecordController::GetHeadInfo_LUA(HeadInfoCallback func)
{
    TimerManager::Instance()->StartRoutine(GetHeadInfo(std::move(func)));
}

// The callback is taken by value since the routine goes on over later frames, after the starting
// call has returned. Without a save folder it ends with all places blank.
engine::Routine RecordController::GetHeadInfo(HeadInfoCallback func)
{
    for (int i = 0; i < kSlotCount; ++i) {
        func(i, EmptyString);
    }
    std::error_code error;
    if (!std::filesystem::is_directory(GameDefine::SaveDir(), error)) {
        for (int i = 0; i < kSlotCount; ++i) {
            func(i, EmptyString);
        }
        co_return;
    }
    for (int i = kSlotCount - 1; i >= 0; --i) {
        GetOneHeadInfo_Lua(i, func);
        // Yielding after each slot spreads the file reading, from slot 10 down to slot 1, over ten
        // frames.
        co_await engine::NextFrame{};
    }
}

// A missing file reports blank text. An unreadable head is only logged and the callback is not
// called for it, so the place keeps the blank from GetHeadInfo and the other slots still load.
void RecordController::GetOneHeadInfo_Lua(int i, const HeadInfoCallback& func)
{
    try {
        const std::filesystem::path file = SlotPath(i + 1);
        std::string head;
        if (std::filesystem::exists(file)) {
            // Only the head is shown: the rest of the game is neither decoded nor read.
            std::vector<uint8_t> payload = RecordFile::ReadPayloadPrefix(file, kHeadBytes);
            // The prefix may break off anywhere in the later data, since only the first part is
            // used. It goes into a string because the payload buffer ends with this block.
            head = RecordReader::SplitPayload(
                       std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()))
                       .first;
        }
        if (head.empty()) {
            func(i, EmptyString);
            return;
        }
        std::unique_ptr<pugi::xml_document> document = RecordXMLText::Parse(head, "the head");
        pugi::xml_node info = document->document_element().child("HeadInfo");
        if (!info) {
            throw RecordError("the head has no HeadInfo");
        }
        RecordHeadInfo record;
        // pugixml gives "" for a missing attribute, so these three texts may be absent without an
        // error, unlike the two counts.
        record.SelectKing = info.attribute("SelectKing").value();
        record.HistoryTime = info.attribute("HistoryTime").value();
        record.HistoryTimeMonth = info.attribute("HistoryTimeMonth").value();
        record.CitiesNum = HeadCount(info, "CitiesNum");
        record.GeneralsNum = HeadCount(info, "GeneralsNum");
        const std::string text = GetHeadInfoString(record);
        func(i, engine::TextTools::TrimWhiteSpace(text).empty() ? std::string(EmptyString) : text);
    } catch (const std::exception& e) {
        engine::Log::Error("GetOneHeadInfo: slot " + std::to_string(i + 1) + ": " + e.what());
    }
}

// A slot without a file is left alone without an error; a file that cannot be removed throws
// std::filesystem::filesystem_error.
void RecordController::DeleteRecord(int index)
{
    const std::filesystem::path file = SlotPath(index);
    if (std::filesystem::exists(file)) {
        std::filesystem::remove(file);
    }
}

// Picks the first number with no file under any of its names. With 100 to 104 taken it returns 105
// and deletes 106, so the next call, once 105 is written, finds 106. The number is not reserved:
// until a file is written, the same one is returned again.
int RecordController::GetFubenBackIndex()
{
    // Stays the choice when all twenty are taken: the ring starts over at 100 and 101 is freed,
    // which the next call then picks.
    int chosen = kFirstBackup;
    for (int n = kFirstBackup; n < kFirstBackup + kBackupCount; ++n) {
        bool taken = false;
        for (const std::filesystem::path& file : BackupFiles(n)) {
            if (std::filesystem::exists(file)) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            chosen = n;
            break;
        }
    }
    // Freeing the number after the chosen one keeps the first free number just after the newest backup.
    for (const std::filesystem::path& file : BackupFiles(chosen + 1)) {
        if (std::filesystem::exists(file)) {
            std::filesystem::remove(file);
        }
    }
    return chosen;
}
