// The vector and colour values of the bridge: Lua tables whose metatable is their library, which carries the
// "class" tag that type tests read and the arithmetic scripts use. They are written in Lua so that arithmetic in
// scripts never crosses into C.

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaInternal.h"

namespace engine {

namespace {
// Copies a library from the Lua registry into a global of the given name. The two steps balance:
// the first pushes one value and the second pops it, so the caller's stack ends at the height it
// had. Nothing is loaded here, so the reference must already hold the library.
void SetGlobal(lua_State* L, int ref, const char* name)
{
    // A raw read skips metamethods and pushes exactly one value. If the registry has nothing under
    // ref, that value is nil, and the next step would then clear the global instead of raising an
    // error.
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    // Consumes the value pushed above. The global and the registry entry now name the same table,
    // so a method that a script adds to the global library also shows on existing values of it.
    lua_setglobal(L, name);
}
} // namespace

// Publishes the library that the state's registry already refers to, instead of running the Lua
// source again. A second run would build a new table, and values made through the global would
// then have a different metatable from those made through the stored reference.
void LuaRegisterVector2(lua_State* L) noexcept
{
    // The reference belongs to the state found from L, so two independent Lua states each publish
    // their own library table.
    SetGlobal(L, LuaState::From(L).Registry().vector2, "Vector2");
}
// Works as for Vector2 but with its own reference. The three registrations don't depend on each
// other, so they can run in whatever order suits the caller once the references are filled.
void LuaRegisterVector3(lua_State* L) noexcept
{
    SetGlobal(L, LuaState::From(L).Registry().vector3, "Vector3");
}
// Scripts that assign to the global Color afterwards replace the global name alone. The chunk's
// functions reach the library through a local, and the registry reference stays as it was.
void LuaRegisterColor(lua_State* L) noexcept
{
    SetGlobal(L, LuaState::From(L).Registry().color, "Color");
}

} // namespace engine

