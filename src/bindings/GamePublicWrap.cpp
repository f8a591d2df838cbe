/*
 * Binds the GamePublic object to Lua: its start-up calls, option switches, calendar and king of
 * the running game, and its links to managers and scene objects. Scripts get the object from the
 * Instance field, which lends it without ownership, and then use the rows of kMethods and kFields
 * on it. String lists have helpers of their own, so that a script works on the game's list and not
 * on a copy, with or without the right to assign a whole new list. Entries for versions and
 * downloads keep their names available but only log or do nothing.
 */
#include "bindings/GamePublicWrap.h"

#include "bindings/FieldRows.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaStub.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

// The entries of version checks and downloads, which the game has no service for: they log and change nothing.
void LogVersion()
{
    Log::Error("Version");
}
// Serves both Version and VersionServer. After logging it returns a default Value, so a script's
// read completes and carries no version.
Value VersionGetter(GamePublic&)
{
    LogVersion();
    return {};
}
// Takes the assigned value as a Value, whatever its kind, and drops it. A read after a write
// therefore still gives the default Value of VersionGetter.
void VersionSetter(GamePublic&, const Value&)
{
    LogVersion();
}

// Most rows bind a member directly; the lambdas fix the call to a form without arguments or
// replace it altogether. GetVersion neither logs nor returns anything, unlike its neighbours.
// Download has no GamePublic parameter, so it takes just its two values, and it ignores them.
const LuaMethodEntry kMethods[] = {
    {"Initialize", LuaMethod<+[](GamePublic& g) { g.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](GamePublic& g) { g.UnInitialize(); }>},
    {"InitConfigs", LuaMethod<&GamePublic::InitConfigs>},
    {"Clear", LuaMethod<&GamePublic::Clear>},
    {"LoadTimesInfo", LuaMethod<&GamePublic::LoadTimesInfo>},
    {"InitGodList", LuaMethod<&GamePublic::InitGodList>},
    {"InitTimesYear", LuaMethod<&GamePublic::InitTimesYear>},
    {"InitLua", LuaMethod<&GamePublic::InitLua>},
    {"GetVersion", LuaMethod<+[](GamePublic&) {}>},
    {"CheckUpdateInStart", LuaMethod<+[](GamePublic&) { LogVersion(); }>},
    {"CheckUpdate", LuaMethod<+[](GamePublic&) { LogVersion(); }>},
    {"Download", LuaMethod<+[](const Value&, const Value&) { Log::Error("Download "); }>},
    {"CheckNoticeInStart", LuaMethod<+[](GamePublic&) { LogVersion(); }>},
    {"SetSpeedUp", LuaMethod<&GamePublic::SetSpeedUp>},
    {"SetSoldierHalf", LuaMethod<&GamePublic::SetSoldierHalf>},
    {"SetIsLevelUp", LuaMethod<&GamePublic::SetIsLevelUp>},
    {"SetIsAddGeneral", LuaMethod<&GamePublic::SetIsAddGeneral>},
    {"SetIsSeckill", LuaMethod<&GamePublic::SetIsSeckill>},
    {"SetIsScene", LuaMethod<&GamePublic::SetIsScene>},
    {"SetIsHelper", LuaMethod<&GamePublic::SetIsHelper>},
    {"SetIsGeneralStatus", LuaMethod<&GamePublic::SetIsGeneralStatus>},
    {"SetIsIntellect", LuaMethod<&GamePublic::SetIsIntellect>},
    {"SetIsBattleSkip", LuaMethod<&GamePublic::SetIsBattleSkip>},
    {"SetIsSoldier", LuaMethod<&GamePublic::SetIsSoldier>},
    {"SetIsAutoSave", LuaMethod<&GamePublic::SetIsAutoSave>},
    {"CheckHistoricalEvent", LuaMethod<&GamePublic::CheckHistoricalEvent>},
    {"ShowSoloDialogue", LuaMethod<&GamePublic::ShowSoloDialogue>},
    {"GetGodSoloGeneral", LuaMethod<&GamePublic::GetGodSoloGeneral>},
    {"OnSoloGeneralSelect", LuaMethod<&GamePublic::OnSoloGeneralSelect>},
    {"CheckIsAlliance", LuaMethod<&GamePublic::CheckIsAlliance>},
    {"RemoveAlliance", LuaMethod<&GamePublic::RemoveAlliance>},
    {"GetResourcesVersion", LuaMethod<+[](GamePublic&) {
         // Logs its own name, so this call can be told from the version checks, and returns a
         // default Value where those return nothing.
         Log::Error("GetResourcesVersion");
         return Value();
     }>},
    {"CheckIsFuben", LuaMethod<&GamePublic::CheckIsFuben>},
    {"New", LuaNew<LuaCtor<GamePublic>>},
    {"GetClassType", LuaGetClassType},
};

