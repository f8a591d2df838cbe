/*
 * Converts UTF-8 text between the two Chinese scripts; both public methods share one helper and
 * differ only in the ICU transliterator they name.
 */
#include "archive/ToSimplifiedHelper.h"

#include "archive/ArchiveError.h"

#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace kq2toxml {

namespace {

std::string Transliterate(const char* id, std::string_view source)
{
    // ICU calls do nothing when handed a status that already holds a failure, so it must start as
    // U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator) {
        throw QVN::Compress::ArchiveError(std::string("the transliterator ") + id + " is not available");
    }
    // ICU works on UTF-16 in place; bytes that are not valid UTF-8 become U+FFFD.
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(source.data(), static_cast<int32_t>(source.size())));
    transliterator->transliterate(text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

std::string ToSimplifiedHelper::ToSimplified(std::string_view source)
{
    return Transliterate("Traditional-Simplified", source);
}

std::string ToSimplifiedHelper::ToTraditional(std::string_view source)
{
    return Transliterate("Simplified-Traditional", source);
}

} // namespace kq2toxml
