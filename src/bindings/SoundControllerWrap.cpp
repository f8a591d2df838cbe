/*
 * Exposes SoundController to Lua as the library "SoundController", with its playback and volume
 * methods, its state fields and the shared instance. Register passes both static tables to the
 * bridge in one call and names no base class, so Instance is a row of this library's own.
 */
#include "bindings/SoundControllerWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/SoundController.h"

using namespace engine;

namespace {

using S = SoundController;

const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<+[](S& s) { s.Initialize(); }>},
    {"SetMusicMute", LuaMethod<&S::SetMusicMute>},
    {"SetEffectMute", LuaMethod<&S::SetEffectMute>},
    {"PlaySound", LuaMethod<&S::PlaySound>},
    {"PlaySound3D", LuaMethod<&S::PlaySound3D>},
    {"PlayBackgroundMusic", LuaMethod<&S::PlayBackgroundMusic>},
    {"SetEffectVolume", LuaMethod<&S::SetEffectVolume>},
    {"SetBackgroundMusicVolume", LuaMethod<&S::SetBackgroundMusicVolume>},
    {"New", LuaNew<LuaCtor<S>>},
    {"GetClassType", LuaGetClassType},
};

// Getter and setter name the same member, so a script's assignment to isMusicMute or effectVolume
// does not pass through SetMusicMute or SetEffectVolume. Instance takes no object and has no
// setter.
const LuaFieldEntry kFields[] = {
    {"isMusicMute", LuaGetter<&S::isMusicMute>, LuaSetter<&S::isMusicMute>},
    {"isEffectMute", LuaGetter<&S::isEffectMute>, LuaSetter<&S::isEffectMute>},
    {"effectVolume", LuaGetter<&S::effectVolume>, LuaSetter<&S::effectVolume>},
    {"musicVolume", LuaGetter<&S::musicVolume>, LuaSetter<&S::musicVolume>},
    {"Instance", LuaGetter<+[]() { return S::SharedInstance(); }>},
};

} // namespace

void SoundControllerWrap::Register(lua_State* L)
{
    LuaRegister<S>(L, "SoundController", kMethods, kFields);
}
