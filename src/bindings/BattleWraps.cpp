/*
 * Opens the battle's classes to Lua scripts. Tables pair a script name with a C++ member or with a
 * small adapter, and the Register functions hand those tables to the binder. Adapters stand where
 * the C++ form does not suit a script: men held by a base pointer, enumerations, lists and
 * overloaded methods. Lists are copied into new arrays, so a script that changes such an array
 * does not change the battle. Each registration first binds the libraries of the bases and related
 * classes it names, because the class refers to them.
 */
#include "bindings/BattleWraps.h"

#include "battle/GeneralControl.h"
#include "battle/HumanEntity.h"
#include "battle/SoldierControl.h"
#include "battle/WarControl.h"
#include "battle/WarSceneView.h"
#include "battle/WarState.h"
#include "battle/WarStatesAssault.h"
#include "battle/WarStatesBeginning.h"
#include "battle/WarStatesDead.h"
#include "battle/WarStatesEnd.h"
#include "battle/WarStatesMagic.h"
#include "battle/WarStatesManager.h"
#include "battle/WarStatesMenu.h"
#include "battle/WarStatesRunning.h"
#include "bindings/BaseLibraries.h"
#include "bindings/FieldRows.h"
#include "bindings/SingletonBinding.h"
#include "data/ArmyInfo.h"
#include "engine/lua/LuaCallback.h"
#include "engine/lua/LuaStub.h"
#include "framework/IState.h"

using namespace engine;

