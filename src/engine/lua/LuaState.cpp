/*
 * Creates, fills and closes a Lua state, and runs chunks, name look-ups, registrations and full
 * collections in it. The constructor gives Lua the object's own address as allocator data; From
 * reads it back, which is how MessageHandler and Import reach the registry slots and the resolver.
 * Setup fills those slots once, under lua_cpcall. Later runs share one path: a StackGuard, a plain
 * context struct, a body under ProtectedRun, then the result or error text read from the stack top
 * while the guard still holds.
 */
#include "engine/lua/LuaState.h"

#include "engine/core/Log.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaInternal.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace engine {

using namespace lua_detail;

namespace {

// Lua never sees an allocation fail: running out of memory ends the program, as it would for C++ code, so no
// push can raise a memory error inside C++ code.
void* Allocate(void*, void* ptr, size_t, size_t size) noexcept
{
    // Lua frees a block by asking for size zero; a null ptr with a nonzero size is a new block,
    // which realloc treats as malloc.
    if (size == 0) {
        std::free(ptr);
        return nullptr;
    }
    void* p = std::realloc(ptr, size);
    if (p == nullptr) {
        std::fputs("Lua: out of memory\n", stderr);
        std::abort();
    }
    return p;
}

// Called when an error is raised with no protected call around it. Aborting here keeps Lua from
// calling exit, which it does if a panic function returns.
int Panic(lua_State* L)
{
    std::fprintf(stderr, "Lua: unprotected error: %s\n", lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?");
    std::abort();
}

// The message handler of every call: the message (a text even for other error values) and the traceback.
int MessageHandler(lua_State* L)
{
    if (lua_isnoneornil(L, 1)) {
        lua_pushliteral(L, "Unknown Lua Error");
        lua_replace(L, 1);
    } else if (!lua_isstring(L, 1)) {
        if (luaL_callmeta(L, 1, "__tostring") == 0 || !lua_isstring(L, -1)) {
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
        lua_replace(L, 1);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, LuaState::From(L).Registry().traceback);
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, 1);
        return 1;
    }
    lua_pushvalue(L, 1);
    // Level 2 starts the trace at the code that raised the error, past this handler at level 1.
    lua_pushinteger(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

// The global import: the name as text to the resolver, whose registration function then runs here.
int Import(lua_State* L)
{
    int text = ToTextIndex(L, 1, 1);
    size_t length = 0;
    const char* name = lua_tolstring(L, text, &length);
    // Only plain values live in this frame, because the registration may raise a Lua error that
    // jumps over it.
    LuaImportResolver resolver = LuaState::From(L).ImportResolver();
    if (resolver != nullptr) {
        if (LuaRegisterFunction registration = resolver(L, std::string_view(name, length))) {
            registration(L);
        }
    }
    return 0;
}

int NewRef(lua_State* L)
{
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

int NewTableRef(lua_State* L)
{
    lua_newtable(L);
    return NewRef(L);
}

void Preload(lua_State* L, const char* name, lua_CFunction open)
{
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushcfunction(L, open);
    lua_setfield(L, -2, name);
    lua_pop(L, 2);
}

struct ChunkContext
{
    const char* bytes;
    size_t size;
    const char* name;
    int status;
};

// A failed load or run is caught here and kept in status, so ProtectedRun can succeed although the
// chunk failed; the message is returned as the one result for DoChunk to read.
int ChunkBody(lua_State* L, void* context)
{
    auto* c = static_cast<ChunkContext*>(context);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LuaState::From(L).Registry().handler);
    int handler = lua_gettop(L);
    c->status = luaL_loadbuffer(L, c->bytes, c->size, c->name);
    if (c->status == 0) {
        c->status = lua_pcall(L, 0, 0, handler);
    }
    return c->status != 0 ? 1 : 0;
}

struct WalkContext
{
    const char* name;
    size_t size;
};

// Pushes the value at a dotted path from the globals, or nil when a step is not a table.
int WalkBody(lua_State* L, void* context)
{
    auto* c = static_cast<WalkContext*>(context);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    size_t start = 0;
    // For "A.B" (size 3) the first pass reads A and sets start to 2; the second reads B and sets
    // start to 4, which ends the loop.
    while (start <= c->size) {
        size_t end = start;
        while (end < c->size && c->name[end] != '.') {
            ++end;
        }
        if (!lua_istable(L, -1)) {
            lua_pushnil(L);
            return 1;
        }
        lua_pushlstring(L, c->name + start, end - start);
        // May run an __index metamethod, and so raise, which is why the walk runs as a protected
        // body.
        lua_gettable(L, -2);
        lua_remove(L, -2);
        start = end + 1;
    }
    return 1;
}

int RegistrationBody(lua_State* L, void* context)
{
    (*static_cast<LuaRegisterFunction*>(context))(L);
    return 0;
}

// A full collection runs __gc metamethods, and in Lua 5.1 an error in one comes out of lua_gc.
int CollectBody(lua_State* L, void*)
{
    lua_gc(L, LUA_GCCOLLECT, 0);
    return 0;
}

} // namespace

int LuaState::Setup(lua_State* L)
{
    auto* self = static_cast<LuaState*>(lua_touserdata(L, 1));
    luaL_openlibs(L);
    // One ref and unref seed the registry's free list, so that every later unref writes existing slots only.
    lua_pushboolean(L, 1);
    // The value must not be nil: luaL_ref answers nil with LUA_REFNIL and takes no slot.
    luaL_unref(L, LUA_REGISTRYINDEX, NewRef(L));

    Refs& refs = self->m_refs;
    refs.classes = NewTableRef(L);
    refs.metatables = NewTableRef(L);
    refs.enums = NewTableRef(L);
    refs.typeObjects = NewTableRef(L);
    // With weak values, an entry in this table does not by itself keep its userdata from being
    // collected.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    refs.objects = NewRef(L);
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    refs.traceback = NewRef(L);
    lua_pop(L, 1);
    lua_pushcfunction(L, &MessageHandler);
    refs.handler = NewRef(L);
    lua_pushcfunction(L, &Trampoline);
    refs.trampoline = NewRef(L);
    lua_pushcfunction(L, &LuaEngineEqStub);
    refs.engineEq = NewRef(L);
    static constexpr const char* kKeys[7] = {"x", "y", "z", "r", "g", "b", "a"};
    for (int i = 0; i < 7; ++i) {
        lua_pushstring(L, kKeys[i]);
        refs.keys[i] = NewRef(L);
    }

    Preload(L, "lpeg", &luaopen_lpeg);
    Preload(L, "cjson", &luaopen_cjson);
    Preload(L, "cjson.safe", &luaopen_cjson_safe);
    OpenEngineRandom(L);

    LoadVectorLibraries(L);
    // Each NewRef pops the top value, so these three lines must follow the order in which
    // LoadVectorLibraries leaves its values, from the top down.
    refs.color = NewRef(L);
    refs.vector3 = NewRef(L);
    refs.vector2 = NewRef(L);
    RegisterArrayClass(L);

    lua_pushcfunction(L, &Import);
    lua_setglobal(L, "import");
    return 0;
}

LuaState::LuaState() : m_life(std::make_shared<LuaStateLife>())
{
    m_L = lua_newstate(&Allocate, this);
    if (m_L == nullptr) {
        throw std::runtime_error("cannot create a Lua state");
    }
    lua_atpanic(m_L, &Panic);
    m_life->L = m_L;
    m_life->owner = this;
    if (lua_cpcall(m_L, &LuaState::Setup, this) != 0) {
        // The text is copied out before lua_close frees it. The destructor does not run when a
        // constructor throws, so the shared life is cleared and the state closed here.
        std::string message = ErrorText(m_L, -1);
        m_life->L = nullptr;
        m_life->owner = nullptr;
        lua_close(m_L);
        throw LuaError(message);
    }
}

LuaState::~LuaState()
{
    // Emptied while the life record still names the state, so that handles dropped here can still
    // give back their registry slots.
    m_functionCache.clear();
    m_stubResults.clear();
    m_extensions.clear();
    // References that outlive the state become inert before its objects are finalized.
    m_life->L = nullptr;
    m_life->owner = nullptr;
    lua_close(m_L);
}

LuaState& LuaState::From(lua_State* L)
{
    void* self = nullptr;
    lua_getallocf(L, &self);
    return *static_cast<LuaState*>(self);
}

// Copies the text, which may belong to an exception that is about to be destroyed.
void LuaState::SetPendingError(const char* message) noexcept
{
    m_pendingError = message;
}

void LuaState::DoChunk(std::string_view bytes, const std::string& chunkName)
{
    RunningScope running(*this);
    StackGuard guard(m_L);
    ChunkContext context{bytes.data(), bytes.size(), chunkName.c_str(), 0};
    if (ProtectedRun(m_L, &ChunkBody, &context) != 0 || context.status != 0) {
        throw LuaError(ErrorText(m_L, -1));
    }
}

std::optional<LuaFunction> LuaState::FindFunction(const std::string& dottedName)
{
    if (auto it = m_functionCache.find(dottedName); it != m_functionCache.end()) {
        return it->second;
    }
    StackGuard guard(m_L);
    WalkContext context{dottedName.data(), dottedName.size()};
    // An error during the walk counts as not found. Only hits are cached, so a function defined
    // after a miss is found by a later call.
    if (ProtectedRun(m_L, &WalkBody, &context) == 0 && lua_isfunction(m_L, -1)) {
        LuaFunction function(LuaRef(m_life, ProtectedRef(m_L, -1)));
        m_functionCache.emplace(dottedName, function);
        return function;
    }
    Log::Warning("Lua function not found: " + dottedName);
    return std::nullopt;
}

std::optional<LuaTable> LuaState::FindTable(const std::string& dottedName)
{
    StackGuard guard(m_L);
    WalkContext context{dottedName.data(), dottedName.size()};
    if (ProtectedRun(m_L, &WalkBody, &context) == 0 && lua_istable(m_L, -1)) {
        return LuaTable(LuaRef(m_life, ProtectedRef(m_L, -1)));
    }
    return std::nullopt;
}

// An empty optional means no such function, while an empty vector means it ran and returned
// nothing.
std::optional<std::vector<Value>> LuaState::CallFunction(const std::string& dottedName, const std::vector<Value>& args)
{
    std::optional<LuaFunction> function = FindFunction(dottedName);
    if (!function) {
        return std::nullopt;
    }
    return function->Call(args);
}

LuaTable LuaState::Globals()
{
    StackGuard guard(m_L);
    return LuaTable(LuaRef(m_life, ProtectedRef(m_L, LUA_GLOBALSINDEX)));
}

void LuaState::RunRegistration(LuaRegisterFunction registration)
{
    StackGuard guard(m_L);
    if (ProtectedRun(m_L, &RegistrationBody, &registration) != 0) {
        throw LuaError(ErrorText(m_L, -1));
    }
}

void LuaState::CollectGarbage()
{
    StackGuard guard(m_L);
    if (ProtectedRun(m_L, &CollectBody, nullptr) != 0) {
        throw LuaError(ErrorText(m_L, -1));
    }
}

} // namespace engine
