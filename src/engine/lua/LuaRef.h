#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct lua_State;

namespace engine {

class LuaState;
class Value;

// Shared by every reference into one Lua state; cleared when the state closes, so references held after that
// are inert instead of dangling.
struct LuaStateLife
{
    lua_State* L = nullptr;
    LuaState* owner = nullptr;
};

// A scoped registry reference: exactly one unref per ref, and none once its state has closed.
class LuaRef
{
public:
    LuaRef() = default;
    LuaRef(std::shared_ptr<LuaStateLife> life, int ref) noexcept : m_life(std::move(life)), m_ref(ref) {}
    ~LuaRef();
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;
    LuaRef(LuaRef&& o) noexcept : m_life(std::move(o.m_life)), m_ref(std::exchange(o.m_ref, kNoRef)) {}
    LuaRef& operator=(LuaRef&& o) noexcept;

    bool IsSet() const { return m_ref != kNoRef; }
    // Whether the state that holds the value still exists.
    bool IsAlive() const { return m_life && m_life->L != nullptr && IsSet(); }
    int Id() const { return m_ref; }
    const std::shared_ptr<LuaStateLife>& Life() const { return m_life; }
    // Pushes the referenced value (no Lua error possible); nil when the state is gone or L belongs to another
    // state. Returns whether the value was pushed.
    bool Push(lua_State* L) const noexcept;
    void Reset() noexcept;

    static constexpr int kNoRef = -2; // LUA_NOREF

private:
    std::shared_ptr<LuaStateLife> m_life;
    int m_ref = kNoRef;
};

// Shared base of function and table handles: copies share one registry reference.
class LuaHandle
{
public:
    LuaHandle() = default;
    explicit LuaHandle(LuaRef ref);

    bool IsValid() const { return m_shared != nullptr && m_shared->ref.IsSet(); }
    explicit operator bool() const { return IsValid(); }
    bool IsStateAlive() const { return m_shared != nullptr && m_shared->ref.IsAlive(); }
    // Raw equality of the referenced values: two handles to the same Lua value are equal, however made.
    bool operator==(const LuaHandle& o) const;
    const LuaRef* Ref() const { return m_shared ? &m_shared->ref : nullptr; }
    bool Push(lua_State* L) const noexcept { return m_shared != nullptr && m_shared->ref.Push(L); }

protected:
    // The live state, or null after logging once for this reference that its state has closed.
    LuaState* LiveState(const char* what) const;

private:
    struct Shared
    {
        LuaRef ref;
        bool reportedDead = false;
    };
    std::shared_ptr<Shared> m_shared;
};

// A Lua function held by the host (callbacks, handlers, timers). Calling it after its state was replaced does
// nothing and logs once.
class LuaFunction : public LuaHandle
{
public:
    using LuaHandle::LuaHandle;

    // Calls in protected mode with the traceback handler; all results. A Lua error becomes LuaError.
    std::vector<Value> Call(const std::vector<Value>& args) const;
    // No default argument above: a default needs Value complete where it is written, which this header avoids.
    std::vector<Value> Call() const;
};

// A Lua table held by the host while it reads it.
class LuaTable : public LuaHandle
{
public:
    using LuaHandle::LuaHandle;

    // The value under a key (metamethods apply); nil when absent.
    Value Get(std::string_view key) const;
    Value Get(const std::string& key) const;
    Value Get(const char* key) const;
    Value Get(double key) const;
    Value Get(int key) const;
    Value Get(const Value& key) const;
    void Set(const Value& key, const Value& value) const;
    // The number of keys (every key, not only the sequence).
    int Count() const;
    // The length of the sequence part, as Lua's # gives it.
    int Length() const;
    // Every key and value, in the order Lua's next lists them.
    std::vector<std::pair<Value, Value>> Entries() const;
    // Keys and values as text by the bridge's text rule (numbers in decimal, booleans "True"/"False", other
    // values through Lua's tostring).
    std::map<std::string, std::string> ToTextMap() const;
};

} // namespace engine
