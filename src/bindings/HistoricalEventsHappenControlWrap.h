#pragma once

struct lua_State;

// The library "HistoricalEventsHappenControl": the event popup. The scripts hold no event list, so Show and Init
// take the manager's queue of fired events.
struct HistoricalEventsHappenControlWrap
{
    static void Register(lua_State* L);
};
