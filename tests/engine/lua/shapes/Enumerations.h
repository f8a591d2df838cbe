#pragma once

struct lua_State;

// Enumerations: one shared host object per value; numbers are not accepted where one is expected.
class Enumerations
{
public:
    enum class Color
    {
        Red = 0,
        Green = 1,
        Blue = 5,
    };

    void Paint(Color c) { m_color = c; }
    Color Current() const { return m_color; }
    int CurrentNumber() const { return static_cast<int>(m_color); }

    Color m_color = Color::Green;
};

void RegisterEnumerations(lua_State* L);
