/*
 * Binds the game's data store, the holder of the configuration tables and the loader of Lua data
 * tables to Lua scripts. A library here is a pair of constant tables, one of methods and one of
 * fields, whose rows tie a script-visible name to a C++ member or to a small adapter. Register
 * hands both tables to LuaRegister, and Tables returns the same pair without needing a Lua state.
 * Adapters step in where a member cannot be bound as it is: lists go through SharedResult, a
 * textual id is parsed, and a type object is turned into a record type before a loader is built.
 */
#include "bindings/GameDataWraps.h"

#include "bindings/FieldRows.h"
#include "bindings/SharedResult.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataBattle.h"
#include "data/DataForce.h"
#include "data/DataGeneralShortName.h"
#include "data/DataLanguage_CS.h"
#include "data/DataManager.h"
#include "data/DataResourcePath.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "data/LuaDataManager.h"
#include "engine/lua/LuaStub.h"

#include <charconv>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

// ----- DataManager -----

using D = DataManager;

// A strategist skill's id as the scripts hold it, as text; one that is no number names no skill.
std::string WiseDescription(D& store, const std::string& wiseId)
{
    // The zero is never looked up: from_chars leaves id untouched on failure, and the function
    // then returns before the store is asked.
    int id = 0;
    const char* end = wiseId.data() + wiseId.size();
    // from_chars ignores the locale, skips no leading spaces, accepts no plus sign and reports
    // errors by value instead of throwing. On success it points at the first character it did not
    // use, which the check below compares with the end of the text.
    auto [at, error] = std::from_chars(wiseId.data(), end, id);
    // Both tests are needed. "12" gives 12 and is looked up; "12a" also parses as 12 without an
    // error, but stops at the 'a' and is refused by the second test. An empty text or a number too
    // large for an int fails the first. The refusal is an empty string, so the script sees no
    // exception.
    if (error != std::errc() || at != end) {
        return {};
    }
    return store.GetWiseDescription(id);
}

