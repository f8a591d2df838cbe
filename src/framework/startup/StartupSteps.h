#pragma once

#include "engine/core/Vector.h"

#include <functional>
#include <string>

// The steps of the start-up and the frame whose services later parts of the game bring, each named after its
// service. Each does nothing until its service lands; its part then fills the step here and nothing else moves.
namespace StartupSteps {

// LuaDataManager LoadConfigs: every config table, the Lua data tables and the XML tables.
void LoadConfigs();
// GamePublic InitTimesList: the era list, from the scenario list of the legacy system table.
void InitTimesList();
// GamePublic InitGodList: the god kings of "Config/Extend/God".
void InitGodList();
// GamePublic GetSetting: the option flags from the persisted settings.
void GetSetting();
// GamePublic InitTimesYear: the era years of "Config/Extend/TimesYear".
void InitTimesYear();
// GamePublic InitHideCitys: the hidden cities of "Config/Extend/CityHide".
void InitHideCitys();
// ScreenControl Initialize with the design screen size of the global config.
void InitScreenControl();
// InputManager Initialize, then InputManager SetSceneCamera with the scene camera.
void InitInputManager();
// InputManager's per-frame step: the escape test, then pointer input.
void UpdateInputManager();
// SoundController Initialize.
void InitSoundController();
// MyPathfinding Initialize: the road graph of the loaded scenario's cities.
void InitPathfinding();
// RecordController SaveRecord(1, none): the autosave on entering internal affairs.
void SaveAutoRecord();
// The dungeon entry's backup: the next backup slot (RecordController GetFubenBackIndex) into GamePublic
// FuBenBackupIndex, then the running game saved there; enterDungeon is called only once the backup is written, so
// that a dungeon never starts without the game to come back to; onFailed is called instead when it is not.
void SaveFubenBackup(std::function<void()> enterDungeon, std::function<void()> onFailed = {});
// The dungeon's end: the backup slot loaded again (IsLoadRecord cleared after it); false when it could not be read.
bool LoadFubenBackup();
// WorldMapControl GetWorldMapSprite: the loaded scenario's map picture, which sets the map size.
void GetWorldMapSprite();
// WarControl SetEventSolo: sets up and starts the duel of `general` against `opponent`.
void SetEventSolo(const std::string& opponent, const std::string& general);

} // namespace StartupSteps
