// Runs arbitrary bytes through the whole sprite conversion in memory. The first byte picks the mode: even, the
// rest is an SHP file; odd, the rest is a side file's text, a NUL byte, then a picture. No input may crash the
// conversion or read out of bounds, and every result must be a trimmed PNG whose head matches its picture.
#include "archive/ArchiveError.h"
#include "archive/PngCodec.h"
#include "archive/ShpHandler.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const bool picture = (data[0] & 1) != 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    std::optional<std::string> side;
    if (picture) {
        auto nul = std::find(rest.begin(), rest.end(), uint8_t{0});
        side = std::string(rest.begin(), nul);
        rest = rest.subspan(std::min(rest.size(), side->size() + 1));
    }
    try {
        kq2toxml::ShpHandler::ShpReader reader(rest, picture ? "fuzz.png" : "fuzz.shp", side);
        if (!reader.Buffer || !kq2toxml::ShpHandler::IsTrimmedPng(*reader.Buffer) || reader.Width <= 0 ||
            reader.Height <= 0) {
            std::abort();
        }
        std::string reason;
        auto png = kq2toxml::PngCodec::Decode(kq2toxml::ShpHandler::RestorePng(*reader.Buffer), reason);
        if (!png || png->width != reader.Width || png->height != reader.Height) {
            std::abort();
        }
    } catch (const QVN::Compress::ArchiveError&) {
    }
    return 0;
}
