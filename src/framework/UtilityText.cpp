/*
 * Parses numbers and points and measures, cuts and compares texts. Lengths and cuts go through a
 * UTF-16 copy made by ToUnicode, while comparison works on the UTF-8 bytes with a collator kept
 * for each thread. GetDataInt turns bad input into 0; the point readers throw on a piece that is
 * not a number, and the error names the calling function.
 */
#include "framework/UtilityText.h"

#include "engine/ui/TextTools.h"
#include "framework/NumberText.h"

#include <memory>
#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace {

// Nine digits reach at most 999999999, which fits a 32-bit int.
constexpr size_t kDataIntUnits = 9;

// Malformed bytes become U+FFFD instead of failing, so they still count towards lengths and
// positions.
icu::UnicodeString ToUnicode(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

float ReadNumber(std::string_view piece, const char* function)
{
    std::optional<float> value = NumberText::ParseFloat(piece);
    if (!value) {
        throw std::runtime_error(std::string("Function:") + function + ", not a number: \"" + std::string(piece) +
                                 "\"");
    }
    return *value;
}

// The lenient form for GetPoint, where an empty piece is 0; other text that is no number still
// throws.
float ReadNumberOrZero(std::string_view piece, const char* function)
{
    return piece.empty() ? 0.0f : ReadNumber(piece, function);
}

// If creation throws, the thread's collator stays unset and the next call tries again.
const icu::Collator& EnglishCollator()
{
    // One per thread: a collator is not to be shared between threads.
    thread_local std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale("en", "US"), status));
        if (U_FAILURE(status) || !made) {
            throw std::runtime_error(std::string("Function:StringCompare, no en-US collation: ") + u_errorName(status));
        }
        return made;
    }();
    return *collator;
}

} // namespace

int UtilityText::GetDataInt(std::string_view value)
{
    // Every unit of an integer is ASCII, one byte each; any other character within the first 9 units fails the
    // parse, whichever unit the cut falls on.
    std::string_view head = value.substr(0, std::min(value.size(), kDataIntUnits));
    for (char c : head) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return 0;
        }
    }
    return NumberText::ParseInt(head).value_or(0);
}

engine::Vector3 UtilityText::GetPoint(std::string_view pointString)
{
    // A comma followed by a blank yields an empty piece between them, so "1, 2" reads as (1, 0,
    // 2). Pieces after the third are ignored.
    std::vector<std::string_view> pieces = engine::TextTools::SplitAtAny(pointString, ", ");
    if (pieces.size() < 2) {
        return {};
    }
    float x = ReadNumberOrZero(pieces[0], "GetPoint");
    float y = ReadNumberOrZero(pieces[1], "GetPoint");
    float z = pieces.size() > 2 ? ReadNumberOrZero(pieces[2], "GetPoint") : 0.0f;
    return {x, y, z};
}

engine::Vector3 UtilityText::StringToVector3(std::string_view rString)
{
    int units = GetStringLength(rString);
    if (units < 2) {
        throw std::runtime_error("Function:StringToVector3, no brackets around \"" + std::string(rString) + "\"");
    }
    // "(1,2,3)" has 7 units, so 5 units from unit 1 leave "1,2,3". The dropped units are not
    // checked to be brackets. The pieces are views, so `inner` must outlive them.
    std::string inner = GetSubString(rString, 1, units - 2);
    std::vector<std::string_view> pieces = engine::TextTools::Split(inner, ',');
    if (pieces.size() < 3) {
        throw std::runtime_error("Function:StringToVector3, fewer than three numbers in \"" + std::string(rString) +
                                 "\"");
    }
    return {ReadNumber(pieces[0], "StringToVector3"), ReadNumber(pieces[1], "StringToVector3"),
            ReadNumber(pieces[2], "StringToVector3")};
}

int UtilityText::GetStringLength(std::string_view str)
{
    return ToUnicode(str).length();
}

std::string UtilityText::GetSubString(std::string_view str, int start, int length)
{
    icu::UnicodeString text = ToUnicode(str);
    // Subtracting avoids the overflow that start + length could cause. A start at the very end
    // with length 0 is valid and gives an empty text.
    if (start < 0 || length < 0 || start > text.length() - length) {
        throw std::runtime_error("Function:GetSubString, start " + std::to_string(start) + " and length " +
                                 std::to_string(length) + " lie outside a text of " + std::to_string(text.length()) +
                                 " units");
    }
    std::string out;
    // The temporary substring shares the buffer of `text`. A cut through a surrogate pair comes
    // out as U+FFFD.
    text.tempSubString(start, length).toUTF8String(out);
    return out;
}

int UtilityText::StringCompare(std::string_view p, std::string_view q)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result =
        EnglishCollator().compareUTF8(icu::StringPiece(p.data(), static_cast<int32_t>(p.size())),
                                      icu::StringPiece(q.data(), static_cast<int32_t>(q.size())), status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Function:StringCompare, ") + u_errorName(status));
    }
    return static_cast<int>(result);
}
