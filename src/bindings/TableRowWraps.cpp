/*
 * Binds the plain row records of the configuration tables to Lua, one library for each record
 * type. A library is made of two tables: the methods come from the RowMethods template, and the
 * fields are listed by hand, one row for each bound member. Register hands the pair to the bridge
 * under the record's own name, and Tables returns the same pair, so both views of a library stay
 * in step. The libraries name no base and do not depend on one another's order of registration.
 */
#include "bindings/TableRowWraps.h"

#include "bindings/FieldRows.h"
#include "data/DataItem.h"
#include "data/DataLanguage_CS.h"
#include "data/DataMagic.h"
#include "data/DataMessage.h"
#include "data/DataTerrain.h"
#include "data/DataThingsMagic.h"
#include "data/DataVarnekSystem.h"
#include "data/DataWise.h"
#include "framework/DataGlobalConfig_CS.h"
#include "engine/lua/LuaStub.h"

#include <optional>
#include <string>

using namespace engine;

namespace {

// A text the table may leave out: nil writes it as absent.
template <auto M, class C = typename lua_detail::FieldTraits<decltype(M)>::Class>
void SetOptionalText(C& record, const Value& value)
{
    // Nil becomes nullopt, so the member reads as absent afterwards; any other value is stored as
    // its text form. The second branch spells out the optional type so that both branches convert
    // to one type.
    record.*M = value.IsNil() ? std::nullopt : std::optional<std::string>(value.ToText());
}
// Pairs the plain getter with the nil-aware setter. The record class is deduced from the member
// pointer, so a row names just the member:
// OptionalText<&DataVarnekSystem::TotalForce>("TotalForce") reads that member directly and writes
// it through SetOptionalText.
template <auto M> constexpr LuaFieldEntry OptionalText(const char* name)
{
    return {name, LuaGetter<M>, LuaSetter<&SetOptionalText<M>>};
}

// The methods of every row record: made empty by New.
template <class R> struct RowMethods
{
    // LuaCtor<R> lists no argument types, so every record bound here has to be default
    // constructible. A script creates an empty record and then fills its fields one by one.
    static constexpr LuaMethodEntry kMethods[] = {
        {"New", LuaNew<LuaCtor<R>>},
        {"GetClassType", LuaGetClassType},
    };
};

// The string is the name scripts use and the pointer is the member it reaches. Nothing checks that
// the two agree, so a renamed member needs its string looked at too, and a changed string breaks
// the scripts that use the old one.
const LuaFieldEntry kDataGlobalConfig_CSFields[] = {
    Member<&DataGlobalConfig_CS::DesignScreenWidth>("DesignScreenWidth"),
    Member<&DataGlobalConfig_CS::DesignScreenHeight>("DesignScreenHeight"),
    Member<&DataGlobalConfig_CS::MapSizeX>("MapSizeX"),
    Member<&DataGlobalConfig_CS::MapSizeY>("MapSizeY"),
    Member<&DataGlobalConfig_CS::IsDebuggingOpen>("IsDebuggingOpen"),
    Member<&DataGlobalConfig_CS::IsMapEditorMode>("IsMapEditorMode"),
    Member<&DataGlobalConfig_CS::FontButtonsVSpace>("FontButtonsVSpace"),
    Member<&DataGlobalConfig_CS::PathShape>("PathShape"),
    Member<&DataGlobalConfig_CS::AnimationSpeed>("AnimationSpeed"),
    Member<&DataGlobalConfig_CS::Thief>("Thief"),
    Member<&DataGlobalConfig_CS::TroopFlag>("TroopFlag"),
    Member<&DataGlobalConfig_CS::FlagOffset1>("FlagOffset1"),
    Member<&DataGlobalConfig_CS::FlagOffset2>("FlagOffset2"),
    Member<&DataGlobalConfig_CS::FlagOffset3>("FlagOffset3"),
    Member<&DataGlobalConfig_CS::FlagOffset4>("FlagOffset4"),
    Member<&DataGlobalConfig_CS::GeneralTypeGreenStart>("GeneralTypeGreenStart"),
    Member<&DataGlobalConfig_CS::GeneralTypeRedStart>("GeneralTypeRedStart"),
    Member<&DataGlobalConfig_CS::GeneralTypeStep>("GeneralTypeStep"),
    Member<&DataGlobalConfig_CS::MonthTime>("MonthTime"),
    Member<&DataGlobalConfig_CS::IsAssetBundle>("IsAssetBundle"),
};

// Lua names are case sensitive, so TYPE, STR and INT have to be written in capitals. HP and MaxHP,
// like MP and MaxMP, are separate members, and writing one through this table leaves the other as
// it was.
const LuaFieldEntry kDataItemFields[] = {
    Member<&DataItem::Name>("Name"),
    Member<&DataItem::Attrib>("Attrib"),
    Member<&DataItem::TYPE>("TYPE"),
    Member<&DataItem::WeaponType>("WeaponType"),
    Member<&DataItem::WeaponObject>("WeaponObject"),
    Member<&DataItem::SearchType>("SearchType"),
    Member<&DataItem::Sort>("Sort"),
    Member<&DataItem::Level>("Level"),
    Member<&DataItem::Sprite>("Sprite"),
    Member<&DataItem::Rate>("Rate"),
    Member<&DataItem::STR>("STR"),
    Member<&DataItem::INT>("INT"),
    Member<&DataItem::MaxHP>("MaxHP"),
    Member<&DataItem::MaxMP>("MaxMP"),
    Member<&DataItem::Force>("Force"),
    Member<&DataItem::Battle>("Battle"),
    Member<&DataItem::Skill>("Skill"),
    Member<&DataItem::Speed>("Speed"),
    Member<&DataItem::HP>("HP"),
    Member<&DataItem::MP>("MP"),
    Member<&DataItem::Spirit>("Spirit"),
    Member<&DataItem::Loyal>("Loyal"),
    Member<&DataItem::Tire>("Tire"),
    Member<&DataItem::Description>("Description"),
};

// Name and Content are the whole of what a script can reach on this record.
const LuaFieldEntry kDataLanguage_CSFields[] = {
    Member<&DataLanguage_CS::Name>("Name"),
    Member<&DataLanguage_CS::Content>("Content"),
};

// The spelling follows the C++ members and differs from one record to the next: the name is NAME
// here and in DataWise, but Name in DataItem and DataMessage. A script that handles several kinds
// of row cannot use one spelling for all of them.
const LuaFieldEntry kDataMagicFields[] = {
    Member<&DataMagic::Sequence>("Sequence"),
    Member<&DataMagic::NAME>("NAME"),
    Member<&DataMagic::MP>("MP"),
    Member<&DataMagic::POWER>("POWER"),
    Member<&DataMagic::ATTACK>("ATTACK"),
    Member<&DataMagic::SCRIPT>("SCRIPT"),
    Member<&DataMagic::ATTRIB>("ATTRIB"),
    Member<&DataMagic::TITLE>("TITLE"),
    Member<&DataMagic::NOTE>("NOTE"),
    Member<&DataMagic::ACTIVE>("ACTIVE"),
};

// The member called Value belongs to the record and is unrelated to the bridge's Value type, which
// SetOptionalText takes.
const LuaFieldEntry kDataMessageFields[] = {
    Member<&DataMessage::Name>("Name"),
    Member<&DataMessage::Value>("Value"),
};

// Every field here is bound with Member, so the nil handling of OptionalText does not apply to
// this record.
const LuaFieldEntry kDataTerrainFields[] = {
    Member<&DataTerrain::Sequence>("Sequence"),
    Member<&DataTerrain::SoundTrack>("SoundTrack"),
    Member<&DataTerrain::Floor>("Floor"),
    Member<&DataTerrain::Foreground>("Foreground"),
    Member<&DataTerrain::Midground>("Midground"),
    Member<&DataTerrain::Background>("Background"),
};

// Type is in mixed case here, while DataItem spells its own field TYPE.
const LuaFieldEntry kDataThingsMagicFields[] = {
    Member<&DataThingsMagic::Sequence>("Sequence"),
    Member<&DataThingsMagic::Type>("Type"),
    Member<&DataThingsMagic::Space>("Space"),
    Member<&DataThingsMagic::Flags>("Flags"),
    Member<&DataThingsMagic::Process>("Process"),
    Member<&DataThingsMagic::Directory>("Directory"),
    Member<&DataThingsMagic::Wait>("Wait"),
};

// The texts of this record are optional, so a script may assign nil to clear one, and each goes
// through OptionalText for that. Times is the exception: it is bound as an ordinary member and has
// no absent state set through this table.
const LuaFieldEntry kDataVarnekSystemFields[] = {
    OptionalText<&DataVarnekSystem::TotalTimes>("TotalTimes"),
    OptionalText<&DataVarnekSystem::TotalGeneralType>("TotalGeneralType"),
    OptionalText<&DataVarnekSystem::TotalThings>("TotalThings"),
    Member<&DataVarnekSystem::Times>("Times"),
    OptionalText<&DataVarnekSystem::FontDirectory>("FontDirectory"),
    OptionalText<&DataVarnekSystem::DefaultFont>("DefaultFont"),
    OptionalText<&DataVarnekSystem::TotalForce>("TotalForce"),
};

// WiseLevel and Level are two distinct members, so a script has to pick the one it means.
const LuaFieldEntry kDataWiseFields[] = {
    Member<&DataWise::Sequence>("Sequence"),
    Member<&DataWise::Execute>("Execute"),
    Member<&DataWise::WiseLevel>("WiseLevel"),
    Member<&DataWise::NAME>("NAME"),
    Member<&DataWise::ATTRIB>("ATTRIB"),
    Member<&DataWise::Level>("Level"),
    Member<&DataWise::ACTIVE>("ACTIVE"),
};

} // namespace

