/*
 * Overloads whose results reveal which form ran and with what arguments.
 */
#pragma once

#include <string>

struct lua_State;

// Forms told apart by their number of arguments.
class OverloadByCount
{
public:
    OverloadByCount() = default;
    explicit OverloadByCount(int start) : m_start(start) {}

    // The sum is taken before it becomes text: start 10 and a 5 give "one 15".
    std::string Show(int a) const { return "one " + std::to_string(m_start + a); }
    std::string Show(int a, const std::string& b) const { return "two " + std::to_string(m_start + a) + b; }
    std::string Show(int a, const std::string& b, bool c) const
    {
        // With start 10, the arguments 5, "x" and true give "three 15x!".
        return "three " + std::to_string(m_start + a) + b + (c ? "!" : "?");
    }
    static int Pick() { return 0; }
    static int Pick(int a) { return a; }
    static int Pick(int a, int b) { return a + b; }

    int m_start = 0;
};

void RegisterOverloadByCount(lua_State* L);
