// math.random and math.randomseed over the engine's generator, so a seeded run repeats exactly and scripts
// draw from the same numbers as the game.

#include "engine/core/Random.h"
#include "engine/lua/LuaInternal.h"

#include <climits>

namespace engine::lua_detail {

namespace {

// An integer from lo to hi, both included, through the engine's integer draw.
int DrawInclusive(int lo, int hi)
{
    if (hi < INT_MAX) {
        return Random::Range(lo, hi + 1);
    }
    if (lo > INT_MIN) {
        return Random::Range(lo - 1, hi) + 1;
    }
    return static_cast<int>(static_cast<int64_t>(lo) +
                            static_cast<int64_t>(Random::Generator().Value01() * 4294967296.0));
}

int MathRandom(lua_State* L)
{
    switch (lua_gettop(L)) {
    case 0:
        lua_pushnumber(L, Random::Generator().Value01());
        return 1;
    case 1: {
        int hi = LuaToInteger<int>(luaL_checknumber(L, 1));
        luaL_argcheck(L, 1 <= hi, 1, "interval is empty");
        lua_pushnumber(L, DrawInclusive(1, hi));
        return 1;
    }
    case 2: {
        int lo = LuaToInteger<int>(luaL_checknumber(L, 1));
        int hi = LuaToInteger<int>(luaL_checknumber(L, 2));
        luaL_argcheck(L, lo <= hi, 2, "interval is empty");
        lua_pushnumber(L, DrawInclusive(lo, hi));
        return 1;
    }
    default:
        return luaL_error(L, "wrong number of arguments");
    }
}

int MathRandomSeed(lua_State* L)
{
    Random::InitState(static_cast<uint32_t>(LuaToInteger<int64_t>(luaL_checknumber(L, 1))));
    return 0;
}

} // namespace

void OpenEngineRandom(lua_State* L)
{
    lua_getglobal(L, "math");
    lua_pushcfunction(L, &MathRandom);
    lua_setfield(L, -2, "random");
    lua_pushcfunction(L, &MathRandomSeed);
    lua_setfield(L, -2, "randomseed");
    lua_pop(L, 1);
}

} // namespace engine::lua_detail
