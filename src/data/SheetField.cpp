/*
 * Does the field conversions that need ICU or the shared point parser, which keeps those includes
 * out of the header.
 */
#include "data/SheetField.h"

#include "framework/UtilityText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace sheet_detail {

std::string Upper(std::string_view text)
{
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The fixed locale keeps "i" becoming "I" even on a machine set to Turkish.
    unicode.toUpper(icu::Locale("en", "US"));
    std::string upper;
    unicode.toUTF8String(upper);
    return upper;
}

engine::Vector3 Point(std::string_view text)
{
    return UtilityText::GetPoint(text);
}

} // namespace sheet_detail
