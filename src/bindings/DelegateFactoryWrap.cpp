/*
 * Publishes the delegate makers to scripts as the library "DelegateFactory". A script that calls
 * an entry reaches the maker directly, with its Lua function as the argument, and so bypasses the
 * type registry that CreateDelegate searches. Entries without a working maker are still present
 * and return nil, so calling them is not an error in the script.
 */
#include "bindings/DelegateFactoryWrap.h"

#include "bindings/DelegateFactory.h"
#include "engine/lua/LuaStub.h"

using namespace engine;

namespace {

using F = DelegateFactory;

// The entries that have no maker: they read nothing and give nil.
Value NoMaker()
{
    // A default-built Value is nil.
    return {};
}
// A maker whose delegate type a later part of the game builds: it takes its Lua function and gives nil until then.
Value NotYet(const LuaFunction&)
{
    // The parameter is unused but keeps the signature of a real maker, so a maker can take this
    // place in the table without a change to the scripts that call it.
    return {};
}

// The names are what scripts call, so renaming one breaks them. The table does not mirror the
// factory's rows: it adds names that have no delegate type there, and the makers for
// ShowOneListCallback and Callback<Vector2> are not listed, which leaves those two to the
// registry. Clear empties the registry for all states, not just for the script that calls it;
// afterwards the makers listed here still work, but adding a function to a callback finds no maker
// until the factory registers again.
const LuaMethodEntry kMethods[] = {
    {"Action_GameObject", LuaMethod<&F::Action_GameObject>},
    {"Action", LuaMethod<&F::Action>},
    {"EventAction", LuaMethod<&F::EventAction>},
    {"MemberFilter", LuaMethod<&NoMaker>},
    {"TypeFilter", LuaMethod<&NoMaker>},
    {"TestDelegate", LuaMethod<&NoMaker>},
    {"Camera_CameraCallback", LuaMethod<&NoMaker>},
    {"AudioClip_PCMReaderCallback", LuaMethod<&NoMaker>},
    {"AudioClip_PCMSetPositionCallback", LuaMethod<&NoMaker>},
    {"Application_LogCallback", LuaMethod<&NoMaker>},
    {"Application_AdvertisingIdentifierCallback", LuaMethod<&NoMaker>},
    {"Predicate_object", LuaMethod<&F::Predicate_object>},
    {"Action_object", LuaMethod<&F::Action_object>},
    {"Comparison_object", LuaMethod<&F::Comparison_object>},
    {"Predicate_int", LuaMethod<&F::Predicate_int>},
    {"Action_int", LuaMethod<&F::Action_int>},
    {"Comparison_int", LuaMethod<&F::Comparison_int>},
    {"Predicate_string", LuaMethod<&F::Predicate_string>},
    {"Action_string", LuaMethod<&F::Action_string>},
    {"Comparison_string", LuaMethod<&F::Comparison_string>},
    {"RectTransform_ReapplyDrivenProperties", LuaMethod<&NotYet>},
    {"InputField_OnValidateInput", LuaMethod<&NotYet>},
    {"ObjectPool_CreateObjectDelegate", LuaMethod<&F::ObjectPool_CreateObjectDelegate>},
    {"InputManager_OnClickDelegate", LuaMethod<&F::InputManager_OnClickDelegate>},
    {"InputManager_OnPressDelegate", LuaMethod<&F::InputManager_OnPressDelegate>},
    {"InputManager_OnToggleDelegate", LuaMethod<&F::InputManager_OnToggleDelegate>},
    {"InputManager_OnDragBeginDelegate", LuaMethod<&F::InputManager_OnDragBeginDelegate>},
    {"InputManager_OnDraggingDelegate", LuaMethod<&F::InputManager_OnDraggingDelegate>},
    {"InputManager_OnDragEndDelegate", LuaMethod<&F::InputManager_OnDragEndDelegate>},
    {"InputManager_OnMouseHitObjectDelegate", LuaMethod<&F::InputManager_OnMouseHitObjectDelegate>},
    {"InputManager_OnMouseMoveDelegate", LuaMethod<&F::InputManager_OnMouseMoveDelegate>},
    {"InputManager_OnMouseZoomDelegate", LuaMethod<&F::InputManager_OnMouseZoomDelegate>},
    {"Callback", LuaMethod<&F::Callback>},
    {"CallbackWithParam", LuaMethod<&F::CallbackWithParam>},
    {"Callback_string", LuaMethod<&F::Callback_string>},
    {"Callback_int", LuaMethod<&F::Callback_int>},
    {"Predicate_GeneralInfo", LuaMethod<&F::Predicate_GeneralInfo>},
    {"Action_GeneralInfo", LuaMethod<&F::Action_GeneralInfo>},
    {"Comparison_GeneralInfo", LuaMethod<&F::Comparison_GeneralInfo>},
    {"Predicate_CityInfo", LuaMethod<&F::Predicate_CityInfo>},
    {"Action_CityInfo", LuaMethod<&F::Action_CityInfo>},
    {"Comparison_CityInfo", LuaMethod<&F::Comparison_CityInfo>},
    {"Predicate_KingInfo", LuaMethod<&F::Predicate_KingInfo>},
    {"Action_KingInfo", LuaMethod<&F::Action_KingInfo>},
    {"Comparison_KingInfo", LuaMethod<&F::Comparison_KingInfo>},
    {"Predicate_ArmyInfo", LuaMethod<&F::Predicate_ArmyInfo>},
    {"Action_ArmyInfo", LuaMethod<&F::Action_ArmyInfo>},
    {"Comparison_ArmyInfo", LuaMethod<&F::Comparison_ArmyInfo>},
    {"Clear", LuaMethod<&F::Clear>},
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
};

} // namespace

// This only creates the library. The registry is filled separately by DelegateFactory::Register,
// and the makers called by name work without it.
void DelegateFactoryWrap::Register(lua_State* L)
{
    LuaRegister<DelegateFactory>(L, "DelegateFactory", kMethods);
}
