#pragma once

#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"

// A Lua function argument that scripts may leave out with nil: the function, or none for nil; any other value
// fails the call (std::runtime_error).
engine::LuaFunction OptionalFunction(const engine::Value& value);
