/*
 * Links the system's delegate types to functions that wrap a Lua function as a callback of that
 * type. The table kRows pairs a name, a function giving the type's descriptor and a maker;
 * Register copies the typed rows into dict and hands CreateDelegate to the Lua state, which from
 * then on finds a maker through the descriptor it asks for. The registry is one static map shared
 * by all Lua states, so it has to be emptied with Clear before Register can fill it again. The
 * makers themselves do not read it: each fixes its type at compile time and goes through Make.
 */
#include "bindings/DelegateFactory.h"

#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/GeneralInfo.h"
#include "data/KingInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaState.h"
#include "framework/InputManager.h"
#include "framework/ObjectPool.h"
#include "framework/ScrollViewMoveControl.h"

#include <stdexcept>

using namespace engine;

// Keys are descriptor addresses, so a lookup goes by the identity of a type and not by its name:
// two descriptors with equal names would be two entries. The map does not own the descriptors,
// which have to outlive their entries.
std::unordered_map<const LuaType*, DelegateFactory::DelegateValue> DelegateFactory::dict;

namespace {

// The descriptor of a delegate type under the name its texts show.
template <class F, const char* kName> const LuaType* TypeOf()
{
    // The reference matters: the name goes into the descriptor that others see, not into a copy.
    // If two rows used the same F they would share this descriptor, and the later name would
    // replace the earlier one.
    LuaType& type = LuaCallbackTypeOf<F>();
    // Only the pointer is stored. The name arrays have static storage, so it stays valid for the
    // whole run.
    type.name = kName;
    return &type;
}

// Builds a callback of the C++ type F around the Lua function and boxes it as a Value. The boxing
// gives makers of unrelated types one signature, which is what lets them share the column
// Row::maker.
template <class F> Value Make(const LuaFunction& func)
{
    return ToValue(MakeLuaCallback<F>(func));
}

// The names are arrays and not literals in the table because TypeOf takes them as template
// arguments, and a string literal cannot be one. They serve as text for messages; the registry
// never looks a type up by them.
constexpr char kActionGameObject[] = "Action<GameObject>";
constexpr char kAction[] = "Action";
constexpr char kEventAction[] = "EventAction";
constexpr char kPredicateObject[] = "Predicate<object>";
constexpr char kActionObject[] = "Action<object>";
constexpr char kComparisonObject[] = "Comparison<object>";
constexpr char kPredicateInt[] = "Predicate<int>";
constexpr char kActionInt[] = "Action<int>";
constexpr char kComparisonInt[] = "Comparison<int>";
constexpr char kPredicateString[] = "Predicate<string>";
constexpr char kActionString[] = "Action<string>";
constexpr char kComparisonString[] = "Comparison<string>";
// Nested types are written with a dot here, while the row and its maker use an underscore:
// "InputManager.OnClickDelegate" belongs to InputManager_OnClickDelegate.
constexpr char kCreateObjectDelegate[] = "ObjectPool.CreateObjectDelegate";
constexpr char kOnClick[] = "InputManager.OnClickDelegate";
constexpr char kOnPress[] = "InputManager.OnPressDelegate";
constexpr char kOnToggle[] = "InputManager.OnToggleDelegate";
constexpr char kOnDragBegin[] = "InputManager.OnDragBeginDelegate";
constexpr char kOnDragging[] = "InputManager.OnDraggingDelegate";
constexpr char kOnDragEnd[] = "InputManager.OnDragEndDelegate";
constexpr char kOnMouseHitObject[] = "InputManager.OnMouseHitObjectDelegate";
constexpr char kOnMouseMove[] = "InputManager.OnMouseMoveDelegate";
constexpr char kOnMouseZoom[] = "InputManager.OnMouseZoomDelegate";
constexpr char kCallback[] = "Callback";
constexpr char kCallbackWithParam[] = "CallbackWithParam";
constexpr char kCallbackString[] = "Callback<string>";
constexpr char kCallbackInt[] = "Callback<int>";
constexpr char kCallbackVector2[] = "Callback<Vector2>";
constexpr char kPredicateGeneralInfo[] = "Predicate<GeneralInfo>";
constexpr char kActionGeneralInfo[] = "Action<GeneralInfo>";
constexpr char kComparisonGeneralInfo[] = "Comparison<GeneralInfo>";
constexpr char kPredicateCityInfo[] = "Predicate<CityInfo>";
constexpr char kActionCityInfo[] = "Action<CityInfo>";
constexpr char kComparisonCityInfo[] = "Comparison<CityInfo>";
constexpr char kPredicateKingInfo[] = "Predicate<KingInfo>";
constexpr char kActionKingInfo[] = "Action<KingInfo>";
constexpr char kComparisonKingInfo[] = "Comparison<KingInfo>";
constexpr char kPredicateArmyInfo[] = "Predicate<ArmyInfo>";
constexpr char kActionArmyInfo[] = "Action<ArmyInfo>";
constexpr char kComparisonArmyInfo[] = "Comparison<ArmyInfo>";
constexpr char kShowOneListCallback[] = "ScrollViewMoveControl.ShowOneListCallback";

using F = DelegateFactory;

// The registration order. Rows without a type are the delegate types of classes that later parts of the game
// build; they fill their row when they land.
const DelegateFactory::Row kRows[] = {
    {"Action_GameObject", &TypeOf<engine::Action<GameObject*>, kActionGameObject>, &F::Action_GameObject},
    {"Action", &TypeOf<engine::Action<>, kAction>, &F::Action},
    {"EventAction", &TypeOf<engine::EventAction, kEventAction>, &F::EventAction},
    {"Predicate_object", &TypeOf<Predicate<Value>, kPredicateObject>, &F::Predicate_object},
    {"Action_object", &TypeOf<engine::Action<Value>, kActionObject>, &F::Action_object},
    {"Comparison_object", &TypeOf<Comparison<Value>, kComparisonObject>, &F::Comparison_object},
    {"Predicate_int", &TypeOf<Predicate<int>, kPredicateInt>, &F::Predicate_int},
    {"Action_int", &TypeOf<engine::Action<int>, kActionInt>, &F::Action_int},
    {"Comparison_int", &TypeOf<Comparison<int>, kComparisonInt>, &F::Comparison_int},
    {"Predicate_string", &TypeOf<Predicate<std::string>, kPredicateString>, &F::Predicate_string},
    {"Action_string", &TypeOf<engine::Action<std::string>, kActionString>, &F::Action_string},
    {"Comparison_string", &TypeOf<Comparison<std::string>, kComparisonString>, &F::Comparison_string},
    {"RectTransform_ReapplyDrivenProperties", nullptr, nullptr}, // the layout-rebuild callback of UI rectangles
    {"InputField_OnValidateInput", nullptr, nullptr},            // the text-input validation of input fields
    {"ObjectPool_CreateObjectDelegate", &TypeOf<CreateObjectDelegate, kCreateObjectDelegate>,
     &F::ObjectPool_CreateObjectDelegate},
    {"InputManager_OnClickDelegate", &TypeOf<InputManager::OnClickDelegate, kOnClick>,
     &F::InputManager_OnClickDelegate},
    {"InputManager_OnPressDelegate", &TypeOf<InputManager::OnPressDelegate, kOnPress>,
     &F::InputManager_OnPressDelegate},
    {"InputManager_OnToggleDelegate", &TypeOf<InputManager::OnToggleDelegate, kOnToggle>,
     &F::InputManager_OnToggleDelegate},
    {"InputManager_OnDragBeginDelegate", &TypeOf<InputManager::OnDragBeginDelegate, kOnDragBegin>,
     &F::InputManager_OnDragBeginDelegate},
    {"InputManager_OnDraggingDelegate", &TypeOf<InputManager::OnDraggingDelegate, kOnDragging>,
     &F::InputManager_OnDraggingDelegate},
    {"InputManager_OnDragEndDelegate", &TypeOf<InputManager::OnDragEndDelegate, kOnDragEnd>,
     &F::InputManager_OnDragEndDelegate},
    {"InputManager_OnMouseHitObjectDelegate", &TypeOf<InputManager::OnMouseHitObjectDelegate, kOnMouseHitObject>,
     &F::InputManager_OnMouseHitObjectDelegate},
    {"InputManager_OnMouseMoveDelegate", &TypeOf<InputManager::OnMouseMoveDelegate, kOnMouseMove>,
     &F::InputManager_OnMouseMoveDelegate},
    {"InputManager_OnMouseZoomDelegate", &TypeOf<InputManager::OnMouseZoomDelegate, kOnMouseZoom>,
     &F::InputManager_OnMouseZoomDelegate},
    {"Callback", &TypeOf<engine::Callback<>, kCallback>, &F::Callback},
    {"CallbackWithParam", &TypeOf<engine::CallbackWithParam, kCallbackWithParam>, &F::CallbackWithParam},
    {"Callback_string", &TypeOf<engine::Callback<std::string>, kCallbackString>, &F::Callback_string},
    {"Callback_int", &TypeOf<engine::Callback<int>, kCallbackInt>, &F::Callback_int},
    {"ScrollViewMoveControl_ShowOneListCallback",
     &TypeOf<ScrollViewMoveControl::ShowOneListCallback, kShowOneListCallback>,
     &F::ScrollViewMoveControl_ShowOneListCallback},
    {"Callback_Vector2", &TypeOf<engine::Callback<Vector2>, kCallbackVector2>, &F::Callback_Vector2},
    {"Predicate_GeneralInfo", &TypeOf<Predicate<std::shared_ptr<GeneralInfo>>, kPredicateGeneralInfo>, &F::Predicate_GeneralInfo},
    {"Action_GeneralInfo", &TypeOf<engine::Action<std::shared_ptr<GeneralInfo>>, kActionGeneralInfo>, &F::Action_GeneralInfo},
    {"Comparison_GeneralInfo", &TypeOf<Comparison<std::shared_ptr<GeneralInfo>>, kComparisonGeneralInfo>, &F::Comparison_GeneralInfo},
    {"Predicate_CityInfo", &TypeOf<Predicate<std::shared_ptr<CityInfo>>, kPredicateCityInfo>, &F::Predicate_CityInfo},
    {"Action_CityInfo", &TypeOf<engine::Action<std::shared_ptr<CityInfo>>, kActionCityInfo>, &F::Action_CityInfo},
    {"Comparison_CityInfo", &TypeOf<Comparison<std::shared_ptr<CityInfo>>, kComparisonCityInfo>, &F::Comparison_CityInfo},
    {"Predicate_KingInfo", &TypeOf<Predicate<std::shared_ptr<KingInfo>>, kPredicateKingInfo>, &F::Predicate_KingInfo},
    {"Action_KingInfo", &TypeOf<engine::Action<std::shared_ptr<KingInfo>>, kActionKingInfo>, &F::Action_KingInfo},
    {"Comparison_KingInfo", &TypeOf<Comparison<std::shared_ptr<KingInfo>>, kComparisonKingInfo>, &F::Comparison_KingInfo},
    {"Predicate_ArmyInfo", &TypeOf<Predicate<std::shared_ptr<ArmyInfo>>, kPredicateArmyInfo>, &F::Predicate_ArmyInfo},
    {"Action_ArmyInfo", &TypeOf<engine::Action<std::shared_ptr<ArmyInfo>>, kActionArmyInfo>, &F::Action_ArmyInfo},
    {"Comparison_ArmyInfo", &TypeOf<Comparison<std::shared_ptr<ArmyInfo>>, kComparisonArmyInfo>, &F::Comparison_ArmyInfo},
};
// Guards against a row lost or added by accident. The 42 include the two rows without a type, so a
// full registration puts 40 entries into dict. Change the number together with the table.
static_assert(std::size(kRows) == 42);

} // namespace

