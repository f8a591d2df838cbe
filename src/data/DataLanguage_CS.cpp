/*
 * Ties the two column names of the language table to their record members.
 */
#include "data/DataLanguage_CS.h"

namespace {
using T = DataLanguage_CS;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::Name>("Name"),
    LuaField<&T::Content>("Content"),
};
} // namespace

std::span<const LuaDataField<DataLanguage_CS>> DataLanguage_CS::FieldTable()
{
    return kFields;
}
