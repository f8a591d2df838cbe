#include "bindings/RecordControllerWrap.h"

#include "engine/lua/LuaStub.h"
#include "framework/GameDefine.h"
#include "saves/RecordController.h"

using namespace engine;

namespace {

using R = RecordController;

const LuaMethodEntry kMethods[] = {
    {"GetHeadInfo_LUA", LuaMethod<+[](R& r, LuaFunction func) { r.GetHeadInfo_LUA(std::move(func)); }>},
    // Also tells the script whether the game was loaded; a script that ignores the result sees the box.
    {"LoadRecord", LuaMethod<&R::LoadRecord>},
    {"SaveRecord",
     LuaMethod<+[](R& r, int index, ::Callback<> onComplete) { return r.SaveRecord(index, std::move(onComplete)); }>},
    {"DeleteRecord", LuaMethod<&R::DeleteRecord>},
    {"LoadGeneralDataTemplate", LuaMethod<&R::LoadGeneralDataTemplate>},
    {"SaveGeneralDataTemplate",
     LuaMethod<+[](R& r, const DataManager::GeneralDictionary& dicData) { r.SaveGeneralDataTemplate(dicData); }>},
    {"GetFubenBackIndex", LuaMethod<&R::GetFubenBackIndex>},
    {"New", LuaNew<LuaCtor<R>>},
    {"GetClassType", LuaGetClassType},
};

const LuaFieldEntry kFields[] = {
    {"GameName", LuaGetter<+[]() { return std::string(R::GameName); }>},
    {"EmptyString", LuaGetter<+[]() { return std::string(R::EmptyString); }>},
    {"SaveDir", LuaGetter<+[](R&) { return GameDefine::SaveDir(); }>},
    {"Instance", LuaGetter<+[]() { return R::SharedInstance(); }>},
    // Whether the last save and the last load of any controller did their work.
    {"LastSaveSucceeded", LuaGetter<+[]() { return R::LastSaveSucceeded(); }>},
    {"LastLoadSucceeded", LuaGetter<+[]() { return R::LastLoadSucceeded(); }>},
};

} // namespace

void RecordControllerWrap::Register(lua_State* L)
{
    LuaRegister<R>(L, "RecordController", kMethods, kFields);
}
