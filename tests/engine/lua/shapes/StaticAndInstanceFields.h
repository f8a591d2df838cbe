#pragma once

#include <string>

struct lua_State;

// A static field on the library and an instance field on objects, both writable.
class StaticAndInstanceFields
{
public:
    static int s_count;
    int m_value = 0;
    std::string m_label = "none";

    int GetDoubled() const { return m_value * 2; }
    void SetDoubled(int v) { m_value = v / 2; }
};

void RegisterStaticAndInstanceFields(lua_State* L);
