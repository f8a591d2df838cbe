#pragma once

#include <string_view>

// The one error of a scenario sheet's row that names a king, city, general, skill or item the scenario lacks, or
// holds a value the game cannot use.
struct ScenarioLog
{
    // "Scenario sheet <sheet>, row <row>: <field> names nothing: <name>".
    static void Missing(std::string_view sheet, std::string_view row, std::string_view field, std::string_view name);
    // "Scenario sheet <sheet>, row <row>: <field> is unusable: <value>".
    static void Unusable(std::string_view sheet, std::string_view row, std::string_view field, std::string_view value);
};