namespace engine::lua_detail {

namespace {

// Field reads such as v.x find the raw table entry, and other keys go through lib.__index. For
// Vector2.New(3, 4).magnitude, rawget on the library finds nothing because the method is spelled
// Magnitude, so the property runs and gives 5. The rawget also keeps statics off values: v.zero is
// nil. Statics are functions so that each read builds a fresh value; a shared one would be spoiled
// by Set or Normalize, which change their receiver. Vectors compare with a tolerance of 1e-5 in
// distance, colours exactly. A Color without alpha gets 1, not 0.
constexpr char kSource[] = R"lua(
local sqrt, min, max, format = math.sqrt, math.min, math.max, string.format
local setmetatable, rawget, type = setmetatable, rawget, type

-- A library that is also the metatable of its values: methods and the "class" tag through __index, computed
-- properties from `properties`, static values from `statics`, and calling the library makes a value.
local function Library(name, statics, properties)
    local lib = {class = name}
    lib.__index = function(t, k)
        local v = rawget(lib, k)
        if v ~= nil then
            return v
        end
        local p = properties[k]
        if p ~= nil then
            return p(t)
        end
        return nil
    end
    setmetatable(lib, {
        __index = function(_, k)
            local s = statics[k]
            if s ~= nil then
                return s()
            end
            return nil
        end,
        __call = function(_, ...)
            return lib.New(...)
        end,
    })
    return lib
end

local function Clamp01(t)
    return min(max(t, 0), 1)
end

-- The engine's rule: positions are equal when their squared distance is below 1e-10.
local kEpsilon = 1e-10

local Vector2
local Vector2Statics = {
    zero = function() return Vector2.New(0, 0) end,
    one = function() return Vector2.New(1, 1) end,
    up = function() return Vector2.New(0, 1) end,
    down = function() return Vector2.New(0, -1) end,
    left = function() return Vector2.New(-1, 0) end,
    right = function() return Vector2.New(1, 0) end,
}
local Vector2Properties = {
    magnitude = function(v) return sqrt(v.x * v.x + v.y * v.y) end,
    sqrMagnitude = function(v) return v.x * v.x + v.y * v.y end,
    normalized = function(v) return v:Clone():Normalize() end,
}
Vector2 = Library("Vector2", Vector2Statics, Vector2Properties)

function Vector2.New(x, y)
    return setmetatable({x = x or 0, y = y or 0}, Vector2)
end
function Vector2:Set(x, y)
    self.x, self.y = x or 0, y or 0
    return self
end
function Vector2:Clone() return Vector2.New(self.x, self.y) end
function Vector2:Magnitude() return sqrt(self.x * self.x + self.y * self.y) end
function Vector2:SqrMagnitude() return self.x * self.x + self.y * self.y end
function Vector2:Normalize()
    local m = self:Magnitude()
    if m > 1e-5 then
        self.x, self.y = self.x / m, self.y / m
    else
        self.x, self.y = 0, 0
    end
    return self
end
function Vector2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vector2.Distance(a, b)
    local dx, dy = a.x - b.x, a.y - b.y
    return sqrt(dx * dx + dy * dy)
end
function Vector2.Lerp(a, b, t)
    t = Clamp01(t)
    return Vector2.New(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)
end
function Vector2.Scale(a, b) return Vector2.New(a.x * b.x, a.y * b.y) end
Vector2.__add = function(a, b) return Vector2.New(a.x + b.x, a.y + b.y) end
Vector2.__sub = function(a, b) return Vector2.New(a.x - b.x, a.y - b.y) end
Vector2.__mul = function(a, b)
    if type(a) == "number" then
        return Vector2.New(a * b.x, a * b.y)
    end
    return Vector2.New(a.x * b, a.y * b)
end
Vector2.__div = function(a, d) return Vector2.New(a.x / d, a.y / d) end
Vector2.__unm = function(a) return Vector2.New(-a.x, -a.y) end
Vector2.__eq = function(a, b)
    local dx, dy = a.x - b.x, a.y - b.y
    return dx * dx + dy * dy < kEpsilon
end
Vector2.__tostring = function(v) return format("(%.1f, %.1f)", v.x, v.y) end

local Vector3
local Vector3Statics = {
    zero = function() return Vector3.New(0, 0, 0) end,
    one = function() return Vector3.New(1, 1, 1) end,
    up = function() return Vector3.New(0, 1, 0) end,
    down = function() return Vector3.New(0, -1, 0) end,
    left = function() return Vector3.New(-1, 0, 0) end,
    right = function() return Vector3.New(1, 0, 0) end,
    forward = function() return Vector3.New(0, 0, 1) end,
    back = function() return Vector3.New(0, 0, -1) end,
}
local Vector3Properties = {
    magnitude = function(v) return sqrt(v.x * v.x + v.y * v.y + v.z * v.z) end,
    sqrMagnitude = function(v) return v.x * v.x + v.y * v.y + v.z * v.z end,
    normalized = function(v) return v:Clone():Normalize() end,
}
Vector3 = Library("Vector3", Vector3Statics, Vector3Properties)

function Vector3.New(x, y, z)
    return setmetatable({x = x or 0, y = y or 0, z = z or 0}, Vector3)
end
function Vector3:Set(x, y, z)
    self.x, self.y, self.z = x or 0, y or 0, z or 0
    return self
end
function Vector3:Clone() return Vector3.New(self.x, self.y, self.z) end
function Vector3:Magnitude() return sqrt(self.x * self.x + self.y * self.y + self.z * self.z) end
function Vector3:SqrMagnitude() return self.x * self.x + self.y * self.y + self.z * self.z end
function Vector3:Normalize()
    local m = self:Magnitude()
    if m > 1e-5 then
        self.x, self.y, self.z = self.x / m, self.y / m, self.z / m
    else
        self.x, self.y, self.z = 0, 0, 0
    end
    return self
end
function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.Cross(a, b)
    return Vector3.New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
function Vector3.Distance(a, b)
    local dx, dy, dz = a.x - b.x, a.y - b.y, a.z - b.z
    return sqrt(dx * dx + dy * dy + dz * dz)
end
function Vector3.Lerp(a, b, t)
    t = Clamp01(t)
    return Vector3.New(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t)
end
function Vector3.MoveTowards(current, target, maxDelta)
    local d = target - current
    local dist = d:Magnitude()
    if dist <= maxDelta or dist == 0 then
        return target:Clone()
    end
    return current + d / dist * maxDelta
end
function Vector3.Scale(a, b) return Vector3.New(a.x * b.x, a.y * b.y, a.z * b.z) end
Vector3.__add = function(a, b) return Vector3.New(a.x + b.x, a.y + b.y, a.z + b.z) end
Vector3.__sub = function(a, b) return Vector3.New(a.x - b.x, a.y - b.y, a.z - b.z) end
Vector3.__mul = function(a, b)
    if type(a) == "number" then
        return Vector3.New(a * b.x, a * b.y, a * b.z)
    end
    return Vector3.New(a.x * b, a.y * b, a.z * b)
end
Vector3.__div = function(a, d) return Vector3.New(a.x / d, a.y / d, a.z / d) end
Vector3.__unm = function(a) return Vector3.New(-a.x, -a.y, -a.z) end
Vector3.__eq = function(a, b)
    local dx, dy, dz = a.x - b.x, a.y - b.y, a.z - b.z
    return dx * dx + dy * dy + dz * dz < kEpsilon
end
Vector3.__tostring = function(v) return format("(%.1f, %.1f, %.1f)", v.x, v.y, v.z) end

local Color
local function Rgba(r, g, b, a)
    return function() return Color.New(r, g, b, a) end
end
local ColorStatics = {
    white = Rgba(1, 1, 1, 1), black = Rgba(0, 0, 0, 1), red = Rgba(1, 0, 0, 1), green = Rgba(0, 1, 0, 1),
    blue = Rgba(0, 0, 1, 1), yellow = Rgba(1, 0.92156863, 0.015686275, 1), cyan = Rgba(0, 1, 1, 1),
    magenta = Rgba(1, 0, 1, 1), gray = Rgba(0.5, 0.5, 0.5, 1), grey = Rgba(0.5, 0.5, 0.5, 1),
    clear = Rgba(0, 0, 0, 0),
}
Color = Library("Color", ColorStatics, {})

function Color.New(r, g, b, a)
    return setmetatable({r = r or 0, g = g or 0, b = b or 0, a = a or 1}, Color)
end
function Color:Clone() return Color.New(self.r, self.g, self.b, self.a) end
function Color.Lerp(x, y, t)
    t = Clamp01(t)
    return Color.New(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t)
end
Color.__add = function(x, y) return Color.New(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a) end
Color.__sub = function(x, y) return Color.New(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a) end
Color.__mul = function(x, y)
    if type(x) == "number" then
        x, y = y, x
    end
    if type(y) == "number" then
        return Color.New(x.r * y, x.g * y, x.b * y, x.a * y)
    end
    return Color.New(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a)
end
Color.__div = function(x, d) return Color.New(x.r / d, x.g / d, x.b / d, x.a / d) end
Color.__eq = function(x, y) return x.r == y.r and x.g == y.g and x.b == y.b and x.a == y.a end
Color.__tostring = function(c) return format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end

return Vector2, Vector3, Color
)lua";

} // namespace

// Pushes the libraries Vector2, Vector3 and Color, in that order.
int LoadVectorLibraries(lua_State* L)
{
    if (luaL_loadbuffer(L, kSource, sizeof(kSource) - 1, "=vectors") != 0) {
        // A failed load leaves its message on the stack, and lua_error raises that top value. It
        // doesn't return, so the call below can't run on a message in place of the compiled chunk.
        lua_error(L);
    }
    // Runs the chunk with no arguments and keeps three results, matching its final return. The
    // call is unprotected, so an error in the chunk passes on to whoever called this function. The
    // chunk reads math and string as it starts, so those standard libraries must be open by now.
    lua_call(L, 0, 3);
    // The count matches the results left on the stack, with Color on top. A caller that pops them
    // one by one therefore meets them in reverse: Color, Vector3, Vector2.
    return 3;
}

} // namespace engine::lua_detail
