#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kq2toxml {

// The THINGS file: the objects' records sorted into sheets by the range their Sequence lies in.
class ThingsHandler
{
public:
    int32_t sequenceNum = 11;
    // Lowest and highest Sequence of each row, both inclusive; rows are tested in this order.
    std::array<std::array<int32_t, 2>, 11> sequenceRange{{{52, 54},
                                                           {1, 50},
                                                           {100, 172},
                                                           {180, 199},
                                                           {500, 503},
                                                           {600, 699},
                                                           {800, 899},
                                                           {700, 799},
                                                           {900, 999},
                                                           {400, 404},
                                                           {10000, 51001}}};
    std::string content;
    std::string outDir;
    std::string sectionName3 = "OBJECT";
    std::array<std::string, 11> sheetName{"Troop",   "Flags",  "Soldier", "DeadHorse", "ThrownWeapon", "General",
                                          "General", "Weapon", "Horse",   "Scene",     "Magic"};

    void ToXml(const std::string& text, const std::string& outFolder);
    // Every sheet is stored once, after all records are read, in the order of its first record: the records of a
    // sheet need not stand together. A Sequence that is no whole 32-bit number fails the file before anything of
    // it is stored.
    void ObjectsHandler();

    // A decimal Int32 with an optional sign; none otherwise.
    static std::optional<int32_t> ParseSequence(std::string_view text);
};

} // namespace kq2toxml
