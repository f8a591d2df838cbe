/*
 * Ties the column names of the formation table to the DataBattle members that hold their values.
 */
#include "data/DataBattle.h"

namespace {
using T = DataBattle;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::ShortName>("ShortName"),
    LuaField<&T::ID>("ID"),
    LuaField<&T::Name>("Name"),
    LuaField<&T::Battle>("Battle"),
};
} // namespace

std::span<const LuaDataField<DataBattle>> DataBattle::FieldTable()
{
    return kFields;
}
