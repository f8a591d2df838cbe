#pragma once

#include "engine/lua/LuaStub.h"

#include <map>
#include <memory>
#include <string>

struct lua_State;

// Out parameters: the script passes placeholders, the results are the return value and then each out value.
class OutParameters
{
public:
    bool TryGetValue(const std::string& key, engine::Out<std::shared_ptr<OutParameters>>& value) const
    {
        auto it = m_children.find(key);
        if (it == m_children.end()) {
            return false;
        }
        value.value = it->second;
        return true;
    }
    static int Divide(int a, int b, engine::Out<int>& remainder)
    {
        remainder.value = a % b;
        return a / b;
    }

    std::map<std::string, std::shared_ptr<OutParameters>> m_children;
    std::string m_name;
};

void RegisterOutParameters(lua_State* L);