// Lent, not shared: the shared instance owns the Lua runtime, so a script's reference must not keep it alive.
Value SharedInstance()
{
    // Instance() is asked on each read of the field; no pointer is kept here.
    return Value::Borrow(&GamePublic::Instance());
}

// The game's lists reach a script as the lists themselves, so that what a script adds the game sees.
template <class L> std::remove_const_t<L>* Live(L& list)
{
    // L is deduced as const for a getter that returns a const list, and the cast removes that, so
    // one helper serves both kinds of getter. The result points at the game's own list and is
    // valid only while that list exists.
    return const_cast<std::remove_const_t<L>*>(&list);
}
// Get is a pointer to a member function, called on g. It must return a reference to a list the
// object keeps, because Live hands out its address and a temporary would be gone when the script
// uses it.
template <auto Get> std::vector<std::string>* LiveListOf(GamePublic& g)
{
    return Live((g.*Get)());
}
// The same for lists of numbers; the vector's element type is part of the return type, so the
// string helper cannot serve here.
template <auto Get> std::vector<int>* LiveNumbersOf(GamePublic& g)
{
    return Live((g.*Get)());
}
// A list written by a script is copied into the game's own, which the records keep reading.
template <auto Get> void AssignList(GamePublic& g, std::vector<std::string> value)
{
    (g.*Get)() = std::move(value);
}
// The null setter means a script cannot put another list in the field, though it can still change
// the contents of the one it reads.
template <auto Get> constexpr LuaFieldEntry LiveList(const char* name)
{
    return {name, LuaGetter<&LiveListOf<Get>>, nullptr};
}
// Adds assignment to the live read. AssignList moves the new contents into the existing vector and
// does not replace the vector object, so a script that read the field earlier still holds the
// game's list and sees the new contents.
template <auto Get> constexpr LuaFieldEntry WritableList(const char* name)
{
    return {name, LuaGetter<&LiveListOf<Get>>, LuaSetter<&AssignList<Get>>};
}

using ListOfGame = std::vector<std::string>& (GamePublic::*)();

