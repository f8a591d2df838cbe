// Feeds arbitrary text to the save loader as the decoded payload of a slot: a bad slot is refused with its reason,
// never a crash.
#include "SaveWorld.h"
#include "TryRead.h"
#include "saves/RecordController.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpSaveWorld();
    TryRead([&] {
        RecordController::Instance().ApplyPayload(std::string_view(reinterpret_cast<const char*>(data), size));
    });
    return 0;
}
