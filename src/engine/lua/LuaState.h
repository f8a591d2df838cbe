#pragma once

#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

struct lua_State;

namespace engine {

using LuaRegisterFunction = void (*)(lua_State* L);
// Turns an imported name into the registration function to run, or null. Called from the global import.
using LuaImportResolver = LuaRegisterFunction (*)(lua_State* L, std::string_view name) noexcept;
// Makes a callback of a delegate type from a Lua function (nil when the type has no maker); "callback + function"
// in Lua combines the callback with what it makes.
using LuaDelegateMaker = Value (*)(const LuaType* type, const LuaFunction& function);

// One Lua 5.1 state with the standard libraries, lpeg and cjson ("cjson" and "cjson.safe") in package.preload,
// math.random over the engine's Random, the vector and colour libraries and the host array; the global import
// hands imported names to the resolver. Every call into Lua runs protected; a Lua error reaches C++ as LuaError.
//
// Debian's liblua5.1 is C and raises with longjmp, so the bridge keeps to one discipline: code that holds C++
// objects with destructors calls only Lua functions that cannot raise (or runs the rest through a protected
// call), and code that may raise holds only plain values.
class LuaState
{
public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    // The state that owns L (also for coroutine threads of it).
    static LuaState& From(lua_State* L);

    lua_State* State() const { return m_L; }
    const std::shared_ptr<LuaStateLife>& Life() const { return m_life; }

    // The bridge's own start step, after the host's registrations; afterwards scripts and calls are accepted.
    void Start() { m_started = true; }
    bool IsStarted() const { return m_started; }

    // Compiles and runs a chunk under the given name. A compile or run error becomes LuaError.
    void DoChunk(std::string_view bytes, const std::string& chunkName);

    // The function at a dotted name ("A.B" is field B of global A), or none (the miss is logged). The function
    // found for a name is remembered: later look-ups give it even if the scripts assign another one since.
    std::optional<LuaFunction> FindFunction(const std::string& dottedName);
    // The table at a dotted name, or none.
    std::optional<LuaTable> FindTable(const std::string& dottedName);
    // Finds and calls; none when the function is not found.
    std::optional<std::vector<Value>> CallFunction(const std::string& dottedName, const std::vector<Value>& args = {});
    LuaTable Globals();
    void CollectGarbage();

    // Runs a registration function from C++ in protected mode; a Lua error becomes LuaError.
    void RunRegistration(LuaRegisterFunction registration);

    void SetImportResolver(LuaImportResolver resolver) { m_importResolver = resolver; }
    LuaImportResolver ImportResolver() const { return m_importResolver; }
    void SetDelegateMaker(LuaDelegateMaker maker) { m_delegateMaker = maker; }
    LuaDelegateMaker DelegateMaker() const { return m_delegateMaker; }

    // Host data that belongs to this state and goes with it (made on first use).
    template <class T> T& Extension();

    // True while C++ has a call into this state running (replacing the state then must wait).
    bool IsRunning() const { return m_running > 0; }

    // Bridge internals: the results of stubs waiting to be pushed, the error a stub raises after its C++ scope,
    // and registry references of the bridge's own tables.
    std::deque<Value>& StubResults() { return m_stubResults; }
    void SetPendingError(const char* message) noexcept;
    std::string& PendingError() { return m_pendingError; }
    struct Refs
    {
        int classes = 0;     // LuaType* -> {library, getters, setters}
        int metatables = 0;  // LuaType* -> metatable of its objects
        int objects = 0;     // identity -> userdata, weak values
        int enums = 0;       // LuaType* -> {value -> userdata}
        int typeObjects = 0; // LuaType* -> userdata
        int traceback = 0;   // debug.traceback as the state began
        int handler = 0;     // the message handler of every call
        int trampoline = 0;  // runs a C++-side body in protected mode
        int engineEq = 0;    // the one __eq shared by every engine object metatable
        int vector2 = 0;     // metatables (and libraries) of the vector values
        int vector3 = 0;
        int color = 0;
        int keys[7] = {}; // the strings "x", "y", "z", "r", "g", "b", "a"
    };
    const Refs& Registry() const { return m_refs; }

    class RunningScope
    {
    public:
        explicit RunningScope(LuaState& s) : m_state(s) { ++m_state.m_running; }
        ~RunningScope() { --m_state.m_running; }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        LuaState& m_state;
    };

private:
    static int Setup(lua_State* L);

    lua_State* m_L = nullptr;
    std::shared_ptr<LuaStateLife> m_life;
    Refs m_refs;
    bool m_started = false;
    int m_running = 0;
    LuaImportResolver m_importResolver = nullptr;
    LuaDelegateMaker m_delegateMaker = nullptr;
    std::unordered_map<std::string, LuaFunction> m_functionCache;
    std::deque<Value> m_stubResults;
    std::string m_pendingError;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_extensions;
};

template <class T> T& LuaState::Extension()
{
    for (auto& [type, data] : m_extensions) {
        if (type == std::type_index(typeid(T))) {
            return *static_cast<T*>(data.get());
        }
    }
    auto data = std::make_shared<T>();
    T* raw = data.get();
    m_extensions.emplace_back(std::type_index(typeid(T)), std::move(data));
    return *raw;
}

} // namespace engine
