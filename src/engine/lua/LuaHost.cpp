// Host objects in Lua: their metatables, member lookup through the class libraries and their bases, and the
// registration of class libraries and enumerations.

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaInternal.h"

#include <cstring>

namespace engine {

using namespace lua_detail;

namespace {

// The outcome of a lookup. Method, Getter and Setter come with the found value on the stack, None
// and ReadOnly with nothing pushed.
enum class Member
{
    None,
    Method,   // a raw library entry (a stub, a nested library, an enumeration value)
    Getter,   // a field getter
    Setter,   // a field setter
    ReadOnly, // a field without setter, or a method where a field was asked for
};

constexpr int kInfoLibrary = 1;
constexpr int kInfoGetters = 2;
constexpr int kInfoSetters = 3;
constexpr int kInfoNames = 4; // enumerations: value -> name

const LuaState::Refs& RefsOf(lua_State* L)
{
    return LuaState::From(L).Registry();
}

// Moves the value on top down to top0 + 1 and drops everything above it.
void KeepTop(lua_State* L, int top0)
{
    lua_insert(L, top0 + 1);
    lua_settop(L, top0 + 1);
}

// Copies info[slot][key] (at value index) into own[slot][key]: the cache of names found in a base.
void CacheInto(lua_State* L, int own, int slot, int key, int value)
{
    // The indices must be absolute, since the pushes move relative ones. The write is raw because
    // a library's __newindex would refuse a new name. A cached entry answers later lookups before
    // the base is reached, so replacing the base's entry afterwards does not show through this
    // class.
    lua_rawgeti(L, own, slot);
    lua_pushvalue(L, key);
    lua_pushvalue(L, value);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// Looks the key (an absolute index) up in the class of type and its bases; pushes what it finds.
Member FindMember(lua_State* L, const LuaType* type, int key, bool forWrite)
{
    // The deepest path, copying a setter along with a getter, holds nine values: two infos, two
    // slot tables with a value each, and three pushed by CacheInto.
    lua_checkstack(L, 10);
    const int top0 = lua_gettop(L);
    int own = 0;
    for (const LuaType* t = type; t != nullptr; t = t->base) {
        PushClassInfo(L, t);
        // An unregistered type in the chain is skipped, so own becomes the nearest registered
        // class, which need not be type itself.
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            continue;
        }
        const int info = lua_gettop(L);
        const bool inBase = own != 0;
        if (!inBase) {
            own = info;
        }
        // Writes try the setters before the library, so a settable field wins over a library entry
        // of the same name in its class; reads take the library entry first.
        if (forWrite) {
            lua_rawgeti(L, info, kInfoSetters);
            lua_pushvalue(L, key);
            lua_rawget(L, -2);
            if (lua_isfunction(L, -1)) {
                if (inBase) {
                    CacheInto(L, own, kInfoSetters, key, lua_gettop(L));
                }
                KeepTop(L, top0);
                return Member::Setter;
            }
            // LuaRegisterClass stores false for a field without setter. It ends the search here,
            // so a setter of that name in a base is not reached.
            if (lua_isboolean(L, -1)) {
                lua_settop(L, top0);
                return Member::ReadOnly;
            }
            lua_pop(L, 2);
        }
        lua_rawgeti(L, info, kInfoLibrary);
        lua_pushvalue(L, key);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1)) {
            if (forWrite) {
                lua_settop(L, top0);
                return Member::ReadOnly;
            }
            if (inBase) {
                CacheInto(L, own, kInfoLibrary, key, lua_gettop(L));
            }
            KeepTop(L, top0);
            return Member::Method;
        }
        lua_pop(L, 2);
        lua_rawgeti(L, info, kInfoGetters);
        lua_pushvalue(L, key);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1)) {
            if (forWrite) {
                lua_settop(L, top0);
                return Member::ReadOnly;
            }
            if (inBase) {
                CacheInto(L, own, kInfoGetters, key, lua_gettop(L));
                // The setter must be cached along with the getter. With the getter alone, a later
                // write would find no setter in the own class, meet the cached getter and answer
                // ReadOnly without reaching the base that holds the setter.
                lua_rawgeti(L, info, kInfoSetters);
                lua_pushvalue(L, key);
                lua_rawget(L, -2);
                if (!lua_isnil(L, -1)) {
                    CacheInto(L, own, kInfoSetters, key, lua_gettop(L));
                }
                lua_pop(L, 2);
            }
            KeepTop(L, top0);
            return Member::Getter;
        }
        lua_pop(L, 2);
        // The own info stays at top0 + 1 as the cache target, while a base's info goes before the
        // next is pushed.
        if (inBase) {
            lua_pop(L, 1); // keep only the own class info below
        }
    }
    lua_settop(L, top0);
    return Member::None;
}