// A row binds the member itself where its signature suits scripts, and a lambda where the result
// or the arguments need reshaping. GetBattleList and GetForceList take no store, so they are
// called without one. RemoveArmy does take a store, although the C++ function is static and
// ignores it, so a script calls it like the other army methods. WiseDescription is a free function
// with the store as first parameter, which lets it be bound as if it were a method.
const LuaMethodEntry kDataManagerMethods[] = {
    {"InitDataManager", LuaMethod<&D::InitDataManager>},
    {"Reset", LuaMethod<&D::Reset>},
    {"InitKingsInfo", LuaMethod<&D::InitKingsInfo>},
    {"GetKingInfo", LuaMethod<&D::GetKingInfo>},
    {"SetKingInfo", LuaMethod<&D::SetKingInfo>},
    {"GetCheakerKingList", LuaMethod<+[](D& d) { return SharedResult(d.GetCheakerKingList()); }>},
    {"GetKingList", LuaMethod<+[](D& d) { return SharedResult(d.GetKingList()); }>},
    {"InitCitysInfo", LuaMethod<&D::InitCitysInfo>},
    {"GetCityInfo", LuaMethod<&D::GetCityInfo>},
    {"SetCityInfo", LuaMethod<&D::SetCityInfo>},
    {"GetCityList", LuaMethod<+[](D& d) { return SharedResult(d.GetCityList()); }>},
    {"GetNormalCityList", LuaMethod<+[](D& d) { return SharedResult(d.GetNormalCityList()); }>},
    {"ResetGeneralActive", LuaMethod<&D::ResetGeneralActive>},
    {"GetMaxLevel", LuaMethod<&D::GetMaxLevel>},
    {"InitGeneralsInfo", LuaMethod<&D::InitGeneralsInfo>},
    {"GetGeneralInfo", LuaMethod<&D::GetGeneralInfo>},
    {"SetGeneralInfo", LuaMethod<&D::SetGeneralInfo>},
    {"GetCheakerGeneralList", LuaMethod<+[](D& d) { return SharedResult(d.GetCheakerGeneralList()); }>},
    {"GetAllGeneralList", LuaMethod<+[](D& d) { return SharedResult(d.GetAllGeneralList()); }>},
    {"GetGeneralList", LuaMethod<+[](D& d) { return SharedResult(d.GetGeneralList()); }>},
    {"GetSearchGeneralList", LuaMethod<+[](D& d) { return SharedResult(d.GetSearchGeneralList()); }>},
    {"GetPrisons", LuaMethod<+[](D& d) { return SharedResult(d.GetPrisons()); }>},
    {"CheckGeneralGrowUp", LuaMethod<+[](D& d) { return SharedResult(d.CheckGeneralGrowUp()); }>},
    {"InitArmysInfo", LuaMethod<&D::InitArmysInfo>},
    {"CheckData", LuaMethod<&D::CheckData>},
    // The store's own list, so that a script's change of it is the store's.
    {"GetArmyList", LuaMethod<+[](D& d) { return d.ArmysList(); }>},
    {"AddArmy", LuaMethod<&D::AddArmy>},
    {"RemoveArmy", LuaMethod<+[](D&, ArmyInfo& army) { D::RemoveArmy(army); }>},
    {"GetBattleList", LuaMethod<+[] { return SharedResult(D::GetBattleList()); }>},
    {"GetForceList", LuaMethod<+[] { return SharedResult(D::GetForceList()); }>},
    {"FindBattleName", LuaMethod<&D::FindBattleName>},
    {"FindForceName", LuaMethod<&D::FindForceName>},
    {"GetBinaryIndex", LuaMethod<&D::GetBinaryIndex>},
    {"GetForceAgainst", LuaMethod<&D::GetForceAgainst>},
    {"GetBattleAgainst", LuaMethod<&D::GetBattleAgainst>},
    {"GetGeneralDescript", LuaMethod<&D::GetGeneralDescript>},
    {"GetItemProperty", LuaMethod<&D::GetItemProperty>},
    {"GetItemWithType", LuaMethod<&D::GetItemWithType>},
    {"GetWiseDescription", LuaMethod<&WiseDescription>},
    {"New", LuaNew<LuaCtor<D>>},
    {"GetClassType", LuaGetClassType},
};

// The containers themselves, shared, so that a script still holding one after the store is reset holds a valid
// (former) container.
const LuaFieldEntry kDataManagerFields[] = {
    ReadOnly<+[](D& d) { return d.KingsTable(); }>("Kings"),
    ReadOnly<+[](D& d) { return d.CitysTable(); }>("Citys"),
    ReadOnly<+[](D& d) { return d.GeneralsTable(); }>("Generals"),
    ReadOnly<+[](D& d) { return d.ArmysList(); }>("Armys"),
};

// ----- LuaDataManager -----

using M = LuaDataManager;

