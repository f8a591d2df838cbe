/*
 * Ties the Lua field names of a message row to its members, in one constant table that FieldTable
 * returns as a view.
 */
#include "data/DataMessageConfig.h"

namespace {
using T = DataMessageConfig;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::ID>("ID"),
    LuaField<&T::NextID>("NextID"),
    LuaField<&T::Position>("Position"),
    LuaField<&T::ShowDirectly>("ShowDirectly"),
    LuaField<&T::MessageID>("MessageID"),
};
} // namespace

std::span<const LuaDataField<DataMessageConfig>> DataMessageConfig::FieldTable()
{
    return kFields;
}
