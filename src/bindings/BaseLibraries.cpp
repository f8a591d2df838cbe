#include "bindings/BaseLibraries.h"

#include "bindings/LuaBinder.h"

void BindBaseLibraries(lua_State* L, std::initializer_list<std::string_view> names)
{
    // Already inside a registration run: the registrations are called directly rather than run again.
    for (std::string_view name : names) {
        if (engine::LuaRegisterFunction registration = LuaBinder::Resolve(L, name)) {
            registration(L);
        }
    }
}

void BindSceneLibraries(lua_State* L)
{
    BindBaseLibraries(L, {"Object", "GameObject", "Component", "Transform"});
}
