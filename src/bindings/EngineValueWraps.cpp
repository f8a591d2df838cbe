/*
 * Passes the registration of vectors and colours on to the engine's own bridge functions.
 */
#include "bindings/EngineValueWraps.h"

#include "engine/lua/LuaClass.h"

void Vector2Wrap::Register(lua_State* L)
{
    engine::LuaRegisterVector2(L);
}

void Vector3Wrap::Register(lua_State* L)
{
    engine::LuaRegisterVector3(L);
}

void ColorWrap::Register(lua_State* L)
{
    engine::LuaRegisterColor(L);
}
