/*
 * Gathers the calls that the start-up and the game states make into other subsystems, so that
 * callers need only this header and not those of the war, map or record code. Most steps pass
 * straight through to a single instance. The dungeon backup is the exception: its save and load
 * are linked by the record index kept in GamePublic.
 */
#include "framework/startup/StartupSteps.h"

#include "battle/WarControl.h"
#include "campaign/MyPathfinding.h"
#include "campaign/WorldMapControl.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "framework/GlobalConfig.h"
#include "framework/InputManager.h"
#include "framework/ScreenControl.h"
#include "framework/SoundController.h"
#include "framework/startup/GamePublic.h"
#include "saves/RecordController.h"

#include <stdexcept>

namespace StartupSteps {

void LoadConfigs()
{
    LuaDataManager::LoadConfigs();
}

void InitTimesList()
{
    GamePublic::Instance().InitTimesList();
}

void InitGodList()
{
    GamePublic::Instance().InitGodList();
}

void GetSetting()
{
    GamePublic::Instance().GetSetting();
}

void InitTimesYear()
{
    GamePublic::Instance().InitTimesYear();
}

void InitHideCitys()
{
    GamePublic::Instance().InitHideCitys();
}

void InitScreenControl()
{
    if (!GlobalConfig::Data) {
        // The design size comes from the config, so that has to be loaded earlier; the exception
        // stops the step before a null config is read.
        throw std::runtime_error("ScreenControl needs the global config");
    }
    ScreenControl::Instance().Initialize(static_cast<float>(GlobalConfig::Data->DesignScreenWidth),
                                         static_cast<float>(GlobalConfig::Data->DesignScreenHeight));
}

void InitInputManager()
{
    InputManager::Instance().Initialize();
    // Takes the camera GamePublic holds at this moment; Main calls this after GamePublic's own
    // set-up.
    InputManager::Instance().SetSceneCamera(GamePublic::Instance().SceneCamera());
}

void UpdateInputManager()
{
    InputManager::Instance().Update();
}

void InitSoundController()
{
    SoundController::Instance().Initialize();
}

void InitPathfinding()
{
    MyPathfinding::Instance().Initialize();
}

void SaveAutoRecord()
{
    // Record 1 is the autosave slot. The callback is empty, so the caller gets no word of the
    // outcome.
    RecordController::Instance().SaveRecord(1, Callback<>());
}

void SaveFubenBackup(std::function<void()> enterDungeon, std::function<void()> onFailed)
{
    RecordController& records = RecordController::Instance();
    const int backup = records.GetFubenBackIndex();
    // Kept for LoadFubenBackup, and set before the save so that it is known when enterDungeon
    // runs. It stays set if the save fails.
    GamePublic::Instance().FuBenBackupIndex = backup;
    records.SaveRecordChecked(backup,
                              [enterDungeon = std::move(enterDungeon), onFailed = std::move(onFailed)](bool saved) {
                                  // At most one of the two callbacks runs, and the dungeon is
                                  // entered only once the backup is saved.
                                  if (saved && enterDungeon) {
                                      enterDungeon();
                                  } else if (!saved && onFailed) {
                                      onFailed();
                                  }
                              });
}

bool LoadFubenBackup()
{
    GamePublic& game = GamePublic::Instance();
    const bool loaded = RecordController::Instance().LoadRecord(game.FuBenBackupIndex);
    // Cleared whether or not the load worked: while the flag is set, the internal affairs skip
    // their script calls and the autosave.
    game.SetIsLoadRecord(false);
    return loaded;
}

void GetWorldMapSprite()
{
    WorldMapControl::Instance().GetWorldMapSprite();
}

void SetEventSolo(const std::string& opponent, const std::string& general)
{
    WarControl::Instance().SetEventSolo(opponent, general);
}

} // namespace StartupSteps
