/*
 * Ties the two column names of the general short-name table to their record members.
 */
#include "data/DataGeneralShortName.h"

namespace {
using T = DataGeneralShortName;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::Name>("Name"),
    LuaField<&T::ShortName>("ShortName"),
};
} // namespace

std::span<const LuaDataField<DataGeneralShortName>> DataGeneralShortName::FieldTable()
{
    return kFields;
}