int RaiseUnknownMember(lua_State* L, int key)
{
    int text = ToTextIndex(L, key, 2);
    return luaL_error(L, "unknown member name %s", lua_tostring(L, text));
}

int RaiseNoField(lua_State* L, int key)
{
    int text = ToTextIndex(L, key, 2);
    return luaL_error(L, "field or property %s does not exist", lua_tostring(L, text));
}

// Serves a read of the key from the members of type: a method (or other library entry) as it is, a getter called
// with argument 1. Returns false, pushing nothing, when type has no such member.
bool ReadMember(lua_State* L, const LuaType* type, int key)
{
    // Argument 1 is the object for ObjIndex and the library table for LibIndex, so a getter
    // reached through a library receives that table. The call is not protected: an error in the
    // getter goes on to the caller.
    switch (FindMember(L, type, key, false)) {
    case Member::Method:
        return true;
    case Member::Getter:
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        return true;
    default:
        return false;
    }
}

// Serves a write of the value at 3 to the key: a setter is called with argument 1, nil and the value, as
// __newindex gives them. Returns what was found.
Member WriteMember(lua_State* L, const LuaType* type, int key)
{
    const Member m = FindMember(L, type, key, true);
    if (m == Member::Setter) {
        lua_pushvalue(L, 1);
        lua_pushnil(L);
        lua_pushvalue(L, 3);
        lua_call(L, 3, 0);
    }
    return m;
}

// The types whose libraries serve the object at 1: its registered dynamic type, then the type it was pushed as.
// A finalized object raises.
int LookupTypes(lua_State* L, const LuaType* types[2])
{
    HostBox* box = ToBox(L, 1);
    if (box == nullptr) {
        luaL_error(L, "attempt to index a finalized object");
        __builtin_unreachable();
    }
    // An object pushed as Base whose dynamic type is Derived gives {Derived, Base} and 2, so
    // Derived is asked first. When both are the same the result is 1 and types[1] stays unset, so
    // callers must loop to the count.
    types[0] = box->dynamicType;
    if (box->type != box->dynamicType) {
        types[1] = box->type;
        return 2;
    }
    return 1;
}

// Numeric keys go to the object's item accessor when it has one: calls it with the first args arguments and
// returns true, or returns false leaving the stack as it was.
bool CallItemAccessor(lua_State* L, const LuaType* const* types, int count, const char* accessor, int args, int results)
{
    // Uses lua_type because lua_isnumber also accepts numeric strings: obj[1] goes to the
    // accessor, obj["1"] to the member lookup.
    if (lua_type(L, 2) != LUA_TNUMBER) {
        return false;
    }
    lua_pushstring(L, accessor);
    const int name = lua_gettop(L);
    for (int i = 0; i < count; ++i) {
        if (FindMember(L, types[i], name, false) == Member::Method) {
            for (int a = 1; a <= args; ++a) {
                lua_pushvalue(L, a);
            }
            lua_call(L, args, results);
            return true;
        }
    }
    lua_pop(L, 1);
    return false;
}

int ObjIndex(lua_State* L)
{
    const LuaType* types[2];
    const int count = LookupTypes(L, types);
    if (CallItemAccessor(L, types, count, "get_Item", 2, 1)) {
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        if (ReadMember(L, types[i], 2)) {
            return 1;
        }
    }
    return RaiseUnknownMember(L, 2);
}

