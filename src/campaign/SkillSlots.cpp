/*
 * Turns the opener's id and level lists into a fixed number of slots and back, and builds the
 * names and choices shown for them. MagicChoices and WiseChoices both run the Choices template and
 * differ in the name they build and the ids they let through. WriteBack may return fewer entries
 * than there are slots, but its two lists come out equally long.
 */
#include "campaign/SkillSlots.h"

#include "data/XMLReadMagic.h"
#include "data/XMLReadWise.h"
#include "engine/core/Log.h"
#include "framework/NumberText.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

const char* const kNone = "无";

template <class Table, class Name>
std::vector<SkillSlots::Choice> Choices(const Table& table, const char* tableName, const Name& nameOf,
                                        const std::function<bool(int)>& offered)
{
    std::vector<SkillSlots::Choice> choices;
    if (!table.Data()) {
        return choices;
    }
    std::set<std::string> named;
    for (const auto& [key, row] : *table.Data()) {
        std::optional<int> id = NumberText::ParseInt(key);
        if (!id) {
            engine::Log::Error(std::string(tableName) + " row \"" + key + "\": the id is not a number");
            continue;
        }
        if (!row || !offered(*id)) {
            continue;
        }
        std::string name = nameOf(*row);
        // insert reports false for a name already taken. With rows 5 and 9 both named X in that
        // order, only {X, 5} is kept, so a chosen name leads back to one id.
        if (named.insert(name).second) {
            choices.push_back({std::move(name), *id});
        }
    }
    return choices;
}

} // namespace

std::vector<SkillSlots::Slot> SkillSlots::FromSources(const std::vector<int>& ids, const std::vector<int>& levels)
{
    // With ids {3, 7} and levels {2} the slots are (3, 2), (7, 0) and six of (0, 0). The lists may
    // differ in length, so each is tested on its own.
    std::vector<Slot> slots(kCount);
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].id = i < ids.size() ? ids[i] : 0;
        slots[i].level = i < levels.size() ? levels[i] : 0;
    }
    return slots;
}

void SkillSlots::WriteBack(const std::vector<Slot>& slots, const std::function<bool(int id)>& hasRow,
                           std::vector<int>& ids, std::vector<int>& levels)
{
    ids.clear();
    levels.clear();
    for (const Slot& slot : slots) {
        // A skipped slot adds to neither list, which keeps id and level at the same index. Slots
        // (3, 0), (0, 5), (7, 4) with rows for 3 and 7 give ids {3, 7} and levels {1, 4}.
        if (!hasRow(slot.id)) {
            continue;
        }
        ids.push_back(slot.id);
        levels.push_back(slot.level == 0 ? 1 : slot.level);
    }
}

bool SkillSlots::Offered(int magicId)
{
    // There is no lower bound: 40, 45 and 100 pass, while 41, 44 and 101 do not.
    return !(magicId >= 41 && magicId <= 44) && magicId <= 100;
}

std::vector<SkillSlots::Choice> SkillSlots::MagicChoices(const XMLReadMagic& table)
{
    return Choices(
        table, "Magic", [](const DataMagic& row) { return row.NAME; }, &Offered);
}

std::vector<SkillSlots::Choice> SkillSlots::WiseChoices(const XMLReadWise& table)
{
    // The grade joins the name before duplicates are dropped, so rows sharing a NAME but graded
    // "1" and "2" stay two separate choices.
    return Choices(
        table, "Wise", [](const DataWise& row) { return row.NAME + WiseGrade(row.WiseLevel); },
        [](int) { return true; });
}

std::vector<std::string> SkillSlots::LevelChoices()
{
    std::vector<std::string> texts;
    for (int level = 1; level <= kMaxLevel; ++level) {
        texts.push_back(std::to_string(level));
    }
    return texts;
}

std::string SkillSlots::WiseGrade(const std::string& wiseLevel)
{
    if (wiseLevel == "1") {
        return " (低)";
    }
    if (wiseLevel == "2") {
        return " (中)";
    }
    if (wiseLevel == "3") {
        return " (高)";
    }
    return {};
}

std::string SkillSlots::MagicName(const XMLReadMagic* table, int id)
{
    // An absent table, absent data and an unknown id all end in a null row and so share one label.
    std::shared_ptr<DataMagic> row = table && table->Data() ? table->Data()->Find(std::to_string(id)) : nullptr;
    return row ? row->NAME : kNone;
}

std::string SkillSlots::WiseName(const XMLReadWise* table, int id)
{
    std::shared_ptr<DataWise> row = table && table->Data() ? table->Data()->Find(std::to_string(id)) : nullptr;
    return row ? row->NAME + WiseGrade(row->WiseLevel) : kNone;
}