// The view points into a static table and stays valid for the whole run. It also contains the rows
// whose type and maker are null, so a caller has to test both before calling them, as Register
// does.
std::span<const DelegateFactory::Row> DelegateFactory::Rows()
{
    return kRows;
}

// Since dict is shared, a second call without Clear in between fails at the very first row with
// "Delegate Action<GameObject> is registered already", even if it is for another state. In that
// case the state passed in does not get its delegate maker, because that step comes after the
// loop.
void DelegateFactory::Register(lua_State* L)
{
    for (const Row& row : kRows) {
        // Both columns are needed: type is called just below, and a null maker in dict would be
        // called later by CreateDelegate.
        if (row.type == nullptr || row.maker == nullptr) {
            continue;
        }
        // This call also writes the name into the descriptor, so the name is set before the error
        // text below reads it.
        const LuaType* type = row.type();
        // emplace leaves an existing entry as it is and reports false, so a duplicate cannot
        // replace the maker registered first. It also catches two rows whose delegate types turn
        // out to be the same C++ type, for example if Action<int> and Callback<int> became aliases
        // of one type.
        if (!dict.emplace(type, row.maker).second) {
            throw std::logic_error(std::string("Delegate ") + type->name + " is registered already");
        }
    }
    // The state receives the function and not a copy of the registry, so each later request sees
    // dict as it is at that moment, including after Clear.
    LuaState::From(L).SetDelegateMaker(&DelegateFactory::CreateDelegate);
}

