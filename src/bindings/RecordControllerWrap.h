#pragma once

struct lua_State;

// The library "RecordController": the save slots, the slot list, the dungeon backups and the general template.
struct RecordControllerWrap
{
    static void Register(lua_State* L);
};
