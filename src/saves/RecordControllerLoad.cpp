// The loader: a slot file back into the running game, all of it or nothing.
#include "saves/RecordController.h"

#include "engine/core/Log.h"
#include "framework/MessageBox.h"
#include "saves/RecordError.h"
#include "saves/RecordReader.h"

#include <filesystem>

void RecordController::ApplyPayload(std::string_view payload)
{
    RecordReader reader(*this);
    reader.Read(payload);
    reader.Commit();
}

bool RecordController::LoadRecord(int index)
{
    const std::filesystem::path file = SlotPath(index);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return false;
    }
    ms_lastLoadSucceeded = false;
    try {
        if (ms_isSaving) {
            // The writer walks the store over several frames; swapping it now would write a mix of two games.
            throw RecordError("a save is being written, try again when it is done");
        }
        std::vector<uint8_t> payload = ReadPayload(file);
        ApplyPayload(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    } catch (const std::exception& e) {
        const std::string message = std::string(LoadFailedMessage) + e.what();
        engine::Log::Error("LoadRecord: slot " + std::to_string(index) + ": " + message);
        MessageBox::Show(message);
        return false;
    }
    ms_lastLoadSucceeded = true;
    return true;
}