// Runs for a type known only at run time, in contrast to the named makers. A miss is not an
// exception: it is logged and the caller receives an empty Value, which it has to be ready for.
Value DelegateFactory::CreateDelegate(const LuaType* t, const LuaFunction& func)
{
    // A null type is treated like an unregistered one, so both take the same error path; for null
    // the message reads "Delegate null not register".
    auto it = t != nullptr ? dict.find(t) : dict.end();
    if (it == dict.end()) {
        Log::Error(std::string("Delegate ") + (t != nullptr ? t->name : "null") + " not register");
        return {};
    }
    // The entry is a plain function pointer that was checked for null when it was registered, so
    // it can be called directly.
    return it->second(func);
}

// Affects every Lua state, since all of them share dict. The states keep CreateDelegate as their
// maker, so until the next Register each request through it logs an error and gives an empty
// Value, while the named makers go on working.
void DelegateFactory::Clear()
{
    dict.clear();
}

// Each maker below has to name the same C++ type as its row in kRows. The compiler cannot check
// this, because both columns hide the type: a mismatch would return a callback of another type
// than the one asked for. Here the object is passed as a plain pointer, so the callback's argument
// does not share ownership of it.
Value DelegateFactory::Action_GameObject(const LuaFunction& func)
{
    return Make<engine::Action<GameObject*>>(func);
}
Value DelegateFactory::Action(const LuaFunction& func)
{
    // The qualifier is needed: inside the class, Action means the maker of that name, which hides
    // the template. The same holds for EventAction, Callback and CallbackWithParam, but not for
    // Predicate and Comparison, as no maker bears those bare names.
    return Make<engine::Action<>>(func);
}
Value DelegateFactory::EventAction(const LuaFunction& func)
{
    return Make<engine::EventAction>(func);
}
// The object variants take their arguments as Value, the type in which the bridge carries script
// values, instead of a fixed C++ type.
Value DelegateFactory::Predicate_object(const LuaFunction& func)
{
    return Make<Predicate<Value>>(func);
}
Value DelegateFactory::Action_object(const LuaFunction& func)
{
    return Make<engine::Action<Value>>(func);
}
Value DelegateFactory::Comparison_object(const LuaFunction& func)
{
    return Make<Comparison<Value>>(func);
}
Value DelegateFactory::Predicate_int(const LuaFunction& func)
{
    return Make<Predicate<int>>(func);
}
Value DelegateFactory::Action_int(const LuaFunction& func)
{
    return Make<engine::Action<int>>(func);
}
Value DelegateFactory::Comparison_int(const LuaFunction& func)
{
    return Make<Comparison<int>>(func);
}
Value DelegateFactory::Predicate_string(const LuaFunction& func)
{
    return Make<Predicate<std::string>>(func);
}
Value DelegateFactory::Action_string(const LuaFunction& func)
{
    return Make<engine::Action<std::string>>(func);
}
Value DelegateFactory::Comparison_string(const LuaFunction& func)
{
    return Make<Comparison<std::string>>(func);
}
Value DelegateFactory::ObjectPool_CreateObjectDelegate(const LuaFunction& func)
{
    // The type stands outside any class here, although its text name and its maker carry the
    // prefix ObjectPool.
    return Make<CreateObjectDelegate>(func);
}
// The InputManager delegates need to be distinct C++ types even where their parameters agree. As
// plain aliases of one type they would share a descriptor, and Register would throw at the second
// of them.
Value DelegateFactory::InputManager_OnClickDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnClickDelegate>(func);
}
Value DelegateFactory::InputManager_OnPressDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnPressDelegate>(func);
}
Value DelegateFactory::InputManager_OnToggleDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnToggleDelegate>(func);
}
Value DelegateFactory::InputManager_OnDragBeginDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnDragBeginDelegate>(func);
}
Value DelegateFactory::InputManager_OnDraggingDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnDraggingDelegate>(func);
}
Value DelegateFactory::InputManager_OnDragEndDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnDragEndDelegate>(func);
}
Value DelegateFactory::InputManager_OnMouseHitObjectDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnMouseHitObjectDelegate>(func);
}
Value DelegateFactory::InputManager_OnMouseMoveDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnMouseMoveDelegate>(func);
}
Value DelegateFactory::InputManager_OnMouseZoomDelegate(const LuaFunction& func)
{
    return Make<InputManager::OnMouseZoomDelegate>(func);
}
// Callback<> and Action<> are separate entries with separate descriptors, so a request for one is
// never answered with the other.
Value DelegateFactory::Callback(const LuaFunction& func)
{
    return Make<engine::Callback<>>(func);
}
Value DelegateFactory::CallbackWithParam(const LuaFunction& func)
{
    return Make<engine::CallbackWithParam>(func);
}
Value DelegateFactory::Callback_string(const LuaFunction& func)
{
    return Make<engine::Callback<std::string>>(func);
}
Value DelegateFactory::Callback_int(const LuaFunction& func)
{
    return Make<engine::Callback<int>>(func);
}
// The type is nested in ScrollViewMoveControl, hence the full include of that header above.
Value DelegateFactory::ScrollViewMoveControl_ShowOneListCallback(const LuaFunction& func)
{
    return Make<ScrollViewMoveControl::ShowOneListCallback>(func);
}
Value DelegateFactory::Callback_Vector2(const LuaFunction& func)
{
    return Make<engine::Callback<Vector2>>(func);
}
// The data classes are passed as shared_ptr, so a copy of the argument keeps the record alive. The
// pointer form is part of the type: a delegate over GeneralInfo* would have its own descriptor and
// would not be found under this row.
Value DelegateFactory::Predicate_GeneralInfo(const LuaFunction& func)
{
    return Make<Predicate<std::shared_ptr<GeneralInfo>>>(func);
}
Value DelegateFactory::Action_GeneralInfo(const LuaFunction& func)
{
    return Make<engine::Action<std::shared_ptr<GeneralInfo>>>(func);
}
Value DelegateFactory::Comparison_GeneralInfo(const LuaFunction& func)
{
    return Make<Comparison<std::shared_ptr<GeneralInfo>>>(func);
}
Value DelegateFactory::Predicate_CityInfo(const LuaFunction& func)
{
    return Make<Predicate<std::shared_ptr<CityInfo>>>(func);
}
Value DelegateFactory::Action_CityInfo(const LuaFunction& func)
{
    return Make<engine::Action<std::shared_ptr<CityInfo>>>(func);
}
Value DelegateFactory::Comparison_CityInfo(const LuaFunction& func)
{
    return Make<Comparison<std::shared_ptr<CityInfo>>>(func);
}
Value DelegateFactory::Predicate_KingInfo(const LuaFunction& func)
{
    return Make<Predicate<std::shared_ptr<KingInfo>>>(func);
}
Value DelegateFactory::Action_KingInfo(const LuaFunction& func)
{
    return Make<engine::Action<std::shared_ptr<KingInfo>>>(func);
}
Value DelegateFactory::Comparison_KingInfo(const LuaFunction& func)
{
    return Make<Comparison<std::shared_ptr<KingInfo>>>(func);
}
Value DelegateFactory::Predicate_ArmyInfo(const LuaFunction& func)
{
    return Make<Predicate<std::shared_ptr<ArmyInfo>>>(func);
}
Value DelegateFactory::Action_ArmyInfo(const LuaFunction& func)
{
    return Make<engine::Action<std::shared_ptr<ArmyInfo>>>(func);
}
// A new data class needs the same set of steps as this last group: a name array, a row, a maker
// declared in the header, and a new row count in the assertion.
Value DelegateFactory::Comparison_ArmyInfo(const LuaFunction& func)
{
    return Make<Comparison<std::shared_ptr<ArmyInfo>>>(func);
}
