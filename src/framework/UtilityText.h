#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <string_view>

// The text and number functions of Utility. Texts are UTF-8; lengths and positions count UTF-16 units, as the
// tables and scripts count them. A missing text reads as the empty text.
struct UtilityText
{
    // The integer in the text's first 9 units (blanks around and one sign allowed), or 0; never fails.
    static int GetDataInt(std::string_view value);
    // A point from "x,y[,z]" or "x y z": split at every ',' and blank, empty pieces counted and read as 0.
    static engine::Vector3 GetPoint(std::string_view pointString);
    // A point from "(x,y,z)": the first and last unit dropped, the rest split at ','.
    static engine::Vector3 StringToVector3(std::string_view rString);
    static bool GetStringIsNullOrEmpty(std::string_view str) { return str.empty(); }
    static int GetStringLength(std::string_view str);
    // `length` units from unit `start`; a range outside the text is an error.
    static std::string GetSubString(std::string_view str, int start, int length);
    // Negative, 0 or positive by the en-US collation.
    static int StringCompare(std::string_view p, std::string_view q);
};
