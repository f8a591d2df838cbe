/*
 * InitSoundController makes the sound service if nothing has used it yet, then has it read the
 * saved mute settings.
 */
#include "framework/StartupSteps.h"

#include "framework/SoundController.h"

namespace StartupSteps {

void LoadConfigs() {}

void InitTimesList() {}

void InitGodList() {}

void GetSetting() {}

void InitTimesYear() {}

void InitHideCitys() {}

void InitScreenControl() {}

void InitInputManager() {}

void UpdateInputManager() {}

void InitSoundController()
{
    SoundController::Instance().Initialize();
}

void LoadScenario(int index)
{
    (void)index;
}

} // namespace StartupSteps
