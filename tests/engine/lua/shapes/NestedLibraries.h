#pragma once

#include <string>

struct lua_State;

// A class bound under a dotted name inside another class's library, registered in either order.
class NestedOuter
{
public:
    class Inner
    {
    public:
        std::string Hello() const { return "inner"; }
    };
    static std::string Hello() { return "outer"; }
};

void RegisterNestedOuter(lua_State* L);
void RegisterNestedInner(lua_State* L);
