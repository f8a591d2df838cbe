/*
 * Keeps Lua functions and tables usable from C++ through registry references, and turns Lua errors
 * into C++ exceptions. Calls and table operations first ask LiveState for the state and give back
 * an empty result when there is none. Work that can raise goes through ProtectedRun with a context
 * of pointers to the caller's locals, and LuaError is thrown only after the protected call has
 * ended. Call and Get read their results from the stack afterwards, and a StackGuard restores the
 * stack on return and on exceptions alike.
 */
#include "engine/lua/LuaRef.h"

#include "engine/core/Log.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaInternal.h"
#include "engine/lua/LuaState.h"

namespace engine {

using namespace lua_detail;

LuaRef::~LuaRef()
{
    Reset();
}

LuaRef& LuaRef::operator=(LuaRef&& o) noexcept
{
    // A self-move must be left alone, as Reset would free the slot before it is taken over.
    if (this != &o) {
        Reset();
        m_life = std::move(o.m_life);
        // The source is left with kNoRef, so its destructor does not free the slot a second time.
        m_ref = std::exchange(o.m_ref, kNoRef);
    }
    return *this;
}

void LuaRef::Reset() noexcept
{
    // luaL_unref writes only slots that exist (the state seeds its free list), so it cannot raise.
    if (m_ref >= 0 && m_life && m_life->L != nullptr) {
        luaL_unref(m_life->L, LUA_REGISTRYINDEX, m_ref);
    }
    m_ref = kNoRef;
    m_life.reset();
}

// Pushes exactly one value in either case, nil on failure, so the caller's stack positions hold.
// Owners are compared instead of lua_State pointers, because a coroutine has its own pointer but
// shares the registry.
bool LuaRef::Push(lua_State* L) const noexcept
{
    if (!IsAlive() || &LuaState::From(L) != m_life->owner) {
        lua_pushnil(L);
        return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
    return true;
}

LuaHandle::LuaHandle(LuaRef ref)
{
    if (ref.IsSet()) {
        m_shared = std::make_shared<Shared>();
        m_shared->ref = std::move(ref);
    }
}

bool LuaHandle::operator==(const LuaHandle& o) const
{
    if (m_shared == o.m_shared) {
        return true;
    }
    if (!IsStateAlive() || !o.IsStateAlive() || m_shared->ref.Life() != o.m_shared->ref.Life()) {
        return false;
    }
    // Two references to one Lua value may sit in different slots, say 5 and 9, so the values
    // themselves are compared. The raw comparison runs no __eq, which could raise outside a
    // protected call.
    lua_State* L = m_shared->ref.Life()->L;
    StackGuard guard(L);
    lua_checkstack(L, 2);
    Push(L);
    o.Push(L);
    return lua_rawequal(L, -1, -2) != 0;
}

LuaState* LuaHandle::LiveState(const char* what) const
{
    if (m_shared == nullptr) {
        return nullptr;
    }
    if (!m_shared->ref.IsAlive()) {
        // The flag sits in the shared part, so handles that share it log one warning between them.
        if (!m_shared->reportedDead) {
            m_shared->reportedDead = true;
            Log::Warning(std::string("Lua ") + what + " used after its Lua state was closed");
        }
        return nullptr;
    }
    return m_shared->ref.Life()->owner;
}

namespace {

struct CallContext
{
    const LuaRef* function;
    const std::vector<Value>* args;
    int status;
};

int CallBody(lua_State* L, void* context)
{
    auto* c = static_cast<CallContext*>(context);
    luaL_checkstack(L, static_cast<int>(c->args->size()) + 4, "too many arguments");
    lua_rawgeti(L, LUA_REGISTRYINDEX, LuaState::From(L).Registry().handler);
    int handler = lua_gettop(L);
    c->function->Push(L);
    for (const Value& v : *c->args) {
        PushValue(L, v);
    }
    // This inner pcall lets the handler run at the point of the error. A failure still returns
    // normally with the error as the one value, so ProtectedRun reports 0 and only context.status
    // tells the caller. On success the results lie above the handler: handler at 2 and top at 5
    // means three.
    c->status = lua_pcall(L, static_cast<int>(c->args->size()), LUA_MULTRET, handler);
    if (c->status != 0) {
        return 1;
    }
    return lua_gettop(L) - handler;
}

// Runs a table operation (Lua side) protected; throws LuaError when it raises.
void RunTableOp(lua_State* L, int (*body)(lua_State*, void*), void* context)
{
    if (ProtectedRun(L, body, context) != 0) {
        // The text is copied before the pop, after which Lua may collect it.
        std::string message = ErrorText(L, -1);
        lua_pop(L, 1);
        throw LuaError(message);
    }
}

struct GetContext
{
    const LuaRef* table;
    const Value* key;
};

int GetBody(lua_State* L, void* context)
{
    auto* c = static_cast<GetContext*>(context);
    c->table->Push(L);
    PushValue(L, *c->key);
    // Honours __index, which may run script code and raise.
    lua_gettable(L, -2);
    return 1;
}

struct SetContext
{
    const LuaRef* table;
    const Value* key;
    const Value* value;
};

int SetBody(lua_State* L, void* context)
{
    auto* c = static_cast<SetContext*>(context);
    c->table->Push(L);
    PushValue(L, *c->key);
    PushValue(L, *c->value);
    lua_settable(L, -3);
    return 0;
}

struct TextMapContext
{
    const LuaRef* table;
    std::map<std::string, std::string>* out;
};

// The temporary strings live only in this function, where the Lua calls just read strings and
// cannot raise, so no longjmp skips their destructors.
void AddText(std::map<std::string, std::string>* out, lua_State* L, int key, int value) noexcept
{
    size_t kn = 0;
    size_t vn = 0;
    const char* k = lua_tolstring(L, key, &kn);
    const char* v = lua_tolstring(L, value, &vn);
    (*out)[std::string(k, kn)] = std::string(v, vn);
}

int TextMapBody(lua_State* L, void* context)
{
    auto* c = static_cast<TextMapContext*>(context);
    c->table->Push(L);
    int t = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        int key = lua_gettop(L) - 1;
        int value = key + 1;
        // The texts are new strings above the pair: converting the key in place would confuse next.
        int keyText = ToTextIndex(L, key, 1);
        int valueText = ToTextIndex(L, value, 2);
        AddText(c->out, L, keyText, valueText);
        // Leaves just the key for lua_next. Keys 1 and "1" have the same text, so the pair visited
        // later overwrites the earlier one.
        lua_settop(L, key);
    }
    return 0;
}

} // namespace

std::vector<Value> LuaFunction::Call() const
{
    return Call(std::vector<Value>{});
}

std::vector<Value> LuaFunction::Call(const std::vector<Value>& args) const
{
    LuaState* state = LiveState("function");
    if (state == nullptr) {
        return {};
    }
    lua_State* L = state->State();
    LuaState::RunningScope running(*state);
    StackGuard guard(L);
    CallContext context{Ref(), &args, 0};
    int status = ProtectedRun(L, &CallBody, &context);
    if (status != 0 || context.status != 0) {
        throw LuaError(ErrorText(L, -1));
    }
    std::vector<Value> results;
    // With the top at 4 before the call and 6 after it, the two results are at 5 and 6.
    int count = lua_gettop(L) - guard.Top();
    results.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        results.push_back(ReadValue(L, guard.Top() + i));
    }
    return results;
}

