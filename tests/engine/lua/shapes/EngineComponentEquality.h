#pragma once

#include "engine/core/Component.h"

#include <string>

struct lua_State;

// An engine component: a weak handle in Lua, equal to itself however often pushed, nil once destroyed.
class EngineComponentEquality : public engine::Component
{
public:
    int m_hits = 0;
    void Hit() { ++m_hits; }
    static std::string NameOf(engine::Component* c) { return c == nullptr ? "none" : c->GetName(); }
};

void RegisterEngineComponentEquality(lua_State* L);
