/*
 * Pairs a mod row's Lua field names with its members and exposes the pairs.
 */
#include "data/DataMod.h"

namespace {
using T = DataMod;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::ID>("ID"),
    LuaField<&T::Directory>("Directory"),
    LuaField<&T::Name>("Name"),
};
} // namespace

std::span<const LuaDataField<DataMod>> DataMod::FieldTable()
{
    return kFields;
}
