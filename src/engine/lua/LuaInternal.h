#pragma once

// Bridge internals shared by the bridge's files and the stub templates.
//
// Two kinds of code meet here. "Lua side" functions may raise Lua errors (longjmp) and so hold only plain
// values; they are noexcept so that a C++ failure inside them (out of memory) ends the program instead of
// unwinding through C frames. "C++ side" functions may hold objects with destructors and throw C++ exceptions,
// and call only Lua functions that cannot raise: type tests and reads of strings, numbers and userdata, raw
// gets with keys that need no allocation, stack moves, and ProtectedRun for the rest.

#include "engine/lua/LuaState.h"
#include "engine/lua/Value.h"

#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <new>
#include <string>

namespace engine::lua_detail {

// The payload of every host userdata.
struct HostBox
{
    const LuaType* type = nullptr;          // the type pushed
    const LuaType* dynamicType = nullptr;   // engine objects: the registered dynamic type, else `type`
    void* raw = nullptr;                    // records and arrays: the object; type objects: the LuaType
    std::shared_ptr<void> owner;            // records and arrays: shared ownership (empty when borrowed)
    std::shared_ptr<Object::Handle> handle; // engine objects
    std::shared_ptr<const void> keepAlive;  // engine objects: the shared owner of an asset while the script holds it
    int64_t enumValue = 0;

    Object* Engine() const { return handle ? handle->object : nullptr; }
    LuaTypeKind Kind() const { return type->kind; }
};

// Userdata memory: the box and whether it is still constructed (a finalized box reads as nothing).
struct HostCell
{
    bool alive = false;
    alignas(HostBox) unsigned char storage[sizeof(HostBox)];

    HostBox* Box() { return alive ? std::launder(reinterpret_cast<HostBox*>(storage)) : nullptr; }
};

// The key that marks the metatables of host objects.
void* HostMarker();
// The C function behind ProtectedRun.
int Trampoline(lua_State* L);

// The descriptors of the bridge's own host kinds.
LuaType& ArrayType();
LuaType& TypeObjectType();

// ----- usable from both sides (raise nothing) -----

// The live host box at idx, or null for every other value.
HostBox* ToBox(lua_State* L, int idx) noexcept;
// 0 for no vector value, else 2 (Vector2), 3 (Vector3) or 4 (Color).
int VectorKind(lua_State* L, int idx) noexcept;
// The fields of a vector or colour table (missing ones as 0, alpha as 1).
void ReadVectorFields(lua_State* L, int idx, int kind, float out[4]) noexcept;
// The number as Lua prints it, into buf (no allocation); returns the length.
size_t FormatNumber(double d, char* buf, size_t size) noexcept;
// A host object's class name, or Lua's name of the value's type.
const char* TypeNameOf(lua_State* L, int idx) noexcept;
int AbsIndex(lua_State* L, int idx) noexcept;

// Runs body in protected mode: body (Lua side) gets L with the task at index 1 and, when argIndex is given, a
// copy of that value at index 2; the values it returns are left on the stack. Returns the pcall status; on
// failure the error value is on the stack top.
int ProtectedRun(lua_State* L, int (*body)(lua_State* L, void* context), void* context, int argIndex = 0) noexcept;

// ----- Lua side (may raise) -----

void PushValue(lua_State* L, const Value& v) noexcept;
void PushRecord(lua_State* L, const Value::RecordRef& record) noexcept;
void PushEngineObject(lua_State* L, const std::shared_ptr<Object::Handle>& handle, const LuaType* type) noexcept;
void PushEnum(lua_State* L, const LuaType* type, int64_t value) noexcept;
void PushTypeObject(lua_State* L, const LuaType* type) noexcept;
void PushList(lua_State* L, const std::shared_ptr<Value::Array>& list) noexcept;
void PushVector(lua_State* L, int kind, const float v[4]) noexcept;
// The metatable of a type's objects, made on first use.
void PushMetatable(lua_State* L, const LuaType* type) noexcept;
// The class info {library, getters, setters} of a type registered in this state, or nil.
void PushClassInfo(lua_State* L, const LuaType* type) noexcept;
// The stack index of a string holding the value's text: strings as they are, numbers in decimal, booleans
// "True"/"False", other values through tostring; nil raises "string expected, got nil" for argument arg.
int ToTextIndex(lua_State* L, int idx, int arg) noexcept;

// ----- C++ side (never raises; may throw) -----

// The value at idx as a Value (functions and tables as registry references).
Value ReadValue(lua_State* L, int idx);
// A registry reference to the value at idx; throws LuaError when Lua cannot make one.
int ProtectedRef(lua_State* L, int idx);
// The text of an error value.
std::string ErrorText(lua_State* L, int idx);

// Restores the stack top when it goes.
class StackGuard
{
public:
    explicit StackGuard(lua_State* L) : m_L(L), m_top(lua_gettop(L)) {}
    ~StackGuard() { lua_settop(m_L, m_top); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
    int Top() const { return m_top; }

private:
    lua_State* m_L;
    int m_top;
};

// The engine's own libraries that every state opens, each defined beside its subject.
void OpenEngineRandom(lua_State* L);
void RegisterArrayClass(lua_State* L);
int LoadVectorLibraries(lua_State* L);

} // namespace engine::lua_detail
