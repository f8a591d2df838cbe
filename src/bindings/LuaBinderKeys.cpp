/*
 * Holds the two constant tables that tie a library's key to the function registering it, and hands
 * them out as spans. LuaBinder merges both into one map on its first lookup and from then on
 * searches only that map. Nothing is registered by the tables themselves: they store addresses,
 * and a Register function runs only after an import has found its row. A key must equal the
 * imported name, with points turned into underscores, followed by "Wrap"; a spelling that differs
 * in one letter is simply not found, and no error is raised here.
 */
#include "bindings/BaseCollectionWraps.h"
#include "bindings/BattleWraps.h"
#include "bindings/CampaignMapWraps.h"
#include "bindings/CampaignRoutesWraps.h"
#include "bindings/DebuggingWrap.h"
#include "bindings/DelegateFactoryWrap.h"
#include "bindings/EngineAssetWraps.h"
#include "bindings/EngineObjectWraps.h"
#include "bindings/EngineRenderWraps.h"
#include "bindings/EngineServiceWraps.h"
#include "bindings/EngineUIGraphicWraps.h"
#include "bindings/EngineUILayoutWraps.h"
#include "bindings/EngineUIWidgetWraps.h"
#include "bindings/EngineValueWraps.h"
#include "bindings/EntityWrap.h"
#include "bindings/FadePanelWrap.h"
#include "bindings/GameDataWraps.h"
#include "bindings/GamePublicWrap.h"
#include "bindings/GameRecordWraps.h"
#include "bindings/GameStatesWraps.h"
#include "bindings/GeneralControlWraps.h"
#include "bindings/GlobalConfigWrap.h"
#include "bindings/HistoricalEventsHappenControlWrap.h"
#include "bindings/InputManagerWrap.h"
#include "bindings/LuaBinder.h"
#include "bindings/MessageBoxWrap.h"
#include "bindings/ObjectPoolWrap.h"
#include "bindings/RecordContainerWraps.h"
#include "bindings/RecordControllerWrap.h"
#include "bindings/ResourcesManagerWrap.h"
#include "bindings/ScreenControlWrap.h"
#include "bindings/ScrollViewPanelWrap.h"
#include "bindings/SkillWraps.h"
#include "bindings/SoundControllerWrap.h"
#include "bindings/StateMachineWraps.h"
#include "bindings/TableReaderWraps.h"
#include "bindings/TableRowWraps.h"
#include "bindings/TimerManagerWraps.h"
#include "bindings/UIManagerWrap.h"
#include "bindings/UIWidgetWraps.h"
#include "bindings/WiseWraps.h"
#include "bindings/UtilityWrap.h"

