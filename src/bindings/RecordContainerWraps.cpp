/*
 * Instantiates the shared list and dictionary bindings for the concrete record kinds and registers
 * each under its Lua name. The public Register functions differ only in the record type and in two
 * names: the one scripts use and the class name passed along with it. RegisterList and
 * RegisterDictionary do the work, taking their rows from the row templates.
 */
#include "bindings/RecordContainerWraps.h"

#include "bindings/RecordDictionaryBinding.h"
#include "bindings/RecordListBinding.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"

using namespace engine;

namespace {

template <class R> void RegisterList(lua_State* L, const char* luaName, const char* className)
{
    using Rows = RecordListRows<R>;
    // Each record kind has its own Comparer type object, so each registration has to name its own;
    // all of them get the same text.
    LuaTypeOf<Comparer<std::shared_ptr<R>>>().name = "IComparer";
    LuaRegister<std::vector<std::shared_ptr<R>>>(L, luaName, Rows::kMethods, Rows::kFields, className);
}

template <class R> void RegisterDictionary(lua_State* L, const char* luaName, const char* className)
{
    using Rows = RecordDictionaryRows<R>;
    // NameComparer does not depend on R, so each dictionary registration writes the same name to
    // the same type object.
    LuaTypeOf<NameComparer>().name = "IEqualityComparer<string>";
    LuaRegister<SheetTable<R>>(L, luaName, Rows::kMethods, Rows::kFields, className);
}

} // namespace

void List_ArmyInfoWrap::Register(lua_State* L)
{
    RegisterList<ArmyInfo>(L, "List_ArmyInfo", "List<ArmyInfo>");
}
void List_CityInfoWrap::Register(lua_State* L)
{
    RegisterList<CityInfo>(L, "List_CityInfo", "List<CityInfo>");
}
void List_GeneralInfoWrap::Register(lua_State* L)
{
    RegisterList<GeneralInfo>(L, "List_GeneralInfo", "List<GeneralInfo>");
}
LibraryTables List_GeneralInfoWrap::Tables()
{
    // These are the same static rows that Register uses, so both describe one set of members.
    return {RecordListRows<GeneralInfo>::kMethods, RecordListRows<GeneralInfo>::kFields};
}
void List_KingInfoWrap::Register(lua_State* L)
{
    RegisterList<KingInfo>(L, "List_KingInfo", "List<KingInfo>");
}

void CityInfo_stringWrap::Register(lua_State* L)
{
    RegisterDictionary<CityInfo>(L, "CityInfo_string", "Dictionary<string,CityInfo>");
}
void GeneralInfo_stringWrap::Register(lua_State* L)
{
    RegisterDictionary<GeneralInfo>(L, "GeneralInfo_string", "Dictionary<string,GeneralInfo>");
}
LibraryTables GeneralInfo_stringWrap::Tables()
{
    return {RecordDictionaryRows<GeneralInfo>::kMethods, RecordDictionaryRows<GeneralInfo>::kFields};
}
void KingInfo_stringWrap::Register(lua_State* L)
{
    RegisterDictionary<KingInfo>(L, "KingInfo_string", "Dictionary<string,KingInfo>");
}