const LuaMethodEntry kLuaDataManagerMethods[] = {
    {"LoadConfigs", LuaMethod<&M::LoadConfigs>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};

// The quoted text is the name a script looks up, and the member pointer is what it reaches. They
// are independent: renaming a C++ member leaves scripts working as long as the text stays, while
// changing the text breaks the scripts that use it. A table added to the holder needs a row here
// before scripts can reach it as a field.
const LuaFieldEntry kLuaDataManagerFields[] = {
    Member<&M::Battle>("Battle"),
    Member<&M::Force>("Force"),
    Member<&M::ResourcePath>("ResourcePath"),
    Member<&M::Language>("Language"),
    Member<&M::Magic>("Magic"),
    Member<&M::Wise>("Wise"),
    Member<&M::Message>("Message"),
    Member<&M::VarnekSystem>("VarnekSystem"),
    Member<&M::Terrain>("Terrain"),
    Member<&M::Item>("Item"),
    Member<&M::ThingsSystem>("ThingsSystem"),
    Member<&M::ThingsDefine>("ThingsDefine"),
    Member<&M::ThingsTroop>("ThingsTroop"),
    Member<&M::ThingsFlags>("ThingsFlags"),
    Member<&M::ThingsSoldier>("ThingsSoldier"),
    Member<&M::ThingsDeadHorse>("ThingsDeadHorse"),
    Member<&M::ThingsThrownWeapon>("ThingsThrownWeapon"),
    Member<&M::ThingsGeneral>("ThingsGeneral"),
    Member<&M::ThingsWeapon>("ThingsWeapon"),
    Member<&M::ThingsHorse>("ThingsHorse"),
    Member<&M::ThingsScene>("ThingsScene"),
    Member<&M::ThingsMagic>("ThingsMagic"),
    Member<&M::TimesSystem>("TimesSystem"),
    Member<&M::King>("King"),
    Member<&M::City>("City"),
    Member<&M::General>("General"),
    Member<&M::Path>("Path"),
    Member<&M::TerrainColor>("TerrainColor"),
    Member<&M::GeneralLevelUp>("GeneralLevelUp"),
    Member<&M::MusicInfo>("MusicInfo"),
    Member<&M::MagicExtend>("MagicExtend"),
    Member<&M::GeneralHiddenAttributes>("GeneralHiddenAttributes"),
    Member<&M::ObjectHiddenAttributes>("ObjectHiddenAttributes"),
    Member<&M::GeneralMagicExtend>("GeneralMagicExtend"),
    Member<&M::ObjectMagicExtend>("ObjectMagicExtend"),
    Member<&M::NoSelectGeneral>("NoSelectGeneral"),
    Member<&M::NoSelectKing>("NoSelectKing"),
    Member<&M::GeneralFace>("GeneralFace"),
    Member<&M::AwardConfig>("AwardConfig"),
    Member<&M::LovePoem>("LovePoem"),
    Member<&M::GeneralPromotion>("GeneralPromotion"),
    Member<&M::GeneralType>("GeneralType"),
    Member<&M::MagicExtendAnimConfig>("MagicExtendAnimConfig"),
    Member<&M::AssaultCG>("AssaultCG"),
    Member<&M::ConfigPropertyDescription>("ConfigPropertyDescription"),
    Member<&M::WiseDescription>("WiseDescription"),
    Member<&M::MagicGroup>("MagicGroup"),
    Member<&M::EventsBG>("EventsBG"),
    Member<&M::GeneralFaceAnim>("GeneralFaceAnim"),
    Member<&M::AideGroup>("AideGroup"),
    Member<&M::Fuben>("Fuben"),
};

// ----- LuaDataLoader -----

using Loader = LuaDataLoader;

// The record kinds a Lua data table can be loaded as, by the type object a script names them with.
const LuaDataRecordType& RecordTypeOf(const LuaType* type)
{
    // Links the type object a script passes to the record description the loader needs.
    struct Kind
    {
        // Held by reference because the address is the identity compared below; a copied type
        // object would have an address of its own and match nothing.
        const LuaType& type;
        const LuaDataRecordType& record;
    };
    // This is the full list of loadable kinds. A new record class needs a row here, or asking for
    // a loader of it ends in the exception below.
    const Kind kinds[] = {
        {LuaTypeOf<DataBattle>(), LuaDataRecordTypeOf<DataBattle>()},
        {LuaTypeOf<DataForce>(), LuaDataRecordTypeOf<DataForce>()},
        {LuaTypeOf<DataResourcePath>(), LuaDataRecordTypeOf<DataResourcePath>()},
        {LuaTypeOf<DataLanguage_CS>(), LuaDataRecordTypeOf<DataLanguage_CS>()},
        {LuaTypeOf<DataGeneralShortName>(), LuaDataRecordTypeOf<DataGeneralShortName>()},
    };
    for (const Kind& kind : kinds) {
        // Compares addresses, not names, so two types that happened to share a name would still be
        // told apart. A null type equals no row's address and falls through to the throw.
        if (&kind.type == type) {
            return kind.record;
        }
    }
    // The function returns a reference and so has no way to answer "none"; an unknown type has to
    // end in an exception. Null is checked before its name is read, and the message then ends in
    // "null".
    throw std::invalid_argument(std::string("LuaDataLoader: no Lua data record of type ") +
                                (type != nullptr ? type->name : "null"));
}

// The first of three factories behind the script's New. They exist because a script holds a
// LuaType, while the loader's constructor wants a LuaDataRecordType. An unknown type throws in
// RecordTypeOf before a loader is created.
std::shared_ptr<Loader> LoaderOf(const LuaType* type, const std::string& luaName)
{
    return std::make_shared<Loader>(RecordTypeOf(type), luaName);
}
// Adds the name of the key as the third argument; the type is resolved as in LoaderOf.
std::shared_ptr<Loader> LoaderKeyedBy(const LuaType* type, const std::string& luaName, const std::string& keyName)
{
    return std::make_shared<Loader>(RecordTypeOf(type), luaName, keyName);
}
// The section goes before the key. The third argument therefore means the key when three are
// given, but the section when four are given: (type, file, "a") keys by "a", whereas (type, file,
// "a", "b") takes section "a" and keys by "b".
std::shared_ptr<Loader> LoaderOfSection(const LuaType* type, const std::string& luaName, const std::string& sectionName,
                                   const std::string& keyName)
{
    return std::make_shared<Loader>(RecordTypeOf(type), luaName, sectionName, keyName);
}

// New accepts an empty argument list or one of the three factory forms, which differ in their
// number of strings. The two lookups are separate names with a fixed key type, int or string, so
// the script chooses the kind of key by the method it calls.
const LuaMethodEntry kLuaDataLoaderMethods[] = {
    {"LoadLuaFile", LuaMethod<&Loader::LoadLuaFile>},
    {"GetInfoById", LuaMethod<+[](Loader& l, int key) { return l.GetInfoById(key); }>},
    {"GetInfoByName", LuaMethod<+[](Loader& l, const std::string& key) { return l.GetInfoByName(key); }>},
    {"New", LuaNew<LuaCtor<Loader>, &LoaderOf, &LoaderKeyedBy, &LoaderOfSection>},
    {"GetClassType", LuaGetClassType},
};

const LuaFieldEntry kLuaDataLoaderFields[] = {
    // A copy: the loader's rows are its own, and a script reads them.
    ReadOnly<+[](Loader& l) { return SharedResult(l.Data()); }>("Data"),
};

} // namespace

