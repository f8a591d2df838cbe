/*
 * Gives Lua scripts the standard lists and dictionaries, held in C++ as std::vector and as
 * std::map with text keys. Each Register call picks an element type and two names, and the two
 * templates take the matching method and field rows from the list and dictionary bindings.
 */
#include "bindings/BaseCollectionWraps.h"

#include "bindings/DictionaryBinding.h"
#include "bindings/ListBinding.h"

using namespace engine;

namespace {
// The ordered rows are used for int and text; lists of Value take the other set. The Lua name has
// underscores where the class name has angle brackets.
template <class T, bool kOrdered> void RegisterList(lua_State* L, const char* luaName, const char* className)
{
    using Rows = ListRows<T, kOrdered>;
    LuaRegister<std::vector<T>>(L, luaName, Rows::kMethods, Rows::kFields, className);
}

template <class V> void RegisterDictionary(lua_State* L, const char* luaName, const char* className)
{
    using Rows = DictionaryRows<V>;
    LuaRegister<std::map<std::string, V>>(L, luaName, Rows::kMethods, Rows::kFields, className);
}
} // namespace

void List_intWrap::Register(lua_State* L)
{
    RegisterList<int, true>(L, "List_int", "List<int>");
}

void List_stringWrap::Register(lua_State* L)
{
    RegisterList<std::string, true>(L, "List_string", "List<string>");
}

void List_objectWrap::Register(lua_State* L)
{
    RegisterList<Value, false>(L, "List_object", "List<object>");
}

void Dictionary_string_stringWrap::Register(lua_State* L)
{
    RegisterDictionary<std::string>(L, "Dictionary_string_string", "Dictionary<string,string>");
}

void Dictionary_string_intWrap::Register(lua_State* L)
{
    RegisterDictionary<int>(L, "Dictionary_string_int", "Dictionary<string,int>");
}

void Dictionary_string_objectWrap::Register(lua_State* L)
{
    RegisterDictionary<Value>(L, "Dictionary_string_object", "Dictionary<string,object>");
}