int ObjNewIndex(lua_State* L)
{
    const LuaType* types[2];
    const int count = LookupTypes(L, types);
    if (CallItemAccessor(L, types, count, "set_Item", 3, 0)) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        const Member m = WriteMember(L, types[i], 2);
        if (m == Member::Setter) {
            return 0;
        }
        // The first type that knows the name decides: a read-only member ends the search and
        // raises the same message as a field that does not exist.
        if (m == Member::ReadOnly) {
            break;
        }
    }
    return RaiseNoField(L, 2);
}

int ObjGc(lua_State* L)
{
    // Lua frees the userdata memory itself; only the box's destructor runs here, giving up its
    // shared pointers. The flag is cleared first, so a second call does nothing and the cell reads
    // as finalized from then on.
    auto* cell = static_cast<HostCell*>(lua_touserdata(L, 1));
    if (cell != nullptr && cell->alive) {
        cell->alive = false;
        std::launder(reinterpret_cast<HostBox*>(cell->storage))->~HostBox();
    }
    return 0;
}

int ObjToString(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    if (box == nullptr) {
        lua_pushliteral(L, "null");
        return 1;
    }
    if (box->Kind() == LuaTypeKind::EngineObject) {
        Object* o = box->Engine();
        if (o == nullptr) {
            lua_pushliteral(L, "null");
        } else {
            lua_pushfstring(L, "%s (%s)", o->GetName().c_str(), box->dynamicType->name);
        }
        return 1;
    }
    lua_pushstring(L, box->type->name);
    return 1;
}

int ArrayLength(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    auto* list = box != nullptr ? static_cast<Value::Array*>(box->raw) : nullptr;
    lua_pushnumber(L, list != nullptr ? static_cast<lua_Number>(list->size()) : 0);
    return 1;
}

int EnumToInt(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    if (box == nullptr || box->Kind() != LuaTypeKind::Enum) {
        return luaL_argerror(L, 1, "enumeration expected");
    }
    lua_pushnumber(L, static_cast<lua_Number>(box->enumValue));
    return 1;
}

int EnumIndex(lua_State* L)
{
    // The type test comes first because lua_tostring gives null for a table or nil key, which
    // strcmp cannot take. The function itself is pushed, and e:ToInt() then passes the value as
    // its argument.
    if (lua_type(L, 2) == LUA_TSTRING && std::strcmp(lua_tostring(L, 2), "ToInt") == 0) {
        lua_pushcfunction(L, &EnumToInt);
        return 1;
    }
    return RaiseUnknownMember(L, 2);
}

int EnumToString(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    if (box == nullptr) {
        lua_pushliteral(L, "null");
        return 1;
    }
    // Prefers the registered name and falls back to digits: with names for 1 and 2 only, the value
    // 3 prints as "3". Other stack values may stay behind, since Lua takes only the top one as the
    // result.
    PushClassInfo(L, box->type);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, kInfoNames);
        if (lua_istable(L, -1)) {
            lua_pushnumber(L, static_cast<lua_Number>(box->enumValue));
            lua_rawget(L, -2);
            if (lua_type(L, -1) == LUA_TSTRING) {
                return 1;
            }
        }
    }
    char buf[32];
    lua_pushlstring(L, buf, FormatNumber(static_cast<double>(box->enumValue), buf, sizeof(buf)));
    return 1;
}

int TypeIndex(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    const char* key = lua_tostring(L, 2);
    if (box != nullptr && key != nullptr && (std::strcmp(key, "Name") == 0 || std::strcmp(key, "FullName") == 0)) {
        lua_pushstring(L, static_cast<const LuaType*>(box->raw)->name);
        return 1;
    }
    return RaiseUnknownMember(L, 2);
}

int TypeToString(lua_State* L)
{
    HostBox* box = ToBox(L, 1);
    lua_pushstring(L, box != nullptr ? static_cast<const LuaType*>(box->raw)->name : "null");
    return 1;
}

