/*
 * Orders names by numeric keys and general lists by a chosen value. A name is cut into UTF-8
 * characters, each is converted to GB2312 and turned into a number, and two names are compared
 * number by number. SortGenerals passes "name" to that path; for another type it finds a row in a
 * key table, reads one value for each general and runs an exchange sort over the list and its
 * values together. The converter is the one piece of lasting state, and each thread has its own.
 */
#include "framework/UtilitySort.h"

#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/RecordsWorld.h"
#include "framework/UtilityText.h"

#include <iconv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

// InitialKey searches this table by bisection, so the entries must never decrease. An entry equal
// to the next one leaves its letter without codes, as for I, U and V.
const int UtilitySort::kInitials[26] = {45217, 45253, 45761, 46318, 46826, 47010, 47297, 47614, 48119,
                                        48119, 49062, 49324, 49896, 50371, 50614, 50622, 50906, 51387,
                                        51446, 52218, 52698, 52698, 52698, 52980, 53689, 54481};

namespace {

// One converter from UTF-8 to GB2312 for the thread, opened on first use.
class GB2312Encoder
{
public:
    GB2312Encoder() : m_cd(iconv_open("GB2312", "UTF-8"))
    {
        // iconv_open reports failure as -1, not as null. Since the constructor throws, the
        // destructor never runs on that invalid handle.
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("Function:GetSpellByOneChar, no GB2312 converter");
        }
    }
    ~GB2312Encoder() { iconv_close(m_cd); }
    // A copy would close the same converter a second time.
    GB2312Encoder(const GB2312Encoder&) = delete;
    GB2312Encoder& operator=(const GB2312Encoder&) = delete;

    // The bytes of one UTF-8 character; "?" when GB2312 has no such character.
    std::string Encode(std::string_view character)
    {
        char out[8];
        char* in = const_cast<char*>(character.data());
        size_t inLeft = character.size();
        char* at = out;
        size_t outLeft = sizeof(out);
        // Returns the converter to its initial state, so that a character that failed earlier
        // cannot affect this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // Only -1 is a failure; it covers malformed or cut-off UTF-8 as well as characters without
        // a GB2312 code.
        if (iconv(m_cd, &in, &inLeft, &at, &outLeft) == static_cast<size_t>(-1)) {
            return "?";
        }
        return std::string(out, at);
    }

private:
    iconv_t m_cd;
};

// The first UTF-8 character of a non-empty text; a byte that starts no valid character counts as one character.
std::string_view FirstCharacter(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t end = 0;
    UChar32 c = 0;
    // Moves `end` past at least one byte even when the input is malformed, which is what lets the
    // loop in Keys finish. The decoded value `c` is not used.
    U8_NEXT(bytes, end, length, c);
    return text.substr(0, static_cast<size_t>(end));
}

int InitialKey(int code)
{
    // Rejecting codes below the first entry also ensures that the search finds at least one start,
    // so the key never drops below kInitialKeyBase.
    if (code < UtilitySort::kInitials[0] || code >= UtilitySort::kInitialsEnd) {
        return 0;
    }
    // The last letter whose range starts at or below the code; letters sharing a start have empty ranges.
    const int* after = std::upper_bound(std::begin(UtilitySort::kInitials), std::end(UtilitySort::kInitials), code);
    // Code 48119 is the start of both I (index 8) and J (index 9); the search stops at index 10,
    // giving 200 + 10 - 1 = 209, the key of J.
    return UtilitySort::kInitialKeyBase + static_cast<int>(after - std::begin(UtilitySort::kInitials)) - 1;
}

// One key for each character, not for each byte, so the sizes of two results compare as character
// counts.
std::vector<int> Keys(const std::string& name)
{
    std::vector<int> keys;
    for (std::string_view rest = name; !rest.empty();) {
        std::string_view character = FirstCharacter(rest);
        keys.push_back(UtilitySort::GetSpellByOneChar(character));
        rest.remove_prefix(character.size());
    }
    return keys;
}

// The compared value of one general for one key: a number, a text, or none (no such general, or no text).
using SortValue = std::variant<std::monostate, int, std::string>;

enum class SortKind
{
    Number,
    Text,
};

// One row of the key table. `kind` must match what `value` returns, because ComesFirst reads the
// variant by kind and std::get throws on a mismatch.
struct SortKey
{
    const char* type;
    SortKind kind;
    SortValue (*value)(GeneralInfo& general);
};

SortValue Text(const std::string& text)
{
    return text.empty() ? SortValue() : SortValue(text);
}

// The names must be in lower case, since SortGenerals lowers the requested type before it looks
// for a match.
const SortKey kSortKeys[] = {
    {"force", SortKind::Text, [](GeneralInfo& g) { return Text(g.UseForce); }},
    {"weapon", SortKind::Text, [](GeneralInfo& g) { return Text(g.Weapon); }},
    {"horse", SortKind::Text, [](GeneralInfo& g) { return Text(g.Horse); }},
    {"thing", SortKind::Text, [](GeneralInfo& g) { return Text(g.Thing); }},
    {"level", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.Level); }},
    {"strength", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.Strength); }},
    {"intellect", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.Intellect); }},
    {"hp", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.CurHP()); }},
    {"mp", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.CurMP()); }},
    {"morale", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.Morale()); }},
    {"tired", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.Tired()); }},
    {"soldier", SortKind::Number, [](GeneralInfo& g) { return SortValue(g.SoldierCur() + g.KnightCur()); }},
};

