/*
 * Gives Lua the frame clock and the running application. Time's rows bind directly to functions of
 * Time, while Application's go through small lambdas that fetch the instance with
 * Application::Get() at each call, so no pointer to it is kept here.
 */
#include "bindings/EngineServiceWraps.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaStub.h"

using namespace engine;

namespace {

const LuaMethodEntry kTimeMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
// Only timeScale and fixedDeltaTime have setters; the other clock values are read-only rows.
const LuaFieldEntry kTimeFields[] = {
    {"deltaTime", LuaGetter<&Time::deltaTime>},
    {"unscaledDeltaTime", LuaGetter<&Time::unscaledDeltaTime>},
    {"timeScale", LuaGetter<&Time::timeScale>, LuaSetter<&Time::SetTimeScale>},
    {"time", LuaGetter<&Time::time>},
    {"unscaledTime", LuaGetter<&Time::unscaledTime>},
    {"realtimeSinceStartup", LuaGetter<&Time::realtimeSinceStartup>},
    {"frameCount", LuaGetter<&Time::frameCount>},
    {"fixedDeltaTime", LuaGetter<&Time::fixedDeltaTime>, LuaSetter<&Time::SetFixedDeltaTime>},
};

const LuaMethodEntry kApplicationMethods[] = {
    {"Quit", LuaMethod<+[]() { Application::Get().Quit(); }>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};
// The two folders are turned into strings before they reach Lua: persistentDataPath comes from
// DataFolder and dataPath from ContentFolder. The unary plus turns each lambda into a plain
// function pointer for the template argument.
const LuaFieldEntry kApplicationFields[] = {
    {"persistentDataPath", LuaGetter<+[]() { return Application::Get().DataFolder().string(); }>},
    {"dataPath", LuaGetter<+[]() { return Application::Get().ContentFolder().string(); }>},
    {"productName", LuaGetter<+[]() { return Application::Get().ProductName(); }>},
    {"isPlaying", LuaGetter<+[]() { return Application::Get().IsPlaying(); }>},
    {"targetFrameRate", LuaGetter<+[]() { return Application::Get().GetTargetFrameRate(); }>,
     LuaSetter<+[](int fps) { Application::Get().SetTargetFrameRate(fps); }>},
};

} // namespace

void TimeWrap::Register(lua_State* L)
{
    LuaRegister<Time>(L, "Time", kTimeMethods, kTimeFields);
}

void ApplicationWrap::Register(lua_State* L)
{
    LuaRegister<Application>(L, "Application", kApplicationMethods, kApplicationFields);
}