Value LuaTable::Get(std::string_view key) const
{
    return Get(Value(key));
}

Value LuaTable::Get(const std::string& key) const
{
    return Get(Value(key));
}

Value LuaTable::Get(const char* key) const
{
    return Get(Value(key));
}

Value LuaTable::Get(int key) const
{
    return Get(Value(key));
}

Value LuaTable::Get(double key) const
{
    return Get(Value(key));
}

Value LuaTable::Get(const Value& key) const
{
    LuaState* state = LiveState("table");
    if (state == nullptr) {
        return {};
    }
    lua_State* L = state->State();
    StackGuard guard(L);
    GetContext context{Ref(), &key};
    RunTableOp(L, &GetBody, &context);
    return ReadValue(L, -1);
}

void LuaTable::Set(const Value& key, const Value& value) const
{
    LuaState* state = LiveState("table");
    if (state == nullptr) {
        return;
    }
    lua_State* L = state->State();
    StackGuard guard(L);
    SetContext context{Ref(), &key, &value};
    RunTableOp(L, &SetBody, &context);
}

// Counts pairs of any key, while Length gives the raw length without __len: {10, 20, x = 1} has
// Count 3 and Length 2.
int LuaTable::Count() const
{
    LuaState* state = LiveState("table");
    if (state == nullptr) {
        return 0;
    }
    lua_State* L = state->State();
    StackGuard guard(L);
    lua_checkstack(L, 4);
    Push(L);
    int count = 0;
    lua_pushnil(L);
    // next raises only for keys it did not give out; these are its own.
    while (lua_next(L, -2) != 0) {
        lua_pop(L, 1);
        ++count;
    }
    return count;
}

int LuaTable::Length() const
{
    LuaState* state = LiveState("table");
    if (state == nullptr) {
        return 0;
    }
    lua_State* L = state->State();
    StackGuard guard(L);
    lua_checkstack(L, 2);
    Push(L);
    return static_cast<int>(lua_objlen(L, -1));
}

std::vector<std::pair<Value, Value>> LuaTable::Entries() const
{
    std::vector<std::pair<Value, Value>> entries;
    LuaState* state = LiveState("table");
    if (state == nullptr) {
        return entries;
    }
    lua_State* L = state->State();
    StackGuard guard(L);
    lua_checkstack(L, 6);
    Push(L);
    int t = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        Value key = ReadValue(L, -2);
        Value value = ReadValue(L, -1);
        entries.emplace_back(std::move(key), std::move(value));
        // Drops the value and keeps the key, from which lua_next continues.
        lua_pop(L, 1);
    }
    return entries;
}

std::map<std::string, std::string> LuaTable::ToTextMap() const
{
    std::map<std::string, std::string> out;
    LuaState* state = LiveState("table");
    if (state == nullptr) {
        return out;
    }
    lua_State* L = state->State();
    StackGuard guard(L);
    TextMapContext context{Ref(), &out};
    // If a conversion raises, the exception discards the partly filled map.
    RunTableOp(L, &TextMapBody, &context);
    return out;
}

} // namespace engine
