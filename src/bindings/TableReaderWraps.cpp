/*
 * Gives scripts the XML table readers, each as a library with a lookup by name, a constructor and
 * the loaded table. Readers of the common shape share the ReaderRows templates and go through
 * RegisterReader, while XMLReadItem adds a list method and XMLReadVarnekSystem has method rows of
 * its own and no fields. Where a wrapper also has Tables, it returns the same rows that Register
 * uses, without needing a Lua state.
 */
#include "bindings/TableReaderWraps.h"

#include "bindings/FieldRows.h"
#include "bindings/SharedResult.h"
#include "data/XMLReadItem.h"
#include "data/XMLReadMagic.h"
#include "data/XMLReadMessage.h"
#include "data/XMLReadTerrain.h"
#include "data/XMLReadThingsMagic.h"
#include "data/XMLReadVarnekSystem.h"
#include "data/XMLReadWise.h"
#include "engine/lua/LuaStub.h"

#include <optional>
#include <string>
#include <string_view>

using namespace engine;

namespace {

// A reader's lookup; nil looks up no key, as the reader's own rules treat it.
template <class Reader> auto InfoByName(Reader& reader, const Value& key)
{
    if (key.IsNil()) {
        return reader.GetInfoByName(std::nullopt);
    }
    // The text needs a named local because the lookup receives only a string_view into it; the
    // string has to live until GetInfoByName returns.
    const std::string text = key.ToText();
    return reader.GetInfoByName(std::optional<std::string_view>(text));
}

// The rows every reader has: its lookup, New from the table's path and its table.
template <class Reader> struct ReaderRows
{
    // Each reader type gets its own static copy of these rows, so the tables outlive the
    // registration call.
    static constexpr LuaMethodEntry kMethods[] = {
        {"GetInfoByName", LuaMethod<&InfoByName<Reader>>},
        {"New", LuaNew<LuaCtor<Reader, std::string>>},
        {"GetClassType", LuaGetClassType},
    };
    // Data can be read but not assigned.
    static constexpr LuaFieldEntry kFields[] = {
        ReadOnly<+[](Reader& r) { return r.Data(); }>("Data"),
    };
};

// Requires a Reader that can be built from one string and offers GetInfoByName and Data. The one
// name serves both as the library's global and as the last argument.
template <class Reader> void RegisterReader(lua_State* L, const char* luaName)
{
    LuaRegister<Reader>(L, luaName, ReaderRows<Reader>::kMethods, ReaderRows<Reader>::kFields, luaName);
}

// Repeats the common rows with GetItemList added, whose result goes through SharedResult so that
// the script receives a list object. A row added to ReaderRows::kMethods does not appear here by
// itself.
const LuaMethodEntry kItemMethods[] = {
    {"GetItemList", LuaMethod<+[](XMLReadItem& r) { return SharedResult(r.GetItemList()); }>},
    {"GetInfoByName", LuaMethod<&InfoByName<XMLReadItem>>},
    {"New", LuaNew<LuaCtor<XMLReadItem, std::string>>},
    {"GetClassType", LuaGetClassType},
};


// GetData takes a path and no reader object, so a script calls it on the library. New takes no
// path, unlike the other readers.
const LuaMethodEntry kVarnekSystemMethods[] = {
    {"GetData", LuaMethod<+[](const std::string& path) { return XMLReadVarnekSystem::GetData(std::string_view(path)); }>},
    {"New", LuaNew<LuaCtor<XMLReadVarnekSystem>>},
    {"GetClassType", LuaGetClassType},
};

} // namespace

void XMLReadItemWrap::Register(lua_State* L)
{
    LuaRegister<XMLReadItem>(L, "XMLReadItem", kItemMethods, ReaderRows<XMLReadItem>::kFields, "XMLReadItem");
}
LibraryTables XMLReadItemWrap::Tables()
{
    return {kItemMethods, ReaderRows<XMLReadItem>::kFields};
}
void XMLReadMagicWrap::Register(lua_State* L)
{
    RegisterReader<XMLReadMagic>(L, "XMLReadMagic");
}
void XMLReadMessageWrap::Register(lua_State* L)
{
    RegisterReader<XMLReadMessage>(L, "XMLReadMessage");
}
void XMLReadTerrainWrap::Register(lua_State* L)
{
    RegisterReader<XMLReadTerrain>(L, "XMLReadTerrain");
}
void XMLReadThingsMagicWrap::Register(lua_State* L)
{
    RegisterReader<XMLReadThingsMagic>(L, "XMLReadThingsMagic");
}
void XMLReadVarnekSystemWrap::Register(lua_State* L)
{
    // The empty braces stand for a library without fields; Tables returns the same pair.
    LuaRegister<XMLReadVarnekSystem>(L, "XMLReadVarnekSystem", kVarnekSystemMethods, {}, "XMLReadVarnekSystem");
}
LibraryTables XMLReadVarnekSystemWrap::Tables()
{
    return {kVarnekSystemMethods, {}};
}
void XMLReadWiseWrap::Register(lua_State* L)
{
    RegisterReader<XMLReadWise>(L, "XMLReadWise");
}
LibraryTables XMLReadWiseWrap::Tables()
{
    return {ReaderRows<XMLReadWise>::kMethods, ReaderRows<XMLReadWise>::kFields};
}