const LuaType* UpvalueType(lua_State* L)
{
    // Library closures keep the descriptor in upvalue 1, while the stubs made by PushStub keep it
    // in upvalue 2.
    return static_cast<const LuaType*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int LibIndex(lua_State* L)
{
    // Lua calls __index only for names the library table lacks, such as field getters and
    // inherited entries. FindMember caches an inherited method in the library, so the next read of
    // it does not come here.
    if (ReadMember(L, UpvalueType(L), 2)) {
        return 1;
    }
    return RaiseUnknownMember(L, 2);
}

int LibNewIndex(lua_State* L)
{
    // Lua calls __newindex only for absent names, so assigning to an entry already in the library
    // replaces it without coming here.
    if (WriteMember(L, UpvalueType(L), 2) == Member::Setter) {
        return 0;
    }
    return RaiseNoField(L, 2);
}

int LibCall(lua_State* L)
{
    lua_pushliteral(L, "New");
    // A raw read, so neither LibIndex nor the bases are consulted. With Lib(3, 4) the stack is
    // Lib, 3, 4; the constructor then takes the library's place at 1 and is called with 3 - 1 = 2
    // arguments. Its results start at index 1, so the new top is their count.
    lua_rawget(L, 1);
    if (!lua_isfunction(L, -1)) {
        return luaL_error(L, "unknow function __call");
    }
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// t[name] = the value on top (popped), without metamethods: a library reused from an earlier registration has
// its __newindex already.
void RawSetField(lua_State* L, int t, const char* name)
{
    lua_pushstring(L, name);
    lua_insert(L, -2);
    lua_rawset(L, t);
}

// Pushes the table at a dotted path from the globals, making missing tables and reusing existing ones.
void PushLibraryTable(lua_State* L, const char* luaName)
{
    if (luaName == nullptr) {
        lua_newtable(L);
        return;
    }
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    const char* part = luaName;
    for (;;) {
        const char* dot = std::strchr(part, '.');
        size_t length = dot != nullptr ? static_cast<size_t>(dot - part) : std::strlen(part);
        lua_pushlstring(L, part, length);
        // Raw access matters because the parent may itself be a class library, whose LibIndex
        // would raise for an absent part and whose __newindex would refuse the new table.
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, part, length);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        } else if (!lua_istable(L, -1)) {
            luaL_error(L, "cannot register %s: a part of its name is not a table", luaName);
        }
        // Dropping the parent keeps one table on the stack at any depth: "A.B.C" walks the
        // globals, A and A.B and ends with A.B.C alone.
        lua_remove(L, -2);
        if (dot == nullptr) {
            return;
        }
        part = dot + 1;
    }
}

// Pushes the class info of type, made (with the library at lib) when the state has none yet.
void PushOrMakeClassInfo(lua_State* L, const LuaType& type, int lib)
{
    PushClassInfo(L, &type);
    if (lua_istable(L, -1)) {
        // A repeated registration keeps the getters and setters already there and only points the
        // info at the library given now.
        lua_pushvalue(L, lib);
        lua_rawseti(L, -2, kInfoLibrary);
        return;
    }
    lua_pop(L, 1);
    lua_createtable(L, 4, 0);
    lua_pushvalue(L, lib);
    lua_rawseti(L, -2, kInfoLibrary);
    lua_newtable(L);
    lua_rawseti(L, -2, kInfoGetters);
    lua_newtable(L);
    lua_rawseti(L, -2, kInfoSetters);
    // The key is the descriptor's address, so a class is known by its LuaType object, which must
    // stay in place while the state lives.
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).classes);
    lua_pushlightuserdata(L, const_cast<LuaType*>(&type));
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// A stub closure: upvalue 1 the member's name, upvalue 2 the class's descriptor (for error texts).
void PushStub(lua_State* L, lua_CFunction function, const char* name, const LuaType& type)
{
    // A Lua that has LUA_GLOBALSINDEX calls __eq only when both operands' metatables hold the same
    // function. A new closure per class would leave objects pushed under different classes
    // unequal, so the one shared closure is pushed instead.
    if (function == LuaEngineEq) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).engineEq);
        return;
    }
    // Only the pointers are stored, so the name and the descriptor must live as long as the
    // closure.
    lua_pushlightuserdata(L, const_cast<char*>(name));
    lua_pushlightuserdata(L, const_cast<LuaType*>(&type));
    lua_pushcclosure(L, function, 2);
}