// Whether the entry at a later position must come before the one at an earlier position. A general without a
// value goes after every general with one and never moves forward.
bool ComesFirst(SortKind kind, const SortValue& later, const SortValue& earlier)
{
    // Testing the later entry first also settles the case where neither has a value: they stay as
    // they are.
    if (std::holds_alternative<std::monostate>(later)) {
        return false;
    }
    if (std::holds_alternative<std::monostate>(earlier)) {
        return true;
    }
    if (kind == SortKind::Number) {
        // The strict comparison keeps equal numbers from being swapped.
        return std::get<int>(later) > std::get<int>(earlier);
    }
    return UtilityText::StringCompare(std::get<std::string>(later), std::get<std::string>(earlier)) < 0;
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// `lengths` is written only when no key differs, so callers set it to 0 beforehand. Keys {202, 65}
// against {202, 66} return -1 and leave it untouched.
int UtilitySort::SortByChinesHelper::FirstDifference(const SortByChinesHelper& other, int& lengths) const
{
    const std::vector<int> mine = Keys(Name);
    const std::vector<int> theirs = Keys(other.Name);
    const size_t shorter = std::min(mine.size(), theirs.size());
    for (size_t i = 0; i < shorter; ++i) {
        if (mine[i] != theirs[i]) {
            return mine[i] - theirs[i];
        }
    }
    lengths = static_cast<int>(mine.size()) - static_cast<int>(theirs.size());
    return 0;
}

int UtilitySort::SortByChinesHelper::CompareTo(const SortByChinesHelper& other) const
{
    int lengths = 0;
    const int difference = FirstDifference(other, lengths);
    if (difference != 0) {
        return difference < 0 ? -_SortNumber : _SortNumber;
    }
    // Equal lengths give _SortNumber whichever name asks, so this result cannot serve as the
    // ordering of a standard sort; Before does that.
    return lengths < 0 ? -_SortNumber : _SortNumber;
}

bool UtilitySort::SortByChinesHelper::Before(const SortByChinesHelper& other) const
{
    int lengths = 0;
    const int difference = FirstDifference(other, lengths);
    const int order = difference != 0 ? difference : lengths;
    // When keys and lengths agree, `order` is 0 and the answer is false both ways, as
    // std::stable_sort requires of equivalent elements.
    return IncreasingSort() ? order < 0 : order > 0;
}

int UtilitySort::GetSpellByOneChar(std::string_view onechar)
{
    if (onechar.empty()) {
        return 0;
    }
    // Built at the thread's first non-empty call; if opening fails, the exception reaches the
    // caller and the next call tries again.
    thread_local GB2312Encoder encoder;
    const std::string bytes = encoder.Encode(FirstCharacter(onechar));
    if (bytes.size() == 1) {
        const int b = static_cast<unsigned char>(bytes[0]);
        // 'b' (98) becomes 66, the same as 'B'. One-byte ASCII keys stay below 200, so such
        // characters sort before those with an initial.
        return b >= 95 && b <= 122 ? b - 32 : b;
    }
    if (bytes.size() == 2) {
        // Bytes 176 and 161 make 176 * 256 + 161 = 45217, the first code of A, so the key is 200.
        return InitialKey(static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]));
    }
    return 0;
}

std::shared_ptr<UtilitySort::SortByChinesHelper> UtilitySort::GetSort(const std::string& name)
{
    return std::make_shared<SortByChinesHelper>(name);
}

std::vector<std::string> UtilitySort::SortByChines(const std::vector<std::string>& list)
{
    std::vector<SortByChinesHelper> helpers;
    helpers.reserve(list.size());
    for (const std::string& name : list) {
        helpers.emplace_back(name);
    }
    // Names that compare as equivalent keep the order in which they were given.
    std::stable_sort(helpers.begin(), helpers.end(),
                     [](const SortByChinesHelper& a, const SortByChinesHelper& b) { return a.Before(b); });
    std::vector<std::string> sorted;
    sorted.reserve(helpers.size());
    for (SortByChinesHelper& helper : helpers) {
        sorted.push_back(std::move(helper.Name));
    }
    return sorted;
}

void UtilitySort::SortGenerals(std::vector<std::string>& list, const std::string& type)
{
    const std::string lowered = Lower(type);
    if (lowered == "name") {
        std::vector<std::string> sorted = SortByChines(list);
        // The sorted copy has as many names as the list, so it overwrites every element and the
        // list's size stays the same.
        std::copy(sorted.begin(), sorted.end(), list.begin());
        return;
    }
    // Stays null for a type without a row; the loops below then skip the lookups and swap every
    // pair.
    const SortKey* key = nullptr;
    for (const SortKey& candidate : kSortKeys) {
        if (lowered == candidate.type) {
            key = &candidate;
        }
    }
    // Each general is looked up once (an unknown one logs once) and keeps his value through the swaps.
    std::vector<SortValue> values(list.size());
    if (key != nullptr) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (std::shared_ptr<GeneralInfo> general = RecordsWorld::Data().GetGeneralInfo(list[i])) {
                values[i] = key->value(*general);
            }
        }
    }
    // Writing a + 1 on the left avoids the wrap-around of size() - 1 on an empty list. Levels 3,
    // 5, 4 become 5, 3, 4 in the first pass and 5, 4, 3 in the second.
    for (size_t a = 0; a + 1 < list.size(); ++a) {
        for (size_t j = a + 1; j < list.size(); ++j) {
            // Equal values can still change their relative order through a third entry: A = 3, B =
            // 3, C = 5 ends as C, B, A.
            if (key == nullptr || ComesFirst(key->kind, values[j], values[a])) {
                std::swap(list[a], list[j]);
                // Names and values must move together, or later comparisons would use another
                // general's value.
                std::swap(values[a], values[j]);
            }
        }
    }
}
