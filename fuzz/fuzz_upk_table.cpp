// Feeds arbitrary bytes to the UPK table reader and decodes every entry's frame into memory; nothing is written
// to disk.
#include "archive/ArchiveError.h"
#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "archive/UPKFolder.h"
#include "archive/UPKTargetPath.h"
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
    using QVN::Compress::UPK::UPKFolder;
    QVN::Compress::MemoryInputStream archive(std::span<const uint8_t>(data, size));
    try {
        for (const auto& entry : UPKFolder::ReadTable(archive, "fuzz")) {
            // Only the path check runs against a folder, and it resolves names without creating anything.
            QVN::Compress::UPK::ResolveUPKTarget("/nonexistent-fuzz-target", entry.path);
            std::vector<uint8_t> frame = UPKFolder::ReadEntryData(archive, entry, "fuzz");
            QVN::Compress::MemoryInputStream in(frame);
            QVN::Compress::MemoryOutputStream out;
            QVN::Compress::LZMA::LZMAFile::DeCompress(in, out);
        }
    } catch (const QVN::Compress::ArchiveError&) {
        // A damaged table is reported, which is what the reader must do.
    }
    return 0;
}
