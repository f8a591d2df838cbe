// Decodes arbitrary bytes as Big5, reads them for every section name the handlers ask for, and converts them as
// every kind of legacy file into an empty store in memory; nothing is written to disk.
#include "archive/ArchiveError.h"
#include "archive/INIFileReader.h"
#include "archive/INIHandler.h"
#include "archive/Kq02ToModHandler.h"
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
    using kq2toxml::Kq02ToModHandler;
    std::string content = Kq02ToModHandler::Big5ToUtf8(std::span<const uint8_t>(data, size));
    for (const char* section : {"MAGIC", "WISE", "OBJECT", "MESSAGE", "SYSTEM", "TERRAIN", "ITEM", "KINGXX", "CITYXX",
                                "PATHXX", "GENERAL"}) {
        kq2toxml::INIFileReader::ReadSection(section, content);
    }
    for (const char* name : {"MAGIC", "THINGS", "MESSAGE", "DROLM", "Times1"}) {
        Kq02ToModHandler::ResetStore();
        Kq02ToModHandler::outDir = "out";
        try {
            kq2toxml::INIHandler::HandleContent(name, content, "out");
        } catch (const QVN::Compress::ArchiveError&) {
            // A missing section, a bad key or a bad Sequence is reported, which is what the converter must do.
        }
    }
    Kq02ToModHandler::ResetStore();
    return 0;
}