void SetLibraryMetatable(lua_State* L, int lib, const LuaType& type)
{
    lua_createtable(L, 0, 3);
    lua_pushlightuserdata(L, const_cast<LuaType*>(&type));
    lua_pushcclosure(L, &LibIndex, 1);
    lua_setfield(L, -2, "__index");
    lua_pushlightuserdata(L, const_cast<LuaType*>(&type));
    lua_pushcclosure(L, &LibNewIndex, 1);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, &LibCall);
    lua_setfield(L, -2, "__call");
    lua_setmetatable(L, lib);
}

int IntToEnum(lua_State* L)
{
    auto* type = static_cast<const LuaType*>(lua_touserdata(L, lua_upvalueindex(2)));
    double value = luaL_checknumber(L, 1);
    PushEnum(L, type, LuaToInteger<int64_t>(value));
    return 1;
}

} // namespace

namespace lua_detail {

void PushClassInfo(lua_State* L, const LuaType* type) noexcept
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).classes);
    lua_pushlightuserdata(L, const_cast<LuaType*>(type));
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

void PushMetatable(lua_State* L, const LuaType* type) noexcept
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).metatables);
    lua_pushlightuserdata(L, const_cast<LuaType*>(type));
    lua_rawget(L, -2);
    // The table is kept after its first use, so objects of one type share a metatable and a
    // metamethod added later reaches objects already made.
    if (lua_istable(L, -1)) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    lua_createtable(L, 0, 6);
    lua_pushlightuserdata(L, HostMarker());
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    switch (type->kind) {
    case LuaTypeKind::Enum:
        lua_pushcfunction(L, &EnumIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &EnumToString);
        lua_setfield(L, -2, "__tostring");
        break;
    case LuaTypeKind::TypeObject:
        lua_pushcfunction(L, &TypeIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &TypeToString);
        lua_setfield(L, -2, "__tostring");
        break;
    default:
        lua_pushcfunction(L, &ObjIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &ObjNewIndex);
        lua_setfield(L, -2, "__newindex");
        lua_pushcfunction(L, &ObjToString);
        lua_setfield(L, -2, "__tostring");
        if (type->kind == LuaTypeKind::EngineObject) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, RefsOf(L).engineEq);
            lua_setfield(L, -2, "__eq");
        }
        if (type->combine != nullptr) {
            lua_pushcfunction(L, &LuaDelegateAddStub);
            lua_setfield(L, -2, "__add");
        }
        if (type->kind == LuaTypeKind::Array) {
            lua_pushcfunction(L, &ArrayLength);
            lua_setfield(L, -2, "__len");
        }
        break;
    }
    // Set for every kind, since the userdata holds a HostBox whose destructor has to run before
    // Lua frees the memory.
    lua_pushcfunction(L, &ObjGc);
    lua_setfield(L, -2, "__gc");
    lua_pushlightuserdata(L, const_cast<LuaType*>(type));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

} // namespace lua_detail

// Library, class info and metatable are pushed in that order, and the info needs the library's
// index. The loops address them by absolute index and leave the stack balanced after each entry,
// so those indices hold until the final settop drops everything.
void LuaRegisterClass(lua_State* L, const char* luaName, const LuaType& type, std::span<const LuaMethodEntry> methods,
                      std::span<const LuaFieldEntry> fields) noexcept
{
    luaL_checkstack(L, 12, "registering a class");
    const int top0 = lua_gettop(L);
    PushLibraryTable(L, luaName);
    const int lib = lua_gettop(L);
    PushOrMakeClassInfo(L, type, lib);
    const int info = lua_gettop(L);
    PushMetatable(L, &type);
    const int meta = lua_gettop(L);
    for (const LuaMethodEntry& m : methods) {
        PushStub(L, m.function, m.name, type);
        // Names such as __eq go into the metatable, where Lua looks for them, and into the library
        // too. PushMetatable has set its defaults already, so an entry of the same name replaces
        // the default.
        if (m.name[0] == '_' && m.name[1] == '_') {
            lua_pushvalue(L, -1);
            lua_setfield(L, meta, m.name);
        }
        RawSetField(L, lib, m.name);
    }
    lua_rawgeti(L, info, kInfoGetters);
    lua_rawgeti(L, info, kInfoSetters);
    const int getters = lua_gettop(L) - 1;
    const int setters = getters + 1;
    for (const LuaFieldEntry& f : fields) {
        PushStub(L, f.getter, f.name, type);
        lua_setfield(L, getters, f.name);
        if (f.setter != nullptr) {
            PushStub(L, f.setter, f.name, type);
        } else {
            // Nil would store nothing; false leaves a mark that FindMember reports as ReadOnly.
            lua_pushboolean(L, 0);
        }
        lua_setfield(L, setters, f.name);
    }
    SetLibraryMetatable(L, lib, type);
    lua_settop(L, top0);
}

