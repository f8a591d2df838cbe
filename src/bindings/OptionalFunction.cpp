#include "bindings/OptionalFunction.h"

#include <stdexcept>

// Asks for a function first and returns a copy; nil gives an empty LuaFunction, anything else
// throws.
engine::LuaFunction OptionalFunction(const engine::Value& value)
{
    if (const engine::LuaFunction* function = value.AsFunction()) {
        return *function;
    }
    if (value.IsNil()) {
        return {};
    }
    throw std::runtime_error("a Lua function or nil expected");
}
