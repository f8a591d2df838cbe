/*
 * Describes the config record as a constant table that pairs each member with its name as text, so
 * that code can go through the fields without naming them.
 */
#include "framework/DataGlobalConfig_CS.h"

namespace {
using T = DataGlobalConfig_CS;

// A member added to the record needs a row here to be seen through the table. The text is separate
// from the member pointer, so renaming a member does not change it.
constexpr RecordField<T> kFields[] = {
    Field<&T::DesignScreenWidth>("DesignScreenWidth"),
    Field<&T::DesignScreenHeight>("DesignScreenHeight"),
    Field<&T::MapSizeX>("MapSizeX"),
    Field<&T::MapSizeY>("MapSizeY"),
    Field<&T::IsDebuggingOpen>("IsDebuggingOpen"),
    Field<&T::IsMapEditorMode>("IsMapEditorMode"),
    Field<&T::FontButtonsVSpace>("FontButtonsVSpace"),
    Field<&T::PathShape>("PathShape"),
    Field<&T::AnimationSpeed>("AnimationSpeed"),
    Field<&T::Thief>("Thief"),
    Field<&T::TroopFlag>("TroopFlag"),
    Field<&T::FlagOffset1>("FlagOffset1"),
    Field<&T::FlagOffset2>("FlagOffset2"),
    Field<&T::FlagOffset3>("FlagOffset3"),
    Field<&T::FlagOffset4>("FlagOffset4"),
    Field<&T::GeneralTypeGreenStart>("GeneralTypeGreenStart"),
    Field<&T::GeneralTypeRedStart>("GeneralTypeRedStart"),
    Field<&T::GeneralTypeStep>("GeneralTypeStep"),
    Field<&T::MonthTime>("MonthTime"),
    Field<&T::IsAssetBundle>("IsAssetBundle"),
};
} // namespace

std::span<const RecordField<DataGlobalConfig_CS>> DataGlobalConfig_CS::FieldTable()
{
    // The array has static storage, so the returned view stays valid.
    return kFields;
}
