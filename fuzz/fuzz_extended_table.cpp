// An extended table from outside, read as tables of every field kind and both key kinds: it reads, is refused
// with a log, or is an XMLDataFormatError.
#include "data/XMLDataAideGroup.h"
#include "data/XMLDataGeneralPromotion.h"
#include "data/XMLDataTable.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        XMLDataTable::Parse(text, "fuzz", XMLDataAideGroup::TableShape());
    } catch (const XMLDataFormatError&) {
    }
    try {
        XMLDataTable::Parse(text, "fuzz", XMLDataGeneralPromotion::TableShape());
    } catch (const XMLDataFormatError&) {
    }
    return 0;
}
