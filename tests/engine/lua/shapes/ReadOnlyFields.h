#pragma once

#include <string>

struct lua_State;

// Fields with a getter and no setter: a property without setter and a constant.
class ReadOnlyFields
{
public:
    std::string GetName() const { return m_name; }
    static int Limit() { return 10; }

    std::string m_name = "fixed";
};

void RegisterReadOnlyFields(lua_State* L);
