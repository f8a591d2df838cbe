/*
 * Maps C++ run-time types to their Lua descriptors and follows the base chains that those
 * descriptors form. LuaTypeOf in the header enters a polymorphic engine class here on first use,
 * so LuaDynamicType finds a class just when its descriptor has been made before. The type test and
 * the pointer cast walk the same chain but end differently at a base without a toBase.
 */
#include "engine/lua/LuaType.h"

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::type_index, LuaType*>& EngineTypes()
{
    static std::unordered_map<std::type_index, LuaType*> types;
    return types;
}

// Drops every "engine::" from a demangled name, in place: engine types carry their plain names in Lua.
void StripEngineNamespace(char* name)
{
    static constexpr char kPrefix[] = "engine::";
    constexpr size_t kLength = sizeof(kPrefix) - 1;
    char* out = name;
    for (const char* in = name; *in != '\0';) {
        // "engine::List<engine::Item>" becomes "List<Item>"; out never runs ahead of in, so the
        // copy can't overwrite characters still to be read.
        if (std::strncmp(in, kPrefix, kLength) == 0) {
            in += kLength;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
}
} // namespace

namespace lua_detail {

const char* DemangledName(const std::type_info& info) noexcept
{
    int status = 0;
    // Kept for the whole process: the descriptor that points to it lives as long.
    char* name = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    if (status != 0 || name == nullptr) {
        return info.name();
    }
    StripEngineNamespace(name);
    return name;
}

void RememberEngineType(const std::type_info& info, LuaType* type) noexcept
{
    EngineTypes()[std::type_index(info)] = type;
}

} // namespace lua_detail

bool LuaTypeIsA(const LuaType* t, const LuaType* target)
{
    for (; t != nullptr; t = t->base) {
        if (t == target) {
            return true;
        }
    }
    return false;
}

void* LuaCastTo(const LuaType* from, void* p, const LuaType* target)
{
    for (const LuaType* t = from; t != nullptr && p != nullptr; t = t->base) {
        if (t == target) {
            return p;
        }
        // A tag base has no adjustment: the cast gives null here although LuaTypeIsA would still
        // answer true for it.
        if (t->toBase == nullptr) {
            return nullptr;
        }
        p = t->toBase(p);
    }
    return nullptr;
}

const LuaType* LuaDynamicType(const Object* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    auto& types = EngineTypes();
    auto it = types.find(std::type_index(typeid(*object)));
    return it == types.end() ? nullptr : it->second;
}

} // namespace engine
