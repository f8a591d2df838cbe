// Feeds arbitrary bytes to the frame reader and decoder; output stays in memory.
#include "archive/LZMAFile.h"
#include "archive/MemoryStreams.h"
#include "engine/core/Log.h"
#include "saves/Encryption.h"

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
    std::span<const uint8_t> bytes(data, size);
    QVN::Compress::MemoryInputStream in(bytes);
    QVN::Compress::MemoryOutputStream out;
    QVN::Compress::LZMA::LZMAFile::DeCompress(in, out);
    Encryption::Decrypt(bytes);
    return 0;
}
