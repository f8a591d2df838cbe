/*
 * Ties the members of a test battle row to their Lua keys in one static table, handed out as a
 * span.
 */
#include "data/DataTestWar.h"

namespace {
using T = DataTestWar;

constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::ID>("ID"),     LuaField<&T::King>("King"),   LuaField<&T::Major>("Major"),
    LuaField<&T::Wise>("Wise"), LuaField<&T::Money>("Money"), LuaField<&T::Generals>("Generals"),
};
} // namespace

std::span<const LuaDataField<DataTestWar>> DataTestWar::FieldTable()
{
    return kFields;
}