namespace {

using W = WarControl;

// These numbers must agree with WarControl's own enumerations, since values are cast between the
// two without translation.
const LuaEnumEntry kSideValues[] = {{"None", 0}, {"Left", 1}, {"Right", 2}};
const LuaEnumEntry kManTypeValues[] = {{"None", 0}, {"General", 1}, {"Soldier", 2}};

// The general names of a side as a new array; nil where the side has no record.
Value Generals(W& w, int side)
{
    // The two empty cases differ for a script: a side whose record has no generals gives an empty
    // array, a side without a record gives nil.
    const std::vector<std::string>* names = w.GetGenerals(side);
    if (names == nullptr) {
        return {};
    }
    Value::Array list;
    for (const std::string& name : *names) {
        list.emplace_back(name);
    }
    return Value(std::move(list));
}

// The camera move has four forms, with or without a time and with a C++ callback or a Lua
// function. Each needs a function of its own because the overloads share one name.
void MoveToCS(W& w, Vector3 pos, ::Callback<> onFinish)
{
    w.SetCameraMoveToCS(pos, std::move(onFinish));
}
void MoveToCSLua(W& w, Vector3 pos, LuaFunction onFinish)
{
    // SetCameraMoveToCS expects a C++ callback, so the Lua function is wrapped in one that calls
    // it when the move ends.
    w.SetCameraMoveToCS(pos, MakeLuaCallback<::Callback<>>(std::move(onFinish)));
}
void MoveToCSTimed(W& w, Vector3 pos, float time, ::Callback<> onFinish)
{
    w.SetCameraMoveToCS(pos, time, std::move(onFinish));
}
void MoveToCSTimedLua(W& w, Vector3 pos, float time, LuaFunction onFinish)
{
    w.SetCameraMoveToCS(pos, time, MakeLuaCallback<::Callback<>>(std::move(onFinish)));
}
void MoveToLua(W& w, Vector3 pos, LuaFunction onFinish, ParamArray args)
{
    // Here the Lua function is passed on unwrapped, together with the further arguments of the
    // call: after a position and a function, the arguments 1 and "a" arrive as a list of two
    // values.
    w.SetCameraMoveToLua(pos, std::move(onFinish), std::move(args.values));
}

// A man as the scripts see him: a soldier or a general with his own members, any other man as a HumanEntity, and
// nobody as nil.
Value ScriptMan(const W::ManPtr& man)
{
    // The kind is found at run time because the pointer's declared type is the base. Without the
    // casts a script would get a general without his own members. A null pointer fails both casts
    // and falls through to the last line.
    if (auto soldier = std::dynamic_pointer_cast<SoldierControl>(man)) {
        return Value(soldier);
    }
    if (auto general = std::dynamic_pointer_cast<GeneralControl>(man)) {
        return Value(general);
    }
    return Value(man);
}

// The soldiers of a side as a new array of men.
Value Soldiers(const std::shared_ptr<W::ManList>& list)
{
    // The list itself must exist, though it may be empty. The men in the array are the same
    // objects as on the field; only the array is new. An empty place in the list becomes a nil in
    // the array.
    Value::Array men;
    for (const W::ManPtr& man : *list) {
        men.push_back(ScriptMan(man));
    }
    return Value(std::move(men));
}

// The duel record reaches the battle as a table with the two duellists' entries, each holding its Value.
void EventSoloOfRecord(W& w, LuaTable record)
{
    // Each part is optional. A record with a Name1 entry whose Value is "A" and no Name2 sets the
    // first name and leaves the second as a new SoloData has it.
    HistoricalEventsDefine::SoloData solo;
    for (auto [key, entry] : {std::pair{"Name1", &solo.Name1}, std::pair{"Name2", &solo.Name2}}) {
        // The table pointer is taken from this value, so the value is kept in a variable for as
        // long as the pointer is used.
        const Value name = record.Get(key);
        if (const LuaTable* table = name.AsTable()) {
            const Value text = table->Get("Value");
            // A Value that is missing or is not text is passed over, and the entry keeps its
            // default.
            if (text.IsText()) {
                entry->Value = text.AsText();
            }
        }
    }
    w.SetEventSolo(solo);
}
// Two texts select this form and a table selects the one above; both are bound to the single
// script name SetEventSolo.
void EventSoloOfNames(W& w, const std::string& general1, const std::string& general2)
{
    w.SetEventSolo(general1, general2);
}

Value AideGroupSkills(W& w, int side)
{
    // The skill numbers keep their order, and a side without any gives an empty array rather than
    // nil.
    Value::Array ids;
    for (int id : w.GetAideGroupSkill(side)) {
        ids.emplace_back(id);
    }
    return Value(std::move(ids));
}
Value SoldierPoints(W& w, int side)
{
    // As with the skills, the points are copied, so moving one in the script moves no soldier.
    Value::Array points;
    for (const Vector3& point : w.GetSoldierPoints(side)) {
        points.emplace_back(point);
    }
    return Value(std::move(points));
}
bool MagicHitInSquare(W& w, int side, int gDamage, Vector3 pos, int region, bool isFire)
{
    // A square is given by a point and a region, a rectangle by itself. The two wrappers exist
    // because the address of an overloaded method is ambiguous, while each of these has one
    // signature.
    return w.OnMagicHitChecking(side, gDamage, pos, region, isFire);
}
bool MagicHitInRect(W& w, int side, int gDamage, Rect rect, bool isFire)
{
    return w.OnMagicHitChecking(side, gDamage, rect, isFire);
}

// Where several functions stand behind one name, they are tried in the order given. The lambdas
// with a plus sign become ordinary function pointers; they fix one signature for methods that are
// static or are called with fewer arguments. GetLocationPositionX and GetLocationPositionY ignore
// the object, so scripts can call them like the others. GetRandomSolider passes through ScriptMan,
// so the script gets a soldier and not just a HumanEntity.
const LuaMethodEntry kWarControlMethods[] = {
    {"GetGenerals", LuaMethod<&Generals>},
    {"GetSoldierNum", LuaMethod<&W::GetSoldierNum>},
    {"GetWiseName", LuaMethod<&W::GetWiseName>},
    {"GetMajorName", LuaMethod<&W::GetMajorName>},
    {"GetCityDefense", LuaMethod<&W::GetCityDefense>},
    {"IsEventSolo", LuaMethod<&W::IsEventSolo>},
    {"SetEventSolo", LuaMethod<&EventSoloOfNames, &EventSoloOfRecord>},
    {"EndInternalAffairsSolo", LuaMethod<&W::EndInternalAffairsSolo>},
    {"EndEventSolo", LuaMethod<&W::EndEventSolo>},
    {"Initialize", LuaMethod<+[](W& w) { w.Initialize(); }>},
    {"UnInitialize", LuaMethod<+[](W& w) { w.UnInitialize(); }>},
    {"PreLoadResource", LuaMethod<&W::PreLoadResource>},
    {"EnterWarScene", LuaMethod<&W::EnterWarScene>},
    {"LoadResource", LuaMethod<&W::LoadResource>},
    {"SetGeneralName", LuaMethod<&W::SetGeneralName>},
    {"Update", LuaMethod<&W::Update>},
    {"SetCameraPosition", LuaMethod<&W::SetCameraPosition>},
    {"SetCameraMoveTo", LuaMethod<&W::SetCameraMoveTo>},
    {"SetCameraMoveToCS", LuaMethod<&MoveToCSLua, &MoveToCS, &MoveToCSTimedLua, &MoveToCSTimed>},
    {"SetCameraMoveToLua", LuaMethod<&MoveToLua>},
    {"GetLocationFlag", LuaMethod<&W::GetLocationFlag>},
    {"GetLocationSide", LuaMethod<&W::GetLocationSide>},
    {"GetLocationIsEnemy", LuaMethod<&W::GetLocationIsEnemy>},
    {"GetLocationPositionX", LuaMethod<+[](W&, float x) { return W::GetLocationPositionX(x); }>},
    {"GetLocationPositionY", LuaMethod<+[](W&, float z) { return W::GetLocationPositionY(z); }>},
    {"CreateGenerals", LuaMethod<&W::CreateGenerals>},
    {"SetGeneralAssault", LuaMethod<&W::SetGeneralAssault>},
    {"SetArmyAssault", LuaMethod<&W::SetArmyAssault>},
    {"OnAssaultMoveToGeneral", LuaMethod<&W::OnAssaultMoveToGeneral>},
    {"SetArmyEscape", LuaMethod<&W::SetArmyEscape>},
    {"GetAideGroupSkill", LuaMethod<&AideGroupSkills>},
    {"OnGenenralHitChecking", LuaMethod<&W::OnGenenralHitChecking>},
    {"OnGeneralDead", LuaMethod<&W::OnGeneralDead>},
    {"OnWarResult", LuaMethod<&W::OnWarResult>},
    {"WarOverResult", LuaMethod<&W::WarOverResult>},
    {"AddSolider", LuaMethod<&W::AddSolider>},
    {"AddFrontSolider", LuaMethod<&W::AddFrontSolider>},
    {"AddBackSolider", LuaMethod<&W::AddBackSolider>},
    {"RemoveSolider", LuaMethod<+[](W& w, SoldierControl& s) { w.RemoveSolider(&s); }>},
    {"GetRandomSolider", LuaMethod<+[](W& w, int side) { return ScriptMan(w.GetRandomSolider(side)); }>},
    {"GetArmyCentrePoint", LuaMethod<&W::GetArmyCentrePoint>},
    {"SetSoldierMagicLock", LuaMethod<&W::SetSoldierMagicLock>},
    {"GetSoldierPoints", LuaMethod<&SoldierPoints>},
    {"SetArmyIdle", LuaMethod<&W::SetArmyIdle>},
    {"SetHeZhuDiJunRun", LuaMethod<&W::SetHeZhuDiJunRun>},
    {"CheckArmyMorale", LuaMethod<&W::CheckArmyMorale>},
    {"SetFrontArmyRun", LuaMethod<&W::SetFrontArmyRun>},
    {"SetFrontArmyBack", LuaMethod<&W::SetFrontArmyBack>},
    {"SetArmyDisperse", LuaMethod<&W::SetArmyDisperse>},
    {"SetArmyFallIn", LuaMethod<&W::SetArmyFallIn>},
    {"SetArmyProtectGeneral", LuaMethod<&W::SetArmyProtectGeneral>},
    {"OnSoliderHitChecking", LuaMethod<&W::OnSoliderHitChecking>},
    {"OnMagicHitChecking", LuaMethod<&MagicHitInSquare, &MagicHitInRect>},
    {"WaitforMagicMoveToGeneral", LuaMethod<&W::WaitforMagicMoveToGeneral>},
    {"New", LuaNew<LuaCtor<W>>},
    {"GetClassType", LuaGetClassType},
};

template <auto Member> Value ManGetter(W& w)
{
    // One getter serves the generals and the aides: the member is a template argument, so each
    // field gets its own instance. Going through ScriptMan gives the script the man's real kind.
    return ScriptMan(w.*Member);
}
template <auto Member> void ManSetter(W& w, W::ManPtr man)
{
    // The setter takes the base pointer, so a general, a soldier or a plain HumanEntity can be
    // assigned.
    w.*Member = std::move(man);
}

template <auto Member> int EnumGetter(W& w)
{
    // Scripts see these enumerations as plain numbers, unlike the side and kind of a man, which
    // have enumerations registered for Lua.
    return static_cast<int>(w.*Member);
}
template <auto Member> void EnumSetter(W& w, int value)
{
    using E = std::remove_reference_t<decltype(w.*Member)>;
    // The type is taken from the member itself, with the reference that decltype adds removed. The
    // number is cast as it comes, so a script must pass one of the enumeration's values.
    w.*Member = static_cast<E>(value);
}

// Three kinds of row occur. Member reads and writes the C++ field directly, Property goes through
// a pair of functions, and ReadOnly has no setter. Reading leftSoliders or rightSoliders builds a
// new array each time, so a script that loops over the men does better to read it once before the
// loop. The limits and steps are class constants, so their getters take no object.
const LuaFieldEntry kWarControlFields[] = {
    Member<&W::m_generalNameLeft>("m_generalNameLeft"),
    Member<&W::m_generalNameRight>("m_generalNameRight"),
    Member<&W::m_spawnPointLeft>("m_spawnPointLeft"),
    Member<&W::m_spawnPointRight>("m_spawnPointRight"),
    Member<&W::m_statesManager>("m_statesManager"),
    Property<&ManGetter<&W::leftGeneral>, &ManSetter<&W::leftGeneral>>("leftGeneral"),
    Property<&ManGetter<&W::rightGeneral>, &ManSetter<&W::rightGeneral>>("rightGeneral"),
    Member<&W::m_aideNameLeft>("m_aideNameLeft"),
    Member<&W::m_aideNameRight>("m_aideNameRight"),
    Property<&ManGetter<&W::m_aideLeft>, &ManSetter<&W::m_aideLeft>>("m_aideLeft"),
    Property<&ManGetter<&W::m_aideRight>, &ManSetter<&W::m_aideRight>>("m_aideRight"),
    ReadOnly<+[](W& w) { return Soldiers(w.leftSoliders); }>("leftSoliders"),
    ReadOnly<+[](W& w) { return Soldiers(w.rightSoliders); }>("rightSoliders"),
    Property<+[](W& w) { return w.m_warScene.Get(); }, +[](W& w, WarSceneView* view) { w.m_warScene = view; }>(
        "m_warScene"),
    Member<&W::m_cameraPosCur>("m_cameraPosCur"),
    Member<&W::m_isCameraMoving>("m_isCameraMoving"),
    Member<&W::soliderMinPosLeft>("soliderMinPosLeft"),
    Member<&W::soliderMaxPosRight>("soliderMaxPosRight"),
    Member<&W::m_AssaultSide>("m_AssaultSide"),
    {"CAMERA_POS_MAX_X", LuaGetter<+[]() { return W::CAMERA_POS_MAX_X; }>},
    {"CAMERA_POS_MAX_Z", LuaGetter<+[]() { return W::CAMERA_POS_MAX_Z; }>},
    {"MAN_POS_MAX_X", LuaGetter<+[]() { return W::MAN_POS_MAX_X; }>},
    {"MAN_POS_MAX_Z", LuaGetter<+[]() { return W::MAN_POS_MAX_Z; }>},
    {"LOCATION_STEP_X", LuaGetter<+[]() { return W::LOCATION_STEP_X; }>},
    {"LOCATION_STEP_Z", LuaGetter<+[]() { return W::LOCATION_STEP_Z; }>},
    {"GENERAL_POINT_BACK", LuaGetter<+[]() { return W::GENERAL_POINT_BACK; }>},
    {"GENERAL_POINT_FRONT", LuaGetter<+[]() { return W::GENERAL_POINT_FRONT; }>},
    {"SCALE_RIGHT", LuaGetter<+[]() { return W::SCALE_RIGHT(); }>},
    {"SCALE_LEFT", LuaGetter<+[]() { return W::SCALE_LEFT(); }>},
    Property<&W::IsPause, &W::SetIsPause>("IsPause"),
    Property<&EnumGetter<&W::WarResult>, &EnumSetter<&W::WarResult>>("WarResult"),
    Property<&EnumGetter<&W::WarType>, &EnumSetter<&W::WarType>>("WarType"),
    Member<&W::LeftArmy>("LeftArmy"),
    Member<&W::RightArmy>("RightArmy"),
    Member<&W::LeftCity>("LeftCity"),
    Member<&W::RightCity>("RightCity"),
    Member<&W::IsEscape>("IsEscape"),
    Member<&W::Terrain>("Terrain"),
    Property<&W::IsSolo, &W::SetSolo>("IsSolo"),
    Property<&W::m_camearFollow, &W::SetCamearFollow>("m_camearFollow"),
    ReadOnly<&W::state>("state"),
};

using M = WarStatesManager;

// Scripts are given Initialize alone from the manager itself; changing states comes from its base,
// StateManager, which is registered first.
const LuaMethodEntry kManagerMethods[] = {
    {"Initialize", LuaMethod<+[](M& m) { m.Initialize(); }>},
    {"New", LuaNew<LuaCtor<M>>},
    {"GetClassType", LuaGetClassType},
};
// The sub-states are read-only: a script can take one and pass it where a state is wanted, but
// cannot put another in its place.
const LuaFieldEntry kManagerFields[] = {
    ReadOnly<&M::WarStatesAssault>("WarStatesAssault"), ReadOnly<&M::WarStatesBeginning>("WarStatesBeginning"),
    ReadOnly<&M::WarStatesDead>("WarStatesDead"),       ReadOnly<&M::WarStatesEnd>("WarStatesEnd"),
    ReadOnly<&M::WarStatesMagic>("WarStatesMagic"),     ReadOnly<&M::WarStatesMenu>("WarStatesMenu"),
    ReadOnly<&M::WarStatesRunning>("WarStatesRunning"),
};

// IfCanChangeToState takes a bare IState pointer, which is why the registration asks for the
// IState library first.
const LuaMethodEntry kWarStateMethods[] = {
    {"OnEnter", LuaMethod<+[](WarState& s) { s.OnEnter(); }>},
    {"OnExit", LuaMethod<+[](WarState& s) { s.OnExit(); }>},
    {"Update", LuaMethod<+[](WarState& s) { s.Update(); }>},
    {"IfCanChangeToState", LuaMethod<+[](WarState& s, IState* state) { return s.IfCanChangeToState(state); }>},
    {"New", LuaNew<LuaCtor<WarState>>},
    {"GetClassType", LuaGetClassType},
};
// Name is a method in C++ but reads as a field in Lua, without parentheses and without a setter.
const LuaFieldEntry kWarStateFields[] = {
    {"Name", LuaGetter<+[](WarState& s) { return s.Name(); }>},
};

// Scripts cannot construct the view, so New is present but bound to the entry for classes without
// a constructor. The __eq row makes == follow the engine's comparison of objects rather than the
// identity of two Lua values.
const LuaMethodEntry kSceneViewMethods[] = {
    {"New", LuaNoConstructor},
    {"GetClassType", LuaGetClassType},
    {"__eq", LuaEngineEq},
};
// These are plain members, so a script can both read the scene's layers and set them.
const LuaFieldEntry kSceneViewFields[] = {
    Member<&WarSceneView::m_cameraFloor>("m_cameraFloor"), Member<&WarSceneView::m_foreground>("m_foreground"),
    Member<&WarSceneView::m_midground>("m_midground"),     Member<&WarSceneView::m_background>("m_background"),
    Member<&WarSceneView::m_manRoot>("m_manRoot"),
};

using H = HumanEntity;

// Members found here and not in the soldier's table, such as SetOnFire and PlayAnimationSpell1,
// still reach soldiers, because SoldierControl is registered with HumanEntity as its base. A
// method every man should offer therefore belongs in this table.
const LuaMethodEntry kHumanMethods[] = {
    {"GetCurrentAnimationName", LuaMethod<&H::GetCurrentAnimationName>},
    {"SetPosition", LuaMethod<+[](H& h, Vector3 pos) { h.SetPosition(pos); }>},
    {"CheckLocationState", LuaMethod<+[](H& h) { h.CheckLocationState(); }>},
    {"SetIdle", LuaMethod<+[](H& h) { h.SetIdle(); }>},
    {"SetRun", LuaMethod<+[](H& h) { h.SetRun(); }>},
    {"SetEscape", LuaMethod<+[](H& h) { h.SetEscape(); }>},
    {"GetStateName", LuaMethod<&H::GetStateName>},
    {"CheckCanFight", LuaMethod<+[](H& h) { return h.CheckCanFight(); }>},
    {"SetFight", LuaMethod<+[](H& h) { h.SetFight(); }>},
    {"SetOnFire", LuaMethod<&H::SetOnFire>},
    {"PlayAnimationWait", LuaMethod<+[](H& h) { h.PlayAnimationWait(); }>},
    {"PlayAnimationWalk", LuaMethod<+[](H& h) { h.PlayAnimationWalk(); }>},
    {"PlayAnimationAttack", LuaMethod<+[](H& h) { h.PlayAnimationAttack(); }>},
    {"PlayAnimationSpell1", LuaMethod<+[](H& h) { h.PlayAnimationSpell1(); }>},
    {"PlayAnimationSpell2", LuaMethod<+[](H& h) { h.PlayAnimationSpell2(); }>},
    {"PlayAnimationDefense", LuaMethod<+[](H& h) { h.PlayAnimationDefense(); }>},
    {"PlayAnimationPain", LuaMethod<+[](H& h) { h.PlayAnimationPain(); }>},
    {"PlayAnimationDeath", LuaMethod<+[](H& h) { h.PlayAnimationDeath(); }>},
    {"PlayAnimationWin", LuaMethod<+[](H& h) { h.PlayAnimationWin(); }>},
    {"OnDefenseFinish", LuaMethod<&H::OnDefenseFinish>},
    {"OnPainFinish", LuaMethod<&H::OnPainFinish>},
    {"OnAttackFinish", LuaMethod<&H::OnAttackFinish>},
    {"New", LuaNew<LuaCtor<H>>},
    {"GetClassType", LuaGetClassType},
};
// The side and the kind reach the scripts as enumeration values of WarControl.
template <class E, auto Member> E AsEnum(H& h)
{
    // The man stores his side and kind as integers. A stored side of 1 reaches the script as
    // WarControl.Side.Left, which it can compare by name.
    return static_cast<E>(h.*Member);
}
template <class E, auto Member> void FromEnum(H& h, E value)
{
    // The way back: assigning WarControl.Side.Right stores 2 in the man.
    h.*Member = static_cast<int>(value);
}

// Side and kind pass through the two converters above; the flags and the location are read and
// written as they are.
const LuaFieldEntry kHumanFields[] = {
    Property<&AsEnum<W::Side, &H::side>, &FromEnum<W::Side, &H::side>>("side"),
    Property<&AsEnum<W::ManType, &H::manType>, &FromEnum<W::ManType, &H::manType>>("manType"),
    Member<&H::isEscape>("isEscape"),
    Member<&H::isRunning>("isRunning"),
    Member<&H::locationX>("locationX"),
    Member<&H::locationY>("locationY"),
};

using S = SoldierControl;

// The side form of the damage is tried before the number form.
bool DamageBySide(S& s, std::string force, W::Side dir)
{
    return s.OnDamage(force, dir);
}
bool DamageByNumber(S& s, std::string force, int dir)
{
    // An enumeration value and a number are different kinds of argument in Lua. A call with
    // WarControl.Side.Right takes the side form and a call with 2 takes this one, and the type of
    // dir then chooses the C++ overload.
    return s.OnDamage(force, dir);
}
bool DamageBySideWithFire(S& s, std::string force, W::Side dir, bool isFire)
{
    // The forms with fire are separate functions because a C++ default argument is lost once a
    // function is called through a pointer. A script that leaves isFire out matches one of the
    // shorter forms.
    return s.OnDamage(force, dir, isFire);
}
bool DamageByNumberWithFire(S& s, std::string force, int dir, bool isFire)
{
    return s.OnDamage(force, dir, isFire);
}

// Many names repeat HumanEntity's, and for a soldier these rows are typed to SoldierControl.
// OnDamage lists its four forms with the side before the number in each length. New takes a text,
// an integer, a position and a flag, in that order.
const LuaMethodEntry kSoldierMethods[] = {
    {"GetAnimationTime", LuaMethod<&S::GetAnimationTime>},
    {"Update", LuaMethod<+[](S& s) { s.Update(); }>},
    {"SetOnMagicLock", LuaMethod<&S::SetOnMagicLock>},
    {"SetIdle", LuaMethod<+[](S& s) { s.SetIdle(); }>},
    {"SetRun", LuaMethod<+[](S& s) { s.SetRun(); }>},
    {"SetEscape", LuaMethod<+[](S& s) { s.SetEscape(); }>},
    {"SetMovingBack", LuaMethod<&S::SetMovingBack>},
    {"SetRandomRun", LuaMethod<&S::SetRandomRun>},
    {"CheckCanFight", LuaMethod<+[](S& s) { return s.CheckCanFight(); }>},
    {"SetFight", LuaMethod<+[](S& s) { s.SetFight(); }>},
    {"RangeSolidersFightCheck", LuaMethod<&S::RangeSolidersFightCheck>},
    {"OnDamage", LuaMethod<&DamageBySide, &DamageByNumber, &DamageBySideWithFire, &DamageByNumberWithFire>},
    {"SetTargetEnemy", LuaMethod<&S::SetTargetEnemy>},
    {"GetTargetEnemy", LuaMethod<&S::GetTargetEnemy>},
    {"GetLocationX", LuaMethod<&S::GetLocationX>},
    {"GetLocationY", LuaMethod<&S::GetLocationY>},
    {"BackAnimation", LuaMethod<&S::BackAnimation>},
    {"PlayAnimationWait", LuaMethod<+[](S& s) { s.PlayAnimationWait(); }>},
    {"PlayAnimationWalk", LuaMethod<+[](S& s) { s.PlayAnimationWalk(); }>},
    {"PlayAnimationAttack", LuaMethod<+[](S& s) { s.PlayAnimationAttack(); }>},
    {"PlayAnimationDefense", LuaMethod<+[](S& s) { s.PlayAnimationDefense(); }>},
    {"PlayAnimationPain", LuaMethod<+[](S& s) { s.PlayAnimationPain(); }>},
    {"PlayAnimationDeath", LuaMethod<+[](S& s) { s.PlayAnimationDeath(); }>},
    {"PlayAnimationWin", LuaMethod<+[](S& s) { s.PlayAnimationWin(); }>},
    {"New", LuaNew<LuaCtor<S, std::string, int, Vector3, bool>>},
    {"GetClassType", LuaGetClassType},
};
// Writing one of these fields changes that member and nothing else; no method of the soldier runs
// with it. The transform is held in a reference wrapper, so its getter hands out the bare pointer
// and its setter stores one.
const LuaFieldEntry kSoldierFields[] = {
    Member<&S::ID>("ID"),
    Member<&S::m_forceName>("m_forceName"),
    Member<&S::m_isCavalry>("m_isCavalry"),
    Member<&S::m_animData>("m_animData"),
    Member<&S::m_animWeaponData>("m_animWeaponData"),
    Member<&S::m_animHorseData>("m_animHorseData"),
    Member<&S::m_forceData>("m_forceData"),
    Member<&S::isFighting>("isFighting"),
    Member<&S::isParrying>("isParrying"),
    Member<&S::hadCheckAttack>("hadCheckAttack"),
    Member<&S::isOnFightPosition>("isOnFightPosition"),
    Member<&S::isOnRandomRun>("isOnRandomRun"),
    Member<&S::isRangeFight>("isRangeFight"),
    Member<&S::runState>("runState"),
    Member<&S::randomRunPos>("randomRunPos"),
    Member<&S::dieBodyStep>("dieBodyStep"),
    Member<&S::timeCoolDown>("timeCoolDown"),
    Member<&S::timeTick>("timeTick"),
    Member<&S::timeRangeWeapon>("timeRangeWeapon"),
    Member<&S::targetEnemy>("targetEnemy"),
    Member<&S::isEnemyGeneral>("isEnemyGeneral"),
    Member<&S::targetPosition>("targetPosition"),
    Member<&S::targetLocationX>("targetLocationX"),
    Member<&S::targetLocationY>("targetLocationY"),
    Member<&S::hitDistance>("hitDistance"),
    Member<&S::hitDistance1>("hitDistance1"),
    Member<&S::deadBodyOffset>("deadBodyOffset"),
    Member<&S::checkTargetDistance1>("checkTargetDistance1"),
    Member<&S::randomRunRange>("randomRunRange"),
    Member<&S::life>("life"),
    Property<+[](S& s) { return s.transform.Get(); }, +[](S& s, Transform* t) { s.transform = t; }>("transform"),
    Member<&S::m_isMagicLock>("m_isMagicLock"),
};

// The sub-states are states wherever one is asked for; they have no library of their own.
void DeclareSubStates()
{
    // Recording IState as the base lets a sub-state taken from the manager be passed to a function
    // that expects a state. A new sub-state needs a line here as well as a row in the manager's
    // fields.
    LuaSetBase<::WarStatesAssault, IState>();
    LuaSetBase<::WarStatesBeginning, IState>();
    LuaSetBase<::WarStatesDead, IState>();
    LuaSetBase<::WarStatesEnd, IState>();
    LuaSetBase<::WarStatesMagic, IState>();
    LuaSetBase<::WarStatesMenu, IState>();
    LuaSetBase<::WarStatesRunning, IState>();
}

} // namespace