// The first string is the library's name and the last the class name. They are equal in this file,
// but they are separate arguments and may differ.
void DataManagerWrap::Register(lua_State* L)
{
    LuaRegister<DataManager>(L, "DataManager", kDataManagerMethods, kDataManagerFields, "DataManager");
}
// Built from the same two tables that Register passes on, so a row added above shows up in both
// without further changes.
LibraryTables DataManagerWrap::Tables()
{
    return {kDataManagerMethods, kDataManagerFields};
}

void LuaDataManagerWrap::Register(lua_State* L)
{
    LuaRegister<LuaDataManager>(L, "LuaDataManager", kLuaDataManagerMethods, kLuaDataManagerFields, "LuaDataManager");
}
LibraryTables LuaDataManagerWrap::Tables()
{
    return {kLuaDataManagerMethods, kLuaDataManagerFields};
}

// The type argument, the two tables and both names must belong to the same class, since the rows'
// adapters take a Loader as their object.
void LuaDataLoaderWrap::Register(lua_State* L)
{
    LuaRegister<LuaDataLoader>(L, "LuaDataLoader", kLuaDataLoaderMethods, kLuaDataLoaderFields, "LuaDataLoader");
}
LibraryTables LuaDataLoaderWrap::Tables()
{
    return {kLuaDataLoaderMethods, kLuaDataLoaderFields};
}
