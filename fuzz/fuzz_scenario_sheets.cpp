// Feeds arbitrary text to the five sheets of a scenario at once and follows every name one sheet gives into the
// others, as a scenario load does: the header, the kings, the cities, the generals and the roads are read, each
// city's owner, governor and strategist, each general's city and kings and each road's ends are looked up, the
// numbers and points are parsed, and every name is sorted by its initials. The input holds the five sheets in
// that order, separated by lines "%%"; missing sheets are empty. Each reader gives a table, no table, or an error
// raised as std::runtime_error, and so does each record's follow-up (a point that is not a number fails the call);
// nothing may crash.
#include "TryRead.h"
#include "data/XMLReadCity.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadPath.h"
#include "data/XMLReadTimesSystem.h"
#include "engine/core/Log.h"
#include "framework/UtilitySort.h"
#include "framework/UtilityText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSeparator = "\n%%\n";

std::array<SheetText, 5> Sheets(std::string_view input)
{
    static const char* const kPaths[] = {"Config/kq02/Times1_System", "Config/kq02/Times1_King",
                                         "Config/kq02/Times1_City", "Config/kq02/Times1_General",
                                         "Config/kq02/Times1_Path"};
    std::array<SheetText, 5> sheets;
    for (size_t i = 0; i < sheets.size(); ++i) {
        const size_t end = input.find(kSeparator);
        sheets[i] = SheetText{kPaths[i], std::string(input.substr(0, end))};
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + kSeparator.size());
    }
    return sheets;
}

// Calls `use` with each piece of the text between separators, empty pieces included.
void ForEachPiece(std::string_view text, char separator, const std::function<void(const std::string&)>& use)
{
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        use(std::string(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

// The reader's record of a name another sheet gives; empty names are not looked up, as the loader skips them.
template <class Reader> void Follow(const std::unique_ptr<Reader>& reader, const std::string& name)
{
    if (reader && !name.empty()) {
        reader->GetInfoByName(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    static const std::vector<std::string> forces = {"步兵", "骑兵", "弓兵"};
    const std::array<SheetText, 5> sheets = Sheets(std::string_view(reinterpret_cast<const char*>(data), size));

    TryRead([&] {
        if (auto header = XMLReadTimesSystem::GetData(sheets[0]); header && header->YEAR) {
            UtilityText::GetDataInt(*header->YEAR);
        }
    });
    std::unique_ptr<XMLReadKing> kings;
    std::unique_ptr<XMLReadCity> citys;
    std::unique_ptr<XMLReadGeneral> generals;
    std::unique_ptr<XMLReadPath> paths;
    TryRead([&] { kings = std::make_unique<XMLReadKing>(sheets[1]); });
    TryRead([&] { citys = std::make_unique<XMLReadCity>(sheets[2]); });
    TryRead([&] { generals = std::make_unique<XMLReadGeneral>(sheets[3], forces); });
    TryRead([&] { paths = std::make_unique<XMLReadPath>(sheets[4]); });

    std::vector<std::string> names;
    if (kings && kings->Data()) {
        for (const auto& row : *kings->Data()) {
            const std::string& name = row.first;
            const auto& king = row.second;
            names.push_back(name);
            TryRead([&] {
                Follow(generals, name);
                UtilityText::GetDataInt(king->FLAGNUM);
                UtilityText::GetDataInt(king->Index);
            });
        }
    }
    if (citys && citys->Data()) {
        for (const auto& row : *citys->Data()) {
            const std::string& name = row.first;
            const auto& city = row.second;
            names.push_back(name);
            TryRead([&] {
                Follow(kings, city->KING);
                Follow(generals, city->MAJOR);
                Follow(generals, city->WISE);
                for (const std::string* number : {&city->POPULATION, &city->DEFENSE, &city->MONEY, &city->RATE}) {
                    UtilityText::GetDataInt(*number);
                }
                UtilityText::GetPoint(city->POS);
                UtilityText::GetPoint(city->FLAGPOS);
            });
        }
    }
    if (generals && generals->Data()) {
        for (const auto& row : *generals->Data()) {
            const std::string& name = row.first;
            const auto& general = row.second;
            names.push_back(name);
            TryRead([&] {
                Follow(citys, general->CITY);
                Follow(kings, general->LoyalKing);
                Follow(generals, general->BLOOD);
                ForEachPiece(general->POS, ' ', [&](const std::string& place) { Follow(citys, place); });
                for (const std::string* skills : {&general->SKILL, &general->WISESKILL}) {
                    ForEachPiece(*skills, ',', [](const std::string& piece) { UtilityText::GetDataInt(piece); });
                }
            });
        }
    }
    if (paths && paths->Data()) {
        for (const auto& row : *paths->Data()) {
            const auto& path = row.second;
            TryRead([&] {
                Follow(citys, path->Start);
                Follow(citys, path->End);
                ForEachPiece(path->Point, ' ', [](const std::string& point) { UtilityText::GetPoint(point); });
            });
        }
    }
    UtilitySort::SortByChines(names);
    return 0;
}
