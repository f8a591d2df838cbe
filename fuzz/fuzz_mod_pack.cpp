// Feeds arbitrary bytes to the mod pack reader as a whole pack file: the offset record, the head record and every
// entry's bytes, all in memory; nothing is written to disk.
#include "archive/ArchiveError.h"
#include "archive/MemoryStreams.h"
#include "archive/PackInfo.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    QVN::Compress::MemoryInputStream file(std::span<const uint8_t>(data, size));
    try {
        kq2toxml::PackInfo pack;
        pack.ReadPackFile(file, "fuzz");
        for (const auto& entry : pack.Entries()) {
            entry->ReadBuffer(file);
        }
    } catch (const QVN::Compress::ArchiveError&) {
        // A damaged pack is reported, which is what the reader must do.
    }
    return 0;
}