// The first string names the library's global and the last argument repeats it; the same pattern
// holds for every record below.
void DataGlobalConfig_CSWrap::Register(lua_State* L)
{
    LuaRegister<DataGlobalConfig_CS>(L, "DataGlobalConfig_CS", RowMethods<DataGlobalConfig_CS>::kMethods, kDataGlobalConfig_CSFields, "DataGlobalConfig_CS");
}
// Needs no Lua state and does not depend on Register having run, because both tables have static
// storage.
LibraryTables DataGlobalConfig_CSWrap::Tables()
{
    return {RowMethods<DataGlobalConfig_CS>::kMethods, kDataGlobalConfig_CSFields};
}
void DataItemWrap::Register(lua_State* L)
{
    LuaRegister<DataItem>(L, "DataItem", RowMethods<DataItem>::kMethods, kDataItemFields, "DataItem");
}
// A field added to kDataItemFields shows up both here and in Register without a further edit.
LibraryTables DataItemWrap::Tables()
{
    return {RowMethods<DataItem>::kMethods, kDataItemFields};
}
void DataLanguage_CSWrap::Register(lua_State* L)
{
    LuaRegister<DataLanguage_CS>(L, "DataLanguage_CS", RowMethods<DataLanguage_CS>::kMethods, kDataLanguage_CSFields, "DataLanguage_CS");
}
LibraryTables DataLanguage_CSWrap::Tables()
{
    return {RowMethods<DataLanguage_CS>::kMethods, kDataLanguage_CSFields};
}
void DataMagicWrap::Register(lua_State* L)
{
    LuaRegister<DataMagic>(L, "DataMagic", RowMethods<DataMagic>::kMethods, kDataMagicFields, "DataMagic");
}
LibraryTables DataMagicWrap::Tables()
{
    return {RowMethods<DataMagic>::kMethods, kDataMagicFields};
}
void DataMessageWrap::Register(lua_State* L)
{
    LuaRegister<DataMessage>(L, "DataMessage", RowMethods<DataMessage>::kMethods, kDataMessageFields, "DataMessage");
}
LibraryTables DataMessageWrap::Tables()
{
    return {RowMethods<DataMessage>::kMethods, kDataMessageFields};
}
void DataTerrainWrap::Register(lua_State* L)
{
    LuaRegister<DataTerrain>(L, "DataTerrain", RowMethods<DataTerrain>::kMethods, kDataTerrainFields, "DataTerrain");
}
LibraryTables DataTerrainWrap::Tables()
{
    return {RowMethods<DataTerrain>::kMethods, kDataTerrainFields};
}
void DataThingsMagicWrap::Register(lua_State* L)
{
    LuaRegister<DataThingsMagic>(L, "DataThingsMagic", RowMethods<DataThingsMagic>::kMethods, kDataThingsMagicFields, "DataThingsMagic");
}
LibraryTables DataThingsMagicWrap::Tables()
{
    return {RowMethods<DataThingsMagic>::kMethods, kDataThingsMagicFields};
}
// The nil-aware setters are part of the field table itself, so the registered library and the
// result of Tables treat nil alike.
void DataVarnekSystemWrap::Register(lua_State* L)
{
    LuaRegister<DataVarnekSystem>(L, "DataVarnekSystem", RowMethods<DataVarnekSystem>::kMethods, kDataVarnekSystemFields, "DataVarnekSystem");
}
LibraryTables DataVarnekSystemWrap::Tables()
{
    return {RowMethods<DataVarnekSystem>::kMethods, kDataVarnekSystemFields};
}
// A new record type follows this same shape: a field table, RowMethods instantiated for the type,
// and the Register and Tables pair declared in the header.
void DataWiseWrap::Register(lua_State* L)
{
    LuaRegister<DataWise>(L, "DataWise", RowMethods<DataWise>::kMethods, kDataWiseFields, "DataWise");
}
LibraryTables DataWiseWrap::Tables()
{
    return {RowMethods<DataWise>::kMethods, kDataWiseFields};
}