namespace {

// The game's classes, record containers and states. A key whose class a later part of the game builds registers
// nothing until its binding fills the row.
const LuaBinder::Row kGameKeys[] = {
    {"AnimationComponentWrap", &AnimationComponentWrap::Register},
    {"ArmyControlWrap", &ArmyControlWrap::Register},
    {"ArmyInfoWrap", &ArmyInfoWrap::Register},
    {"BattleSelectState_wrapWrap", &BattleSelectState_wrapWrap::Register},
    {"CityInfoWrap", &CityInfoWrap::Register},
    {"CityInfo_stringWrap", &CityInfo_stringWrap::Register},
    {"DataGlobalConfig_CSWrap", &DataGlobalConfig_CSWrap::Register},
    {"DataItemWrap", &DataItemWrap::Register},
    {"DataLanguage_CSWrap", &DataLanguage_CSWrap::Register},
    {"DataMagicWrap", &DataMagicWrap::Register},
    {"DataManagerWrap", &DataManagerWrap::Register},
    {"DataMessageWrap", &DataMessageWrap::Register},
    {"DataVarnekSystemWrap", &DataVarnekSystemWrap::Register},
    {"DataTerrainWrap", &DataTerrainWrap::Register},
    {"DataThingsMagicWrap", &DataThingsMagicWrap::Register},
    {"DataWiseWrap", &DataWiseWrap::Register},
    {"DebuggingWrap", &DebuggingWrap::Register},
    {"DelegateFactoryWrap", &DelegateFactoryWrap::Register},
    {"EntityWrap", &EntityWrap::Register},
    {"FadePanelWrap", &FadePanelWrap::Register},
    {"FSMBaseWrap", &FSMBaseWrap::Register},
    {"GamePublicWrap", &GamePublicWrap::Register},
    {"GameStatesManagerWrap", &GameStatesManagerWrap::Register},
    {"GeneralControlWrap", &GeneralControlWrap::Register},
    {"GeneralInfoWrap", &GeneralInfoWrap::Register},
    {"GeneralInfo_stringWrap", &GeneralInfo_stringWrap::Register},
    {"GlobalConfigWrap", &GlobalConfigWrap::Register},
    {"HistoricalEventsHappenControlWrap", &HistoricalEventsHappenControlWrap::Register},
    {"HumanEntityWrap", &HumanEntityWrap::Register},
    {"InputManagerWrap", &InputManagerWrap::Register},
    {"InternalAffairsState_wrapWrap", &InternalAffairsState_wrapWrap::Register},
    {"IStateWrap", &IStateWrap::Register},
    {"KingInfoWrap", &KingInfoWrap::Register},
    {"KingInfo_stringWrap", &KingInfo_stringWrap::Register},
    {"List_ArmyInfoWrap", &List_ArmyInfoWrap::Register},
    {"List_CityInfoWrap", &List_CityInfoWrap::Register},
    {"List_GeneralInfoWrap", &List_GeneralInfoWrap::Register},
    {"List_KingInfoWrap", &List_KingInfoWrap::Register},
    {"LuaDataLoaderWrap", &LuaDataLoaderWrap::Register},
    {"LuaDataManagerWrap", &LuaDataManagerWrap::Register},
    {"MagicControlWrap", &MagicControlWrap::Register},
    {"MapCameraControlWrap", &MapCameraControlWrap::Register},
    {"MessageBoxWrap", &MessageBoxWrap::Register},
    {"MovmentComponentWrap", &MovmentComponentWrap::Register},
    {"MyPathfindingWrap", &MyPathfindingWrap::Register},
    {"ObjectPoolWrap", &ObjectPoolWrap::Register},
    {"PathFindingWrap", &PathFindingWrap::Register},
    {"RecordControllerWrap", &RecordControllerWrap::Register},
    {"ResourcesManagerWrap", &ResourcesManagerWrap::Register},
    {"ScreenControlWrap", &ScreenControlWrap::Register},
    {"ScrollViewPanelWrap", &ScrollViewPanelWrap::Register},
    {"SelectKingState_wrapWrap", &SelectKingState_wrapWrap::Register},
    {"SelectTimesState_wrapWrap", &SelectTimesState_wrapWrap::Register},
    {"SoldierControlWrap", &SoldierControlWrap::Register},
    {"SoundControllerWrap", &SoundControllerWrap::Register},
    {"StartMenuState_wrapWrap", &StartMenuState_wrapWrap::Register},
    {"StateBaseWrap", &StateBaseWrap::Register},
    {"StateManagerWrap", &StateManagerWrap::Register},
    {"TimerManagerWrap", &TimerManagerWrap::Register},
    {"TimerManager_TimerCallLuaFunctionWrap", &TimerManager_TimerCallLuaFunctionWrap::Register},
    {"UIButtonWrap", &UIButtonWrap::Register},
    {"UIManagerWrap", &UIManagerWrap::Register},
    {"UINormalToggleWrap", &UINormalToggleWrap::Register},
    {"UIScrollbarWrap", &UIScrollbarWrap::Register},
    {"UIToggleWrap", &UIToggleWrap::Register},
    {"UtilityWrap", &UtilityWrap::Register},
    {"WarControlWrap", &WarControlWrap::Register},
    {"WarSceneView_wrapWrap", &WarSceneView_wrapWrap::Register},
    {"WarStatesManagerWrap", &WarStatesManagerWrap::Register},
    {"WarState_wrapWrap", &WarState_wrapWrap::Register},
    {"Wise021Wrap", &Wise021Wrap::Register},
    {"WiseControlWrap", &WiseControlWrap::Register},
    {"WiseItemBaseWrap", &WiseItemBaseWrap::Register},
    {"WorldMapControlWrap", &WorldMapControlWrap::Register},
    {"WorldMapState_wrapWrap", &WorldMapState_wrapWrap::Register},
    {"XMLReadItemWrap", &XMLReadItemWrap::Register},
    {"XMLReadMagicWrap", &XMLReadMagicWrap::Register},
    {"XMLReadMessageWrap", &XMLReadMessageWrap::Register},
    {"XMLReadVarnekSystemWrap", &XMLReadVarnekSystemWrap::Register},
    {"XMLReadTerrainWrap", &XMLReadTerrainWrap::Register},
    {"XMLReadThingsMagicWrap", &XMLReadThingsMagicWrap::Register},
    {"XMLReadWiseWrap", &XMLReadWiseWrap::Register},
    // Keys that never register anything.
    {"CheatMakerContorlWrap", nullptr},
    {"CheatMakerState_wrapWrap", nullptr},
    {"DownloadManagerWrap", nullptr},
    {"List_VersionInfoWrap", nullptr},
    {"TournamentState_wrapWrap", nullptr},
    {"VersionInfoWrap", nullptr},
};

// The engine's types and the base library's, under the names the scripts import.
const LuaBinder::Row kEngineKeys[] = {
    {"ObjectWrap", &ObjectWrap::Register},
    {"GameObjectWrap", &GameObjectWrap::Register},
    {"ComponentWrap", &ComponentWrap::Register},
    {"TransformWrap", &TransformWrap::Register},
    {"Vector2Wrap", &Vector2Wrap::Register},
    {"Vector3Wrap", &Vector3Wrap::Register},
    {"ColorWrap", &ColorWrap::Register},
    {"TimeWrap", &TimeWrap::Register},
    {"ApplicationWrap", &ApplicationWrap::Register},
    {"SpriteWrap", &SpriteWrap::Register},
    {"ScreenWrap", &ScreenWrap::Register},
    {"CameraWrap", &CameraWrap::Register},
    {"RendererWrap", &RendererWrap::Register},
    {"SpriteRendererWrap", &SpriteRendererWrap::Register},
    // The UI toolkit's types, with the rectangle type and the enumeration their members give.
    {"RectWrap", &RectWrap::Register},
    {"RectTransformWrap", &RectTransformWrap::Register},
    {"CanvasWrap", &CanvasWrap::Register},
    {"GraphicWrap", &GraphicWrap::Register},
    {"ImageWrap", &ImageWrap::Register},
    {"TextAnchorWrap", &TextAnchorWrap::Register},
    {"TextWrap", &TextWrap::Register},
    {"SelectableWrap", &SelectableWrap::Register},
    {"ButtonWrap", &ButtonWrap::Register},
    {"ToggleWrap", &ToggleWrap::Register},
    {"ToggleGroupWrap", &ToggleGroupWrap::Register},
    {"SliderWrap", &SliderWrap::Register},
    {"ScrollbarWrap", &ScrollbarWrap::Register},
    {"ScrollRectWrap", &ScrollRectWrap::Register},
    {"InputFieldWrap", &InputFieldWrap::Register},
    // Lists and dictionaries of numbers, texts and values.
    {"List_intWrap", &List_intWrap::Register},
    {"List_stringWrap", &List_stringWrap::Register},
    {"List_objectWrap", &List_objectWrap::Register},
    {"Dictionary_string_stringWrap", &Dictionary_string_stringWrap::Register},
    {"Dictionary_string_intWrap", &Dictionary_string_intWrap::Register},
    {"Dictionary_string_objectWrap", &Dictionary_string_objectWrap::Register},
};

} // namespace