void WarControlWrap::Register(lua_State* L)
{
    // The scene's classes come first, as the fields lead to components and transforms.
    BindSceneLibraries(L);
    // These are classes that WarControl's members hand out, such as GeneralControl from
    // leftGeneral and ArmyInfo from LeftArmy. Binding them here lets a script that imports
    // WarControl alone use what it gets back.
    BindBaseLibraries(L, {"WarStatesManager", "WarSceneView_wrap", "HumanEntity", "GeneralControl", "ArmyInfo"});
    // The singleton's library is registered before WarControl, which names it as its base in the
    // next call.
    SingletonBinding<W>::Register(L);
    LuaRegister<W, Singleton<W>>(L, "WarControl", kWarControlMethods, kWarControlFields);
    // The two enumerations carry the class's name as a prefix, so scripts write
    // WarControl.Side.Left. They are registered after the class itself.
    LuaRegisterEnum<W::Side>(L, "WarControl.Side", kSideValues, "WarControl.Side");
    LuaRegisterEnum<W::ManType>(L, "WarControl.ManType", kManTypeValues, "WarControl.ManType");
}

void WarStatesManagerWrap::Register(lua_State* L)
{
    BindBaseLibraries(L, {"StateManager", "IState"});
    // Done before the manager's fields are registered, since those fields are how a script gets
    // hold of a sub-state.
    DeclareSubStates();
    LuaRegister<M, StateManager>(L, "WarStatesManager", kManagerMethods, kManagerFields);
}

