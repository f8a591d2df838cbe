/*
 * Ties the column names of the troop-type table to the DataForce members that hold their values.
 */
#include "data/DataForce.h"

namespace {
using T = DataForce;

// A member without an entry here is not reachable through FieldTable, so a new column needs both.
constexpr LuaDataField<T> kFields[] = {
    LuaField<&T::ShortName>("ShortName"),
    LuaField<&T::ID>("ID"),
    LuaField<&T::Index>("Index"),
    LuaField<&T::Name>("Name"),
    LuaField<&T::Sprite>("Sprite"),
    LuaField<&T::IsWoman>("IsWoman"),
    LuaField<&T::IsArchers>("IsArchers"),
    LuaField<&T::BlueID>("BlueID"),
    LuaField<&T::RedID>("RedID"),
    LuaField<&T::BlueCavalryID>("BlueCavalryID"),
    LuaField<&T::RedCavalryID>("RedCavalryID"),
    LuaField<&T::BlueDeadHorseID>("BlueDeadHorseID"),
    LuaField<&T::RedDeadHorseID>("RedDeadHorseID"),
    LuaField<&T::ThrownWeaponID>("ThrownWeaponID"),
    LuaField<&T::AttackSpeed>("AttackSpeed"),
    LuaField<&T::Force>("Force"),
};
} // namespace

std::span<const LuaDataField<DataForce>> DataForce::FieldTable()
{
    // The span views a constant array that lives as long as the program.
    return kFields;
}
