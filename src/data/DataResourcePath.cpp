/*
 * Links the two Lua field names of a sprite path row to its members.
 */
#include "data/DataResourcePath.h"

namespace {
using T = DataResourcePath;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::Name>("Name"),
    LuaField<&T::Path>("Path"),
};
} // namespace

std::span<const LuaDataField<DataResourcePath>> DataResourcePath::FieldTable()
{
    return kFields;
}
