/*
 * Builds error lines that locate a bad scenario value by sheet, row and field, and sends them to
 * the engine log; both methods then return, so the caller carries on.
 */
#include "data/ScenarioLog.h"

#include "engine/core/Log.h"

#include <string>

void ScenarioLog::Missing(std::string_view sheet, std::string_view row, std::string_view field, std::string_view name)
{
    // The views become std::string first, because before C++26 the + operator does not join a
    // string and a string_view.
    engine::Log::Error("Scenario sheet " + std::string(sheet) + ", row " + std::string(row) + ": " +
                       std::string(field) + " names nothing: " + std::string(name));
}

void ScenarioLog::Unusable(std::string_view sheet, std::string_view row, std::string_view field, std::string_view value)
{
    engine::Log::Error("Scenario sheet " + std::string(sheet) + ", row " + std::string(row) + ": " +
                       std::string(field) + " is unusable: " + std::string(value));
}