// Covers the game's own classes, including the rows at the end whose registration is null. Callers
// that walk the span must therefore test the pointer before calling it. For a lookup a null row
// acts like a missing key: importing "DownloadManager" finds "DownloadManagerWrap", gets null and
// registers nothing, though the name is still remembered for that Lua state. The difference shows
// only in the rows and in NameTableSize, which count such keys too.
std::span<const LuaBinder::Row> LuaBinder::GameKeys()
{
    // The span takes its length from the array, so a new row needs no count to be updated
    // elsewhere. It owns nothing, but the array has static storage and outlives every caller. Row
    // order does not matter to the binder, since the rows go into a hash map; the order serves
    // only readers and code that walks the span. A key entered twice in this table would keep its
    // first row, because the map is filled front to back and does not overwrite.
    return kGameKeys;
}

// Covers engine and base-library types, and here every row has a registration function. The keys
// carry no namespace: importing "GameObject" leads to "GameObjectWrap", while a name with a prefix
// and a point, such as "A.GameObject", would become "A_GameObjectWrap" and match nothing.
// Container types spell out their element types in the same flat style, so a list of whole numbers
// is imported as "List_int" and a dictionary from text to text as "Dictionary_string_string".
std::span<const LuaBinder::Row> LuaBinder::EngineKeys()
{
    // No key here also occurs in the game table, and that should stay so: the binder inserts the
    // game rows first and keeps the earlier entry, so an engine row with the same key would be
    // silently ignored. Similar names are still separate keys, as with "ButtonWrap" here and
    // "UIButtonWrap" among the game's. A new engine type needs its wrapper header included above
    // and a row in this table; the merged map then picks it up without further changes.
    return kEngineKeys;
}
