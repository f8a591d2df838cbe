#pragma once

#include <string>

// The name functions of Utility: the shown name of a strategist skill, and a general's full name and short name
// through the Lua data table "DataGeneralShortName" (full name -> {ShortName = ...}).
struct UtilityGeneralNames
{
    // The skill's NAME with the tag of its grade: "<color=green>(初)</color>", "(中)" or "(高)" in the same colour
    // for WiseLevel "1", "2" or "3", after four spaces when the name is shorter than four characters; the bare NAME
    // for any other grade. The empty text (after the sheet's missing-key log) for a skill that does not exist.
    static std::string GetWiseSkillName(int wiseSkillID);
    // The full name whose short name this is, from the first such row in the table's order (the short name itself
    // when that row's key is empty); the short name itself when no row has it or the table is missing.
    static std::string GetGeneralNameFromShortName(const std::string& shortName);
    // The general's short name; his full name when he has no row, his row's short name is empty or not a text, or
    // the table is missing.
    static std::string GetGeneralShortName(const std::string& generalName);
};
