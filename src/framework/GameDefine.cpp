/*
 * Builds the folder paths anew at each call; they end in a slash, so a file name can be appended
 * directly.
 */
#include "framework/GameDefine.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace {
std::string DataFolder()
{
    return engine::Application::Get().DataFolder().string();
}
} // namespace

std::string GameDefine::LogFolder()
{
    return DataFolder() + "/Log/";
}

std::string GameDefine::Dir()
{
    return DataFolder() + "/";
}

std::string GameDefine::ModDir()
{
    return DataFolder() + "/kqmq2/";
}

std::string GameDefine::SaveDir()
{
    // For a data folder "D" this gives "D/kqmq2/Save/".
    return ModDir() + "Save/";
}

void GameDefine::ReadLogEnabled(bool fromCommandLine)
{
    // With the command-line switch given, the setting is not read at all.
    LogEnabled = fromCommandLine || engine::Settings::GetInt(LogEnabledSetting, 0) != 0;
}
