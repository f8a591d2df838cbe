#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The sorting functions of Utility: general lists by one of thirteen keys of the store's records, and names by the
// Latin initials of their Chinese readings (GB2312 codes).
struct UtilitySort
{
    // The first two-byte GB2312 code of the characters whose reading begins with each letter A to Z; a letter's
    // range runs up to the next entry, the last up to kInitialsEnd (both excluded).
    static const int kInitials[26];
    static constexpr int kInitialsEnd = 55290;
    // The key of a two-byte character whose initial is A; Z gives kInitialKeyBase + 25.
    static constexpr int kInitialKeyBase = 200;

    // A name with its order, compared with another name character by character by GetSpellByOneChar.
    class SortByChinesHelper
    {
    public:
        SortByChinesHelper() = default;
        explicit SortByChinesHelper(std::string name) : Name(std::move(name)) {}

        bool IncreasingSort() const { return _SortNumber > 0; }
        void SetIncreasingSort(bool value) { _SortNumber = value ? 1 : -1; }

        // Negative when this name comes first, positive when the other does; never 0: when every compared key
        // agrees, the shorter name comes first and of two names of one length each says the other comes first.
        int CompareTo(const SortByChinesHelper& other) const;
        // The strict order the sorts use: at the first key that differs the smaller (in increasing order) comes
        // first; when the shorter name's keys all agree with the longer one's, the shorter comes first (in
        // increasing order). Names of one length whose keys agree come in either order.
        bool Before(const SortByChinesHelper& other) const;

        int _SortNumber = 1;
        std::string Name;

    private:
        // The first key that differs (this minus other), or 0 with `lengths` the length difference.
        int FirstDifference(const SortByChinesHelper& other, int& lengths) const;
    };

    // The sort key of one character (the first character of the text; 0 for an empty text), by its GB2312 bytes:
    // one byte is itself, except that bytes 95 to 122 lose 32 (lower-case letters sort as upper-case); two bytes
    // give kInitialKeyBase + the index of the initial whose range holds their code, or 0 outside every range. A
    // character GB2312 does not have is encoded as '?'.
    static int GetSpellByOneChar(std::string_view onechar);
    // A new comparison object for the name, in increasing order.
    static std::shared_ptr<SortByChinesHelper> GetSort(const std::string& name);
    // The names ordered by initials, increasing, in a new list; the list given is not changed.
    static std::vector<std::string> SortByChines(const std::vector<std::string>& list);
    // Sorts general names in place by `type` (any letter case): "name" by SortByChines; "force", "weapon", "horse"
    // and "thing" by the en-US order of that text, a general without one (or not in the store) last; "level",
    // "strength", "intellect", "hp", "mp", "morale", "tired" and "soldier" (foot and horse) largest first. An
    // exchange sort: each position in turn is compared with every later one and the two swap when the later must
    // come first, so equal values never swap with each other. Any other type swaps every compared pair, which
    // reverses the list.
    static void SortGenerals(std::vector<std::string>& list, const std::string& type);
};