void LuaRegisterEnum(lua_State* L, const char* luaName, const LuaType& type,
                     std::span<const LuaEnumEntry> values) noexcept
{
    static constexpr const char* kIntToEnum = "IntToEnum";
    static constexpr const char* kGetClassType = "GetClassType";
    luaL_checkstack(L, 12, "registering an enumeration");
    const int top0 = lua_gettop(L);
    PushLibraryTable(L, luaName);
    const int lib = lua_gettop(L);
    PushOrMakeClassInfo(L, type, lib);
    const int info = lua_gettop(L);
    lua_newtable(L);
    const int names = lua_gettop(L);
    for (const LuaEnumEntry& e : values) {
        PushEnum(L, &type, e.value);
        RawSetField(L, lib, e.name);
        // Entries that share a value overwrite one another here, so the last one listed gives the
        // printed name: after A = 1 and B = 1, the value 1 prints as "B".
        lua_pushnumber(L, static_cast<lua_Number>(e.value));
        lua_pushstring(L, e.name);
        lua_rawset(L, names);
    }
    lua_pushvalue(L, names);
    lua_rawseti(L, info, kInfoNames);
    // IntToEnum reads the descriptor from upvalue 2, so it has to be made by PushStub. Both
    // helpers are stored after the entries and replace an entry of the same name.
    PushStub(L, &IntToEnum, kIntToEnum, type);
    RawSetField(L, lib, kIntToEnum);
    PushStub(L, LuaGetClassType, kGetClassType, type);
    RawSetField(L, lib, kGetClassType);
    SetLibraryMetatable(L, lib, type);
    lua_settop(L, top0);
}

void LuaSetMetamethod(lua_State* L, const LuaType& type, const char* name, lua_CFunction function) noexcept
{
    luaL_checkstack(L, 4, "setting a metamethod");
    PushMetatable(L, &type);
    PushStub(L, function, name, type);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

int LuaGetClassTypeStub(lua_State* L)
{
    PushTypeObject(L, static_cast<const LuaType*>(lua_touserdata(L, lua_upvalueindex(2))));
    return 1;
}

int LuaNoConstructorStub(lua_State* L)
{
    auto* type = static_cast<const LuaType*>(lua_touserdata(L, lua_upvalueindex(2)));
    return luaL_error(L, "%s class does not have a constructor function", type != nullptr ? type->name : "?");
}

int LuaEngineEqStub(lua_State* L)
{
    // Lua's == passes two operands, but a script can also call a library's __eq entry directly
    // with another count.
    if (lua_gettop(L) != 2) {
        return luaL_error(L, "no overload for method '__eq' takes '%d' arguments", lua_gettop(L));
    }
    HostBox* a = ToBox(L, 1);
    HostBox* b = ToBox(L, 2);
    // A value that is not a live engine object counts as null, so two userdata whose engine
    // objects are both gone compare equal. Separate boxes for one object are equal because the
    // object pointers are compared.
    Object* oa = a != nullptr && a->Kind() == LuaTypeKind::EngineObject ? a->Engine() : nullptr;
    Object* ob = b != nullptr && b->Kind() == LuaTypeKind::EngineObject ? b->Engine() : nullptr;
    lua_pushboolean(L, oa == ob);
    return 1;
}

} // namespace engine
