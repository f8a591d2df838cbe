/*
 * Holds the controller's shared instance and status flags, names the save files, and moves bytes
 * between memory and those files. Writing packs the bytes with Encryption and hands them to
 * RecordFile; reading goes through RecordFile with a size cap.
 */
#include "saves/RecordController.h"

#include "framework/GameDefine.h"
#include "saves/Encryption.h"
#include "saves/RecordFile.h"

#include <fstream>

RecordController& RecordController::Instance()
{
    return *SharedInstance();
}

// Gives a reference to the static pointer itself, which Reset empties. Copy the pointer to keep a
// controller alive beyond that.
const std::shared_ptr<RecordController>& RecordController::SharedInstance()
{
    if (!ms_instance) {
        ms_instance = std::make_shared<RecordController>();
    }
    return ms_instance;
}

// The flags are static and not part of the instance, so dropping the instance alone would leave
// them set.
void RecordController::Reset()
{
    ms_instance.reset();
    ms_isSaving = false;
    ms_lastSaveSucceeded = false;
    ms_lastLoadSucceeded = false;
}

bool RecordController::IsSaving()
{
    return ms_isSaving;
}

bool RecordController::LastSaveSucceeded()
{
    return ms_lastSaveSucceeded;
}

bool RecordController::LastLoadSucceeded()
{
    return ms_lastLoadSucceeded;
}

// No separator is added, so SaveDir must end with one for the file to lie inside that folder.
std::filesystem::path RecordController::SlotBase(int index)
{
    return GameDefine::SaveDir() + "MOD_DROLM" + std::to_string(index);
}

std::filesystem::path RecordController::SlotPath(int index)
{
    return SlotBase(index).string() + ".bin";
}

std::filesystem::path RecordController::GeneralDataTemplatePath()
{
    return GameDefine::SaveDir() + "GeneralDataTemplate.bin";
}

std::vector<uint8_t> RecordController::ReadPayload(const std::filesystem::path& file)
{
    return RecordFile::ReadPayload(file, MaxSlotPayload);
}

void RecordController::Encrypt(std::span<const uint8_t> bytes, const std::filesystem::path& file)
{
    std::vector<uint8_t> packed = Encryption::Encrypt(bytes);
    // The second path is the full name plus ".bk", so slot 1 uses "MOD_DROLM1.bin.bk" in the same
    // folder.
    RecordFile::WriteReplacing(file, file.string() + ".bk", packed, 0);
}

// The same read as ReadPayload, so the MaxSlotPayload cap holds here too.
std::vector<uint8_t> RecordController::Decrypt(const std::filesystem::path& file)
{
    return ReadPayload(file);
}
