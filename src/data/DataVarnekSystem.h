#pragma once

#include "data/SheetField.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The game header: the single record of the game's system sheet, with the scenario list. A text field is none
// when the sheet has no child of its name.
struct DataVarnekSystem
{
    std::optional<std::string> TotalTimes;
    std::optional<std::string> TotalGeneralType;
    std::optional<std::string> TotalThings;
    // One text per scenario, "x,name[,...]", from the children "Times01", "Times02" ... up to the first gap.
    std::vector<std::string> Times;
    std::optional<std::string> FontDirectory;
    std::optional<std::string> DefaultFont;
    std::optional<std::string> TotalForce;

    // The text fields read from the sheet (the scenario list is gathered apart).
    static std::span<const SheetField<DataVarnekSystem>> SheetFields();
};

inline std::span<const SheetField<DataVarnekSystem>> DataVarnekSystem::SheetFields()
{
    static constexpr SheetField<DataVarnekSystem> kFields[] = {
        SheetOptionalField<&DataVarnekSystem::TotalTimes>("TotalTimes"),
        SheetOptionalField<&DataVarnekSystem::TotalGeneralType>("TotalGeneralType"),
        SheetOptionalField<&DataVarnekSystem::TotalThings>("TotalThings"),
        SheetOptionalField<&DataVarnekSystem::FontDirectory>("FontDirectory"),
        SheetOptionalField<&DataVarnekSystem::DefaultFont>("DefaultFont"),
        SheetOptionalField<&DataVarnekSystem::TotalForce>("TotalForce"),
    };
    return kFields;
}
