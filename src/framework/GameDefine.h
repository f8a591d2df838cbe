#pragma once

#include <string>

// Fixed folders and switches. The folders under the persistent data folder follow the application's folder (each
// test has its own), so they are computed when read.
struct GameDefine
{
    static constexpr const char* InsideVersion = "1.0.0";
    // The switch of the file logger and the debug overlays.
    static inline bool LogEnabled = false;
    // The name of the setting that turns LogEnabled on (an integer, non-zero for on).
    static constexpr const char* LogEnabledSetting = "LogEnabled";
    // LogEnabled from the command line's --log, which wins, else from the setting.
    static void ReadLogEnabled(bool fromCommandLine);
    // The persistent data folder + "/Log/".
    static std::string LogFolder();
    // The persistent data folder + "/".
    static std::string Dir();
    // The persistent mod folder: the persistent data folder + "/kqmq2/".
    static std::string ModDir();
    // ModDir + "Save/".
    static std::string SaveDir();
    // The packaged resource folder that resource lookups try first, and whose "Scripts/" holds the mod scripts.
    static constexpr const char* ResModDir = "kqmq2/";
};
