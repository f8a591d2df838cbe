/*
 * Registers the HistoricalEventsHappenControl popup with Lua as a Component. Show and Init are
 * wrapped so that they supply the manager's event list themselves, while the other popup methods
 * are bound directly.
 */
#include "bindings/HistoricalEventsHappenControlWrap.h"

#include "engine/lua/LuaStub.h"
#include "events/HistoricalEventsHappenControl.h"
#include "events/HistoricalEventsManager.h"

using namespace engine;

namespace {

using P = HistoricalEventsHappenControl;

// Returns a reference, so the popup is handed the manager's own list and not a copy made here.
HistoricalEventsManager::EventList& Queue()
{
    return HistoricalEventsManager::Instance().m_listHappenEvent;
}

const LuaMethodEntry kMethods[] = {
    {"Show", LuaMethod<+[]() { return P::Show(Queue()); }>},
    {"Init", LuaMethod<+[](P& popup) { popup.Init(Queue()); }>},
    {"ShowOneEvent", LuaMethod<&P::ShowOneEvent>},
    {"ShowDialogue", LuaMethod<&P::ShowDialogue>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};

// The widget fields can be read and replaced; Instance has no setter.
const LuaFieldEntry kFields[] = {
    {"m_buttonBack", LuaGetter<&P::m_buttonBack>, LuaSetter<&P::m_buttonBack>},
    {"m_bottom", LuaGetter<&P::m_bottom>, LuaSetter<&P::m_bottom>},
    {"m_image", LuaGetter<&P::m_image>, LuaSetter<&P::m_image>},
    {"m_text", LuaGetter<&P::m_text>, LuaSetter<&P::m_text>},
    {"Instance", LuaGetter<+[]() { return P::Instance(); }>},
};

} // namespace

void HistoricalEventsHappenControlWrap::Register(lua_State* L)
{
    LuaRegister<P, Component>(L, "HistoricalEventsHappenControl", kMethods, kFields);
}