void WarState_wrapWrap::Register(lua_State* L)
{
    BindBaseLibraries(L, {"IState"});
    // The Lua library is called WarState_wrap, while the last argument gives the class name as
    // WarState. Scripts import it by the first name.
    LuaRegister<WarState, IState>(L, "WarState_wrap", kWarStateMethods, kWarStateFields, "WarState");
}

void WarSceneView_wrapWrap::Register(lua_State* L)
{
    // Component, the view's base, is among the scene libraries, so this has to come before the
    // registration below.
    BindSceneLibraries(L);
    LuaRegister<WarSceneView, Component>(L, "WarSceneView_wrap", kSceneViewMethods, kSceneViewFields, "WarSceneView");
}

void HumanEntityWrap::Register(lua_State* L)
{
    // Entity is the base named in the next call and has to be known to the Lua state by then.
    BindBaseLibraries(L, {"Entity"});
    LuaRegister<H, Entity>(L, "HumanEntity", kHumanMethods, kHumanFields);
}

void SoldierControlWrap::Register(lua_State* L)
{
    // Naming the direct base is enough: registering HumanEntity asks for Entity in turn, so
    // importing SoldierControl alone brings in the whole chain.
    BindBaseLibraries(L, {"HumanEntity"});
    LuaRegister<S, H>(L, "SoldierControl", kSoldierMethods, kSoldierFields);
}
