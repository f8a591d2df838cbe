// Feeds arbitrary bytes to the save loader as a whole slot file: the frame is checked and decoded, then loaded.
#include "SaveWorld.h"
#include "TryRead.h"
#include "saves/RecordController.h"
#include "saves/RecordFile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpSaveWorld();
    TryRead([&] {
        std::vector<uint8_t> payload =
            RecordFile::DecodePayload(std::span(data, size), RecordController::MaxSlotPayload, "fuzz");
        RecordController::Instance().ApplyPayload(
            std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    });
    return 0;
}