// The casts to ListOfGame pick the overload that returns a changeable list, since the bare name of
// an overloaded function cannot be a template argument here. The hidden cities appear twice:
// m_listHideCitys can be assigned, ListHideCitys only read, and both lead to the same list.
// Property rows run the named setter on a write. The switches from IsSpeedUp to IsAutoSave are
// Member rows instead, so assigning one does not call the matching Set method of kMethods.
const LuaFieldEntry kFields[] = {
    {"Instance", LuaGetter<&SharedInstance>},
    WritableList<static_cast<ListOfGame>(&GamePublic::ListHideCitys)>("m_listHideCitys"),
    Member<&GamePublic::m_selectSoloGeneral>("m_selectSoloGeneral"),
    Member<&GamePublic::SoloYear>("SoloYear"),
    Member<&GamePublic::m_currentMarryName>("m_currentMarryName"),
    Member<&GamePublic::GeneralMustKillMagic>("GeneralMustKillMagic"),
    Member<&GamePublic::ListHeChengException>("ListHeChengException"),
    Member<&GamePublic::FuBenID>("FuBenID"),
    Member<&GamePublic::FuBenBackupIndex>("FuBenBackupIndex"),
    Member<&GamePublic::FuBenGenerals>("FuBenGenerals"),
    WritableList<&GamePublic::FuBenCompleteGenerals>("FuBenCompleteGenerals"),
    {"GameStatesManager", LuaGetter<&GamePublic::GameStatesManager>},
    {"SceneCamera", LuaGetter<&GamePublic::SceneCamera>},
    {"SceneRoot", LuaGetter<&GamePublic::SceneRoot>},
    {"UIRoot", LuaGetter<&GamePublic::UIRoot>},
    {"LuaManager", LuaGetter<&GamePublic::LuaManager>},
    {"DataManager", LuaGetter<&GamePublic::DataManager>},
    LiveList<&GamePublic::TimesList>("TimesList"),
    Property<&GamePublic::IsFirstEnter, &GamePublic::SetIsFirstEnter>("IsFirstEnter"),
    Property<&GamePublic::CurrentTimes, &GamePublic::SetCurrentTimes>("CurrentTimes"),
    Property<&GamePublic::CurrentYear, &GamePublic::SetCurrentYear>("CurrentYear"),
    Property<&GamePublic::CurrentMonth, &GamePublic::SetCurrentMonth>("CurrentMonth"),
    Property<&GamePublic::CanShowAD, &GamePublic::SetCanShowAD>("CanShowAD"),
    Property<&GamePublic::CurrentKing, &GamePublic::SetCurrentKing>("CurrentKing"),
    Property<&GamePublic::Mod, &GamePublic::SetMod>("Mod"),
    {"Version", LuaGetter<&VersionGetter>, LuaSetter<&VersionSetter>},
    {"VersionServer", LuaGetter<&VersionGetter>, LuaSetter<&VersionSetter>},
    Member<&GamePublic::IsSpeedUp>("IsSpeedUp"),
    Member<&GamePublic::IsSoldierHalf>("IsSoldierHalf"),
    Member<&GamePublic::IsLevelUp>("IsLevelUp"),
    Member<&GamePublic::IsAddGeneral>("IsAddGeneral"),
    Member<&GamePublic::IsSeckill>("IsSeckill"),
    Member<&GamePublic::IsShowScene>("IsShowScene"),
    Member<&GamePublic::IsHelper>("IsHelper"),
    Member<&GamePublic::IsGeneralStatus>("IsGeneralStatus"),
    Member<&GamePublic::IsIntellect>("IsIntellect"),
    Member<&GamePublic::IsBattleSkip>("IsBattleSkip"),
    Member<&GamePublic::IsSoldier>("IsSoldier"),
    Member<&GamePublic::IsAutoSave>("IsAutoSave"),
    // The game sells nothing: no purchase is ever made.
    {"IsRecharge", LuaGetter<+[](GamePublic&) { return false; }>},
    LiveList<static_cast<ListOfGame>(&GamePublic::ListGod)>("ListGod"),
    Property<&GamePublic::IsLoadRecord, &GamePublic::SetIsLoadRecord>("IsLoadRecord"),
    ReadOnly<&GamePublic::TimesYearData>("TimesYearData"),
    Property<&GamePublic::Difficulty, &GamePublic::SetDifficulty>("Difficulty"),
    Property<&GamePublic::DefeatGodNum, &GamePublic::SetDefeatGodNum>("DefeatGodNum"),
    LiveList<static_cast<ListOfGame>(&GamePublic::ListHideCitys)>("ListHideCitys"),
    Property<&GamePublic::IsInternalAffairsSolo, &GamePublic::SetIsInternalAffairsSolo>("IsInternalAffairsSolo"),
    {"GeneralType", LuaGetter<&LiveNumbersOf<&GamePublic::GeneralType>>},
    Property<&GamePublic::RecordID, &GamePublic::SetRecordID>("RecordID"),
    {"IsIOS", LuaGetter<+[](GamePublic&) { return false; }>},
};

} // namespace

// Singleton<GamePublic> is given as the base type, as IState is for the game's states. No class
// name follows the tables, in contrast to the libraries of the data records.
void GamePublicWrap::Register(lua_State* L)
{
    LuaRegister<GamePublic, Singleton<GamePublic>>(L, "GamePublic", kMethods, kFields);
}
