#pragma once

#include "engine/core/Component.h"

#include <string>

// A developer tool: placed in a scene, it loads the Lua data table "DataBattle" as battle records on its first
// frame (section "Data", key field "ID") and logs the loader, so a table edit can be tried without a new game.
class TestLua : public engine::Component
{
public:
    // The line the tool logs: the loader's table, its record type and how many rows it read.
    static std::string Load();

protected:
    void Start() override;
};
